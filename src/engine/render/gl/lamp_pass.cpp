/*
 * Paints the light of the lamps, seen from above, into a square map and binds it for shaders to
 * read. Draw lays the map ahead of the camera, records the lamps through LampPainter and
 * PaintLamps, and has Paint redraw the map only when Holds finds the record different from the
 * last one painted. It returns how a place on the ground turns into a place on the map.
 */
#include "engine/render/gl/lamp_pass.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace gl {
namespace {

constexpr int kMapSize = 512;
constexpr float kMapMetres = 280;
constexpr float kPixelsPerMetre = kMapSize / kMapMetres;

Vec2 Level(Vec3 point) {
    return {point.x, point.z};
}

/// A beam that starts at the middle of the bottom edge and widens to the top corners.
const TexturePtr& FanTexture() {
    static const TexturePtr fan = Texture::Generate(64, 64, [](Vec2 uv) {
        // The beam is 0.15 of the width at the bottom and all of it at the top, dims towards its
        // sides, fades in over the first eighth and out to the far end. At (0.75, 0.5), across is
        // 0.5 / 0.575 = 0.87, which gives 0.24 * 1 * 0.5 = 0.12.
        const float across = Clamp01(std::abs(uv.x * 2 - 1) / (0.15f + 0.85f * uv.y));
        return kWhite.WithAlpha((1 - across * across) * Clamp01(uv.y * 8) * (1 - uv.y));
    });
    return fan;
}

/// Records lamps in the map's pixels.
class LampPainter {
public:
    Painter painter{kMapSize, kMapSize};

    // Light adds up where lamps overlap, so the order in which they are recorded does not change
    // the sum.
    explicit LampPainter(Vec2 corner) : corner(corner) { painter.style.additive = true; }

    void Pool(Vec3 position, float radius, Color color) {
        const Vec2 middle = ToPixels(position);
        const float reach = radius * kPixelsPerMetre;
        const Color light = Dimmed(color, middle, reach);
        // A lamp faded out entirely is not recorded, so its moves beyond the map cause no
        // repainting.
        if (light.a > 0) painter.Rectangle(Texture::SoftDot(), middle - reach, middle + reach, light);
    }

    void Fan(const Light& lamp, Color color) {
        const Vec2 start = ToPixels(lamp.Self().Position());
        // The height is dropped before the length is set, so a lamp tilted towards the ground
        // still reaches its full range on the map.
        const Vec2 ahead = Normalized(Level(lamp.Self().Forward())) * (lamp.range * kPixelsPerMetre);
        // `ahead` turned by a right angle and scaled to half the beam's width at its end: at 90
        // degrees the tangent is 1, so as wide to each side as it is long. The cap keeps the
        // tangent from growing without limit towards 180.
        const Vec2 right = Vec2(ahead.y, -ahead.x) * std::tan(Radians(std::min(lamp.spotAngle, 120.f) / 2));
        const Color light = Dimmed(color, start, glm::length(ahead + right));
        // A plain rectangle, as wide at the lamp as at the far end; the widening is in the
        // texture.
        const Vertex2D corners[] = {{start - right, {0, 0}, light},
                                    {start - right + ahead, {0, 1}, light},
                                    {start + right + ahead, {1, 1}, light},
                                    {start + right, {1, 0}, light}};
        if (light.a > 0) painter.Quads(FanTexture(), corners);
    }

private:
    Vec2 ToPixels(Vec3 position) const { return (Level(position) - corner) * kPixelsPerMetre; }

    /// Lamps fade out before they touch the map's border, which stands for all the ground beyond it.
    static Color Dimmed(Color color, Vec2 pixel, float reach) {
        // Measured from the middle, so lamps fade towards the circle inside the map. One 100
        // pixels out with a reach of 126 has 256 - 100 - 126 = 30 left, and half its fade.
        const float toBorder = kMapSize / 2.f - glm::distance(pixel, Vec2(kMapSize / 2.f)) - reach;
        return color.WithAlpha(color.a * 0.5f * Clamp01(toBorder / 60));
    }

