/*
 * Builds the meshes, pictures and materials that a tuned car wears. The mesh functions size their
 * shapes from the car's description and hang them on an object the caller supplies. Wraps are
 * painted texel by texel in metres of the body's space: Picture converts the coordinates, masks
 * such as Band give a coverage, Premultiplied turns it into a colour and Over stacks the layers.
 * Style numbers index the tables, and painted pictures stay in function statics after the first
 * request.
 */
#include "world/cars/tuning_kit.h"

#include <array>
#include <cmath>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "world/cars/parts/wheel.h"
#include "world/cars/shape/ink.h"

using namespace coach;

namespace tuning {
namespace {

/// A tuner's rim: a spoke pattern and a colour, on the car's own tyre.
struct RimStyle {
    const char* pattern;
    int spokes;
    Ink ink;
};
// The style number is the row. Both ShapeRimOn and RimIcon read it, so a button's picture keeps
// the spoke count and colour of the rim it fits.
constexpr RimStyle kRims[kStyles] = {
    {"turbine", 7, {Slot::Metal, Color::Hex(0xe8b43a)}},  // gold turbine
    {"mesh", 10, Gloss(Color::Hex(0x18191d))},            // black mesh
    {"twin", 6, {Slot::Metal, Color::Hex(0xf2f4f8)}},     // bright twin spokes
    {"star", 10, {Slot::Metal, Color::Hex(0xb0643a)}},    // bronze ten-spoke
};

std::vector<MaterialPtr> MaterialsWith(const CarDescription& car, const MaterialPtr& paint) {
    // This list is local, so swapping its first entry repaints one part and leaves the car's other
    // materials alone. With a null `paint` the car's own stays.
    std::vector<MaterialPtr> materials = Materials(car.paint);
    if (paint) materials.front() = paint;
    return materials;
}

// Spoilers are shaped as their right half in the anchor's space, where -Z points to the tail.
using Shape = void (*)(Sculpt& mesh, float span);

// The outline is a cross-section in pairs of z and y, drawn out in x from 0 to `span`. Starting at
// exactly 0 lets the blade meet its mirror image on the centre line without a gap.
void ShapeLip(Sculpt& mesh, float span) {
    mesh.With(kPaint).Blade({{0.14f, 0.f}, {0.02f, 0.03f}, {-0.2f, 0.085f}, {-0.24f, 0.06f}, {-0.12f, 0.f}}, 0, span);
}

void ShapeWing(Sculpt& mesh, float span) {
    for (const float x : {span * 0.55f}) {
        mesh.With(kPiano).Blade({{0.02f, 0.f}, {-0.1f, 0.f}, {-0.14f, 0.2f}, {-0.06f, 0.2f}}, x - 0.012f, x + 0.012f);
    }
    mesh.With(kPaint).Blade({{0.04f, 0.2f}, {-0.06f, 0.235f}, {-0.26f, 0.25f}, {-0.22f, 0.2f}}, 0, span);
}

void ShapeGtWing(Sculpt& mesh, float span) {
    const float x = span * 0.45f;
    mesh.With(kPiano).Blade({{0.f, 0.f}, {-0.12f, 0.f}, {-0.2f, 0.36f}, {-0.1f, 0.36f}}, x - 0.015f, x + 0.015f);
    mesh.With(kPiano).Blade({{0.02f, 0.36f}, {-0.12f, 0.395f}, {-0.36f, 0.41f}, {-0.32f, 0.35f}}, 0, span);
    // End plates, painted.
    mesh.With(kPaint).Blade({{0.06f, 0.3f}, {0.04f, 0.46f}, {-0.4f, 0.47f}, {-0.42f, 0.3f}}, span, span + 0.018f);
}

void ShapeSwanNeck(Sculpt& mesh, float span) {
    const float x = span * 0.35f;
    // The mounts rise behind the blade and hold it from above.
    mesh.With(kChrome).Blade({{0.04f, 0.f}, {-0.06f, 0.f}, {-0.2f, 0.36f}, {-0.28f, 0.36f}, {-0.1f, 0.02f}}, x - 0.01f,
                             x + 0.01f);
    mesh.With(kPaint).Blade({{0.f, 0.28f}, {-0.12f, 0.31f}, {-0.34f, 0.32f}, {-0.3f, 0.27f}}, 0, span);
    mesh.With(kPiano).Blade({{-0.28f, 0.33f}, {-0.36f, 0.36f}, {-0.44f, 0.37f}, {-0.42f, 0.33f}}, 0, span * 0.97f);
}

// The order has to match the names in SpoilerIcon, since the same style number picks from both.
constexpr Shape kSpoilers[kStyles] = {ShapeLip, ShapeWing, ShapeGtWing, ShapeSwanNeck};

// Pictures: a texel is a spot of the body, 5 m across the picture around the body's origin.
constexpr int kPicture = 256;
constexpr float kAcross = 5;
// Half the width of the ramp, which spans 24 mm in all. A texel covers 5 / 256 m, about 20 mm, so
// a much smaller value would leave steps along the edges.
constexpr float kEdge = 0.012f;  ///< Metres of soft edge.

Color Premultiplied(Color color, float coverage) {
    // The clamp keeps sums of masks within range. A coverage of 0.5 halves an opaque colour's four
    // channels.
    const float a = Clamp01(coverage) * color.a;
    return {color.r * a, color.g * a, color.b * a, a};
}

/// How far inside a band from `low` to `high` a value lies, with soft edges.
float Band(float value, float low, float high) {
    return glm::smoothstep(low - kEdge, low + kEdge, value) * (1 - glm::smoothstep(high - kEdge, high + kEdge, value));
}

/// Layers a premultiplied colour over another.
Color Over(Color under, Color layer) {
    // Both colours must be premultiplied, and the result is too, so calls can be chained. A layer
    // with alpha 0.25 keeps 0.75 of what lies under it.
    const float keep = 1 - layer.a;
    return {under.r * keep + layer.r, under.g * keep + layer.g, under.b * keep + layer.b, under.a * keep + layer.a};
}

template <class Paint>
TexturePtr Picture(Paint paint) {
    return Texture::Generate(kPicture, kPicture, [&](Vec2 uv) { return paint((uv - 0.5f) * kAcross); });
}

float Hash(float x, float y) {
    const float h = std::sin(x * 127.1f + y * 311.7f) * 43758.547f;
    return h - std::floor(h);
}

constexpr Color kStripeWhite = Color::Hex(0xf6f7f9);

Wrap TwinStripes() {
    // Side: (z, y); top: (z, x).
    return {.side = Picture([](Vec2 p) { return Premultiplied(kStripeWhite, Band(p.y, 0.42f, 0.5f)); }),
            .top = Picture([](Vec2 p) {
                // The absolute value paints both sides of the centre line. The two bands can be
                // added because the first has faded out at 0.252 and the second begins at 0.288.
                const float x = std::abs(p.y);
                return Premultiplied(kStripeWhite, Band(x, 0.1f, 0.24f) + Band(x, 0.3f, 0.36f));
            }),
            .base = Color::Hex(0x1052d8)};
}

/// Tongues of fire licking back from the nose, yellow at the root and red at the tips.
float FlameAt(float along, float across, float reach) {
    // Stays within 0 to 1, so a tongue ends between 55 percent of `reach` and all of it: 1.155 m
    // to 2.1 m on the sides.
    const float wave = 0.5f + 0.5f * std::sin(across * 31.f) * std::cos(across * 13.f + 1.3f);
    const float tip = reach * (0.55f + 0.45f * wave);
    return 1 - glm::smoothstep(tip - 0.03f, tip + 0.03f, along);
}

Color FlameColour(float share) {
    const Color yellow = Color::Hex(0xffd21a), orange = Color::Hex(0xff7a12), red = Color::Hex(0xe0201a);
    return share < 0.5f ? Lerp(yellow, orange, share * 2) : Lerp(orange, red, share * 2 - 1);
}

Wrap Flames() {
    constexpr float kNose = 2.5f, kReach = 2.1f;
    return {.side = Picture([](Vec2 p) {
                const float along = kNose - p.x, height = p.y;
                const float inside = FlameAt(along, height, kReach) * Band(height, 0.22f, 0.78f);
                return Premultiplied(FlameColour(Clamp01(along / kReach)), inside);
            }),
            .top = Picture([](Vec2 p) {
                const float along = kNose - p.x;
                return Premultiplied(FlameColour(Clamp01(along / 1.4f)), FlameAt(along, std::abs(p.y), 1.4f));
            }),
            .base = Color::Hex(0x141518)};
}

/// Squares that thin out towards the front, so that the tail looks like a waved flag.
float Chequer(Vec2 p, float from) {
    constexpr float kSquare = 0.14f;
    const Vec2 cell = glm::floor(p / kSquare);
    const bool dark = (static_cast<int>(cell.x) + static_cast<int>(cell.y)) % 2 == 0;
    // Density is 0 at `from` and reaches 1 at 1.4 m behind it. The factor 1.3 below fills the
    // pattern sooner: with `from` 0.2, z -0.5 gives 0.5 and a limit of 0.65, and behind about z
    // -0.88 no dark square is left out.
    const float density = Clamp01((from - p.x) / 1.4f);
    return dark && Hash(cell.x, cell.y) < density * 1.3f ? 1.f : 0.f;
}

Wrap ChequeredTail() {
    const Color black = Color::Hex(0x15161a), red = Color::Hex(0xe3121d);
    return {.side = Picture([=](Vec2 p) {
                Color colour = Premultiplied(black, Chequer(p, 0.2f) * Band(p.y, 0.2f, 0.72f));
                return Over(colour, Premultiplied(red, Band(p.y, 0.74f, 0.79f)));
            }),
            .top = Picture([=](Vec2 p) { return Premultiplied(black, Chequer(p, -0.6f)); }),
            .base = Color::Hex(0xf4f5f7)};
}

/// Whether a point lies inside a polygon, by the even-odd rule.
bool Inside(Vec2 p, std::span<const Vec2> polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // The first test passes only for edges that cross the height of `p`, so their ends differ
        // in y and the division can't be by zero. Each crossing to the right of `p` flips the
        // result.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Wrap LightningBolt() {
    const Color black = Color::Hex(0x121316);
    // Along the side from the front wing to the rear one, in (z, y).
    static const std::array<Vec2, 7> bolt = {
        {{2.0f, 0.76f}, {0.35f, 0.7f}, {0.55f, 0.55f}, {-2.1f, 0.42f}, {0.05f, 0.45f}, {-0.15f, 0.6f}, {1.9f, 0.6f}}};
    // The top stripe's lower bound of -1 lies below any absolute value, so only 0.16 limits it and
    // the stripe is 0.32 m wide across the centre line.
    return {.side = Picture([=](Vec2 p) { return Premultiplied(black, Inside(p, bolt) ? 1.f : 0.f); }),
            .top = Picture([=](Vec2 p) { return Premultiplied(black, Band(std::abs(p.y), -1, 0.16f)); }),
            .base = Color::Hex(0xf9cf10)};
}

/// Distance from a point to a five-pointed star's outline, negative inside.
float Star(Vec2 p, float radius) {
    const float angle = std::atan2(p.x, p.y), sector = 2 * glm::pi<float>() / 5;
    // Folds the angle onto the nearest point of the star: 0 at a point, half a sector midway
    // between two. The angle can be as low as -pi, and adding ten whole sectors keeps the argument
    // of fmod positive.
    const float local = std::abs(std::fmod(angle + 10 * sector + sector / 2, sector) - sector / 2);
    const float edge = radius * (0.45f + 0.55f * (1 - local / (sector / 2)) * (1 - local / (sector / 2)));
    return glm::length(p) - edge;
}

Wrap Police() {
    const Color black = Color::Hex(0x101216), blue = Color::Hex(0x1546c8), gold = Color::Hex(0xe6b23a);
    return {.side = Picture([=](Vec2 p) {
                Color colour = Premultiplied(black, 1 - glm::smoothstep(0.5f - kEdge, 0.5f + kEdge, p.y));
                colour = Over(colour, Premultiplied(blue, Band(p.y, 0.52f, 0.6f)));
                return Over(colour, Premultiplied(
                                        gold, 1 - glm::smoothstep(-kEdge, kEdge, Star(p - Vec2(0.1f, 0.74f), 0.13f))));
            }),
            .top = Picture([](Vec2) { return kClear; }),
            .base = Color::Hex(0xf7f8fa)};
}

}  // namespace

TexturePtr RimIcon(int style) {
    static std::array<TexturePtr, kStyles> icons;
    // The double remainder wraps negative numbers too: -1 becomes 3, and 5 becomes 1.
    const size_t index = static_cast<size_t>(((style % kStyles) + kStyles) % kStyles);
    if (icons[index]) return icons[index];
    const RimStyle& rim = kRims[index];
    const float spokes = static_cast<float>(rim.spokes),
                width = rim.pattern == std::string_view("mesh") ? 0.09f : 0.16f;
    const Color tyre = Color::Hex(0x232428), hollow = Color::Hex(0x3a3d44);
    icons[index] = Texture::Generate(96, 96, [&](Vec2 uv) {
        const Vec2 p = (uv - 0.5f) * 2.f;
        // The angle is counted in spokes, so a whole number is the middle of one and a half is the
        // middle of a gap. With 7 spokes it jumps from 3.5 to -3.5 where the circle closes; both
        // are mid-gap, so no seam shows.
        const float r = glm::length(p), turn = std::atan2(p.y, p.x) / (2 * glm::pi<float>()) * spokes;
        const float edge = 1 - glm::smoothstep(0.94f, 0.98f, r);
        if (r > 0.72f) return tyre.WithAlpha(edge);
        const float spoke = 1 - glm::smoothstep(width - 0.03f, width + 0.03f, std::abs(turn - std::round(turn)));
        const float metal = std::max({spoke, 1 - glm::smoothstep(0.2f, 0.24f, r), glm::smoothstep(0.64f, 0.68f, r)});
        return Lerp(hollow, rim.ink.color, metal);
    });
    return icons[index];
}

TexturePtr SpoilerIcon(int style) {
    static constexpr const char* kNames[kStyles] = {"lip", "wing", "gt", "swan"};
    return Texture::Load(std::string("ui/customisation/spoiler_") + kNames[((style % kStyles) + kStyles) % kStyles]);
}

void ShapeRimOn(Object& rim, const CarDescription& car, int style) {
    // Starting from the car's own wheels keeps what a style doesn't set. A negative style means
    // the car's own rim, so it isn't wrapped round as in the other functions.
    WheelShape shape = car.wheels;
    Ink ink{Slot::Metal, car.wheels.rimColor};
    if (style >= 0) {
        const RimStyle& rim = kRims[style % kStyles];
        shape.rim = rim.pattern;
        shape.spokes = rim.spokes;
        shape.rimColor = rim.ink.color;
        ink = rim.ink;
    }
    Sculpt mesh;
    mesh.With(ink);
    ShapeRim(mesh, shape);
    AddMesh(rim, mesh.Build(), Materials(car.paint)).castsShadows = false;
}

void ShapeSpoilerOn(Object& spoiler, const CarDescription& car, int style, const MaterialPtr& paint) {
    Sculpt half;
    const int index = ((style % kStyles) + kStyles) % kStyles;
    // A car 1.8 m wide gets a span of 0.738 m, and after mirroring a blade 1.476 m wide.
    kSpoilers[index](half, car.body.width / 2 * 0.82f);
    MeshBuilder mesh;
    mesh.Mirrored([&] { mesh.Append(half.Data()); });
    AddMesh(spoiler, mesh.Build(), MaterialsWith(car, paint));
}

MaterialPtr NeonMaterial() {
    MaterialPtr material = Material::Unlit(kWhite, Texture::SoftDot(), Blend::Additive);
    material->name = "Neon";
    // Fog would pull the patch towards the fog's colour, which additive blending would then lay
    // over the road as extra light.
    material->fog = false;
    return material;
}

Object& AddNeonGlow(Object& root, const CarDescription& car, const MaterialPtr& glow) {
    Object& neon = root.AddChild("NeonGlow");
    // Turned to lie flat, so the quad's y scale runs along the car. The 3 cm of height keep it
    // from flickering against the road.
    Object& patch = neon.AddChild("Glow", {0, 0.03f, 0}, {90, 0, 0});
    patch.SetLocalScale({car.body.width * 2.1f, car.body.length * 1.35f, 1});
    AddMesh(patch, Mesh::Quad(), glow).castsShadows = false;
    // Tubes along the sills, seen between the tyres.
    Sculpt tubes;
    tubes.With({Slot::Glow, kWhite});
    const float x = car.body.width / 2 - 0.12f, z = car.body.length * 0.28f;
    tubes.Rod({x, car.body.clearance * 0.6f, -z}, {x, car.body.clearance * 0.6f, z}, 0.018f);
    tubes.Rod({-x, car.body.clearance * 0.6f, -z}, {-x, car.body.clearance * 0.6f, z}, 0.018f);
    // Every slot holds the tube's one material: only the glow slot has faces.
    const std::vector<MaterialPtr> materials(static_cast<size_t>(Slot::Glow) + 1, Material::Unlit());
    AddMesh(neon.AddChild("Tubes"), tubes.Build(), materials).castsShadows = false;
    Light& pool = neon.AddChild("Pool", {0, 0.4f, 0}).Add<Light>();
    pool.kind = Light::Kind::Point;
    pool.range = car.body.length * 0.8f;
    pool.intensity = 2.6f;
    pool.castsShadows = false;
    return neon;
}

void ShapePoliceLightBar(Object& bar, const CarDescription& car) {
    const float half = std::min(car.body.width * 0.34f, 0.62f);
    Sculpt base;
    base.With(kPlastic).Block({-half, 0, -0.1f}, {half, 0.05f, 0.1f}, 0.02f);
    base.With(kChrome).Block({-half * 0.2f, 0.05f, -0.08f}, {half * 0.2f, 0.1f, 0.08f}, 0.02f);
    AddMesh(bar, base.Build(), Materials(car.paint));

    Sculpt lenses;
    lenses.With(kRedLens).Block({-half + 0.02f, 0.05f, -0.09f}, {-half * 0.22f, 0.13f, 0.09f}, 0.03f);
    lenses.With(kBlueLens).Block({half * 0.22f, 0.05f, -0.09f}, {half - 0.02f, 0.13f, 0.09f}, 0.03f);
    // The lenses are a mesh of their own under a child, so they can be switched or flashed apart
    // from the base.
    Object& lights = bar.AddChild("Lights");
    AddMesh(lights, lenses.Build(), Materials(car.paint)).castsShadows = false;
}

const Wrap& DecalWrap(int style) {
    // All the wraps are painted on the first call, whichever style it asks for, and the returned
    // reference stays valid afterwards.
    static const std::array<Wrap, kStyles> wraps = {TwinStripes(), Flames(), ChequeredTail(), LightningBolt()};
    return wraps.at(static_cast<size_t>(((style % kStyles) + kStyles) % kStyles));
}

const Wrap& PoliceWrap() {
    static const Wrap wrap = Police();
    return wrap;
}

}  // namespace tuning
