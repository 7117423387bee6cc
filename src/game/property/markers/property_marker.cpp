#include "game/property/markers/property_marker.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/inspect.h"
#include "game/freedrive/parking/marker_sight.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/town/parked_cars.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/property/investment/investment_entity.h"
#include "game/property/markers/property_accessor.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr char kMarkerSource[] = "ingame_investment_marker";
constexpr int kParkedCarLooks = 20;

/// The HUD's driving controls and the minimap make way for the window.
void ClearScreenForWindow() {
    if (const Ref<UIManager> hud = UIManager::ui()) hud->HideOnScreenUI();
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->HideMap(0);
}

}  // namespace

void PropertyInvestment::Game::PropertyAccessor::ShowInvestmentOptions() {
    if (InvestmentUIManager::instance) InvestmentUIManager::instance->ShowInvestmentOptionsPanel(investmentEntityName);
}

std::optional<std::vector<std::string>>
PropertyInvestment::Game::PropertyAccessor::GetListOfEntityNamesFromCatalogue() {
    const std::shared_ptr<VNL::PropertyInvestment::InvestmentEntityCatalogue> catalogue =
        VNL::PropertyInvestment::InvestmentEntityCatalogue::Load();
    if (!catalogue) return std::nullopt;
    return catalogue->GetInvestmentEntityNames();
}

// The marker.

void PropertyAccessorMainParker::OnStart() {
    MainParkerPoint::OnStart();
    propertyAccessor = Self().Get<PropertyInvestment::Game::PropertyAccessor>();
    if (clearOfParkedCars > 0) Start(ClearParkedCars());
}

Routine PropertyAccessorMainParker::ClearParkedCars() {
    // The town's parked cars may come with a scene of their own after this one: the bay is looked at again a while.
    for (int look = 0; look < kParkedCarLooks; ++look) {
        co_await Seconds(0.5f);
        for (GenerateRandomCars* place : FindComponents<GenerateRandomCars>()) {
            const bool drawn = place->myCar && place->myCar->name == "ParkedCar";
            if (drawn && glm::distance(place->Self().Position(), Self().Position()) < clearOfParkedCars)
                place->Self().SetActive(false);
        }
    }
}

void PropertyAccessorMainParker::Update() {
    if (!disableByOtherMarker) CheckIfSpotCanBeShown();
}

float PropertyAccessorMainParker::DistanceFromCar() const {
    return marker_sight::DistanceFromCar(Self());
}

float PropertyAccessorMainParker::directionFromCar() const {
    return marker_sight::DirectionFromCar(Self());
}

void PropertyAccessorMainParker::CheckIfSpotCanBeShown() {
    // A used marker that the car has not left yet is hidden as after use; one out of sight only loses its look.
    const bool used = hideMarker;
    const marker_sight::Sight sight = marker_sight::Check(Self(), hideMarker, kHiddenUntil);
    if (sight == marker_sight::Sight::Shown) ShowView();
    if (sight != marker_sight::Sight::Hidden) return;
    if (used && hideMarker) {
        HideView();
    } else {
        HideViewDistance();
    }
}

void PropertyAccessorMainParker::ShowView() {
    // During a ride or an event the marker keeps its pointer but cannot be parked in.
    if (MissionManager::IsMissionActive() || EventHandler::IsEventActive()) {
        if (markerrenderer) markerrenderer->SetActive(false);
        return;
    }
    if (markerrenderer) markerrenderer->SetActive(true);
    if (MinimapUIHandler::instance && !map_point) map_point = AddMapIcon(Self(), MapIconKind::Property);
}

void PropertyAccessorMainParker::HideViewDistance() {
    if (markerrenderer) markerrenderer->SetActive(false);
    if (MinimapUIHandler::instance && map_point) {
        Destroy(*map_point);
        map_point = nullptr;
    }
}

void PropertyAccessorMainParker::HideView() {
    // A car that stands in the spot must drive in again to be taken.
    marker_sight::ExitTriggers(ParkerPoints);
    HideViewDistance();
}

void PropertyAccessorMainParker::CarParked() {
    InvestmentUIManager::InvestmentOpenedSource = InvestmentUIManager::InvestmentNotifySource = kMarkerSource;
    ClearScreenForWindow();
    if (propertyAccessor) propertyAccessor->ShowInvestmentOptions();
    hideMarker = true;
    HideView();
}

// The tap on the building.

void PropertyAccessorOnTap::Update() {
    // Only the primary pointer taps: the oldest finger, or the mouse. A second finger, while the first holds a pedal,
    // does not.
    const std::vector<Pointer>& pointers = input::Pointers();
    if (!pointers.empty() && pointers.front().phase == Pointer::Phase::Began) TapAt(pointers.front().position);
}

bool PropertyAccessorOnTap::TapAt(Vec2 pixel) {
    // Without a car the distance is unknown, and a press on a pedal or on the window is no tap on the building.
    if (!mainParker || !accessor) return false;
    const float distance = mainParker->DistanceFromCar();
    if (distance < 0 || distance >= kReach) return false;
    if (MiniMapVariables::isFullScreen || ui::IsOverUi(pixel)) return false;
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(pixel);
    physics::Filter filter;
    filter.layers = ~layerMask;
    filter.hitTriggers = true;
    const std::optional<RayHit> hit = physics::Raycast(ray.origin, ray.direction, 100000, filter);
    if (!hit) return false;
    LogInfo("Ray Hit " + hit->collider->Self().name);
    ClearScreenForWindow();
    mainParker->hideMarker = true;
    mainParker->HideView();
    accessor->ShowInvestmentOptions();
    return true;
}
