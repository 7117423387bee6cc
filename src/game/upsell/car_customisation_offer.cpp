// The level end's customisation offer: every other won level end, a paint or part for one of the player's own cars.

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/upsell.h"
#include "game/core/score_manager.h"
#include "game/upsell/car_customisation_upsell_ui_handler.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/customisation_order.h"
#include "game/upsell/level_link.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

void CarCustomisationSelectedCarData::SetCarCustomisationSelectedCarData(CarRecord car, CustomiseOptions kind,
                                                                         CustomOptionType tier, int number,
                                                                         CustomisationUpsellState state,
                                                                         CarPaintFinish::Type finish) {
    carProperties = std::move(car);
    customiseOptions = kind;
    customOptionType = tier;
    customiseOptionsIndex = number;
    customisationUpsellState = state;
    finishType = finish;
}

void CarCustomisationSelectedCarData::Print() const {
    LogError(
        Format("CarCustomisationSelectedCarData : carProperties {0} customiseOptions {1} customOptionType {2} "
               "customiseOptionsIndex {3} customisationUpsellState {4} finishType {5}",
               carProperties ? carProperties->_CarName : "null", EnumName(customiseOptions), EnumName(customOptionType),
               customiseOptionsIndex, EnumName(customisationUpsellState), EnumName(finishType)));
}

namespace {

// Flipped before it is read: from the default true, the first unforced check stores false and
// shows nothing, the second stores true and may show an offer.
constexpr Stored<bool> kToggle{"showCarCustomToggle", true};
constexpr char kFirstPlayKey[] = "FTUE_start_level_3";
constexpr float kBottomItemDelay = 2.5f;  ///< Seconds.

bool IsFirstPlayLevel() {
    // Asks whether the key exists, not what it holds, so a stored 0 ends the first play just as a
    // 1 does.
    return curMode == ChapterMode::SCOLVAR && UpsellLevel::thisLevelNumber() == 3 && !prefs::Has(kFirstPlayKey);
}

/// The option of `tier` to offer on that car: the first locked one whose offers are not used up, which counts this
/// offer. None when an option of the tier is owned before a locked one is found, or every locked one is used up.
int OfferableOption(const _DynamicCarProperties& car, CustomiseOptions kind, CustomOptionType tier,
                    CarPaintFinish::Type finish) {
    if (!car.Offers(kind)) return -1;
    // Paints are owned per finish; other kinds are looked up under GLOSSY whatever finish is
    // passed in.
    const CarPaintFinish::Type ownedIn = kind == CustomiseOptions::COLORS ? finish : CarPaintFinish::Type::GLOSSY;
    const _DynamicCarProperties::Prices prices = car.PricesOf(kind, finish);
    for (int number = 0; number < std::ssize(prices); ++number) {
        // The number runs over all tiers, since it is the option's index on the car. If 1 and 2
        // are the first of this tier, a locked but used-up 1 leads on to 2, while an owned 1 ends
        // the search with -1.
        if (prices[number].Label != tier) continue;
        if (IsCustomisationUnlockedForCar(car._CarName, kind, number, ownedIn)) return -1;
        // True means the option may still be offered. The call also counts the offer, so it comes
        // after the tests that could reject the option.
        if (IsCounterOverForCarCustomisationCounter(car._CarName, kind, number, finish, 1)) return number;
    }
    return -1;
}

}  // namespace

bool CarUpsellInGameOver::ShowCarCustomisationInLevelEndToggle() {
    return kToggle.Get();
}

void CarUpsellInGameOver::ShowCarCustomisationInLevelEndToggle(bool on) {
    kToggle = on;
    prefs::Save();
}

