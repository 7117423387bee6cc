/*
 * Switches the minimap between its small view and the full screen, and turns taps on the full map
 * into a destination with its marker. ChooseAt and SpawnPointer test the tap, clear the old
 * pointer and leave the new one to PlaceAtFrameEnd. FullScreenMap and CloseFullScreen are a pair:
 * they move the same camera, freeze and release the world's time, and swap the same buttons. The
 * open state, the destination and the permission to mark live in the static MiniMapVariables, so
 * OnCreate resets them.
 */
#include "game/navigation/minimap/minimap_ui_handler.h"

#include <limits>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen_size.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"
#include "engine/scene/templates.h"
#include "engine/storage/stored.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/mode_words.h"
#include "game/core/open_world.h"
#include "game/core/score_manager.h"
#include "game/navigation/minimap/mini_map_picture.h"
#include "game/navigation/minimap/minimap_city.h"
#include "game/navigation/minimap/minimap_common.h"
#include "game/navigation/minimap/minimap_tutorial_manager.h"
#include "game/navigation/navigation_prefs.h"
#include "game/navigation/routing/dynamic_arrows.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/theme/palette.h"
#include "world/sounds/sounds.h"

using namespace minimap::common;

namespace {

Animator* PlayerPulse(const MiniMapView& map) {
    return map.PlayerIcon ? map.PlayerIcon->Self().GetInChildren<Animator>(true) : nullptr;
}

void EnablePulse(const MiniMapView& map, bool on) {
    Animator* pulse = PlayerPulse(map);
    if (!pulse) return;
    // Stopped, it goes back to its first pose, in which the halo is clear.
    if (!on) pulse->Rebind();
    pulse->SetEnabled(on);
}

void ScalePulse(const MiniMapView& map, float scale) {
    if (Animator* pulse = PlayerPulse(map)) pulse->Self().SetLocalScale(Vec3(scale));
}

}  // namespace

// A miniMap set beforehand wins over the shared instance. The camera's place is saved here because
// FullScreenMap overwrites it and CloseFullScreen needs it to go back.
void MinimapUIHandler::OnCreate() {
    instance = this;
    if (!miniMap) miniMap = MiniMapView::instance;
    if (miniMap && miniMap->miniMapCamera) {
        originalPos = miniMap->miniMapCamera->Self().LocalPosition();
        originalEuler = miniMap->miniMapCamera->Self().LocalEuler();
    }
    // Written directly as well as through SetMarker, which returns at once during a ride and could
    // leave a value from the level before.
    MiniMapVariables::CanSetmarker = true;
    MiniMapVariables::Destination.clear();
    MiniMapVariables::isIconPressed = false;
    MiniMapVariables::isFullScreen = false;
    SetMarker(false);
    SetShown(mapTogglePanel, false);
    if (waterMarkText) waterMarkText->Self().SetActive(false);
}

void MinimapUIHandler::OnStart() {
    if (miniMap) ScalePulse(*miniMap, 0.8f);
    if (waterMarkText)
        waterMarkText->text = Tr(washington ? "MapDownloads.Washington.Text" : "MapDownloads.LosAngeles.text");
    // Route guidance is set up by free drive; the map only starts and stops it.
}

// The time scale is global: without this release, a map destroyed while open would leave the next
// scene standing at 0.
void MinimapUIHandler::OnDestroy() {
    HoldTheWorld(false);
}

// The flag records that the 0 is this map's own. If a popup has already set the scale to 0,
// opening returns early with the flag false, and closing leaves the popup's 0 alone. If the map
// did set it, 1 goes to 0 and back, unless something has since chosen another value, which is
// kept.
void MinimapUIHandler::HoldTheWorld(bool hold) {
    if (hold) {
        // Something else that holds the world (the pause, a popup) keeps it.
        if (clocks::TimeScale() != 1) return;
        clocks::SetTimeScale(0);
        holdingTheWorld = true;
        return;
    }
    if (!std::exchange(holdingTheWorld, false)) return;
    if (clocks::TimeScale() == 0) clocks::SetTimeScale(1);
}

