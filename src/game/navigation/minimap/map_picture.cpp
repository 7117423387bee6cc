/*
 * Draws the map control and answers touches on it. Each paint lays the camera's picture, the
 * icons, the pin and the car's arrow, in that order, inside a round mask or a rectangular clip.
 * `ToLocal` and `ToWorld` convert between world points and the control's units through the map's
 * camera, and both painting and touch handling rest on them. A tap opens the small map in full; on
 * the full map a drag pans, and a tap chooses a place or sets the pointer.
 */
#include <array>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/frame.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/theme/palette.h"

namespace {

constexpr Color kBeyond = Color::Hex(0x74c0ec);  ///< Whatever lies past the picture is sea.
constexpr Color kPlayer = theme::kAmber;
constexpr float kPlayerSize = 30;                 ///< Units, tip to tail.
constexpr float kIconSmall = 22, kIconFull = 40;  ///< Units across an icon's disc.

const TexturePtr& Disc() {
    // Generated once and shared by every round shape here. Alpha is 64 less the distance in
    // pixels: full up to 63 from the middle, half at 63.5 and nothing from 64 on, which gives an
    // edge one pixel soft.
    static const TexturePtr disc = Texture::Generate(128, 128, [](Vec2 uv) {
        const float distance = glm::distance(uv, Vec2(0.5f)) * 128;
        return Color{1, 1, 1, glm::clamp(64 - distance, 0.f, 1.f)};
    });
    return disc;
}

/// Draws into screen pixels from the picture's own units.
struct Pen {
    // Both members are references, so a pen must not outlive the `Paint` call that made it.
    Painter& painter;
    const ui::Placement& placement;

    Vec2 Screen(Vec2 local) const { return placement.transform.Apply(local); }
    float Scale() const { return placement.transform.Scale(); }

    void Square(const TexturePtr& texture, Vec2 centre, float size, Color color) const {
        // Only the centre goes through the whole transform; the size is merely scaled, so the
        // square stays upright on the screen. A size of 30 at scale 2 reaches 30 pixels to each
        // side.
        const Vec2 c = Screen(centre), h(size * Scale() / 2);
        painter.Rectangle(texture, c - h, c + h, color);
    }

    /// An arrowhead pointing `degrees` clockwise from up.
    void Arrow(Vec2 centre, float degrees, float size, Color fill, Color rim) const {
        const float r = glm::radians(degrees);
        // glm fills matrices by columns, so up (0, 1) becomes (sin r, cos r): 90 degrees gives (1,
        // 0), which points right.
        const glm::mat2 turn{std::cos(r), -std::sin(r), std::sin(r), std::cos(r)};
        auto shape = [&](float grow, Color color) {
            const float s = size * grow;
            const Vec2 tip = centre + turn * Vec2(0, s * 0.55f), left = centre + turn * Vec2(-s * 0.4f, -s * 0.45f),
                       notch = centre + turn * Vec2(0, -s * 0.22f), right = centre + turn * Vec2(s * 0.4f, -s * 0.45f);
            const std::array<Vertex2D, 4> corners{Vertex2D{Screen(tip), {}, color}, Vertex2D{Screen(right), {}, color},
                                                  Vertex2D{Screen(notch), {}, color},
                                                  Vertex2D{Screen(left), {}, color}};
            // The notch makes the outline concave. Both triangles share the edge from tip to
            // notch, so neither covers the gap at the tail.
            static const std::array<std::uint32_t, 6> order{0, 1, 2, 0, 2, 3};
            painter.Triangles(nullptr, corners, order);
        };
        Square(Disc(), centre, size * 1.25f, rim.WithAlpha(0.25f));
        shape(1.35f, rim);
        shape(1, fill);
    }

    void Icon(Vec2 centre, float size, const MapIconLook& look) const {
        // Painted back to front: a shadow 1.5 units lower, a white rim 2 units wide, the coloured
        // disc and the pictogram.
        Square(Disc(), centre + Vec2(0, -1.5f), size + 6, Color{0, 0, 0, 0.3f});
        Square(Disc(), centre, size + 4, kWhite);
        Square(Disc(), centre, size, look.color);
        Square(Texture::Load(look.sprite), centre, size * 0.62f, kWhite);
    }