bool CarUpsellInGameOver::CanDisplayCarCustomisation() const {
    // Two cases skip the alternation: a new user with nothing unlocked on the first play level,
    // and level 4 in whatever mode.
    const bool forced = (isNewUser && !UpsellCustomisation::anyOptionUnlocked() && IsFirstPlayLevel()) ||
                        UpsellLevel::thisLevelNumber() == 4;
    // Written before the other conditions are looked at, so a check that ends in a no still uses
    // up a turn. A forced offer stores true, which makes the next unforced check a no.
    ShowCarCustomisationInLevelEndToggle(forced || !ShowCarCustomisationInLevelEndToggle());
    return !OnRevive() && GameOverUpsellCarCustomiseEnable != 0 && Level_win_lose &&
           ShowCarCustomisationInLevelEndToggle() &&
           eGameOverCarUpsellStatus != Status::TestDriveNowButtonShownInterest;
}

// Finds the next offer by walking the unlocked cars, and for each car the entries of the order
// list, from the two places stored by the last search. Returns an empty offer when the catalogue
// or the list is missing, when the stored car is not unlocked, or when the walk finds nothing.
CarCustomisationSelectedCarData CarUpsellInGameOver::CanShowTheCarCustomisationCar() {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue) return {};
    const std::vector<std::string> unlocked = catalogue->GetUnlockedCarList();
    const auto order = assets::Load<CarCustomisationUpsellOrderData>(CarCustomisationUpsellOrderData::ResourcePath);
    const auto start = std::ranges::find(unlocked, CarNameForCarCustomisationInLevelEnd.Get());
    if (!order || start == unlocked.end()) return {};
    const auto& entries = order->carCustomisationUpsellObjectData;
    const size_t first = static_cast<size_t>(start - unlocked.begin());
    // One step more than there are cars, so the first car comes round twice. With three cars and a
    // start at 1 the order is 1, 2, 0, 1: the first visit begins at the stored entry, the last at
    // 0, which reaches the entries skipped before.
    for (size_t step = 0; step <= unlocked.size(); ++step) {
        const std::string& name = unlocked.at((first + step) % unlocked.size());
        CarNameForCarCustomisationInLevelEnd = name;
        const CarRecord car = catalogue->GetCarProperties(name);
        const bool shown = car && (!car->isAssetBundle || AssetBundleDownloadManager::IsCarDownloaded(name));
        if (shown) {
            for (int index = CarCustomisationOptionsForLevelEndCustomise; index < std::ssize(entries); ++index) {
                CarCustomisationUpsellObjectData entry = entries.at(static_cast<size_t>(index));
                // Stored before the entry is tested, so the next search resumes behind it whether
                // or not it was offered. After the last entry the index equals the list's size,
                // and the next search finds nothing left for this car and moves on.
                CarCustomisationOptionsForLevelEndCustomise = index + 1;
                if (!catalogue->IsThisCarCustomisationAvalibleForThisCar(*car, entry.customiseOptions)) continue;
                // Changes the copy, not the list: the list's finish applies to paints, and other
                // kinds take the finish of the car.
                if (entry.customiseOptions != CustomiseOptions::COLORS)
                    entry.finishType = UpsellCustomisation::finishOf(name);
                const int option =
                    OfferableOption(*car, entry.customiseOptions, entry.customOptionType, entry.finishType);
                if (option < 0) continue;
                return {
                    entry.customiseOptions, entry.customOptionType, car, option, CustomisationUpsellState::NotUnlocked,
                    entry.finishType};
            }
        }
        // The next car begins with the first entry.
        CarCustomisationOptionsForLevelEndCustomise = 0;
    }
    return {};
}

void CarUpsellInGameOver::ShowCustomisationOffer() {
    const auto& offer = carCustomisationSelectedCarData;
    // Needs an offer that names a car. Both members are set before the event is raised, so its
    // listeners already find the new offer.
    currentShownUpsellCarProperties = offer.carProperties;
    isShowingCarCustomisation = true;
    carUpsellChanged.Raise();
    InstantiateCar(offer.carProperties->_CarName, [this] {
        if (carCustomisationUpsellUIHandler)
            carCustomisationUpsellUIHandler->UpdateUI(carCustomisationSelectedCarData.customiseOptions,
                                                      carCustomisationSelectedCarData.customiseOptionsIndex);
    });
    HideAllGroups();
    if (rightCarUpsellSubText) rightCarUpsellSubText->Self().SetActive(false);
    if (carCustomisationUpsellUIHandler) {
        // Looks the car up on each call, so it gives null while no car stands there and follows a
        // change of car. Set before Init, which can then already use it.
        carCustomisationUpsellUIHandler->model = [this]() -> UpsellCustomisation::Model* {
            return CarToDisplay ? UpsellCustomisation::modelOf(*CarToDisplay) : nullptr;
        };
        carCustomisationUpsellUIHandler->Init(offer.customisationUpsellState, offer.customiseOptions,
                                              offer.customiseOptionsIndex, offer.finishType);
    }
    if (offerCarName) offerCarName->text = offer.carProperties->title;
    if (offerPanel) offerPanel->SetActive(true);
    ShowTheCarUpsellButtonsAccordingToThePara();
    RightSideUpsellEvent("show", eGameOverCarUpsellStatus);
    FirstPlayFlow();
}

