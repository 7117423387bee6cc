/*
 * Carries out the developer cheats: unlocking lessons and cars, forcing the car offer, stepping
 * through its pictures and showing the build's version. Components built on the two base classes
 * destroy their object on creation, so the useful work sits in static functions that need no
 * instance. Those functions write through prefs, VNLGameConstants and CarUpsellManager, which the
 * game shares, so their effects outlast the call. The car cheats look names up in CarDynamicData's
 * catalogue and do nothing to a car while that is not loaded.
 */
#include "game/debug/cheats/cheat_buttons.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text_field.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/upsell.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/upsell/car_upsell_manager.h"
#include "game/upsell/car_upsell_popup.h"

using namespace VNL::CarUpsellDecisionTree;

namespace {

constexpr char kUnlockedLessonKey[] = "islevelunlocked_Level_1_";
constexpr size_t kOfferTail = 3;  ///< The last entries of the offer's order, which stay locked.
constexpr char kSkippedCar[] = "ts_suv_006";
constexpr char kUpsellPopup[] = "CarUpsell/Popup/CarUpsellCanvas";

// Accepts the text only if all of it is a number that fits an int: "12" gives 12, while "12a", "
// 12" and an overflowing number give nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// The sizes are compared first because std::equal gets no end for `b` and would read past a
// shorter one. The casts keep negative chars away from std::tolower, where they are undefined.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// A subclass that overrides this without calling it would keep its object alive.
void CheatModeButtonBase::OnCreate() {
    Destroy(Self());
}

void InGameCheatModeButtonBase::OnCreate() {
    Destroy(Self());
}

// A count of 3 sets the keys ending in 0, 1 and 2. Text that is not a whole number is ignored
// without a message, and zero or a negative count unlocks nothing.
void CheatButton::UnlockScolvarLevels(const ui::TextField& inputText) {
    if (inputText.Value().empty()) return LogError("No value given..");
    const std::optional<int> count = WholeNumber(inputText.Value());
    if (!count) return;
    for (int n = 0; n < *count; ++n) prefs::SetInt(kUnlockedLessonKey + std::to_string(n), 1);
    prefs::Save();
}

std::string DisplayBuildInfo::GetVersionInfo() {
    return Format("{0} v{1}({2})", kProductName, VNLGameConstants::ApplicationVersion,
                  VNLGameConstants::ApplicationVersionCode);
}

void DisplayBuildInfo::SetVersionInfoText() {
    if (versionInfo) versionInfo->text = GetVersionInfo();
}

void DisplayBuildInfo::OnStart() {
    // Has to come before the text is written, since SetVersionInfoText does nothing without the
    // reference.
    versionInfo = Self().Get<ui::Text>();
    SetVersionInfoText();
}

void UnlockCarsCheat::UnlockCars() {
    const VNLGameConstants::TextList& order = VNLGameConstants::GameOverCarUpsellOrder;
    const auto& catalogue = CarDynamicData::carDynamicData;
    if (!catalogue || order.size() <= kOfferTail) return;
    // Adding the tail to `i` avoids subtracting from an unsigned size. With 10 entries, indices 0
    // to 6 are visited and 7 to 9 stay locked.
    for (size_t i = 0; i + kOfferTail < order.size(); ++i) {
        const std::string& entry = order[i];
        // Matches any entry that contains this id, with case respected, unlike the name comparison
        // below.
        if (entry.find(kSkippedCar) != std::string::npos) continue;
        for (const CarRecord& car : catalogue->SortedDynamicCars) {
            if (!EqualIgnoringCase(car->_CarName, entry)) continue;
            VNLGameConstants::UnlockCar(car->_CarName);
            prefs::Save();
            catalogue->UpdateCategoryLists();
            break;
        }
    }
}

void ShowCarUpsellCheat::ShowCarUpsellPopupIfPossible() {
    // The count is raised before the offer is asked for, and it is not lowered again when no popup
    // follows.
    CarUpsellManager::IncreaseTheCurrentLevelCount(10);
    const int balance = ScoreManager::GetCoinBalance();
    const CarsSelectedResult result = CarUpsellManager::CanShowPopup(balance);
    if (!result.IsSelected()) return;
    Object* popup = Instantiate(kUpsellPopup);
    if (auto* handler = popup ? popup->Get<CarUpsellPopupUIHandler>() : nullptr) handler->Init(result, balance);
}

// Looked up here because OnEnable adds its handler only when `b` is already set.
void ChangeCarCheat::OnCreate() {
    b = Self().Get<ui::Button>();
}

void ChangeCarCheat::OnStart() {
    Self().SetActive(false);
}

void ChangeCarCheat::OnEnable() {
    // One more each time, as the older HUD did.
    if (b) b->clicked.Add(*this, &ChangeCarCheat::ChangeCar);
}

void ChangeUpsellImageCheat::OnStart() {
    carName = Start(SetCarName());
}

// The routine reads this component's members after its wait, so it is stopped if the component
// goes first.
void ChangeUpsellImageCheat::OnDestroy() {
    if (carName.IsRunning()) carName.Stop();
}

Routine ChangeUpsellImageCheat::SetCarName() {
    co_await RealSeconds(0.5f);
    if (!showText || !upsellHandler) co_return;
    if (const CarRef& car = upsellHandler->GetCarUpsellData().carData) showText->text = car->CarName;
}

void ChangeUpsellImageCheat::LoadNextImage(int& index, UpsellHandler* card, ui::Text* label) {
    const auto& names = CarUpsellConstants::carNameListToShow;
    // The index moves before it is used, so a start at 0 shows entry 1 first. With three names it
    // runs 1, 2, 0. It stays advanced when the lookup below fails, so the next call tries the
    // following car.
    if (++index >= std::ssize(names)) index = 0;
    std::string name = names[static_cast<size_t>(index)];
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto write = [label](const std::string& text) {
        if (label) label->text = text;
    };
    CarUpsellDataToShow shown;
    shown.carData = std::make_shared<VNL::CarUpsellDecisionTree::CarData>();
    shown.carData->CarName = name;
    const auto& catalogue = CarDynamicData::carDynamicData;
    if (!catalogue) return write("CarDynamicData.carDynamicData not found : " + name);
    const CarRecord record = catalogue->GetCarProperties(name, true);
    if (!record) return write("car not found check car name : " + name);
    // A new object for the card, so that setting the download flag below leaves the catalogue's
    // record alone.
    auto car = std::make_shared<VNL::CarUpsellDecisionTree::CarData>(*record);
    if (record->isAssetBundle) {
        car->CarAssetbundleDownloaded = CarUpsellManager::IsThisAssetBundleCarDownloaded(record->_CarName);
        write((car->CarAssetbundleDownloaded ? "bundle " : "bundle not downloaded ") + record->_CarName);
    } else {
        write(record->_CarName);
    }
    shown.carData = car;
    if (card) card->SetCarSprite(shown);
}
