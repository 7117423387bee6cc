#include "game/navigation/minimap/mini_map_view.h"

#include <limits>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/open_world.h"
#include "game/navigation/navigation_prefs.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/theme/palette.h"

namespace {

/// The car the map follows, kept until a map is there to follow it.
Ref<Object> followed;

constexpr float kPlaceArrival = 50;  ///< Metres: a place chosen by its icon is reached this near.
constexpr float kRideArrival = 5;    ///< Metres: a ride's drop.
constexpr float kRoadReach = 16;     ///< Metres from a tapped spot to the road it means.

bool RideActive() {
    return OpenWorld::passengerRideActive();
}

float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

/// A beacon of light standing on the destination, seen from afar over the roofs.
void BuildPointer(Object& pointer, Color color) {
    MeshBuilder mesh;
    mesh.glow = 1;
    mesh.color = color;
    mesh.Torus({0, 0.15f, 0}, 3.2f, 0.35f, 32, 6);
    mesh.color = color.WithAlpha(0.55f);
    mesh.Cylinder({0, 0, 0}, {0, 26, 0}, 1.1f, 0.5f, 16, false);
    mesh.color = color;
    // A pin head above the beam.
    mesh.Sphere({0, 5.5f, 0}, {1.3f, 1.3f, 1.3f}, 14, 8);
    mesh.Cylinder({0, 2.2f, 0}, {0, 4.6f, 0}, 0.1f, 0.9f, 12, false);
    MaterialPtr material = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    material->fog = false;
    MeshRenderer& renderer = AddMesh(pointer.AddChild("Beacon"), mesh.Build(), material);
    renderer.castsShadows = false;
}

}  // namespace

// Items.

void MiniMapEntry::OnStart() {
    const auto map = MiniMapView::instance;
    if (!map) {
        LogInfo("You need a MiniMap in scene for use MiniMap Items.");
        return;
    }
    if (IsPlace()) label = ToUpper(Tr(InfoItem));
    map->RegisterItem(*this);
}

void MiniMapEntry::OnDestroy() {
    if (MiniMapView::instance) MiniMapView::instance->RemoveItem(*this);
}

// The map.

void MinimapController::SetMinimapTarget(Object& car) {
    followed = &car;
    if (MiniMapView::instance) MiniMapView::instance->m_Target = &car;
}

void MiniMapView::OnCreate() {
    instance = this;
    if (followed) m_Target = followed;
}

void MiniMapView::OnDestroy() {
    if (mapPointer) Destroy(*mapPointer);
}

Vec3 MiniMapView::TargetPosition() const {
    return m_Target ? m_Target->Position() : Vec3(0);
}

void MiniMapView::ToggleSize() {
    isFullScreen = !isFullScreen;
    DragOffset = Vec2(0);
    if (isFullScreen) {
        const Vec3 car = TargetPosition();
        full = {{car.x, car.z}, 0, fullHalfHeight};
        fullZoom = fullHalfHeight;
    }
}

void MiniMapView::RegisterItem(MiniMapEntry& item) {
    if (std::ranges::find(miniMapItems, Ref<MiniMapEntry>(&item)) == miniMapItems.end())
        miniMapItems.emplace_back(&item);
}

void MiniMapView::RemoveItem(MiniMapEntry& item) {
    std::erase(miniMapItems, Ref<MiniMapEntry>(&item));
}

MiniMapEntry* MiniMapView::ItemNear(Vec2 world, float metres) const {
    MiniMapEntry* best = nullptr;
    float bestDistance = metres;
    for (const Ref<MiniMapEntry>& item : miniMapItems) {
        if (!item || !item->IsPlace() || !item->Self().IsActive()) continue;
        const Vec3 at = item->Self().Position();
        const float distance = glm::distance(Vec2(at.x, at.z), world);
        if (distance < bestDistance) {
            best = item.Get();
            bestDistance = distance;
        }
    }
    return best;
}

