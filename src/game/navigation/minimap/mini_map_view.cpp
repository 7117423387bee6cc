#include "game/navigation/minimap/mini_map_view.h"

#include "game/navigation/minimap/minimap_links.h"

#include <limits>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/mode_words.h"
#include "game/core/open_world.h"
#include "game/navigation/navigation_prefs.h"
#include "game/navigation/routing/dynamic_arrows.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/theme/palette.h"

namespace {

/// The car the map follows, kept until a map is there to follow it.
Ref<Object> followed;

constexpr float kPlaceArrival = 50;  ///< Metres: a place chosen by its icon is reached this near.
constexpr float kRideArrival = 5;    ///< Metres: a ride's drop.

bool RideActive() {
    return OpenWorld::passengerRideActive();
}

using Parameters = std::vector<std::pair<std::string, std::string>>;

void Report(std::string name, Parameters parameters) {
    minimap::reported.Raise({std::move(name), std::move(parameters)});
}

std::string Mode() {
    return VNLGameConstants::GetTheCurrentModeStringForFirebaseEvents();
}

std::string Source() {
    return RideActive() ? "mission" : "ingame";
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
    if (LayerName(MiniMapLayer).empty()) {
        LogError("MiniMap Layer is null, please assign it in the inspector.");
        hasError = true;
        return;
    }
    if (miniMapCamera) {
        miniMapCamera->layerMask = 1u << MiniMapLayer;
        // A camera without a target would pass for the main one; the pictures size it as they are drawn.
        if (!miniMapCamera->target) miniMapCamera->target = Texture::Target(1, 1);
        miniMapCamera->SetEnabled(false);
    }
}

void MiniMapView::OnDestroy() {
    if (mapPointer) Destroy(*mapPointer);
}

Vec3 MiniMapView::TargetPosition() const {
    return m_Target ? m_Target->Position() : Vec3(0);
}

float MiniMapView::PlaneHeight() const {
    return mapPlane ? mapPlane->Position().y : 0;
}

Vec3 MiniMapView::OnPlane(Vec2 world) const {
    return {world.x, PlaneHeight(), world.y};
}

bool MiniMapView::IsDrawing() const {
    const MapPicture* shown = isFullScreen ? fullPicture.Get() : smallPicture.Get();
    return !hasError && m_Target && shown && shown->Self().IsActive();
}

void MiniMapView::SizeTarget() {
    // The picture's size is looked at again when the map changes size, and now and then for a turned screen.
    const bool changed = sizedFull != isFullScreen || !miniMapCamera->target;
    if (!changed && ++framesSinceSized < 15) return;
    framesSinceSized = 0;
    sizedFull = isFullScreen;
    MapPicture* shown = isFullScreen ? fullPicture.Get() : smallPicture.Get();
    const Vec2 size = shown->Self().Require<ui::Frame>().ScreenRect().Size();
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(size)), 1);
    const TexturePtr& target = miniMapCamera->target;
    if (!target || target->Width() != pixels.x || target->Height() != pixels.y) {
        miniMapCamera->target = Texture::Target(pixels.x, pixels.y);
        resized = true;
    }
}

void MiniMapView::ToggleSize() {
    isFullScreen = !isFullScreen;
    DragOffset = Vec2(0);
    if (isFullScreen) fullZoom = rigZoom = fullHalfHeight;
    if (miniMapCamera && isFullScreen) miniMapCamera->orthographicSize = fullHalfHeight;
    // The next frame starts from the car, not from where the other size had been easing, and is drawn at once.
    if (m_Target) rigPoint = m_Target->Position() + Vec3(0, kRigHeight, 0);
    redrawn = false;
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
    if (hasError) return;
    if (!m_Target && followed) m_Target = followed;
    const bool drawing = IsDrawing();
    if (mapPlane)
        if (auto* renderer = mapPlane->Get<MeshRenderer>(); renderer && renderer->IsEnabled() != drawing)
            renderer->SetEnabled(drawing);
    if (!m_Target || !rig || !miniMapCamera || !drawing) {
        if (miniMapCamera && miniMapCamera->IsEnabled()) miniMapCamera->SetEnabled(false);
        redrawn = false;
        return;
    }
    SizeTarget();
    Follow();
    Redraw();
}

