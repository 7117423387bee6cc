#include "game/navigation/minimap/mini_map_view.h"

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
#include "game/navigation/minimap/mini_map_pointer.h"
#include "game/navigation/minimap/minimap_city.h"
#include "game/navigation/minimap/minimap_common.h"
#include "game/navigation/minimap/minimap_tutorial_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/navigation_prefs.h"
#include "game/navigation/routing/dynamic_arrows.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/theme/palette.h"
#include "world/sounds/sounds.h"

using namespace minimap::common;

namespace {

/// The car the map follows, kept until a map is there to follow it.
Ref<Object> followed;

constexpr int kFramesBetweenSizings = 15;

float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

// The map.

void MinimapController::SetMinimapTarget(Object& car) {
    followed = &car;
    if (MiniMapView::instance) MiniMapView::instance->SetTarget(&car);
}

void MiniMapView::OnCreate() {
    if (MiniMapUIRoot) {
        MiniMapSize = MiniMapUIRoot->size;
        MiniMapPosition = MiniMapUIRoot->Position();
        MiniMapRotation = MiniMapUIRoot->Self().LocalEuler();
    }
    instance = this;
    // A resized window sizes the picture again in the same frame, not at the next look.
    platform::screenResized.Add(*this, [this](Vec2) { framesSinceSized = kFramesBetweenSizings; });
    DefaultRotationMode = DynamicRotation;
    if (rig) DeafultMapRot = rig->EulerAngles();
    DefaultRotationCircle = useCompassRotation;
    if (PlayerIcon) {
        if (!PlayerIconSprite.empty()) PlayerIcon->sprite = PlayerIconSprite;
        PlayerIcon->color = playerColor;
        PlayerIconTransform = PlayerIcon->Self().Get<ui::Frame>();
    }
    if (followed) m_Target = followed;
    if (LayerName(MiniMapLayer).empty()) {
        LogError("MiniMap Layer is null, please assign it in the inspector.");
        if (MiniMapUIRoot) MiniMapUIRoot->Self().SetActive(false);
        hasError = true;
        return;
    }
    if (mapMode != MapMode::Global && !centreMarkerPrefab.empty()) {
        if (Object* marker = Instantiate(centreMarkerPrefab)) {
            marker->SetPosition({0, 0, 100});
            if (auto* item = marker->Get<MiniMapEntry>()) item->Target = marker;
        }
    }
    CreateMapPlane();
    if (canvasRenderMode == CanvasRenderMode::WorldSpace && m_Canvas) {
        Camera* eye = Camera::Main();
        if (eye) {
            worldCanvasCamera = eye;
            eye->nearPlane = 0.015f;
        }
    }
    if (miniMapCamera) {
        // A camera without a target would pass for the main one; the pictures size it as they are drawn.
        if (!miniMapCamera->target) miniMapCamera->target = Texture::Target(1, 1);
        miniMapCamera->SetEnabled(false);
    }
}

void MiniMapView::CreateMapPlane() {
    if (isPlanedCreated || hasError) return;
    const bool picture = renderType == RenderType::Picture;
    if (picture && !MapTexture) {
        LogError("MiniMap: a picture map needs its map texture.");
        hasError = true;
        return;
    }
    LogInfo(Format("Create plane for: {0} - {1}", picture ? "Picture" : "RealTime", picture ? "False" : "True"));
    const Vec2 middle = WorldSpace.Centre(), size = WorldSpace.Size();
    Object& plane = minimap::BuildMapPlane(Self(), picture ? MapTexture : nullptr);
    plane.SetPosition({middle.x, PlaneHeight(), middle.y});
    plane.SetLocalScale({size.x / 10, 1, size.y / 10});
    plane.SetLayer(MiniMapLayer, true);
    plane.SetActive(picture);
    mapPlane = plane;
    if (picture && miniMapCamera) miniMapCamera->layerMask = 1u << MiniMapLayer;
    if (ShowAreaGrid) {
        Object& grid = minimap::BuildMapPlane(Self(), minimap::GridTexture(), Vec2(AreasSize));
        grid.SetPosition({middle.x, PlaneHeight() + 0.2f, middle.y});
        grid.SetLocalScale({size.x / 10, 1, size.y / 10});
        grid.SetLayer(MiniMapLayer, true);
        gridPlane = grid;
    }
    isPlanedCreated = true;
    Start(RecordCameraHeight());
}

Routine MiniMapView::RecordCameraHeight() {
    co_await Seconds(1);
    if (miniMapCamera) planeCameraHeight = miniMapCamera->Self().Position().y;
}

void MiniMapView::OnEnable() {
    // The map fades in once; shown again before it finished, it starts over.
    if (RootAlpha && !isAlphaComplete) {
        if (fade.IsRunning()) fade.Stop();
        fade = Start(FadeIn(0));
    }
}

Routine MiniMapView::FadeIn(float wait) {
    if (!RootAlpha) co_return;
    RootAlpha->alpha = 0;
    if (wait > 0) co_await RealSeconds(wait);
    while (RootAlpha && RootAlpha->alpha < 1) {
        RootAlpha->alpha = std::min(1.f, RootAlpha->alpha + clocks::UnscaledDeltaTime());
        co_await NextFrame();
    }
    isAlphaComplete = true;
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

Vec2 MiniMapView::PicturePosition(Vec3 world, Vec2 size) const {
    if (!miniMapCamera) return Vec2(0);
    // The map is a flat picture on the plane, so a point is looked at where the picture draws it: on the plane, not
    // at its own height. Through the small map's perspective a place in the hills would otherwise stand off its street.
    const Vec3 v = miniMapCamera->WorldToViewport(OnPlane({world.x, world.z}));
    return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2};
}

bool MiniMapView::IsDrawing() const {
    const MiniMapPicture* shown = isFullScreen ? fullPicture.Get() : smallPicture.Get();
    // A small map faded out by its group needs no picture.
    if (!isFullScreen && shownGroup && shownGroup->alpha <= 0) return false;
    return !hasError && m_Target && shown && shown->Self().IsActive();
}

void MiniMapView::SizeTarget() {
    // The picture's size is looked at again when the map or the screen changes size, and now and then besides.
    const bool changed = sizedFull != isFullScreen || !miniMapCamera->target;
    if (!changed && ++framesSinceSized < kFramesBetweenSizings) return;
    framesSinceSized = 0;
    sizedFull = isFullScreen;
    MiniMapPicture* shown = isFullScreen ? fullPicture.Get() : smallPicture.Get();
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
    if (RootAlpha && FadeOnFullScreen) {
        if (fade.IsRunning()) fade.Stop();
        isAlphaComplete = false;
        fade = Start(FadeIn(0.35f));
    }
    useCompassRotation = isFullScreen ? false : DefaultRotationCircle;
    if (MaskHelper) MaskHelper->ChangeMask(isFullScreen);
    if (ResetOffSetOnChange) GoToTarget();
    for (auto [animator, shown, parameter] : {std::tuple(BottonAnimator.Get(), ShowLevelName, "state"),
                                              std::tuple(PanelInfoAnimator.Get(), ShowPanelInfo, "show")}) {
        if (!animator) continue;
        animator->Self().SetActive(shown);
        if (!shown) continue;
        if (auto* words = animator->Self().GetInChildren<ui::Text>(); words && animator == BottonAnimator.Get())
            words->text = LevelName;
        animator->SetInteger(parameter, isFullScreen ? 1 : 2);
    }
    // Names opened by a tap close with the switch; the icons stand over whichever picture shows.
    for (const Ref<MiniMapEntry>& item : miniMapItems)
        if (item && item->iconItem) item->iconItem->HideText();
    MiniMapPicture* shown = isFullScreen ? fullPicture.Get() : smallPicture.Get();
    if (IconsParent && shown) IconsParent->Self().SetParent(&shown->Self(), false);
    if (isFullScreen) fullZoom = rigZoom = fullHalfHeight;
    if (miniMapCamera && isFullScreen) miniMapCamera->orthographicSize = fullHalfHeight;
    // The next frame starts from the car, not from where the other size had been easing, and is drawn at once.
    if (m_Target) rigPoint = targetPosition = m_Target->Position() + Vec3(DragOffset.x, kRigHeight, DragOffset.y);
    if (isFullScreen) rigEuler = playerRotation = {90, 0, 0};
    redrawn = false;
}

void MiniMapView::GoToTarget() {
    if (offsetReset.IsRunning()) offsetReset.Stop();
    offsetReset = Start(ResetOffset());
}

Routine MiniMapView::ResetOffset() {
    while (glm::length(DragOffset) > 0.2f) {
        DragOffset = glm::mix(DragOffset, Vec2(0), std::min(1.f, LerpTransition * clocks::UnscaledDeltaTime()));
        co_await NextFrame();
    }
    DragOffset = Vec2(0);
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
    RegisterPointerTemplate();
    const std::string& path = MapPointerPrefab.empty() ? std::string(kPointerTemplate) : MapPointerPrefab;
    Object* pointer = Instantiate(path);
    if (!pointer) return;
    pointer->SetPosition(position);
    pointer->SetRotation(Quat(1, 0, 0, 0));
    mapPointer = pointer;
    if (auto* marker = pointer->Get<MiniMapPointer>()) marker->SetColor(playerColor);
    const auto handler = MinimapUIHandler::instance;
    if (handler) handler->StartNavigation(nullptr);
    if (const auto lesson = MinimapTutorialManager::instance) lesson->EnableMinimapOnboarding_fourthStep();
    if (const auto lesson = MinimapTutorialManager::instance) {
        SetShown(lesson->startdriveButton, true);
        SetShown(lesson->clearButton, !RideActive());
        SetShown(lesson->youAreHereText, false);
    }
    if (handler) SetShown(handler->placeMarker, false);
}

void MiniMapView::LateUpdate() {
    if (hasError) return;
    if (!m_Target && followed) m_Target = followed;
    const bool drawing = IsDrawing();
    if (mapPlane)
        if (auto* renderer = mapPlane->GetInChildren<MeshRenderer>(); renderer && renderer->IsEnabled() != drawing)
            renderer->SetEnabled(drawing);
    if (!m_Target || !rig || !miniMapCamera) {
        if (miniMapCamera && miniMapCamera->IsEnabled()) miniMapCamera->SetEnabled(false);
        redrawn = false;
        return;
    }
    const float dt = clocks::UnscaledDeltaTime();
    isUpdateFrame = clocks::FrameCount() % std::max(1, UpdateRate) == 0;
    if (!isMobile) DesktopKeys();
    if (mapMode == MapMode::Local) {
        UpdatePosition(dt);
        UpdateRotation(dt);
    }
    UpdateSize(dt);
    if (drawing) {
        SizeTarget();
        Redraw();
    } else {
        if (miniMapCamera->IsEnabled()) miniMapCamera->SetEnabled(false);
        redrawn = false;
    }
    if (isUpdateFrame) UpdateItems(dt);
    // Between update frames the icons keep easing to their sizes.
    for (const Ref<MiniMapEntry>& item : miniMapItems)
        if (item) item->EaseSize(*this, dt);
}

void MiniMapView::DesktopKeys() {
    // Keys for a desk: M opens and closes the full map, Z and X raise and lower the small map's camera.
    if (input::KeyDown(Key::M))
        if (const auto handler = MinimapUIHandler::instance)
            isFullScreen ? handler->CloseFullScreenMap() : handler->FullScreenMap();
    const float change = (input::KeyHeld(Key::Z) ? 1.f : 0.f) - (input::KeyHeld(Key::X) ? 1.f : 0.f);
    if (change == 0 || isFullScreen || !miniMapCamera) return;
    const Stored<float> height{kCameraHeightKey, kSmallDistance};
    const float metres = std::clamp(height.Get() + change * 150 * clocks::UnscaledDeltaTime(), 150.f, 900.f);
    height.Set(metres);
    miniMapCamera->Self().SetLocalPosition({0, 0, -metres});
    redrawn = false;
}

void MiniMapView::UpdatePosition(float dt) {
    Object& target = *m_Target;
    if (isUpdateFrame) {
        const Vec3 at = target.Position();
        const float height = (at + target.Rotation() * Vec3(0, kRigHeight, 0)).y;
        targetPosition = {at.x + DragOffset.x, height, at.z + DragOffset.y};
    }
    rigPoint = glm::mix(rigPoint, targetPosition, std::min(1.f, 10 * dt));
    // A jump of the car (a respawn) is followed at once, not slid across the town.
    if (glm::distance(Vec2(rigPoint.x, rigPoint.z), Vec2(targetPosition.x, targetPosition.z)) > 60)
        rigPoint = targetPosition;
    playerPosition = target.Position();
    if (isUpdateFrame && PlayerIconTransform && IconsParent)
        PlayerIconTransform->SetPosition(PicturePosition(playerPosition, IconsParent->LaidOutSize()));
}

void MiniMapView::UpdateRotation(float dt) {
    const float yaw = m_Target->EulerAngles().y;
    if (!DynamicRotation) {
        rigEuler = playerRotation = isFullScreen ? Vec3(90, 0, 0) : DeafultMapRot;
        if (PlayerIconTransform) PlayerIconTransform->Self().SetLocalEuler({0, 0, -yaw});
        return;
    }
    if (isUpdateFrame) playerRotation = {rigEuler.x, yaw, rigEuler.z};
    if (!SmoothRotation) {
        rigEuler = playerRotation;
    } else {
        if (isUpdateFrame) {
            if (PlayerIconTransform) PlayerIconTransform->Self().SetLocalEuler(Vec3(0));
            const float difference = playerRotation.y - rigEuler.y;
            if (difference > 180 || difference < -180) rigEuler = playerRotation;
        }
        rigEuler = glm::mix(rigEuler, playerRotation, std::min(1.f, LerpRotation * dt));
    }
}

void MiniMapView::UpdateSize(float dt) {
    const float step = std::min(1.f, LerpTransition * dt);
    Vec2 size = MiniMapSize, at = MiniMapPosition;
    Vec3 turn = MiniMapRotation;
    if (!isFullScreen) {
        DynamicRotation = DefaultRotationMode;
    } else {
        if (DynamicRotation) {
            DynamicRotation = false;
            rigEuler = playerRotation = {90, 0, 0};
        }
        // A zero full size keeps the small placement: the full map is a screen of its own.
        if (FullMapSize != Vec2(0)) {
            size = FullMapSize;
            at = Vec2(FullMapPosition);
            turn = FullMapRotation;
        }
    }
    if (!MiniMapUIRoot) return;
    ui::Frame& root = *MiniMapUIRoot;
    if (root.size == size && root.Position() == at) return;
    root.size = glm::mix(root.size, size, step);
    root.SetPosition(glm::mix(root.Position(), at, step));
    root.Self().SetLocalEuler(glm::mix(root.Self().LocalEuler(), turn, step));
}

namespace {

constexpr float kIconGap = 2;  ///< Units kept between two icons set side by side, and round the full map's buttons.

bool Overlaps(Vec2 a, float sizeA, Vec2 b, float sizeB, float gap) {
    const float apart = (sizeA + sizeB) / 2 + gap;
    return std::abs(a.x - b.x) < apart && std::abs(a.y - b.y) < apart;
}

/// Moves an in-world marker's icon off the icons of other kinds placed before it, away from the one it meets (to the
/// right where they stand on one point), so that two markers of one spot read as two. Places never move, for a name and
/// a tap belong to them, nor do icons held at the border, which show a way rather than a spot.
void SetAside(MiniMapEntry& item, const std::vector<const MiniMapEntry*>& placed) {
    if (item.IsPlace() || item.held || item.WantedSize() <= 0) return;
    for (int pass = 0; pass < 4; ++pass) {
        const auto met = std::ranges::find_if(placed, [&](const MiniMapEntry* other) {
            return other->kind != item.kind && other->WantedSize() > 0 &&
                   Overlaps(other->IconAt(), other->WantedSize(), item.IconAt(), item.WantedSize(), 0);
        });
        if (met == placed.end()) return;
        const MiniMapEntry& other = **met;
        const Vec2 from = item.IconAt() - other.IconAt();
        const Vec2 away = glm::length(from) > 0.5f ? glm::normalize(from) : Vec2(1, 0);
        // Far enough along that line for the two squares to stand clear.
        const float needed = (other.WantedSize() + item.WantedSize()) / 2 + kIconGap;
        const float along = needed / std::max(std::abs(away.x), std::abs(away.y));
        item.StepAside(other.IconAt() + away * along - item.IconAt());
    }
}

bool UnderChrome(const MiniMapEntry& item, const std::vector<ui::Rect>& chrome) {
    const ui::Rect icon = ui::Rect::Around(item.IconAt(), Vec2(item.WantedSize())).Grown(kIconGap);
    return MeetsAny(icon, chrome);
}

}  // namespace

std::vector<ui::Rect> MiniMapView::ChromeIn(ui::Frame& frame) const {
    std::vector<ui::Rect> rects;
    if (!isFullScreen) return rects;
    // One layout of the screen serves every part: they share its canvas.
    frame.ScreenRect();
    const ui::Transform& into = frame.placement.transform;
    if (into.Scale() <= 0) return rects;
    for (const Ref<ui::Frame>& part : fullMapChrome) {
        if (!part || !part->Self().IsActive()) continue;
        const ui::Rect seen = part->placement.ScreenRect();
        if (seen.IsEmpty()) continue;
        const Vec2 a = into.Undo(seen.min), b = into.Undo(seen.max);
        rects.push_back({glm::min(a, b), glm::max(a, b)});
    }
    return rects;
}

void MiniMapView::UpdateItems(float dt) {
    // A destroyed item leaves the list, and the one after it waits for the next update frame. Icons of a kind that
    // would cover one already placed step back, so that a cluster of spots reads as one place to go, not a blot;
    // icons of another kind step aside. On the full map an icon under one of its buttons or notes waits until the map
    // is moved, so that nothing the player could tap or read lies beneath them.
    const std::vector<ui::Rect> chrome = IconsParent ? ChromeIn(*IconsParent) : std::vector<ui::Rect>();
    // The destination's pin is held clear of the same buttons and notes, and the icons that it would stand over wait
    // as they do under a button: the pin is what the player is driving to.
    MiniMapPicture* shown = isFullScreen ? fullPicture.Get() : smallPicture.Get();
    for (MiniMapPicture* picture : {smallPicture.Get(), fullPicture.Get()})
        if (picture) picture->keepClear = picture == shown ? chrome : std::vector<ui::Rect>();
    const ui::Rect pin = shown ? shown->PinRect() : ui::Rect{};
    if (playerShown && PlayerIconTransform) {
        const ui::Rect car = ui::Rect::Around(PlayerIconTransform->Position(), PlayerIconTransform->size);
        playerShown->alpha = MeetsAny(car.Grown(kIconGap), chrome) ? 0.f : 1.f;
    }
    std::vector<const MiniMapEntry*> placed;
    for (size_t i = 0; i < miniMapItems.size(); ++i) {
        if (!miniMapItems[i]) {
            miniMapItems.erase(miniMapItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        MiniMapEntry& item = *miniMapItems[i];
        item.UpdateItem(*this, dt);
        // Any overlap at all, also once stepped aside from another kind: places never step aside, and two icons of a
        // kind that only touch would read as one blot.
        const auto coversOneOfItsKind = [&] {
            return std::ranges::any_of(placed, [&](const MiniMapEntry* other) {
                return other->kind == item.kind &&
                       Overlaps(other->IconAt(), other->WantedSize(), item.IconAt(), item.WantedSize(), 0);
            });
        };
        bool covered = coversOneOfItsKind();
        if (!covered) {
            SetAside(item, placed);
            covered = coversOneOfItsKind();
        }
        item.underPin = !covered && !pin.IsEmpty() && UnderChrome(item, {pin});
        covered = covered || item.underPin || UnderChrome(item, chrome);
        item.SetCovered(covered);
        if (!covered) placed.push_back(&item);
    }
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
    if (isFullScreen) rigZoom += (fullZoom - rigZoom) * std::min(1.f, 12 * clocks::UnscaledDeltaTime());
    const bool moved = glm::distance(rig->Position(), rigPoint) > metresPerPixel ||
                       std::abs(WrapDegrees(rig->EulerAngles().y - rigEuler.y)) > 0.5f ||
                       (isFullScreen && std::abs(miniMapCamera->orthographicSize - rigZoom) > rigZoom * 0.002f);
    // Frames that are not drawn (a hidden window), or that draw only the background behind the loading screen while
    // the city's surfaces are got ready, leave the camera waiting, at the newest view.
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
    rig->SetEulerAngles(rigEuler);
    if (isFullScreen) miniMapCamera->orthographicSize = rigZoom;
    if (mapPlane) {
        const float ground = m_Target->Position().y - kPlaneBelowCar;
        mapPlane->SetPosition({mapPlane->Position().x, ground, mapPlane->Position().z});
        if (gridPlane) gridPlane->SetPosition({gridPlane->Position().x, ground + 0.2f, gridPlane->Position().z});
    }
}
