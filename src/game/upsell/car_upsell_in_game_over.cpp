/*
 * Picks the next car to offer from GameOverCarUpsellOrder and lays out the panel's title and
 * buttons for the funnel step it has reached. A paint or part offer is tried first; failing that,
 * Walk steps through the order from a shared counter and hands the first car that suits to Show.
 * The status and the counter are globals, so one set-up's result steers the next. Walk must settle
 * the status before Show runs, because the layout is chosen from it. Resets and language changes
 * go through the same choice of layout again.
 */
#include "game/upsell/car_upsell_in_game_over.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/theme/theme.h"
#include "game/upsell/car_customisation_upsell_ui_handler.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

namespace {

constexpr char kLog[] = "CAR UPSELL:--";
const std::array<const char*, 4> kTestDriveWords{"TestDriveIt.Text", "LetsDrive.Text", "GoForIt.Text", "RideIt.Text"};

/// Its own stream, so that picking a word leaves the game's draws as they were.
Random& WordsRandom() {
    static Random words(0x7e57d21e);
    return words;
}

int OrderLength() {
    return static_cast<int>(GameOverCarUpsellOrder.size());
}

/// The order's counter, wrapped to 0 when it stands at or beyond the order's end.
int OrderCounter() {
    // A counter of 7 with 5 cars in the order goes back to 0. An empty order has no valid index,
    // but Walk's loop then runs zero times and never asks for one.
    if (GameOverScreenCarUpsellOrderCounterRight >= OrderLength() || GameOverScreenCarUpsellOrderCounterRight < 0)
        GameOverScreenCarUpsellOrderCounterRight = 0;
    return GameOverScreenCarUpsellOrderCounterRight;
}

// Moves on to the next car and saves at once. The counter may come to stand one past the end here;
// OrderCounter wraps it on the next read.
void PassOver() {
    GameOverScreenCarUpsellOrderCounterRight = GameOverScreenCarUpsellOrderCounterRight + 1;
    prefs::Save();
}

CarRecord RecordIgnoringCase(const std::string& name) {
    if (!CarDynamicData::carDynamicData) return nullptr;
    return CarDynamicData::carDynamicData->GetCarProperties(name, true);
}

bool CanBeDisplayed(const _DynamicCarProperties& car) {
    return !car.isAssetBundle || AssetBundleDownloadManager::IsCarDownloaded(car._CarName);
}

bool Has(CarUpsellOption options, CarUpsellOption option) {
    return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

/// The car wording fits the car; buses, trucks and emergency vehicles take the vehicle wording.
bool isCategoryCar(const _DynamicCarProperties& car) {
    using enum VehicleCategory;
    return car._CarCategory != BUS && car._CarCategory != TRUCKS && car._CarCategory != _911;
}

/// Some way of buying the car is offered.
bool CheckForUpSellOptionCountAvailability(const _DynamicCarProperties& car) {
    // Coins and videos count only with a price above 0, while a pack needs just its flags. With
    // coins at 0 and videos at 3, both switched on, the car is still on offer through the videos.
    return (Has(carUpsellOption, CarUpsellOption::Coins) && car._UnlockByCoin && car._CoinValue > 0) ||
           (Has(carUpsellOption, CarUpsellOption::VideoAds) && car._UnlockByAds && car._AdsValue > 0) ||
           (Has(carUpsellOption, CarUpsellOption::IAP) && car._UnlockByIAP);
}

}  // namespace

bool CarUpsellInGameOver::Owns(const _DynamicCarProperties& car) {
    return car._IsCarUnlocked || IsCarUnlocked(car._CarName);
}

std::string CarUpsellInGameOver::ShownCarName() const {
    return currentShownUpsellCarProperties ? currentShownUpsellCarProperties->_CarName : std::string();
}

void CarUpsellInGameOver::OnCreate() {
    _inst = this;
}

void CarUpsellInGameOver::OnEnable() {
    localisation::languageChanged.Add(*this, [this](const std::string&) { DynamicTextLocalisation(); });
}

void CarUpsellInGameOver::OnDisable() {
    localisation::languageChanged.Remove(*this);
    DestroyShownCar();
}

void CarUpsellInGameOver::OnDestroy() {
    // Another panel may have taken over _inst since this one was created; clearing it then would
    // lose the newer panel.
    if (_inst.Get() == this) _inst = nullptr;
}

void CarUpsellInGameOver::OnStart() {
    if (OnRevive()) SourceForFirebaseEvent = "revive_popup";
    if (!isAutoInit) return;
    // After a test drive, the recorded status and counter are put back before
    // ShowRightSideCarUpsell reads them, so Walk starts at the recorded place and can take that
    // car to its buy step. Clearing the record makes this happen once.
    if (lastTestDroveGameOverCarUpsellStatus == Status::TestDriveNowButtonShownInterest) {
        eGameOverCarUpsellStatus = Status::TestDriveNowButtonShownInterest;
        GameOverScreenCarUpsellOrderCounterRight = lastTestDroveGameOverCarUpsellOrderCounterRight;
        lastTestDroveGameOverCarUpsellStatus = Status::None;
    }
    ShowRightSideCarUpsell();
    if (eGameOverCarUpsellStatus == Status::UpsellOptionShown) CheckForSecondTestDriveUpsell();
}

void CarUpsellInGameOver::ShowRightSideCarUpsell() {
    if (CarDynamicData::carDynamicData) CarDynamicData::carDynamicData->UpdateCategoryLists();
    isShowingCarCustomisation = false;
    carCustomisationSelectedCarData = {};
    // The paint or part offer takes precedence, and returning from here skips the walk through the
    // order. An option index below 0 counts as no offer, and the walk follows.
    if (CanDisplayCarCustomisation() && !VIPPackPurchased()) {
        carCustomisationSelectedCarData = CanShowTheCarCustomisationCar();
        if (carCustomisationSelectedCarData.NamesACar() && carCustomisationSelectedCarData.customiseOptionsIndex >= 0)
            return ShowCustomisationOffer();
    }
    const bool ownerWalk = AllInOnePurchased || ComboPurchased;
    if (OnRevive())
        SourceForLevelStartEvent = ownerWalk ? "abandon_review_popup_car_drivenow" : "abandon_review_popup_test_drive";
    // A full pass brings the counter round to where it began, so the second walk starts at the
    // same car. It helps after an owner walk too: if a single owned car can be shown and it was
    // shown last time, the first pass clears the status to None and the second shows it again.
    if (!Walk(ownerWalk)) Walk(true);
}

// Tries the entries from the counter on, for one pass at most, and stops at the first car to show.
// A shown car doesn't move the counter, so the next set-up meets it again and the status tells
// what it has been through. With the owner rule only owned cars qualify; without it only unowned
// ones do.
bool CarUpsellInGameOver::Walk(bool ownerRule) {
    const std::string& current = CurrentCar.Get();
    for (int step = 0; step < OrderLength(); ++step) {
        const CarRecord car = RecordIgnoringCase(GameOverCarUpsellOrder.at(static_cast<size_t>(OrderCounter())));
        bool shows = false;
        if (!car) {
            if (!ownerRule) eGameOverCarUpsellStatus = Status::None;
        } else if (ownerRule) {
            const bool owned = Owns(*car);
            // The car being driven now is passed over without touching the status.
            if (owned && car->_CarName == current) {
            } else if (owned && CanBeDisplayed(*car)) {
                // An owned car is shown on one set-up and passed over on the next: None becomes
                // DriveButtonShown and shows it, then DriveButtonShown turns back to None, the
                // counter moves on, and a following owned car can be shown in the same walk.
                const bool shownLastTime = eGameOverCarUpsellStatus == Status::DriveButtonShown;
                eGameOverCarUpsellStatus = shownLastTime ? Status::None : Status::DriveButtonShown;
                shows = !shownLastTime;
            }
        } else {
            const bool owned = Owns(*car);
            if (owned && car->_CarName == current) {
            } else if (!CanBeDisplayed(*car) || owned) {
                eGameOverCarUpsellStatus = Status::None;
            } else if (car->_IsTestDrive) {
                const Status status = eGameOverCarUpsellStatus;
                // No videos are owed, so the buy step may be due, but it is reached only from
                // TestDriveNowButtonShownInterest. With a way to buy the car, that status becomes
                // UpsellOptionShown and the car is shown. On the next set-up UpsellOptionShown
                // fails the test, the status falls to None and the walk goes on.
                if (car->TestDriveVideosLeft() < 1) {
                    currentShownUpsellCarProperties = car;
                    if (!CheckForUpSellOptionCountAvailability(*car)) eGameOverCarUpsellStatus = Status::None;
                    shows = eGameOverCarUpsellStatus == Status::TestDriveNowButtonShownInterest;
                    eGameOverCarUpsellStatus = shows ? Status::UpsellOptionShown : Status::None;
                } else if (status == Status::TestDriveShown || status == Status::UpsellOptionShown ||
                           status == Status::UpsellOptionShownInterest) {
                    // This car has had its turn. With 2 videos owed, None leads to TestDriveShown
                    // and the car is shown; the next set-up comes here and moves on.
                    // TestDriveShownInterest isn't among the statuses tested, so it shows the car
                    // once more.
                    eGameOverCarUpsellStatus = Status::None;
                } else {
                    eGameOverCarUpsellStatus = Status::TestDriveShown;
                    shows = true;
                }
            } else if (!OnRevive()) {
                eGameOverCarUpsellStatus = Status::None;
            }
        }
        if (shows) {
            Show(car);
            if (ownerRule || !OnRevive()) RightSideUpsellEvent("show", eGameOverCarUpsellStatus);
            return true;
        }
        PassOver();
    }
    return false;
}

// Needs a record that isn't null and a status already set. The record is stored first because the
// layout reads it, and carUpsellChanged goes out last so that listeners find the texts and buttons
// filled in.
void CarUpsellInGameOver::Show(const CarRecord& car) {
    currentShownUpsellCarProperties = car;
    InstantiateCar(car->_CarName);
    ShowTheCarUpsellButtonsAccordingToThePara();
    if (offerCarName) offerCarName->text = car->title;
    if (offerPanel) offerPanel->SetActive(true);
    carUpsellChanged.Raise();
}

void CarUpsellInGameOver::ResetTheCarUpsellButtonsNow() {
    if (currentShownUpsellCarProperties) ResetTheCarUpsellButtonsNow(*currentShownUpsellCarProperties);
    ShowSecondTestDriveButtonCarUpsell();
}

// Looks the car up afresh by name, moves the status to match what has changed, such as a purchase
// or a paid video, and redraws. An empty or unknown name leaves the status and the buttons as they
// are.
void CarUpsellInGameOver::ResetTheCarUpsellButtonsNow(const _DynamicCarProperties& given) {
    if (CarDynamicData::carDynamicData) CarDynamicData::carDynamicData->UpdateCategoryLists();
    if (given._CarName.empty()) return;
    const std::string name = given._CarName;  // The record may be replaced by the rebuild.
    const CarRecord car = CarDynamicData::Find(name);
    if (!car) return;
    currentShownUpsellCarProperties = car;
    const Status status = eGameOverCarUpsellStatus;
    // Ownership wins over any test-drive step. Otherwise a test-drive car with 0 videos owed goes
    // to TestDriveNowButtonShown, unless it is already at its buy step, which this would undo.
    if (Owns(*car)) {
        eGameOverCarUpsellStatus = Status::DriveButtonShown;
    } else if (car->_IsTestDrive && car->TestDriveVideosLeft() < 1 && status != Status::UpsellOptionShown &&
               status != Status::UpsellOptionShownInterest) {
        eGameOverCarUpsellStatus = Status::TestDriveNowButtonShown;
    }
    ShowTheCarUpsellButtonsAccordingToThePara();
}

void CarUpsellInGameOver::DynamicTextLocalisation() {
    try {
        if (currentShownUpsellCarProperties) ShowTheCarUpsellButtonsAccordingToThePara();
        if (carCustomisationUpsellUIHandler)
            carCustomisationUpsellUIHandler->AdsRequired(carCustomisationUpsellUIHandler->AdsRequired());
    } catch (const std::exception& error) {
        LogError(std::string(kLog) + "ResetTheCarUpsellButtons error : " + error.what());
    }
}

void CarUpsellInGameOver::ShowTheCarUpsellButtonsAccordingToThePara() {
    if (isShowingCarCustomisation) {
        EnableSingleLineTitle(true);
        return SetText(rightCarUpsellTitleText.Get(), Tr("LevelEndScreen.CustomizeYourCar.Text"));
    }
    if (!currentShownUpsellCarProperties) return;
    switch (eGameOverCarUpsellStatus.Get()) {
        case Status::None:
        case Status::TestDriveShown:
        case Status::TestDriveShownInterest: return ShowTestDriveButtonCarUpsell();
        case Status::DriveButtonShown: return ShowDriveButtonCarUpsell();
        case Status::TestDriveNowButtonShown: return ShowTestDriveNowButtonCarUpsell();
        case Status::TestDriveNowButtonShownInterest:
        case Status::UpsellOptionShown: return ShowUpsellOptionButtons();
        case Status::UpsellOptionShownInterest:
            // The car may have been bought since the buy step was shown; the buy buttons then give
            // way to Drive while the status stays.
            return Owns(*currentShownUpsellCarProperties) ? ShowDriveButtonCarUpsell() : ShowUpsellOptionButtons();
    }
}

// Clears the button groups before a layout turns on its own. The sub text isn't among them, so the
// test-drive and drive layouts hide it themselves.
void CarUpsellInGameOver::HideAllGroups() {
    for (const Ref<Object>& group : {rightCarUpsellTestDriveGO, rightCarUpsellCoinGO, rightCarUpsellVideoGO,
                                     rightCarUpsellIAPGO, rightCarUpsellDriveButtonGO}) {
        if (group) group->SetActive(false);
    }
}

void CarUpsellInGameOver::SetText(ui::Text* text, const std::string& words) {
    if (!text) return;
    text->text = words;
    SetLineSpaceIfItIsArabic(text);
}

void CarUpsellInGameOver::EnableSingleLineTitle(bool single) {
    if (rightCarUpsellTitleText) rightCarUpsellTitleText->Self().SetActive(single);
    if (rightCarUpsellTitleUpperText) rightCarUpsellTitleUpperText->Self().SetActive(!single);
    if (rightCarUpsellTitleBottomText) rightCarUpsellTitleBottomText->Self().SetActive(!single);
    if (rightCarUpSellTitlePatchSingle) rightCarUpSellTitlePatchSingle->SetActive(single);
    if (rightCarUpSellTitlePatchDouble) rightCarUpSellTitlePatchDouble->SetActive(!single);
}

void CarUpsellInGameOver::ShowTestDriveButtonCarUpsell() {
    const _DynamicCarProperties& car = *currentShownUpsellCarProperties;
    HideAllGroups();
    if (rightCarUpsellTestDriveGO) rightCarUpsellTestDriveGO->SetActive(true);
    if (rightCarUpsellSubText) rightCarUpsellSubText->Self().SetActive(false);
    const int owed = car.TestDriveVideosLeft();
    // At 3 videos owed the button gives the number; at 1 or 0 it shows one of the test-drive
    // words, drawn again with each layout, so a refresh can change the word.
    SetText(rightCarUpsellTestDriveText.Get(),
            owed > 1 ? Tr("Text.Videos", owed) : Tr(WordsRandom().Pick(kTestDriveWords)));
    SetText(rightCarUpsellTestDriveLevelPlayCountText.Get(),
            VNLGameConstants::TestDriveLevelsText(testDriveLevelsCount.Get()));
    EnableSingleLineTitle(true);
    SetText(rightCarUpsellTitleText.Get(),
            Tr(isCategoryCar(car) ? "LevelEndScreen.TryNewCar.Text" : "LevelEndScreen.TryNewVehicle.Text"));
}

void CarUpsellInGameOver::ShowDriveButtonCarUpsell() {
    const _DynamicCarProperties& car = *currentShownUpsellCarProperties;
    HideAllGroups();
    if (rightCarUpsellDriveButtonGO) rightCarUpsellDriveButtonGO->SetActive(true);
    if (rightCarUpsellSubText) rightCarUpsellSubText->Self().SetActive(false);
    SetText(rightCarUpsellDriveText.Get(), Tr("Garage.Drive.Button"));
    EnableSingleLineTitle(true);
    SetText(rightCarUpsellTitleText.Get(),
            Tr(isCategoryCar(car) ? "LevelEndScreen.TryNewCar.Text" : "LevelEndScreen.TryNewVehicle.Text"));
}

void CarUpsellInGameOver::ShowTestDriveNowButtonCarUpsell() {
    const _DynamicCarProperties& car = *currentShownUpsellCarProperties;
    HideAllGroups();
    if (rightCarUpsellDriveButtonGO) rightCarUpsellDriveButtonGO->SetActive(true);
    if (rightCarUpsellSubText) rightCarUpsellSubText->Self().SetActive(false);
    if (const int levels = car.TestDriveLevelsLeft(); levels > 0)
        SetText(rightCarUpsellDriveText.Get(), Tr("Garage.TestDrive.Button", levels));
    EnableSingleLineTitle(true);
    SetText(rightCarUpsellTitleText.Get(),
            Tr(isCategoryCar(car) ? "LevelEndScreen.TryNewCar.Text" : "LevelEndScreen.TryNewVehicle.Text"));
    // Besides drawing the button, this layout enters the test drive, so setting
    // TestDriveNowButtonShown and redrawing has that effect as well.
    EnterTestDrive();
}

void CarUpsellInGameOver::ShowUpsellOptionButtons() {
    const _DynamicCarProperties& car = *currentShownUpsellCarProperties;
    HideAllGroups();
    const bool coins = Has(carUpsellOption, CarUpsellOption::Coins) && car._UnlockByCoin;
    const bool videos = Has(carUpsellOption, CarUpsellOption::VideoAds) && car._UnlockByAds;
    const bool pack = Has(carUpsellOption, CarUpsellOption::IAP) && car._UnlockByIAP;
    if (rightCarUpsellCoinGO) rightCarUpsellCoinGO->SetActive(coins);
    if (rightCarUpsellVideoGO) rightCarUpsellVideoGO->SetActive(videos);
    if (rightCarUpsellIAPGO) rightCarUpsellIAPGO->SetActive(pack);
    if (rightCarUpsellSubText && coins && !videos && !pack) rightCarUpsellSubText->Self().SetActive(true);

    SetText(rightCarUpsellCoinText.Get(), std::to_string(car._CoinValue));
    const int owed = car.UnlockVideosLeft();
    SetText(rightCarUpsellVideoText.Get(),
            Tr(owed > 1 ? "Text.Videos.CapitalizedCase" : "Text.Video.CapitalizedCase", owed));
    SetText(rightCarUpsellIAPText.Get(), car._IAPValue);

    const bool vehicle = !isCategoryCar(car);
    if (rightCarUpsellTitleUpperText && rightCarUpsellTitleBottomText) {
        SetText(rightCarUpsellTitleUpperText.Get(),
                Tr(vehicle ? "LevelEndScreen.LikeThisVehicle.Text" : "LevelEndScreen.EnjoyedTestDrive.Text"));
        SetText(rightCarUpsellTitleBottomText.Get(), Tr("LevelEndScreen.OwnItNow.Text"));
    }
    EnableSingleLineTitle(false);
    SetText(rightCarUpsellTitleText.Get(),
            Tr(vehicle ? "LevelEndScreen.LovedVehicle.Text" : "LevelEndScreen.LovedCar.Text"));
}