void MiniMapView::Follow() {
    const Vec3 car = m_Target->Position();
    const float dt = clocks::UnscaledDeltaTime();
    // Position: the rig eases toward the point above the car; a jump (a respawn) is followed at once.
    const Vec3 followedPoint = car + Vec3(DragOffset.x, kRigHeight, DragOffset.y);
    rigPoint = glm::mix(rigPoint, followedPoint, std::min(1.f, 10 * dt));
    if (glm::distance(Vec2(rigPoint.x, rigPoint.z), Vec2(car.x, car.z) + DragOffset) > 60) rigPoint = followedPoint;
    if (isFullScreen) {
        // North up, seen straight down, zoomed smoothly.
        rigYaw = 0;
        rigZoom += (fullZoom - rigZoom) * std::min(1.f, 12 * dt);
        return;
    }
    // Small: the map turns with the car; the long way round is jumped, not turned through.
    const float yaw = DynamicRotation ? m_Target->EulerAngles().y : 0;
    const float turn = WrapDegrees(yaw - smoothYaw);
    smoothYaw = std::abs(yaw - smoothYaw) > 180 && std::abs(turn) > 170
                    ? yaw
                    : smoothYaw + turn * std::min(1.f, LerpRotation * dt);
    smoothYaw = std::fmod(smoothYaw + 360.f, 360.f);
    rigYaw = smoothYaw;
}

void MiniMapView::Redraw() {
    // The picture is drawn again only when what it shows has moved, and the small map at most every few frames: a
    // camera pass costs software GL more than the pixels it fills. The rig moves only when the camera draws, so that
    // the icons, placed by the camera, always match the picture.
    const DynamicArrowView* route =
        DynamicNavigationManager::instance ? DynamicNavigationManager::instance->MinimapView() : nullptr;
    const size_t routeSignature =
        route && route->isRendering && !route->pathToDraw.empty()
            ? route->pathToDraw.size() * 31 + static_cast<size_t>(std::abs(route->pathToDraw.front().x * 8) +
                                                                  std::abs(route->pathToDraw.front().z * 8))
            : 0;
    const float metresPerPixel =
        (isFullScreen ? rigZoom : kSmallHalfHeight) / std::max(1.f, miniMapCamera->target->Height() / 2.f);
    const bool moved = glm::distance(rig->Position(), rigPoint) > metresPerPixel ||
                       std::abs(WrapDegrees(rig->EulerAngles().y - rigYaw)) > 0.5f ||
                       (isFullScreen && std::abs(miniMapCamera->orthographicSize - rigZoom) > rigZoom * 0.002f);
    // Frames that are not drawn (a hidden window) leave the camera waiting, at the newest view.
    const bool waiting = miniMapCamera->IsEnabled() && miniMapCamera->drawnFrames == drawnFramesWhenAsked;
    const bool changed = !redrawn || moved || routeSignature != drawnRoute || resized;
    const int every = isFullScreen ? 1 : kSmallRedrawEvery;
    const bool redraw = waiting || (changed && (!redrawn || ++framesSinceDrawn >= every));
    if (miniMapCamera->IsEnabled() != redraw) miniMapCamera->SetEnabled(redraw);
    if (!redraw) return;
    drawnFramesWhenAsked = miniMapCamera->drawnFrames;
    framesSinceDrawn = 0;
    redrawn = true;
    resized = false;
    drawnRoute = routeSignature;
    rig->SetPosition(rigPoint);
    rig->SetEulerAngles({90, rigYaw, 0});
    if (isFullScreen) miniMapCamera->orthographicSize = rigZoom;
    if (mapPlane) mapPlane->SetPosition({0, m_Target->Position().y - kPlaneBelowCar, 0});
}