bool MinimapUIHandler::IsShown() const {
    return minimapCanvasGroup && minimapCanvasGroup->alpha > 0 && minimapCanvasGroup->Self().IsActive();
}

// Touches are accepted from the call on, while alpha rises only after the wait. The two conditions
// are tested at the call and not again when the wait ends.
void MinimapUIHandler::ShowMap(float time) {
    // The investment window and a challenge event keep the map away; nothing is held back for later.
    if (minimap::investmentShowing() || minimap::challengeEventActive()) return;
    LogInfo("SHOW MAP CALLED");
    if (minimapCanvasGroup) {
        minimapCanvasGroup->interactable = true;
        minimapCanvasGroup->blocksTouches = true;
    }
    Start(Show(time));
}

void MinimapUIHandler::HideMap(float time) {
    LogInfo("HIDE MAP CALLED");
    Start(Hide(time));
}

// Neither Show nor Hide cancels the other, so the one that ends last decides: ShowMap(2) followed
// at once by HideMap(1) hides the map after one second and shows it after two. Touches are turned
// on again here for the same reason, as a Hide that ended in between has turned them off.
Routine MinimapUIHandler::Show(float time) {
    co_await Seconds(time);
    if (minimapCanvasGroup) {
        minimapCanvasGroup->alpha = 1;
        if (!minimapCanvasGroup->interactable) {
            minimapCanvasGroup->interactable = true;
            minimapCanvasGroup->blocksTouches = true;
        }
    }
    if (MinimapTutorialManager::instance) MinimapTutorialManager::instance->EnableMinimapOnboarding();
}

Routine MinimapUIHandler::Hide(float time) {
    co_await Seconds(time);
    if (minimapCanvasGroup) {
        minimapCanvasGroup->alpha = 0;
        minimapCanvasGroup->interactable = false;
        minimapCanvasGroup->blocksTouches = false;
    }
}

void MinimapUIHandler::FullScreenMap() {
    // A second opening would put the map's size out of step with the screen: it is one switch each way.
    if (MiniMapVariables::isFullScreen) return;
    LogInfo("Minimap Debug --> Show full screen called start");
    minimap::bannerShown(false);
    SetMarker(false);
    const auto lesson = MinimapTutorialManager::instance;
    if (miniMap) {
        EnablePulse(*miniMap, true);
        ScalePulse(*miniMap, 1.2f);
        if (miniMap->RootAlpha) {
            if (auto* fading = miniMap->RootAlpha->Self().Get<Animator>()) fading->SetEnabled(false);
            miniMap->RootAlpha->alpha = 1;
        }
    }
    SetShown(closeButton, true);
    SetShown(tapButton, false);
    if (lesson) SetShown(lesson->buttonsObject, true);
    // Read once before SetButtonStatus, which marks the lesson done during a ride: the panel and
    // the report follow the state at the tap.
    const bool done = MinimapTutorialManager::Done();
    SetShown(mapTogglePanel, done);
    if (waterMarkText) waterMarkText->Self().SetActive(done);
    if (!done) Report("tap_ftue_minimap", {{"button_name", "minimap"}, {"source", Source()}});
    const bool hasPointer = miniMap && miniMap->mapPointer;
    if (lesson) {
        SetShown(lesson->youAreHereText, !hasPointer);
        SetShown(lesson->startdriveButton, hasPointer);
        SetShown(lesson->clearButton, hasPointer && !RideActive());
    }
    SetShown(placeMarker, !hasPointer);
    // Has to follow the lines above: during a ride it hides placeMarker again and stops the pulse
    // started at the top, and a pointer on the map stops the pulse too.
    SetButtonStatus();
    if (miniMap && miniMap->miniMapCamera) {
        Camera& camera = *miniMap->miniMapCamera;
        camera.Self().SetLocalPosition({0, 0, -MiniMapView::kFullDistance}).SetLocalEuler({0, 0, 0});
        camera.orthographic = true;
        miniMap->fullHalfHeight = washington ? 1000 : 700;
        camera.orthographicSize = miniMap->fullHalfHeight;
    }
    MiniMapVariables::isFullScreen = true;
    HoldTheWorld(true);
    // The order matters: these two pairs take places 0 and 1, AddCar fills 2 to 4, and the swap
    // below exchanges number and category by index, so a pair added in front would make it swap
    // the wrong ones. The garage's first car goes out as 0 here, but as 1 in start_level.
    Parameters shown{{"content_name", Mode()}, {"city_name", CityWord(washington)}};
    AddCar(shown, minimap::selectedCar(), false);
    // The selected car goes out as stored: name, category, number.
    std::swap(shown[3], shown[4]);
    shown.insert(shown.end(), {{"action", "tap"}, {"button_name", "minimap"}, {"source", Source()}});
    Report("display_minimap", std::move(shown));
    SetShown(fullMapScreen, true);
    if (miniMap) miniMap->ToggleSize();
    LogInfo("Minimap Debug --> Show full screen called end");
}

