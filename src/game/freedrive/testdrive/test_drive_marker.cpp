#include "game/freedrive/testdrive/test_drive_marker.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/freedrive/testdrive/test_drive_ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/openworld/mission_manager.h"
#include "game/vehicle/my_car_control.h"

namespace {

MyCarControl* Car() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

/// Shows one of the objects, drawn at random, and hides the rest; the drawn index, or -1 for none.
int ShowOneOf(const std::vector<Ref<Object>>& objects) {
    if (objects.empty()) return -1;
    const int shown = Rng().Range(0, static_cast<int>(objects.size()));
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == shown);
    }
    return shown;
}

}  // namespace

void TestDriveMarker::OnCreate() {
    mainPoint = Self().Get<MainParkerPoint>();
    if (mainPoint) ParkerPoints = mainPoint->ParkerPoints;
    ShowOneOf(lableTextRenders);
    if (const int icon = ShowOneOf(carIcons); icon >= 0) IconType = icon;
}

void TestDriveMarker::OnDisable() {
    DropMapIcon();
}

void TestDriveMarker::CarParked() {
    LogError("CarParked.. to test drive options");
    hideMarker = true;
    HideView();
    TestDriveUIManager::onTestDriveMarker.Raise(mainPoint ? mainPoint->spawnPint.Get() : nullptr, IconType);
}

float TestDriveMarker::DistanceFromCar() const {
    const MyCarControl* car = Car();
    return car ? glm::distance(Self().Position(), car->Self().Position()) : -1;
}

float TestDriveMarker::directionFromCar() const {
    const MyCarControl* car = Car();
    return car ? glm::dot(-Self().Right(), car->Self().Forward()) : -1;
}

void TestDriveMarker::CheckIfSpotCanBeShown() {
    const FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    const float distance = DistanceFromCar();
    if (!points || distance < 0) return;
    if (hideMarker && distance < kHiddenUntil) {
        HideView();
        return;
    }
    hideMarker = false;
    if (distance < points->parkingSpotVisibilityDistance &&
        directionFromCar() > points->parkingSpotVisibilityDirectionFactor) {
        ShowView();
    } else {
        HideView();
    }
}

void TestDriveMarker::ShowView() {
    // During a ride or an event the marker keeps its place on the map and its detector, but is not seen.
    if (MissionManager::IsMissionActive() || EventHandler::IsEventActive()) {
        if (markerrenderer) markerrenderer->SetActive(false);
        return;
    }
    if (markerrenderer) markerrenderer->SetActive(true);
    if (MinimapUIHandler::instance && !map_point) map_point = AddMapIcon(Self(), MapIconKind::TestDrive);
}

void TestDriveMarker::HideView() {
    // A car that stands in the spot must drive in again to be taken.
    for (const Ref<ParkerPoint>& point : ParkerPoints) {
        if (point) point->ExitTrigger();
    }
    if (markerrenderer) markerrenderer->SetActive(false);
    if (MinimapUIHandler::instance) DropMapIcon();
}

void TestDriveMarker::DropMapIcon() {
    if (!map_point) return;
    Destroy(*map_point);
    map_point = nullptr;
}