// The screen controller.

void MinimapUIHandler::OnCreate() {
    instance = this;
    MiniMapVariables::CanSetmarker = true;
    MiniMapVariables::Destination.clear();
    MiniMapVariables::isIconPressed = false;
    MiniMapVariables::isFullScreen = false;
    if (const auto map = MiniMapView::instance; map && map->miniMapCamera) {
        originalPos = map->miniMapCamera->Self().LocalPosition();
        originalEuler = map->miniMapCamera->Self().LocalEuler();
    }
    SetMarker(false);
}

void MinimapUIHandler::OnStart() {
    DynamicNavigationManager::Instance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
    if (waterMarkText) waterMarkText->text = Tr(washington ? "MapDownloads.Washington.Name" : "MapDownloads.LA.Name");
}

void MinimapUIHandler::ShowMap(float time) {
    // The investment window and a challenge event keep the map away; nothing is held back for later.
    if (minimap::investmentShowing() || minimap::challengeEventActive()) return;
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
    if (MiniMapVariables::isFullScreen) return;
    SetMarker(false);
    if (!MinimapTutorialManager::Done()) Report("tap_ftue_minimap", {{"button_name", "minimap"}, {"source", Source()}});
    Report("display_minimap", {{"content_name", Mode()},
                               {"city_name", washington ? "WASHINGTON" : "LA"},
                               {"action", "tap"},
                               {"button_name", "minimap"},
                               {"source", Source()}});
    const bool hasPointer = MiniMapView::instance && MiniMapView::instance->mapPointer;
    if (youAreHereText) youAreHereText->SetActive(!hasPointer);
    if (placeMarker) placeMarker->SetActive(!hasPointer && MiniMapVariables::CanSetmarker);
    MiniMapVariables::isFullScreen = true;
    SetButtonStatus();
    if (const auto map = MiniMapView::instance) {
        map->fullHalfHeight = washington ? 1000 : 700;
        if (map->miniMapCamera) {
            Camera& camera = *map->miniMapCamera;
            camera.Self().SetLocalPosition({0, 0, -MiniMapView::kFullDistance}).SetLocalEuler({0, 0, 0});
            camera.orthographic = true;
            camera.orthographicSize = map->fullHalfHeight;
        }
        map->ToggleSize();
    }
    if (fullMapScreen) fullMapScreen->SetActive(true);
    if (minimapGroup) minimapGroup->SetActive(false);
    if (const auto lesson = MinimapTutorialManager::instance) lesson->EnableMinimapOnboarding_secondStep();
}

void MinimapUIHandler::CloseFullScreen(const std::string& buttonName) {
    if (!MiniMapVariables::isFullScreen) return;
    const std::string& destination = MiniMapVariables::Destination;
    if (!MinimapTutorialManager::Done()) {
        Parameters first{{"button_name", buttonName}};
        if (!destination.empty()) first.emplace_back("destination", destination);
        Report("tap_ftue_minimap", std::move(first));
    }
    Parameters shown{{"content_name", Mode()}, {"action", "tap"}};
    if (!destination.empty()) shown.emplace_back("destination", destination);
    shown.emplace_back("button_name", buttonName);
    Report("display_minimap", std::move(shown));
    // Closing the full map by any control ends the first-time lesson.
    if (const auto lesson = MinimapTutorialManager::instance) {
        lesson->DisableTutorial();
        if (!MinimapTutorialManager::Done()) VNLGameConstants::minimapOnBoarding = 1;
    }
    if (placeMarker) placeMarker->SetActive(false);
    MiniMapVariables::isFullScreen = false;
    if (const auto map = MiniMapView::instance) {
        if (map->miniMapCamera) {
            Camera& camera = *map->miniMapCamera;
            camera.Self().SetLocalPosition(originalPos).SetLocalEuler(originalEuler);
            camera.orthographic = false;
            camera.fieldOfView = MiniMapView::kFieldOfView;
        }
        if (map->isFullScreen) map->ToggleSize();
    }
    if (fullMapScreen) fullMapScreen->SetActive(false);
    if (minimapGroup) minimapGroup->SetActive(true);
}