void MiniMapView::SetPointMark(Vec3 position) {
    if (mapPointer) return;
    Object& pointer = Object::Create("MapPointer");
    pointer.SetPosition(position);
    BuildPointer(pointer, playerColor);
    pointer.Add<MiniMapPointer>();
    mapPointer = &pointer;
    if (const auto handler = MinimapUIHandler::instance) {
        handler->StartNavigation(nullptr);
        handler->SetButtonStatus();
    }
    if (const auto lesson = MinimapTutorialManager::instance) lesson->EnableMinimapOnboarding_fourthStep();
}

void MiniMapView::LateUpdate() {
    std::erase_if(miniMapItems, [](const Ref<MiniMapEntry>& item) { return !item; });
    if (!m_Target) {
        if (followed) m_Target = followed;
        if (!m_Target) return;
    }
    const Vec3 car = m_Target->Position();
    const float yaw = m_Target->EulerAngles().y;
    const float step = std::min(1.f, 10 * clocks::UnscaledDeltaTime());
    small.centre = glm::mix(small.centre, Vec2(car.x, car.z), step);
    if (glm::distance(small.centre, Vec2(car.x, car.z)) > 60) small.centre = {car.x, car.z};
    const float turn = WrapDegrees(yaw - small.yaw);
    // The long way round is jumped, not turned through.
    small.yaw = std::abs(yaw - small.yaw) > 180 && std::abs(turn) > 170
                    ? yaw
                    : small.yaw + turn * std::min(1.f, LerpRotation * clocks::UnscaledDeltaTime());
    small.yaw = std::fmod(small.yaw + 360.f, 360.f);
    small.halfHeight = smallHalfHeight;
    full.halfHeight += (fullZoom - full.halfHeight) * std::min(1.f, 12 * clocks::UnscaledDeltaTime());
}

// The screen controller.

void MinimapUIHandler::OnCreate() {
    instance = this;
    MiniMapVariables::CanSetmarker = true;
    MiniMapVariables::Destination.clear();
    MiniMapVariables::isIconPressed = false;
    MiniMapVariables::isFullScreen = false;
    SetMarker(false);
}

void MinimapUIHandler::OnStart() {
    DynamicNavigationManager::Instance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
    if (waterMarkText) waterMarkText->text = Tr(washington ? "MapDownloads.Washington.Name" : "MapDownloads.LA.Name");
}

void MinimapUIHandler::ShowMap(float time) {
    LogInfo("SHOW MAP CALLED");
    Start(Show(time));
}

void MinimapUIHandler::HideMap(float time) {
    LogInfo("HIDE MAP CALLED");
    Start(Hide(time));
}

Routine MinimapUIHandler::Show(float time) {
    co_await Seconds(time);
    if (minimapGroup && !MiniMapVariables::isFullScreen) minimapGroup->SetActive(true);
    if (MinimapTutorialManager::instance) MinimapTutorialManager::instance->EnableMinimapOnboarding();
}

Routine MinimapUIHandler::Hide(float time) {
    co_await Seconds(time);
    if (minimapGroup) minimapGroup->SetActive(false);
}

void MinimapUIHandler::FullScreenMap() {
    SetMarker(false);
    const bool hasPointer = MiniMapView::instance && MiniMapView::instance->mapPointer;
    if (youAreHereText) youAreHereText->SetActive(!hasPointer);
    if (placeMarker) placeMarker->SetActive(!hasPointer && MiniMapVariables::CanSetmarker);
    MiniMapVariables::isFullScreen = true;
    SetButtonStatus();
    if (MiniMapView::instance) {
        MiniMapView::instance->fullHalfHeight = washington ? 1000 : 700;
        MiniMapView::instance->ToggleSize();
    }
    if (fullMapScreen) fullMapScreen->SetActive(true);
    if (minimapGroup) minimapGroup->SetActive(false);
    if (const auto lesson = MinimapTutorialManager::instance) lesson->EnableMinimapOnboarding_secondStep();
}

