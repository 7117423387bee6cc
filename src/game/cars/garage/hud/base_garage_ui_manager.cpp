/*
 * Fills the garage's screen from one car record and keeps it in step with the wallet and the packs
 * bought. UpdateVehicleDetails is the main path: it passes the camera framing to the garage, then
 * draws stats, prices, ways to get the car and notices, the last two deciding from a fresh
 * Standing. ShowCarOnItsWay draws the stats alone and hides the rest until the next
 * UpdateVehicleDetails puts it back. Apart from cars, OnStart advertises at most one pack from a
 * stored rotation, and the event listeners live from OnEnable to OnDisable.
 */
#include "game/cars/garage/hud/base_garage_ui_manager.h"

#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/links/missions_link.h"
#include "game/cars/links/rewards_link.h"
#include "game/cars/links/store_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/upsell.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"

using namespace VNLGameConstants;

namespace {

constexpr float kSpeedPerMph = 1.3f;
constexpr float kTopOfSpeedBar = 310;
constexpr float kButtonGap = 40, kLoneButtonsGap = 100;

/// How the player stands with a car.
struct Standing {
    bool owned, lent;
    bool owesTestDriveVideos, mayTestDrive;
    int mission;  ///< The mission that gives it, or -1.
    bool inCrate;

    explicit Standing(const _DynamicCarProperties& car) {
        const std::string& name = car._CarName;
        // A test drive needs the global switch at 1, a car marked for it, and a record that is not
        // unlocked yet.
        const bool offersTestDrive = testDriveShowInGarage == 1 && car._IsTestDrive && !car._IsCarUnlocked;
        owned = IsCarUnlocked(name);
        lent = car.IsUnlockedForLiveEvent();
        // This and the next flag exclude each other: with 2 videos left the player still owes
        // them, and at 0 the drive opens, provided the car is also unlocked for it.
        owesTestDriveVideos = offersTestDrive && car.TestDriveVideosLeft() >= 1;
        mayTestDrive = offersTestDrive && car.TestDriveVideosLeft() <= 0 && car.IsUnlockedForTestDrive();
        mission = CarsMissions::missionGivingCar(name);
        inCrate = CarsRewards::carInCrate(name);
    }
};

/// True when it exists and is shown.
bool Show(const Ref<Object>& part, bool shown) {
    // An unset part counts as not shown. ShowNotices relies on this: without a city panel the
    // purchase buttons stay up.
    if (part) part->SetActive(shown);
    return part && shown;
}

void Caption(const Ref<Object>& button, std::string words) {
    // Unlike Say, this has no check for null, so the button must be set and must hold a text.
    button->GetInChildren<ui::Text>(true)->text = std::move(words);
}

void Say(const Ref<ui::Text>& caption, std::string words) {
    if (caption) caption->text = std::move(words);
}

void HearLevelSounds(bool heard) {
    if (AudioManager::aud) AudioManager::aud->MuteSfx(heard);
}

}  // namespace

void BaseGarageUIManager::OnCreate() {
    instance = this;
    input::SetMultiTouch(false);
}

void BaseGarageUIManager::OnEnable() {
    HearLevelSounds(false);
    ScoreManager::OnCoinValueUpdate.Add(
        *this, static_cast<void (BaseGarageUIManager::*)(int)>(&BaseGarageUIManager::UpdateCoinBalance));
    BaseGarage::OnAddCarPanelEvent.Add(*this, &BaseGarageUIManager::AddCarUIShowAndHide);
}

void BaseGarageUIManager::OnStart() {
    UpdateCoinBalance();
    // Must come before UIRefresh, which reads the pack chosen here.
    ShowIAPDisplayIfPossible();
    UIRefresh();
}

void BaseGarageUIManager::OnDisable() {
    HearLevelSounds(true);
    input::SetMultiTouch(true);
    // Undoes the Add calls of OnEnable, so that showing the screen again does not leave two
    // listeners behind.
    ScoreManager::OnCoinValueUpdate.Remove(*this);
    BaseGarage::OnAddCarPanelEvent.Remove(*this);
}

