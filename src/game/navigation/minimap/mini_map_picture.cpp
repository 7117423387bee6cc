#include "game/navigation/minimap/mini_map_picture.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/frame.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_tutorial_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/theme/palette.h"

namespace {

constexpr Color kBeyond = Color::Hex(0x74c0ec);   ///< Whatever lies past the picture is sea.
constexpr float kIconSmall = 22, kIconFull = 40;  ///< Units across an icon's disc.

const TexturePtr& Disc() {
    static const TexturePtr disc = Texture::Generate(128, 128, [](Vec2 uv) {
        const float distance = glm::distance(uv, Vec2(0.5f)) * 128;
        return Color{1, 1, 1, glm::clamp(64 - distance, 0.f, 1.f)};
    });
    return disc;
}

/// Draws into screen pixels from the picture's own units.
struct Pen {
    Painter& painter;
    const ui::Placement& placement;

    Vec2 Screen(Vec2 local) const { return placement.transform.Apply(local); }
    float Scale() const { return placement.transform.Scale(); }

    void Square(const TexturePtr& texture, Vec2 centre, float size, Color color) const {
        const Vec2 c = Screen(centre), h(size * Scale() / 2);
        painter.Rectangle(texture, c - h, c + h, color);
    }

    void Pin(Vec2 tip, float size, Color color) const {
        const Vec2 head = tip + Vec2(0, size * 0.75f);
        const Color rim = theme::kNavy;
        const std::array<Vertex2D, 3> corners{Vertex2D{Screen(tip), {}, rim},
                                              Vertex2D{Screen(head + Vec2(-size * 0.42f, -size * 0.1f)), {}, rim},
                                              Vertex2D{Screen(head + Vec2(size * 0.42f, -size * 0.1f)), {}, rim}};
        static const std::array<std::uint32_t, 3> order{0, 1, 2};
        painter.Triangles(nullptr, corners, order);
        Square(Disc(), head, size * 0.95f, rim);
        Square(Disc(), head, size * 0.72f, color);
        Square(Disc(), head, size * 0.3f, kWhite);
    }
};

}  // namespace

Vec2 MiniMapPicture::Size() const {
    return glm::max(Self().Get<ui::Frame>()->LaidOutSize(), Vec2(1));
}

Vec2 MiniMapPicture::ToLocal(Vec2 world) const {
    if (!MiniMap || !MiniMap->miniMapCamera) return Vec2(0);
    const Vec3 seen = MiniMap->miniMapCamera->WorldToViewport(MiniMap->OnPlane(world));
    return (Vec2(seen) - 0.5f) * Size();
}

namespace {

/// The pin's rectangle from its tip up to the top of its head, which stands three quarters of its size over it.
ui::Rect PinAround(Vec2 tip, float size) {
    return {tip - Vec2(size / 2, 0), tip + Vec2(size / 2, size * 1.25f)};
}

constexpr float kPinClearance = 4;  ///< Units that the pin keeps from the frame's edge and from a button or note.
constexpr int kPinSlideSteps = 48;

}  // namespace

std::optional<Vec2> MiniMapPicture::PinTip() const {
    if (!MiniMap || !MiniMap->mapPointer) return std::nullopt;
    const float size = full ? kIconFull : kIconSmall;
    const Vec3 at = MiniMap->mapPointer->Position();
    Vec2 tip = ToLocal({at.x, at.z});
    const Vec2 half = Size() / 2.f;
    if (round) {
        const float reach = std::min(half.x, half.y) - size * 0.9f;
        if (glm::length(tip) > reach) tip = glm::normalize(tip) * reach;
    } else {
        // The whole pin, head included, stays inside the frame.
        const Vec2 low = -half + Vec2(size / 2, 0) + kPinClearance;
        const Vec2 high = half - Vec2(size / 2, size * 1.25f) - kPinClearance;
        tip = glm::clamp(tip, low, glm::max(low, high));
    }
    // Under a button or note it slides toward the middle, as it would at the border, until it stands clear: it shows
    // the way to the destination rather than hide beneath what the player taps or reads.
    const auto clear = [&](Vec2 point) { return !MeetsAny(PinAround(point, size).Grown(kPinClearance), keepClear); };
    if (clear(tip)) return tip;
    for (int step = 1; step <= kPinSlideSteps; ++step) {
        const Vec2 point = tip * (1 - static_cast<float>(step) / kPinSlideSteps);
        if (clear(point)) return point;
    }
    return tip;
}