void CarUpsellInGameOver::FirstPlayFlow() {
    if (!IsFirstPlayLevel()) return;
    const auto& offer = carCustomisationSelectedCarData;
    UpsellCustomisation::Model* options = CarToDisplay ? UpsellCustomisation::modelOf(*CarToDisplay) : nullptr;
    bool affordable = false;
    if (options) {
        const std::vector<CustomOptionPricing> prices = options->Pricings(offer.customiseOptions, offer.finishType);
        if (offer.customiseOptionsIndex < std::ssize(prices)) {
            const CustomOptionPricing& price = prices.at(static_cast<size_t>(offer.customiseOptionsIndex));
            // One currency is enough, and a price of zero rules that currency out: at 500 coins, 0
            // keys and 2 blueprints, a player with 300 coins and 2 blueprints can pay.
            affordable = (price.Coins > 0 && ScoreManager::GetCoinBalance() >= price.Coins) ||
                         (price.Keys > 0 && ScoreManager::GetKeysBalance() >= price.Keys) ||
                         (price.Blueprints >= 1 && ScoreManager::GetBluePrintsBalance() >= price.Blueprints);
        }
    }
    if (affordable && isNewUser && !UpsellCustomisation::anyOptionUnlocked() && Level_win_lose) {
        prefs::SetInt(kFirstPlayKey, 1);
        UpsellLevel::highlightRightUpsell();
        Start(EnableBottomItemLater());
        CustomisationFTUEEvent("shown");
    } else {
        // The key is written here too, so the first play is over even when nothing was
        // highlighted.
        prefs::SetInt(kFirstPlayKey, 0);
    }
    prefs::Save();
}

Routine CarUpsellInGameOver::EnableBottomItemLater() {
    co_await Seconds(kBottomItemDelay);
    UpsellLevel::enableItemInBottomPanel(0);
}

// For a paint the finish goes between kind and number in ftue_flow; other kinds leave it out.
void CarUpsellInGameOver::CustomisationFTUEEvent(const std::string& action) const {
    const auto& offer = carCustomisationSelectedCarData;
    const bool paint = offer.customiseOptions == CustomiseOptions::COLORS;
    AnalyticsEvent("display_ftue_level")
        .Add("content_name", ToLower(EnumName(curMode)))
        .Add("level", lastPlayedLevelInt())
        .Add("action", action)
        .Add("ftue_flow",
             Format("customization_{0}{1}_{2}", EnumName(offer.customiseOptions),
                    paint ? "_" + ToLower(EnumName(offer.finishType)) : std::string(), offer.customiseOptionsIndex))
        .Send();
}

void CarUpsellInGameOver::CarCustomisationSelectButtonPressed() {
    if (!carCustomisationUpsellUIHandler) return;
    const auto& offer = carCustomisationSelectedCarData;
    if (UpsellCustomisation::Model* options = CarToDisplay ? UpsellCustomisation::modelOf(*CarToDisplay) : nullptr;
        options && offer.NamesACar())
        options->Apply(offer.customiseOptions, offer.customiseOptionsIndex);
    // The panel changes state whether or not there was a car to apply the option to.
    carCustomisationUpsellUIHandler->ChangeState(CustomisationUpsellState::Selected);
    if (!ShownCarName().empty()) LoadNextLevel();
}