    Vec2 corner;
};

void PaintLamps(LampPainter& lamps, const Camera& camera, float night) {
    for (const LampPools* street : LampPools::All()) {
        if (night <= 0 || !camera.ShowsLayer(street->Self().Layer())) continue;
        for (const LampPools::Pool& pool : street->pools) {
            lamps.Pool(pool.position, pool.radius, pool.color.WithAlpha(pool.color.a * night * 1.5f));
        }
    }
    for (const Light* lamp : Light::All()) {
        if ((lamp->layerMask & camera.layerMask) == 0) continue;
        // Daylight all but drowns a lamp.
        const Color color = lamp->color.WithAlpha(lamp->intensity * Lerp(0.25f, 1, night));
        if (lamp->kind == Light::Kind::Point) lamps.Pool(lamp->Self().Position(), lamp->range, color);
        if (lamp->kind == Light::Kind::Spot) lamps.Fan(*lamp, color);
    }
}

bool SameVertices(std::span<const Vertex2D> a, std::span<const Vertex2D> b) {
    return std::ranges::equal(a, b, [](const Vertex2D& one, const Vertex2D& other) {
        return one.position == other.position && one.uv == other.uv && one.color == other.color &&
               one.edge == other.edge;
    });
}

bool SameBatches(std::span<const Painter::Batch> a, std::span<const Painter::Batch> b) {
    return std::ranges::equal(a, b, [](const Painter::Batch& one, const Painter::Batch& other) {
        return one.texture == other.texture && one.style == other.style && one.clip == other.clip &&
               one.stencil == other.stencil && one.maskDepth == other.maskDepth && one.firstIndex == other.firstIndex &&
               one.indexCount == other.indexCount;
    });
}

}  // namespace

std::optional<Vec4> LampPass::Draw(const Camera& camera, float night, FlatPass& flat) {
    const Vec2 middle = Level(camera.Self().Position() + camera.Self().Forward() * (kMapMetres * 0.3f));
    // Snapped to whole pixels of the map, about 0.55 metres. While the camera moves by less, the
    // recorded corners stay exactly equal and Holds can spare the repainting; larger moves shift
    // the lamps by whole pixels, without shimmer.
    const Vec2 corner = glm::round((middle - kMapMetres / 2) * kPixelsPerMetre) / kPixelsPerMetre;
    LampPainter lamps(corner);
    PaintLamps(lamps, camera, night);
    // At night an empty record still goes on, and gives a black map.
    if (night <= 0 && lamps.painter.Batches().empty()) return std::nullopt;

    if (!map) map = Texture::Target(kMapSize, kMapSize);
    if (!Holds(lamps.painter)) Paint(lamps.painter, flat);
    Device::Get().Bind(kLampUnit, *map, {});
    // The shift and scale for x and z: with the corner at (100, -40), the point (240, 100) lands
    // at (0.5, 0.5).
    return Vec4(Vec2(1), -corner) / kMapMetres;
}

void LampPass::Prepare(const Camera& camera, FlatPass& flat) {
    // Any night above zero keeps Draw from returning before it has made the map.
    if (!map) Draw(camera, 1, flat);
    Device::Get().Bind(kLampUnit, *map, {});
}

void LampPass::Forget() {
    map.reset();
    painted = Painter{0, 0};
    paintedOn = nullptr;
}

bool LampPass::Holds(const Painter& painter) const {
    // The record alone is not enough: the copy on the GPU may have been replaced, or belong to a
    // context that is gone. The cast gives null when there is no copy yet.
    const GpuTexture* copy = dynamic_cast<const GpuTexture*>(map->gpu.resource.get());
    return copy && copy == paintedOn && copy->madeIn == generation &&
           SameVertices(painter.Vertices(), painted.Vertices()) && painter.Indices() == painted.Indices() &&
           SameBatches(painter.Batches(), painted.Batches());
}

void LampPass::Paint(const Painter& painter, FlatPass& flat) {
    GpuTexture& copy = Resolve<GpuTexture>(*map);
    // One sample draws straight into the texture, so no EndDrawing is needed. The map's
    // framebuffer stays bound afterwards, and the caller has to bind its own.
    copy.BeginDrawing(1);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    flat.Draw(painter);
    painted = painter;
    paintedOn = &copy;
}

}  // namespace gl
