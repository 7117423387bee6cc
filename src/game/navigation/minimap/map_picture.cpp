#include <array>

#include "engine/render/painter.h"
#include "engine/ui/frame.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/theme/palette.h"

namespace {

constexpr Color kBeyond = Color::Hex(0x74c0ec);  ///< Whatever lies past the picture is sea.
constexpr Color kRoute = Color::Hex(0x2f8bf5);
constexpr Color kRouteRim = Color::Hex(0x123f8c);
constexpr Color kPlayer = theme::kAmber;
constexpr float kRouteWidth = 7, kRouteRimWidth = 11;  ///< Units.
constexpr float kPlayerSize = 30;                      ///< Units, tip to tail.
constexpr float kIconSmall = 22, kIconFull = 40;       ///< Units across an icon's disc.

const TexturePtr& Disc() {
    static const TexturePtr disc = Texture::Generate(128, 128, [](Vec2 uv) {
        const float distance = glm::distance(uv, Vec2(0.5f)) * 128;
        return Color{1, 1, 1, glm::clamp(64 - distance, 0.f, 1.f)};
    });
    return disc;
}

struct IconLook {
    const char* sprite;
    Color color;
};

IconLook LookOf(MapIconKind kind) {
    static const IconLook kLooks[] = {
        {"ui/icons/person", theme::kGreen}, {"ui/icons/speed", theme::kRed},         {"ui/icons/parking", theme::kBlue},
        {"ui/icons/home", theme::kPurple},  {"ui/icons/bolt", Color::Hex(0xff7a1f)}, {"ui/icons/car", theme::kSlate},
        {"ui/icons/flag", theme::kNavy},
    };
    return kLooks[static_cast<int>(kind)];
}

Vec2 Heading(float yaw) {
    const float radians = glm::radians(yaw);
    return {std::sin(radians), std::cos(radians)};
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

    void Band(Vec2 a, Vec2 b, float width, Color color) const {
        const Vec2 sa = Screen(a), sb = Screen(b);
        const Vec2 along = sb - sa;
        const float length = glm::length(along);
        if (length <= 0) return;
        const Vec2 side = Vec2(-along.y, along.x) / length * (width * Scale() / 2);
        const std::array<Vertex2D, 4> corners{Vertex2D{sa - side, {0, 0}, color}, Vertex2D{sa + side, {0, 1}, color},
                                              Vertex2D{sb + side, {1, 1}, color}, Vertex2D{sb - side, {1, 0}, color}};
        painter.Quads(nullptr, corners);
    }

    void Line(const std::vector<Vec2>& points, float width, Color color) const {
        for (size_t i = 0; i + 1 < points.size(); ++i) Band(points[i], points[i + 1], width, color);
        for (const Vec2& point : points) Square(Disc(), point, width, color);
    }

    /// An arrowhead pointing `degrees` clockwise from up.
    void Arrow(Vec2 centre, float degrees, float size, Color fill, Color rim) const {
        const float r = glm::radians(degrees);
        const glm::mat2 turn{std::cos(r), -std::sin(r), std::sin(r), std::cos(r)};
        auto shape = [&](float grow, Color color) {
            const float s = size * grow;
            const Vec2 tip = centre + turn * Vec2(0, s * 0.55f), left = centre + turn * Vec2(-s * 0.4f, -s * 0.45f),
                       notch = centre + turn * Vec2(0, -s * 0.22f), right = centre + turn * Vec2(s * 0.4f, -s * 0.45f);
            const std::array<Vertex2D, 4> corners{Vertex2D{Screen(tip), {}, color}, Vertex2D{Screen(right), {}, color},
                                                  Vertex2D{Screen(notch), {}, color},
                                                  Vertex2D{Screen(left), {}, color}};
            static const std::array<std::uint32_t, 6> order{0, 1, 2, 0, 2, 3};
            painter.Triangles(nullptr, corners, order);
        };
        Square(Disc(), centre, size * 1.25f, rim.WithAlpha(0.25f));
        shape(1.35f, rim);
        shape(1, fill);
    }

    void Icon(Vec2 centre, float size, const IconLook& look) const {
        Square(Disc(), centre + Vec2(0, -1.5f), size + 6, Color{0, 0, 0, 0.3f});
        Square(Disc(), centre, size + 4, kWhite);
        Square(Disc(), centre, size, look.color);
        Square(Texture::Load(look.sprite), centre, size * 0.62f, kWhite);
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

const MiniMapView::View& MapPicture::Seen() const {
    return full ? map->full : map->small;
}

Vec2 MapPicture::ToWorld(Vec2 local) const {
    const MiniMapView::View& view = Seen();
    const float height = std::max(1.f, Self().Get<ui::Frame>()->LaidOutSize().y);
    const float metres = view.halfHeight / (height / 2);
    const Vec2 forward = Heading(view.yaw), right{forward.y, -forward.x};
    return view.centre + right * (local.x * metres) + forward * (local.y * metres);
}

Vec2 MapPicture::ToLocal(Vec2 world) const {
    const MiniMapView::View& view = Seen();
    const float height = std::max(1.f, Self().Get<ui::Frame>()->LaidOutSize().y);
    const float metres = view.halfHeight / (height / 2);
    const Vec2 forward = Heading(view.yaw), right{forward.y, -forward.x};
    const Vec2 offset = world - view.centre;
    return Vec2(glm::dot(offset, right), glm::dot(offset, forward)) / metres;
}

void MapPicture::Paint(Painter& painter, const ui::Placement& placement) {
    last = placement;
    if (!map || !map->picture) return;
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
    painter.Rectangle(nullptr, placement.transform.Apply(rect.min), placement.transform.Apply(rect.max), kBeyond);

    // The city's picture, turned and scaled as the view sees it.
    const CityMapPicture& picture = *map->picture;
    const std::array<Vec2, 4> locals{rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
    std::array<Vertex2D, 4> corners;
    for (size_t i = 0; i < 4; ++i)
        corners[i] = {pen.Screen(locals[i]), picture.Uv(ToWorld(locals[i] - rect.Centre())), kWhite};
    painter.Quads(picture.texture, corners);

    auto place = [&](Vec3 world) { return ToLocal({world.x, world.z}) + rect.Centre(); };
    // Held inside the disc or the frame, `inset` units from its edge.
    auto hold = [&](Vec2 local, float inset) {
        const Vec2 offset = local - rect.Centre();
        if (round) {
            const float limit = radius - inset;
            return glm::length(offset) > limit ? rect.Centre() + glm::normalize(offset) * limit : local;
        }
        return rect.Centre() + glm::clamp(offset, -(half - inset), half - inset);
    };

    // The route.
    if (DynamicNavigationManager::instance) {
        if (const DynamicArrowView* route = DynamicNavigationManager::instance->MinimapView();
            route && route->isRendering) {
            std::vector<Vec2> points;
            for (const Vec3& point : route->pathToDraw) points.push_back(place(point));
            const float widen = full ? 1 : 0.8f;
            pen.Line(points, kRouteRimWidth * widen, kRouteRim);
            pen.Line(points, kRouteWidth * widen, kRoute);
        }
    }

    // The icons, upright, and those far off at the border.
    for (const Ref<MiniMapEntry>& item : map->miniMapItems) {
        if (!item || !item->Self().IsActive()) continue;
        const Vec2 at = place(item->Self().Position());
        const float size = item->IsPlace() ? iconSize * 0.8f : iconSize;
        if (!item->OffScreen && hold(at, 0) != at) continue;
        pen.Icon(hold(at, size / 2 + 2), size, LookOf(item->kind));
    }
    if (map->mapPointer) pen.Pin(hold(place(map->mapPointer->Position()), iconSize * 0.9f), iconSize, theme::kAmber);

    // The car.
    if (map->m_Target) {
        const Vec2 at = hold(place(map->m_Target->Position()), kPlayerSize / 2);
        pen.Arrow(at, map->m_Target->EulerAngles().y - Seen().yaw, kPlayerSize * (full ? 1.1f : 0.9f), kPlayer,
                  theme::kNavy);
    }

    if (round) {
        painter.PopMask();
    } else {
        painter.PopClip();
    }
}

void MapPicture::Press(const ui::Touch& touch) {
    dragged = false;
    Control::Press(touch);
}

void MapPicture::Drag(const ui::Touch& touch) {
    Control::Drag(touch);
    if (!full || !map) return;
    if (glm::distance(touch.position, touch.start) > ui::dragThreshold) dragged = true;
    if (!dragged) return;
    ui::Frame& frame = *Self().Get<ui::Frame>();
    const Vec2 from = frame.ToLocal(touch.position - touch.delta), to = frame.ToLocal(touch.position);
    map->full.centre += ToWorld(from) - ToWorld(to);
}

void MapPicture::Release(const ui::Touch& touch) {
    Control::Release(touch);
    if (dragged || !map) return;
    if (!full) {
        if (MinimapUIHandler::instance) MinimapUIHandler::instance->FullScreenMap();
        return;
    }
    ui::Frame& frame = *Self().Get<ui::Frame>();
    const Vec2 local = frame.ToLocal(touch.position);
    const float metres = map->full.halfHeight / (std::max(1.f, frame.LaidOutSize().y) / 2);
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->ChooseAt(ToWorld(local), kIconFull * metres * 0.7f);
}