ui::Rect MiniMapPicture::PinRect() const {
    const std::optional<Vec2> tip = PinTip();
    return tip ? PinAround(*tip, full ? kIconFull : kIconSmall) : ui::Rect{};
}

Vec2 MiniMapPicture::ToWorld(Vec2 local) const {
    if (!MiniMap || !MiniMap->miniMapCamera) return Vec2(0);
    const Ray ray = MiniMap->miniMapCamera->ViewportPointToRay(local / Size() + 0.5f);
    // Where the ray meets the plane.
    const float down = -ray.direction.y;
    const float t = down > 1e-4f ? (ray.origin.y - MiniMap->PlaneHeight()) / down : 0;
    const Vec3 at = ray.origin + ray.direction * t;
    return {at.x, at.z};
}

void MiniMapPicture::Paint(Painter& painter, const ui::Placement& placement) {
    last = placement;
    if (!MiniMap || !MiniMap->miniMapCamera) return;
    Camera& camera = *MiniMap->miniMapCamera;
    const Pen pen{painter, placement};
    const ui::Rect rect = placement.rect;
    const Vec2 half = rect.Size() / 2.f;
    const float iconSize = full ? kIconFull : kIconSmall;
    // The disc inside which everything on the small map is held.
    const float radius = std::min(half.x, half.y);

    if (round) {
        painter.BeginMask();
        pen.Square(Disc(), rect.Centre(), radius * 2, kWhite);
        painter.EndMask();
    } else {
        painter.PushClip(placement.transform.Apply(rect.min), placement.transform.Apply(rect.max));
    }
    const Vec2 screenMin = placement.transform.Apply(rect.min), screenMax = placement.transform.Apply(rect.max);
    if (Shows()) {
        // The map sizes the camera's picture to this frame's pixels before the frame is drawn.
        painter.Rectangle(camera.target, screenMin, screenMax, kWhite);
    } else {
        painter.Rectangle(nullptr, screenMin, screenMax, kBeyond);
    }

    // The destination's pin, held inside the disc or the frame and clear of the full map's buttons and notes.
    if (const std::optional<Vec2> tip = PinTip()) pen.Pin(rect.Centre() + *tip, iconSize, theme::kAmber);

    if (round) {
        painter.PopMask();
    } else {
        painter.PopClip();
    }
}

void MiniMapPicture::Press(const ui::Touch& touch) {
    dragged = false;
    Control::Press(touch);
}

void MiniMapPicture::Drag(const ui::Touch& touch) {
    Control::Drag(touch);
    if (!full || !MiniMap) return;
    if (glm::distance(touch.position, touch.start) > ui::dragThreshold) dragged = true;
    if (!dragged) return;
    ui::Frame& frame = *Self().Get<ui::Frame>();
    const Vec2 from = frame.ToLocal(touch.position - touch.delta), to = frame.ToLocal(touch.position);
    MiniMap->DragOffset += ToWorld(from) - ToWorld(to);
}

void MiniMapPicture::Release(const ui::Touch& touch) {
    Control::Release(touch);
    if (dragged || !MiniMap) return;
    const auto handler = MinimapUIHandler::instance;
    if (!handler) return;
    if (!full) {
        // The small map is the full map's open button; the first-time lesson goes on with it.
        handler->FullScreenMap();
        if (const auto lesson = MinimapTutorialManager::instance) lesson->EnableMinimapOnboarding_secondStep();
        return;
    }
    OnPointerClick(touch);
}

void MiniMapPicture::OnPointerClick(const ui::Touch& touch) {
    const auto handler = MinimapUIHandler::instance;
    if (!handler || !MiniMap || !MiniMap->miniMapCamera || !MiniMap->miniMapCamera->target) return;
    ui::Frame& Area = *Self().Get<ui::Frame>();
    const Vec2 local = Area.ToLocal(touch.position);
    const Vec2 size = Size();
    if (std::abs(local.x) > size.x / 2 || std::abs(local.y) > size.y / 2) return;
    // From the middle of the picture: -1 to 1 across, then a pixel of the camera's own rectangle.
    const Vec2 v = 2.f * (local / size);
    const Vec2 h = Vec2(MiniMap->miniMapCamera->target->Width(), MiniMap->miniMapCamera->target->Height()) / 2.f;
    if (MiniMapVariables::CanSetmarker) handler->SpawnPointer(h + v * h);
}