void MinimapUIHandler::SetMarker(bool triggerEvent) {
    if (RideActive()) return;
    MiniMapVariables::CanSetmarker = true;
    if (triggerEvent)
        Report("display_minimap", {{"content_name", Mode()}, {"action", "tap"}, {"button_name", "mark_destination"}});
}

void MinimapUIHandler::RemoveMarker(bool triggerEvent) {
    MiniMapVariables::isIconPressed = false;
    DestroyMarker();
    MiniMapVariables::Destination.clear();
    if (!RideActive()) StopNavigation();
    SetButtonStatus();
    if (triggerEvent)
        Report("display_minimap",
               {{"content_name", Mode()}, {"action", "tap"}, {"button_name", "clear"}, {"source", Source()}});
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
        MiniMapView::instance->fullZoom = std::max(MiniMapView::kMinZoom, MiniMapView::instance->fullZoom / 1.5f);
}

void MinimapUIHandler::ZoomOut() {
    if (MiniMapView::instance)
        MiniMapView::instance->fullZoom = std::min(MiniMapView::kMaxZoom, MiniMapView::instance->fullZoom * 1.5f);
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
    Report("display_minimap", {{"button_name", "position"},
                               {"city_name", washington ? "WASHINGTON" : "LA"},
                               {"destination", MiniMapVariables::Destination}});
}

bool MinimapUIHandler::ChooseAt(Vec2 world, float iconMetres) {
    const auto map = MiniMapView::instance;
    if (!map || !MiniMapVariables::CanSetmarker) return false;
    if (MiniMapEntry* place = map->ItemNear(world, iconMetres)) {
        ChoosePlace(*place);
        return true;
    }
    // The road under the tap, as the full map's camera looks straight down on it.
    const auto hit =
        physics::Raycast({world.x, map->TargetPosition().y + 10000, world.y}, -kUp, 20000, {.layers = ~layerMask});
    if (!hit || hit->collider->Self().name.find("SM_Minimap") == std::string::npos) return false;
    MiniMapVariables::isIconPressed = false;
    DestroyMarker();
    Start(PlaceAtFrameEnd(hit->point, true));
    return true;
}

bool MinimapUIHandler::SpawnPointer(Vec2 screenPoint) {
    const auto map = MiniMapView::instance;
    if (!map || !map->miniMapCamera || !MiniMapVariables::CanSetmarker) return false;
    const Ray ray = map->miniMapCamera->ScreenPointToRay(screenPoint);
    const auto hit =
        physics::Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), {.layers = ~layerMask});
    if (!hit) return false;
    LogInfo("Ray Hit " + hit->collider->Self().name);
    if (hit->collider->Self().name.find("SM_Minimap") == std::string::npos) return false;
    MiniMapVariables::isIconPressed = false;
    LogInfo(Format("Ray Hit set ({0}, {1}, {2})", hit->point.x, hit->point.y, hit->point.z));
    DestroyMarker();
    Start(PlaceAtFrameEnd(hit->point, true));
    return true;
}

Routine MinimapUIHandler::PlaceAtFrameEnd(Vec3 point, bool road) {
    co_await EndOfFrame();
    if (MiniMapView::instance) MiniMapView::instance->SetPointMark(point);
    if (!MinimapTutorialManager::Done()) Report("tap_ftue_minimap_pointer", {{"button_name", "location"}});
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
    Report("display_ingame_notification_popup", {{"content_name", Mode()},
                                                 {"action", "shown"},
                                                 {"destination", MiniMapVariables::Destination},
                                                 {"source", RideActive() ? "passenger" : "openworld"},
                                                 {"event_name", RideActive() ? "passenger" : "minimap"},
                                                 {"popup_name", "destination_reached"}});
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