    void Pin(Vec2 tip, float size, Color color) const {
        // `tip` is the marked spot and the head floats above it: at size 40 its middle is 30 units
        // higher. The triangle's upper corners lie under the head's disc, so the two join without
        // a seam.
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

// Rows are found by the number of the kind, so their order must follow the enumerators of
// `MapIconKind`.
std::array<MapIconLook, static_cast<size_t>(MapIconKind::Count)>& Looks() {
    static std::array<MapIconLook, static_cast<size_t>(MapIconKind::Count)> looks{{
        {"ui/icons/person", theme::kGreen},
        {"ui/icons/speed", theme::kRed},
        {"ui/icons/parking", theme::kBlue},
        {"ui/icons/home", theme::kPurple},
        {"ui/icons/bolt", Color::Hex(0xff7a1f)},
        {"ui/icons/car", theme::kSlate},
        {"ui/icons/flag", theme::kNavy},
    }};
    return looks;
}

}  // namespace

void SetMapIconLook(MapIconKind kind, MapIconLook look) {
    Looks().at(static_cast<size_t>(kind)) = std::move(look);
}

// `at` throws for a kind outside the table, `Count` included. `Paint` asks anew for each icon it
// draws, so a changed look shows at the next paint.
const MapIconLook& MapIconLookOf(MapIconKind kind) {
    return Looks().at(static_cast<size_t>(kind));
}

// Gives null when there is no map handler, so the result needs a check before use. The entry sits
// on a child object, which can be removed without touching the marker.
Object* AddMapIcon(Object& marker, MapIconKind kind) {
    if (!MinimapUIHandler::instance) return nullptr;
    Object& icon = marker.AddChild("minimap_icon");
    MiniMapEntry& item = icon.Add<MiniMapEntry>();
    item.kind = kind;
    item.isInteractable = false;
    return &icon;
}

// At least one unit each way, because `ToWorld` and `Release` divide by it and a frame not yet
// laid out may have no size.
Vec2 MapPicture::Size() const {
    return glm::max(Self().Get<ui::Frame>()->LaidOutSize(), Vec2(1));
}

Vec2 MapPicture::ToLocal(Vec2 world) const {
    if (!map || !map->miniMapCamera) return Vec2(0);
    const Vec3 seen = map->miniMapCamera->WorldToViewport(map->OnPlane(world));
    // Viewport coordinates run from 0 to 1, and the result counts from the picture's middle:
    // (0.75, 0.5) on a picture 200 units wide gives (50, 0).
    return (Vec2(seen) - 0.5f) * Size();
}

Vec2 MapPicture::ToWorld(Vec2 local) const {
    if (!map || !map->miniMapCamera) return Vec2(0);
    const Ray ray = map->miniMapCamera->ViewportPointToRay(local / Size() + 0.5f);
    // Where the ray meets the plane.
    const float down = -ray.direction.y;
    // From height 120 straight down to a plane at 20, t is 100. A ray that runs level or upwards
    // would divide by nearly nothing or meet the plane behind it, so t is 0 and the camera's own x
    // and z are returned.
    const float t = down > 1e-4f ? (ray.origin.y - map->PlaneHeight()) / down : 0;
    const Vec3 at = ray.origin + ray.direction * t;
    return {at.x, at.z};
}

void MapPicture::Paint(Painter& painter, const ui::Placement& placement) {
    last = placement;
    if (!map || !map->miniMapCamera) return;
    Camera& camera = *map->miniMapCamera;
    const Pen pen{painter, placement};
    const ui::Rect rect = placement.rect;
    const Vec2 half = rect.Size() / 2.f;
    const float iconSize = full ? kIconFull : kIconSmall;
    // The disc inside which everything on the small map is held.
    const float radius = std::min(half.x, half.y);

    // The mask or clip opened here is closed by the same test of `round` at the end, so no return
    // may be added in between.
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
        // The icons, the pin and the car are still drawn over this plain colour.
        painter.Rectangle(nullptr, screenMin, screenMax, kBeyond);
    }

    auto place = [&](Vec3 world) { return ToLocal({world.x, world.z}) + rect.Centre(); };
    // Held inside the disc or the frame, `inset` units from its edge.
    auto hold = [&](Vec2 local, float inset) {
        // With a radius of 100 and an inset of 10, a spot 120 units to the right is drawn at 90,
        // in the same direction. In a rectangular frame each axis is limited by itself, so a spot
        // beyond a corner ends up in that corner.
        const Vec2 offset = local - rect.Centre();
        if (round) {
            const float limit = radius - inset;
            return glm::length(offset) > limit ? rect.Centre() + glm::normalize(offset) * limit : local;
        }
        return rect.Centre() + glm::clamp(offset, -(half - inset), half - inset);
    };