void MinimapUIHandler::CloseFullScreen(const std::string& /*buttonName*/) {
    // Closing the full map by any control ends the first-time lesson.
    if (const auto lesson = MinimapTutorialManager::instance) {
        lesson->DisableTutorial();
        if (!MinimapTutorialManager::Done()) VNLGameConstants::minimapOnBoarding = 1;
    }
    if (placeMarker) placeMarker->SetActive(false);
    MiniMapVariables::isFullScreen = false;
    if (MiniMapView::instance && MiniMapView::instance->isFullScreen) MiniMapView::instance->ToggleSize();
    if (fullMapScreen) fullMapScreen->SetActive(false);
    if (minimapGroup) minimapGroup->SetActive(true);
}

void MinimapUIHandler::SetMarker(bool /*triggerEvent*/) {
    if (RideActive()) return;
    MiniMapVariables::CanSetmarker = true;
}

void MinimapUIHandler::RemoveMarker(bool /*triggerEvent*/) {
    MiniMapVariables::isIconPressed = false;
    DestroyMarker();
    MiniMapVariables::Destination.clear();
    if (!RideActive()) StopNavigation();
    SetButtonStatus();
}

void MinimapUIHandler::DestroyMarker() {
    if (MiniMapView::instance && MiniMapView::instance->mapPointer) {
        // Gone at once, so that a new pointer may be placed in the same frame.
        Object& pointer = *MiniMapView::instance->mapPointer;
        MiniMapView::instance->mapPointer = nullptr;
        Destroy(pointer);
    }
    mapPointerObject = nullptr;
    if (placeMarker && MiniMapVariables::isFullScreen) placeMarker->SetActive(MiniMapVariables::CanSetmarker);
}

void MinimapUIHandler::SetButtonStatus() {
    const bool hasPointer = MiniMapView::instance && MiniMapView::instance->mapPointer;
    if (startdriveButton) startdriveButton->SetActive(hasPointer);
    if (clearButton) clearButton->SetActive(hasPointer && !RideActive());
    if (youAreHereText) youAreHereText->SetActive(!hasPointer);
    if (placeMarker)
        placeMarker->SetActive(!hasPointer && MiniMapVariables::CanSetmarker && MiniMapVariables::isFullScreen);
}

void MinimapUIHandler::StartNavigation(Object* endPoint) {
    if (endPoint) {
        EndPonit = endPoint;
    } else if (MiniMapView::instance && MiniMapView::instance->mapPointer) {
        EndPonit = MiniMapView::instance->mapPointer;
    } else {
        return;
    }
    const auto map = MiniMapView::instance;
    if (!map || !map->m_Target || !EndPonit) return;
    DynamicNavigationManager::Instance().StartNavigation(*map->m_Target, *EndPonit);
}

void MinimapUIHandler::StopNavigation() {
    DynamicNavigationManager::Instance().StopNavigation();
}

void MinimapUIHandler::PlceMarker(Vec3 position) {
    if (mapPointerObject) return;
    if (MiniMapView::instance) MiniMapView::instance->SetPointMark(position);
}

void MinimapUIHandler::OverrideCanvasSortingOrder(int order) {
    if (!minimapGroup) return;
    if (auto* canvas = minimapGroup->Get<ui::Canvas>()) {
        canvas->order = order;
        LogInfo(Format("Minimap Debug --> Sorting Order {0}", canvas->order));
    }
}

void MinimapUIHandler::ZoomIn() {
    if (MiniMapView::instance)
        MiniMapView::instance->fullZoom = std::max(150.f, MiniMapView::instance->fullZoom / 1.5f);
}

void MinimapUIHandler::ZoomOut() {
    if (MiniMapView::instance)
        MiniMapView::instance->fullZoom = std::min(1600.f, MiniMapView::instance->fullZoom * 1.5f);
}