void BaseGarageUIManager::UpdateCoinBalance() {
    UpdateCoinBalance(ScoreManager::GetCoinBalance());
}

void BaseGarageUIManager::UpdateCoinBalance(int balance) {
    coinBalance->text = Format("{0:N0}", balance);
}

void BaseGarageUIManager::UpdateVehicleDetails(const CarRecord& car) {
    if (car->_CarName == "hm_vin_001") Show(dragPanel, false);
    BaseGarage::_inst->GarageCamMargin = car->_GarageCamMargin;
    BaseGarage::_inst->HeightOffset = car->_heightOffset;
    ShowStats(*car);
    ShowPrices(*car);
    ShowWaysToGet(*car);
    ShowNotices(*car);
    UpdateCoinBalance();
    // Started for each car, so the drag panel returns 1.3 seconds later even after a car that
    // hides it.
    Start(EnableDragPanel());
}

void BaseGarageUIManager::ShowCarOnItsWay(const CarRecord& car) {
    ShowStats(*car);
    for (const Ref<Object>& notice :
         {BottomCarUnlockByMissionPanel, BottomCarUnlockByCratePanel, MapDownloadPanel, LAPanel})
        Show(notice, false);
    // Hiding the whole row covers the old car's prices and buttons, which are not redrawn here.
    // ShowNotices decides on the row again once the model has arrived.
    Show(BottomButtonsPanel, false);
    if (TestDriveInfoText) TestDriveInfoText->Self().Parent()->SetActive(false);
}

Routine BaseGarageUIManager::EnableDragPanel() {
    co_await Seconds(1.3f);
    Show(dragPanel, true);
}

void BaseGarageUIManager::ShowStats(const _DynamicCarProperties& car) {
    if (CarName) CarName->Self().SetActive(false);
    // Reads the garage's index, not the record, so the index must already point at this car. Index
    // 4 in a list of 30 reads "5/ 30".
    carnumb = Last_Current_Index + 1;
    CarNumber->text = Format("{0}/ {1}", carnumb, BaseGarage::_inst->LocalGarageOrder.size());
    // With six bars and a health of 4, bars 0 to 3 light up and 4 and 5 go dark. A health above
    // the number of bars lights them all.
    for (int bar = 0; bar < std::ssize(healthBars); ++bar) healthBars[bar]->color = bar < car._Health ? barON : barOFF;
    // A speed of 260 reads as 200mph, and fills 260 / 310, about 0.84, of the bar below. Speeds
    // over 310 leave the bar full while the number goes on rising.
    CarSpeed->text = Format("{0}mph", RoundToInt(car._Speed / kSpeedPerMph));
    speedFill->fillAmount = Clamp01(car._Speed / kTopOfSpeedBar);
    Show(UnlockVehicleLabel, !car._IsCarUnlocked);
    Show(ownedLabel, car._IsCarUnlocked);
    Show(DesignerCarBrandImage, car._CarCategory == VehicleCategory::DESIGNER);
    Show(CustOptionsDummyPanel, car._CustomiseOption > 0);
}

