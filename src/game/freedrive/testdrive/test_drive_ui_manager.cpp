/*
 * Runs the list of cars to try: a marker's signal takes cars from the shared upsell order, fills
 * the cards and opens the panel a moment later, and closing it raises the signal that brings back
 * the map and, if asked, the controls. The place in the order is a stored counter, so a new list
 * goes on where the last one stopped. Separately, delayed checks switch the markers off when too
 * few cars are left to try, at the start and again after a purchase or a started drive. The
 * signals are heard only while the component is enabled.
 */
#include "game/freedrive/testdrive/test_drive_ui_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/catalogue/event_words.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/upsell.h"
#include "game/freedrive/testdrive/ow_test_drive_view.h"
#include "game/freedrive/testdrive/test_drive_marker.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/test_drive_offer.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;

namespace {

/// Its own stream, so that picking a title leaves the game's draws as they were.
Random& TitleRandom() {
    static Random titles(0x7e57d71f);
    return titles;
}

int OrderLength() {
    return static_cast<int>(GameOverCarUpsellOrder.size());
}

/// The order's record of an entry, whose case may differ from the catalogue's.
CarRecord RecordOf(const std::string& name) {
    return CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->GetCarProperties(name, true) : nullptr;
}

bool Present(const _DynamicCarProperties& car) {
    return !car.isAssetBundle || AssetBundleDownloadManager::IsCarDownloaded(car._CarName);
}

// The record's flag and the lookup by name must both say no; either one alone makes the car count
// as unlocked.
bool Locked(const _DynamicCarProperties& car) {
    return !car._IsCarUnlocked && !CarDynamicData::IsCarUnlocked(car._CarName);
}

/// The name of the car being driven; empty between levels.
std::string DrivenCar() {
    const GameManager* level = GameManager::Current();
    return level && level->curCar ? level->curCar->carName : std::string();
}

/// The order's counter, as a position in the order.
int WrappedCounter() {
    const int length = OrderLength();
    // A remainder keeps the sign of the counter, so the length is added before the second one: in
    // an order of 5, a counter of -1 becomes 4 and 7 becomes 2. The order must not be empty, which
    // PickCar checks first.
    const int counter = ((GameOverScreenCarUpsellOrderCounterRight.Get() % length) + length) % length;
    GameOverScreenCarUpsellOrderCounterRight = counter;
    return counter;
}

}  // namespace

bool TestDriveUIManager::PackOwned() {
    return AllInOnePurchased || ComboPurchased;
}

int TestDriveUIManager::CountQualifyingCars() {
    int count = 0;
    for (const std::string& name : GameOverCarUpsellOrder) {
        // Entries without a record are passed over. The count goes by the videos left and does not
        // leave out the stored or the driven car as IsEligible does, so the two can differ on a
        // car.
        const CarRecord car = RecordOf(name);
        if (!car || !Locked(*car) || !Present(*car)) continue;
        if (car->TestDriveVideosLeft() >= 1) ++count;
    }
    return count;
}

bool TestDriveUIManager::IsEligible(const _DynamicCarProperties* car) {
    if (!car || !Present(*car) || !Locked(*car)) return false;
    if (car->_CarName == CurrentCar.Get()) return false;
    // Compared without regard to case; between levels the driven name is empty and so rules out no
    // named car.
    return ToLower(car->_CarName) != ToLower(DrivenCar()) && car->_IsTestDrive;
}

void TestDriveUIManager::OnCreate() {
    Instance = this;
    TestDriveOffer::carListPanel = carListPanel;
    // The callback is kept outside the manager, so it holds a Ref and does nothing once the
    // manager is gone.
    TestDriveOffer::close = [self = Ref<TestDriveUIManager>(this)] {
        if (self) self->Close(true);
    };
    Start(&TestDriveUIManager::CheckMarkers);
    // Washington's markers are checked twice: about 2 s after creation, and again at about 6 s,
    // when the 4 s wait for the rebuild and a fresh 2 s check delay have passed.
    if (curMode == ChapterMode::FREE && LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON)
        Start(&TestDriveUIManager::RebuildListsThenCheck);
}

void TestDriveUIManager::OnEnable() {
    onTestDriveMarker.Add(*this, &TestDriveUIManager::DisplayTestDrivePopup);
    onTestDrivePopupClose.Add(*this, &TestDriveUIManager::AfterPopupClosed);
    BaseGarage::CarBought.Add(*this, [this](const std::string&) { RecheckMarkers(); });
    OnTestDriveWatched.Add(*this, &TestDriveUIManager::RecheckMarkers);
}

void TestDriveUIManager::OnDisable() {
    onTestDriveMarker.Remove(*this);
    onTestDrivePopupClose.Remove(*this);
    BaseGarage::CarBought.Remove(*this);
    OnTestDriveWatched.Remove(*this);
}

void TestDriveUIManager::OnDestroy() {
    // A manager created later may already have taken the place, and must keep it.
    if (Instance.Get() == this) Instance = nullptr;
}

void TestDriveUIManager::RecheckMarkers() {
    Start(&TestDriveUIManager::CheckMarkers);
}