void MinimapUIHandler::CloseFullScreen(const std::string& buttonName) {
    if (!MiniMapVariables::isFullScreen) return;
    minimap::bannerShown(true);
    if (miniMap) {
        EnablePulse(*miniMap, false);
        ScalePulse(*miniMap, 0.8f);
    }
    const std::string& destination = MiniMapVariables::Destination;
    // Must be read before the preference is written below, which makes Done true.
    const bool firstTime = !MinimapTutorialManager::Done();
    if (firstTime) {
        Parameters first{{"button_name", buttonName}};
        if (!destination.empty()) first.emplace_back("destination", destination);
        // Without a destination the event waits for the mark, and leaves with the next one.
        Built("tap_ftue_minimap", std::move(first), !destination.empty());
    }
    VNLGameConstants::minimapOnBoarding = 1;
    const auto lesson = MinimapTutorialManager::instance;
    if (lesson) {
        lesson->DisableTutorial();
        SetShown(lesson->buttonsObject, false);
        SetShown(lesson->youAreHereText, false);
    }
    SetShown(closeButton, false);
    SetShown(mapTogglePanel, false);
    if (waterMarkText) waterMarkText->Self().SetActive(false);
    SetShown(tapButton, true);
    SetShown(placeMarker, false);
    if (miniMap && miniMap->miniMapCamera) {
        Camera& camera = *miniMap->miniMapCamera;
        camera.Self().SetLocalPosition(originalPos).SetLocalEuler(originalEuler);
        camera.orthographic = false;
        camera.fieldOfView = MiniMapView::kFieldOfView;
    }
    MiniMapVariables::isFullScreen = false;
    HoldTheWorld(false);
    Parameters shown{{"content_name", Mode()}, {"action", "tap"}, {minimap::kChapterInfo, ""}};
    if (!destination.empty()) shown.emplace_back("destination", destination);
    shown.emplace_back("button_name", buttonName);
    Built("display_minimap", std::move(shown));
    Parameters start{{"content_name", Mode()}, {minimap::kChapterInfo, ""}, {"destination", destination}};
    const minimap::CarWords car = minimap::eventCar();
    start.insert(start.end(), {{"item_name", car.name},
                               {"item_no", std::to_string(car.number + 1)},
                               {"item_category", ToLower(car.category)},
                               {"source_type", VNLGameConstants::minimapDriveName},
                               {"button_name", buttonName},
                               {"source", minimap::levelSource()}});
    Built("start_level", std::move(start));
    SetShown(fullMapScreen, false);
    // The view has its own isFullScreen beside the static one, tested here so that a view that is
    // already small is not toggled back to full size.
    if (miniMap && miniMap->isFullScreen) miniMap->ToggleSize();
    minimap::levelStarted.Raise();
}

void MinimapUIHandler::EventButtonClick() {
    minimap::openEventList();
    CloseFullScreenMap();
}