    // The icons, upright; those far off wait at the border. Spots close together near the car are drawn as one,
    // so that a cluster of them reads as a place to go rather than a blot.
    std::vector<std::pair<Vec2, MapIconKind>> drawn;
    for (const Ref<MiniMapEntry>& item : map->miniMapItems) {
        if (!item || !item->Self().IsActive()) continue;
        const float size = item->IsPlace() ? iconSize * 0.8f : iconSize;
        const Vec2 at = place(item->Self().Position());
        // An entry without `OffScreen` does not wait at the border: it is left out when holding it
        // would move it.
        if (!item->OffScreen && hold(at, 0) != at) continue;
        // Half the size plus 2 is the radius of the icon with its white rim, so the rim too stays
        // inside.
        const Vec2 shown = hold(at, size / 2 + 2);
        const bool covered = std::ranges::any_of(drawn, [&](const auto& other) {
            // Places are compared after holding, so icons gathered at the border merge as well.
            // The earlier entry in the list wins, and icons of different kinds may overlap.
            return other.second == item->kind && glm::distance(other.first, shown) < size * 0.9f;
        });
        if (covered) continue;
        drawn.emplace_back(shown, item->kind);
        pen.Icon(shown, size, MapIconLookOf(item->kind));
    }
    if (map->mapPointer) pen.Pin(hold(place(map->mapPointer->Position()), iconSize * 0.9f), iconSize, theme::kAmber);

    // The car.
    if (map->m_Target) {
        const Vec2 at = hold(place(map->m_Target->Position()), kPlayerSize / 2);
        // On the small map the rig's turn is taken off the car's heading: with both at 90 degrees
        // the arrow points up. On the full map the heading is used as it is.
        const float turned = full ? 0 : map->rig ? map->rig->EulerAngles().y : 0;
        pen.Arrow(at, map->m_Target->EulerAngles().y - turned, kPlayerSize * (full ? 1.1f : 0.9f), kPlayer,
                  theme::kNavy);
    }

    if (round) {
        painter.PopMask();
    } else {
        painter.PopClip();
    }
}

void MapPicture::Press(const ui::Touch& touch) {
    // Each gesture starts as a tap; `Release` reads this flag to tell a tap from a drag.
    dragged = false;
    Control::Press(touch);
}

void MapPicture::Drag(const ui::Touch& touch) {
    Control::Drag(touch);
    if (!full || !map) return;
    // Once set it stays set until the next press, so a finger that returns to its start does not
    // count as a tap.
    if (glm::distance(touch.position, touch.start) > ui::dragThreshold) dragged = true;
    if (!dragged) return;
    ui::Frame& frame = *Self().Get<ui::Frame>();
    const Vec2 from = frame.ToLocal(touch.position - touch.delta), to = frame.ToLocal(touch.position);
    // Keeps the ground under the finger: if it slides from world x 100 to where x 110 was shown,
    // the offset changes by -10.
    map->DragOffset += ToWorld(from) - ToWorld(to);
}

void MapPicture::Release(const ui::Touch& touch) {
    Control::Release(touch);
    if (dragged || !map) return;
    const auto handler = MinimapUIHandler::instance;
    if (!handler) return;
    // Any tap on the small map only opens the full one; choosing a spot needs a second tap there.
    if (!full) {
        handler->FullScreenMap();
        return;
    }
    ui::Frame& frame = *Self().Get<ui::Frame>();
    const Vec2 local = frame.ToLocal(touch.position);
    const Vec2 size = Size();
    // The finger may have been lifted outside the picture, where there is nothing to choose.
    if (std::abs(local.x) > size.x / 2 || std::abs(local.y) > size.y / 2) return;
    // A place icon under the finger wins over the road beneath it.
    const float metres =
        (map->miniMapCamera ? map->miniMapCamera->orthographicSize : map->fullHalfHeight) / (size.y / 2);
    // The reach is set in units and turned into metres at the present zoom: 300 metres of half
    // height on a picture 600 units high make one metre a unit, so a place within 28 metres is
    // taken.
    if (MiniMapEntry* place = map->ItemNear(ToWorld(local), kIconFull * metres * 0.7f)) {
        handler->ChoosePlace(*place);
        return;
    }
    // The tap as a pixel of the camera's own picture, from its bottom left.
    if (!map->miniMapCamera || !map->miniMapCamera->target) return;
    const Vec2 pixels(map->miniMapCamera->target->Width(), map->miniMapCamera->target->Height());
    // On a picture 400 units square with an 800 pixel target, a tap at (100, -100) becomes (0.75,
    // 0.25) and then pixel (600, 200).
    handler->SpawnPointer((local / size + 0.5f) * pixels);
}