void BaseGarageUIManager::ShowPrices(const _DynamicCarProperties& car) {
    // A price saved under the car's name plus "_IAP" comes first; the record's own value is the
    // fallback.
    Say(IAPButtonText, prefs::GetString(car._CarName + "_IAP", car._IAPValue));
    // Prices read as the plain number; only the wallet counter above groups its digits.
    Say(CoinButtonText, std::to_string(car._CoinValue));
    Say(BluePrintsButtonText, std::to_string(car._BluePrintsValue));
    Say(KeysButtonText, std::to_string(car._KeysValue));
    Say(WatchVideoButtonText, GetTheLocaliseTextOfRemainingVideoAds(car.UnlockVideosLeft(), true));
    // This caption is picked at random, and would flicker when the same car is drawn again.
    const std::string captioned = Format("{0} {1}", car._CarName, car.TestDriveVideosLeft());
    if (std::exchange(captionedCar, captioned) != captioned)
        Say(TestDriveVideoButtonText, GetTheLocaliseTextOfRemainingVideoAds(car.TestDriveVideosLeft(), true, true));

    const bool isDriven = CurrentCar.Get() == car._CarName;
    const int levelsLeft = CarDynamicData::carDynamicData->GetTestDriveBalance(car._CarName);
    const std::string driving = Tr("Garage.Driving.Button"), driveNow = Tr("DriveNow.Text.Only", levelsLeft);
    Say(TestDriveButtonText, isDriven ? driving : driveNow);
    // The car being driven comes first, then a test-drive balance, then the plain wording: a
    // balance of 2 offers to drive with 2 levels left, a balance of 0 just offers to drive.
    Caption(SelectCurrentCar, isDriven ? driving : levelsLeft > 0 ? driveNow : Tr("Garage.Drive.Button"));
}

void BaseGarageUIManager::ShowWaysToGet(const _DynamicCarProperties& car) {
    const Standing standing(car);
    const bool locked = !standing.owned && !standing.lent;
    // Once the test drive is open, the purchase buttons give way to the test-drive button.
    const bool forSale = locked && !standing.mayTestDrive;
    // A prize car loses only its store button; coins, blueprints, keys and videos still follow the
    // record's own flags.
    const bool isPrize = standing.mission >= 0 || standing.inCrate;

    const bool inStore = Show(IAPButton, forSale && car._UnlockByIAP && !isPrize);
    // The results are gathered with |= and not ||, because each Show must run: a skipped one would
    // leave its button as the previous car had it.
    bool hasPrice = Show(CoinsButton, forSale && car._UnlockByCoin);
    hasPrice |= Show(BluePrintsButton, forSale && car._UnlockByBluePrints);
    hasPrice |= Show(KeysButton, forSale && car._UnlockByKeys);
    // Hidden while test-drive videos are owed, so the two video buttons never stand side by side.
    hasPrice |= Show(WatchVideoButton, forSale && car._UnlockByAds && !standing.owesTestDriveVideos);
    const bool offersTestDrive = Show(TestDriveVideoButton, locked && standing.owesTestDriveVideos);
    Show(TestDriveButton, locked && standing.mayTestDrive);
    Show(SelectCurrentCar, !locked);
    if (purchaseButtonsVerticalLayoutGroup)
        purchaseButtonsVerticalLayoutGroup->gap =
            inStore && offersTestDrive && !hasPrice ? kLoneButtonsGap : kButtonGap;

    ShowTestDriveInfo();
}

void BaseGarageUIManager::ShowTestDriveInfo() {
    const int levels = testDriveLevelsCount;
    TestDriveInfoText->text = VNLGameConstants::TestDriveLevelsText(levels);
    // It tells every car's visitor how long a test drive lasts, unless it lasts a single level.
    TestDriveInfoText->Self().Parent()->SetActive(levels > 1);
}

void BaseGarageUIManager::ShowNotices(const _DynamicCarProperties& car) {
    const Standing standing(car);
    // Tests ownership and not the lock, so a car lent for a live event still tells how to win it.
    if (Show(BottomCarUnlockByMissionPanel, !standing.owned && standing.mission >= 0)) {
        CarUnlockByMissionPanelText->text = text::Upper(Tr("Garage.CarLockedByMissionMessage.Text", standing.mission));
        SetLineSpaceIfItIsArabic(CarUnlockByMissionPanelText.Get());
    }
    Show(BottomCarUnlockByCratePanel, !standing.owned && standing.inCrate);
    const bool needsMap = car._CarName == WashingtonCar && !AssetBundleDownloadManager::ISWASINGTON_Cached;
    bool comesWithCity = Show(MapDownloadPanel, !standing.owned && needsMap);
    // Joined with |= for the same reason as the prices: both panels must be set for every car.
    comesWithCity |= Show(LAPanel, !standing.owned && car._CarName == LaCar);
    Show(BottomButtonsPanel, !comesWithCity);
}