void MinimapUIHandler::ChoosePlace(MiniMapEntry& place) {
    if (!MiniMapVariables::CanSetmarker) return;
    StopNavigation();
    SetMarker(false);
    MiniMapVariables::isIconPressed = true;
    MiniMapVariables::Destination = ToLower(Tr(place.InfoItem));
    std::ranges::replace(MiniMapVariables::Destination, ' ', '_');
    DestroyMarker();
    Start(PlaceAtFrameEnd(place.Self().Position(), false));
}

bool MinimapUIHandler::ChooseAt(Vec2 world, float iconMetres) {
    const auto map = MiniMapView::instance;
    if (!map || !MiniMapVariables::CanSetmarker) return false;
    if (MiniMapEntry* place = map->ItemNear(world, iconMetres)) {
        ChoosePlace(*place);
        return true;
    }
    const RoadGraphPathFinder* finder = RoadGraphPathFinder::instance.Get();
    if (!finder || !finder->graph) return false;
    // The road under the tap: the nearest point of the road graph, at the road's own height.
    Vec3 best{0};
    float bestDistance = kRoadReach;
    auto consider = [&](Vec3 point) {
        const float distance = glm::distance(Vec2(point.x, point.z), world);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    };
    for (const RoadGraph::Node& node : finder->graph->nodes) {
        consider(node.position);
        for (const RoadGraph::Connection& connection : node.connections)
            for (const Vec3& point : connection.points) consider(point);
    }
    if (bestDistance >= kRoadReach) return false;
    MiniMapVariables::isIconPressed = false;
    DestroyMarker();
    Start(PlaceAtFrameEnd(best, true));
    return true;
}

Routine MinimapUIHandler::PlaceAtFrameEnd(Vec3 point, bool road) {
    co_await EndOfFrame();
    if (MiniMapView::instance) MiniMapView::instance->SetPointMark(point);
    if (road || MiniMapVariables::Destination.empty()) MiniMapVariables::Destination = "road";
    co_await EndOfFrame();
    if (MiniMapView::instance) mapPointerObject = MiniMapView::instance->mapPointer;
    SetButtonStatus();
}

// The pointer.

void MiniMapPointer::OnEnable() {
    distance = 10;
    if (MiniMapVariables::isIconPressed) distance = kPlaceArrival;
    if (RideActive()) distance = kRideArrival;
}

void MiniMapPointer::Update() {
    const auto map = MiniMapView::instance;
    if (!map || !map->m_Target || MiniMapVariables::isFullScreen) return;
    if (glm::distance(Self().Position(), map->m_Target->Position()) >= distance) return;
    MiniMapVariables::isIconPressed = false;
    MiniMapVariables::CanSetmarker = true;
    if (const auto handler = MinimapUIHandler::instance) handler->StopNavigation();
    if (const auto notice = DestinationReachedNotification::instance) {
        if (notice->notificationPanel) notice->notificationPanel->SetActive(true);
        notice->ShowLocalisationText();
        notice->DisableNotification();
    }
    MiniMapVariables::Destination.clear();
    map->mapPointer = nullptr;
    if (const auto handler = MinimapUIHandler::instance) {
        handler->mapPointerObject = nullptr;
        handler->SetButtonStatus();
    }
    Destroy(Self());
}

// The arrival notice.

void DestinationReachedNotification::ShowLocalisationText() {
    static constexpr const char* kKeys[] = {"Destination.Reached.Text", "Destination.Reached2.Text",
                                            "Destination.Reached3.Text"};
    if (reachText) reachText->text = Tr(kKeys[Rng().Range(0, 3)]);
}

void DestinationReachedNotification::DisableNotification() {
    Start(HideLater());
}

Routine DestinationReachedNotification::HideLater() {
    co_await Seconds(kShown);
    if (notificationPanel && notificationPanel->IsActiveSelf()) notificationPanel->SetActive(false);
}