// Gives leave to mark and places nothing itself. A ride leaves the permission as it was.
void MinimapUIHandler::SetMarker(bool triggerEvent) {
    if (RideActive()) return;
    MiniMapVariables::CanSetmarker = true;
    if (triggerEvent)
        Report("display_minimap", {{"content_name", Mode()}, {"action", "tap"}, {"button_name", "mark_destination"}});
}

// Guidance is left running during a ride, while the pointer and the destination go in either case.
// With triggerEvent false nothing is reported.
void MinimapUIHandler::RemoveMarker(bool triggerEvent) {
    MiniMapVariables::isIconPressed = false;
    if (const auto lesson = MinimapTutorialManager::instance) {
        SetShown(lesson->startdriveButton, false);
        SetShown(lesson->clearButton, false);
    }
    DestroyMarker();
    MiniMapVariables::Destination.clear();
    if (!RideActive()) StopNavigation();
    if (!triggerEvent) return;
    Report("display_minimap",
           {{"content_name", Mode()}, {"action", "tap"}, {"button_name", "clear"}, {"source", Source()}});
    Parameters end{{"content_name", Mode()},
                   {minimap::kChapterInfo, ""},
                   {"event_name", VNLGameConstants::minimapDriveName},
                   {"destination", MiniMapVariables::Destination},
                   {"button_name", "clear"},
                   {"source_type", VNLGameConstants::minimapDriveName},
                   {"source", minimap::levelSource()},
                   {"end_reason", "clear_it"}};
    AddCar(end, minimap::eventCar(), true);
    Built("end_level", std::move(end));
}

// mapPointerObject must be emptied too, because PlceMarker refuses to work while it is set. The
// reference is taken before mapPointer is cleared, since Destroy still needs the object.
void MinimapUIHandler::DestroyMarker() {
    if (miniMap && miniMap->mapPointer) {
        // Gone at once, so that a new pointer may be placed in the same frame.
        Object& pointer = *miniMap->mapPointer;
        miniMap->mapPointer = nullptr;
        Destroy(pointer);
    }
    mapPointerObject = nullptr;
    SetShown(placeMarker, true);
}

void MinimapUIHandler::SetButtonStatus() {
    const auto lesson = MinimapTutorialManager::instance;
    if (RideActive()) {
        VNLGameConstants::minimapOnBoarding = 1;
        SetShown(placeMarker, false);
        if (miniMap) EnablePulse(*miniMap, false);
        if (lesson) SetShown(lesson->buttonsObject, true);
    }
    if (miniMap && miniMap->mapPointer) {
        EnablePulse(*miniMap, false);
        if (lesson) SetShown(lesson->youAreHereText, false);
    }
}

// A given endPoint goes first, then the pointer on the map. The route begins at the car's ground
// point or, without one, at the view's target; if either end is missing, no route is started.
void MinimapUIHandler::StartNavigation(Object* endPoint) {
    if (endPoint) {
        EndPonit = endPoint;
    } else if (miniMap && miniMap->mapPointer) {
        EndPonit = miniMap->mapPointer;
    } else {
        return;
    }
    Object* car = minimap::carGround();
    if (!car && miniMap) car = miniMap->m_Target.Get();
    if (!car || !EndPonit) return;
    DynamicNavigationManager::Instance().StartNavigation(*car, *EndPonit);
}

void MinimapUIHandler::StopNavigation() {
    DynamicNavigationManager::Instance().StopNavigation();
}

void MinimapUIHandler::PlceMarker(Vec3 position) {
    if (mapPointerObject) return;
    if (miniMap) miniMap->SetPointMark(position);
}

void MinimapUIHandler::OverrideCanvasSortingOrder(int order) {
    if (!minimapCanvasGroup) return;
    if (auto* canvas = minimapCanvasGroup->Self().Get<ui::Canvas>()) {
        canvas->order = order;
        LogInfo(Format("Minimap Debug --> Sorting Order {0}", canvas->order));
    }
}

// Each step is a factor of 1.5, so in and out cancel: 1 goes to about 0.67 and back to 1. At a
// limit the step is cut short, and the way back then misses the former value.
void MinimapUIHandler::ZoomIn() {
    if (miniMap) miniMap->fullZoom = std::max(MiniMapView::kMinZoom, miniMap->fullZoom / 1.5f);
}