void BaseGarageUIManager::UpdateCategoryDetails(VehicleCategory category) {
    Show(DesignerCarBrandImage, category == VehicleCategory::DESIGNER);
    // Nothing raises a change of category, and the garage shows no category pack button, so there is none to
    // refresh here.
    BaseGarage::_inst->ReInitNow();
}

void BaseGarageUIManager::SetTestDriveDrivingText() {
    Say(TestDriveButtonText, Tr("Garage.Drive.Button"));
}

// Expects the name in lower case, as the caller passes it; only the display's own name is lowered
// here. False means nothing was shown, and the caller moves on to the next pack.
bool BaseGarageUIManager::TryPackDisplay(const std::string& name) {
    const auto display =
        std::ranges::find(iAPPackToDisplays, name, [](const IAPPackToDisplay& one) { return ToLower(one.name); });
    const bool onOffer = (name == "allinone" && !AllInOnePurchased && allCarChapterPackOn == 1) ||
                         (name == "musthave" && !ComboPurchased) ||
                         (name == "special_offer" && CarsStore::mayShowSpecialOffer());
    if (!onOffer || display == iAPPackToDisplays.end()) return false;

    // Remembered so that UIRefresh can take the advertisement down after the purchase.
    currentSelectedIAPPackToDisplay = *display;
    display->iapGO->SetActive(true);
    // The special offer has no price of its own and keeps the caption it was built with.
    if (name != "special_offer")
        display->iapPriceText->text = name == "allinone" ? AllInOne_Pack_IAP.Get() : Combo_Pack_IAP.Get();
    return true;
}

void BaseGarageUIManager::ShowIAPDisplayIfPossible() {
    // With the pack switch off no pass shows anything, and the rotation stands still.
    if (allCarPackOn != 1) return;
    const std::vector<std::string> rotation = GarageIAPUpsell;
    // One round at most, so the search ends even when no pack is on offer; an empty rotation does
    // nothing.
    for (size_t pass = 0; pass < rotation.size(); ++pass) {
        const int stored = GarageIAPUpsellIndex;
        const int index = stored >= 0 && stored < std::ssize(rotation) ? stored : 0;
        // Saved before the attempt, so the next visit starts after the pack shown now. In a
        // rotation of 3, index 2 stores 3, which the next read takes back to 0.
        GarageIAPUpsellIndex = index + 1;
        if (TryPackDisplay(ToLower(rotation[index]))) return;
    }
}

void BaseGarageUIManager::UIRefresh() {
    const std::string name = ToLower(currentSelectedIAPPackToDisplay.name);
    // Before a pack has been chosen the name is empty and matches neither, so nothing is hidden.
    const bool bought = (name == "allinone" && AllInOnePurchased) || (name == "musthave" && ComboPurchased);
    if (bought && allCarPackOn == 1) Show(currentSelectedIAPPackToDisplay.iapGO, false);
}

void BaseGarageUIManager::AddCarUIShowAndHide(bool show) {
    // The old panel goes first, so showing the invitation twice does not stack two of them.
    if (addCarsInGarageUIRef) Destroy(addCarsInGarageUIRef->SetActive(false));
    if (show && addCarsPrefab && addCarsParentTransform)
        addCarsInGarageUIRef = Instantiate(addCarsPrefab, "AddCar", addCarsParentTransform.Get());
    if (purchaseButtonsVerticalLayoutGroup) purchaseButtonsVerticalLayoutGroup->Self().SetActive(!show);
    CarNumberParent->SetActive(!show);
}