Routine TestDriveUIManager::CheckMarkers() {
    if (curMode != ChapterMode::FREE) co_return;
    co_await Seconds(kCheckDelay);
    const std::vector<TestDriveMarker*> markers = FindComponents<TestDriveMarker>();
    if (markers.empty()) co_return;
    const int qualifying = CountQualifyingCars();
    // With 3 cars to try the markers stay, with 2 they go.
    if (qualifying >= kQualifyingCars) co_return;
    LogInfo(Format("Test drives: {0} cars to try, the markers go", qualifying));
    // The markers' container; it is never shown again in this visit.
    if (Object* container = markers.front()->Self().Parent()) container->SetActive(false);
}

Routine TestDriveUIManager::RebuildListsThenCheck() {
    co_await Seconds(kRebuildDelay);
    if (CarDynamicData::carDynamicData) CarDynamicData::carDynamicData->UpdateCategoryLists();
    Start(&TestDriveUIManager::CheckMarkers);
}

void TestDriveUIManager::DisplayTestDrivePopup(Object* spawnPoint, int iconIndex) {
    testCarSpawnPoint = spawnPoint;
    markerIconType = iconIndex + 1;
    // The cards are filled at the end of a frame, ahead of the panel's 0.6 s delay, so they are
    // set when it shows. The icon type must be stored before this, as the "shown" report reads it.
    Start(&TestDriveUIManager::ListCars);
    Start(&TestDriveUIManager::OpenPanelLater);
    if (const auto hud = UIManager::ui()) hud->HideOnScreenUI();
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->HideMap(0);
    const std::vector<std::string>& keys = PackOwned() ? titleTextKeysUnlocked : titleTextKeysLocked;
    if (titleText && !keys.empty()) {
        // Kept as the words are, shown in capitals, so that a change of language finds them again.
        titleText->text = Tr(TitleRandom().Pick(keys));
        titleText->upperCase = true;
    }
}

Routine TestDriveUIManager::OpenPanelLater() {
    co_await Seconds(kPanelDelay);
    if (carListPanel) carListPanel->SetActive(true);
}

void TestDriveUIManager::NextList() {
    Start(&TestDriveUIManager::ListCars);
}

Routine TestDriveUIManager::ListCars() {
    carNames.clear();
    indexIds.clear();
    if (OrderLength() == 0) co_return;
    // A pick adds to both lists or to neither, so one index serves both; they can end up shorter
    // than the row of cards.
    for (size_t card = 0; card < tDriveViews.size(); ++card) PickCar();
    AssetBundleDownloadManager::LoadCarsAsync(carNames);
    co_await EndOfFrame();
    const bool packOwned = PackOwned();
    for (size_t card = 0; card < tDriveViews.size(); ++card) {
        OWTestDriveView* view = tDriveViews[card].Get();
        if (!view) continue;
        // A card that found no car to try stands aside rather than offer one the player cannot try.
        const bool filled = card < carNames.size();
        view->Self().SetActive(filled);
        if (filled) view->SetView(indexIds.at(card), carNames.at(card), packOwned);
    }
    SendPopupEvent("shown");
}

void TestDriveUIManager::PickCar() {
    const int length = OrderLength();
    if (length == 0) return;
    int counter = WrappedCounter();
    // With a pack owned, the entries are taken in turn without the eligibility test.
    if (!PackOwned()) {
        // At most one pass over the order; with no car to try, the card takes none.
        const auto eligibleAt = [](int at) { return IsEligible(RecordOf(GameOverCarUpsellOrder.at(at)).get()); };
        // Say the order has 5 cars, the counter is 3 and only entry 1 can be tried: the search
        // steps through 4 and 0 to 1, and the counter is stored as 2 for the next card.
        for (int step = 0; step < length && !eligibleAt(counter); ++step) {
            counter = (counter + 1) % length;
            GameOverScreenCarUpsellOrderCounterRight = counter;
        }
        // After a full pass the counter is back where it began, so an order with no car to try
        // ends here with its counter unchanged.
        if (!eligibleAt(counter)) return;
    }
    indexIds.push_back(counter);
    carNames.push_back(GameOverCarUpsellOrder.at(counter));
    GameOverScreenCarUpsellOrderCounterRight = (counter + 1) % length;
    prefs::Save();
}

bool TestDriveUIManager::IsActive() const {
    return carListPanel && carListPanel->IsActive();
}

void TestDriveUIManager::Close(bool showControls) {
    if (carListPanel) carListPanel->SetActive(false);
    // Without this, closing within the 0.6 s delay would let the waiting routine open the panel
    // afterwards.
    Stop(&TestDriveUIManager::OpenPanelLater);
    onTestDrivePopupClose.Raise(showControls);
    // A drive's start also closes the list, but is not reported as a tap. The report can still
    // name the cars, as carNames is kept until the next list.
    if (showControls) SendPopupEvent("tap", "close");
    for (const Ref<OWTestDriveView>& view : tDriveViews) {
        if (view) view->SetClose();
    }
    if (GameManager* level = GameManager::Current(); level && level->myCar) level->myCar->StartVehicle();
}

void TestDriveUIManager::AfterPopupClosed(bool showControls) {
    // The map returns on either kind of close, the HUD only when the controls are to come back.
    if (const auto hud = UIManager::ui(); hud && showControls) hud->ShowOnScreenUI();
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ShowMap(0);
}

void TestDriveUIManager::SendPopupEvent(const std::string& action, const std::string& buttonName) const {
    VNLFirebaseEventsManager::OpenWorldTestDrivePopupEvent(carNames, action, buttonName,
                                                           event_words::MarkerSource(GetMarketIconName()));
}