void MinimapUIHandler::ZoomOut() {
    if (miniMap) miniMap->fullZoom = std::min(MiniMapView::kMaxZoom, miniMap->fullZoom * 1.5f);
}

// A kind without a case gets the test drive's template, so a new kind needs its own case. The
// reference points at a member and lives no longer than the handler.
const std::string& MinimapUIHandler::IconTemplateOf(MapIconKind kind) const {
    switch (kind) {
        case MapIconKind::Passenger: return passengerPoint;
        case MapIconKind::SpeedControl: return speedControlPointer;
        case MapIconKind::Valet: return valetParkingPointer;
        case MapIconKind::Property: return propertyPointer;
        case MapIconKind::Stunt: return stuntPointer;
        default: return testDrivePointer;
    }
}

// Hands over to the place's icon where there is one; the steps after that serve only places
// without.
void MinimapUIHandler::ChoosePlace(MiniMapEntry& place) {
    if (place.iconItem) {
        place.iconItem->ShowText();
        return;
    }
    // A place without an icon (the map has an error) is chosen all the same.
    if (!MiniMapVariables::CanSetmarker) return;
    StopNavigation();
    SetMarker(false);
    SetButtonStatus();
    MiniMapVariables::isIconPressed = true;
    // Set before PlaceAtFrameEnd starts, which writes "road" when it finds the destination empty.
    MiniMapVariables::Destination = PlaceWord(place.InfoItem);
    DestroyMarker();
    // The place itself is the end point, as the old pointer was just destroyed and the new one
    // comes only at the end of the frame.
    StartNavigation(&place.Self());
    Start(PlaceAtFrameEnd(place.Self().Position(), false));
}

// The order decides: a place within iconMetres wins over the road beneath it. False means that the
// tap chose nothing, and the old pointer stays. world.y is the scene's z.
bool MinimapUIHandler::ChooseAt(Vec2 world, float iconMetres) {
    if (!miniMap || !MiniMapVariables::CanSetmarker) return false;
    if (MiniMapEntry* place = miniMap->ItemNear(world, iconMetres)) {
        ChoosePlace(*place);
        return true;
    }
    // The road under the tap, as the full map's camera looks straight down on it.
    const auto hit =
        physics::Raycast({world.x, miniMap->TargetPosition().y + 10000, world.y}, -kUp, 20000, {.layers = ~layerMask});
    // The ray starts 10000 above the target and runs 20000 down, so with a target at height 50 it
    // covers 10050 to -9950. The layers in layerMask are left out, as the mask is inverted. Just
    // the one hit returned is tested: a collider of another name there ends the choice.
    if (!hit || hit->collider->Self().name.find("SM_Minimap") == std::string::npos) return false;
    MiniMapVariables::isIconPressed = false;
    DestroyMarker();
    Start(PlaceAtFrameEnd(hit->point, true));
    return true;
}

bool MinimapUIHandler::SpawnPointer(Vec2 screenPoint) {
    if (!miniMap || !miniMap->miniMapCamera) return false;
    const Ray ray = miniMap->miniMapCamera->ScreenPointToRay(screenPoint);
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

// Takes its values as copies, since it goes on after the caller has returned. miniMap is tested
// after each wait, as it may have gone meanwhile.
Routine MinimapUIHandler::PlaceAtFrameEnd(Vec3 point, bool road) {
    co_await EndOfFrame();
    if (miniMap) miniMap->SetPointMark(point);
    if (!MinimapTutorialManager::Done()) Report("tap_ftue_minimap_pointer", {{"button_name", "location"}});
    if (road || MiniMapVariables::Destination.empty()) MiniMapVariables::Destination = "road";
    co_await EndOfFrame();
    if (miniMap) mapPointerObject = miniMap->mapPointer;
    // Runs after the marker is placed, so that SetButtonStatus can see the pointer, stop the pulse
    // and hide youAreHereText.
    if (!road) SetButtonStatus();
}
