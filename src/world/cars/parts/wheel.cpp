/*
 * Shapes a wheel as a tyre and a rim, or as a few flat layers when it is far away; ShapeWholeWheel
 * chooses. The near shapes are turned around Y, with `face`, half the width, as the height of the
 * outer side, and the pushed kOntoAxle swings +y to +x. Small height differences keep the layers
 * of a face in order, so they have to be changed together.
 */
#include "world/cars/parts/wheel.h"

namespace coach {
namespace {

constexpr int kSegments = 24;
/// Lays a shape that was turned around Y onto the axle.
constexpr Vec3 kOntoAxle{0, 0, -90};

/// A spoke from the hub to the rim, as seen in the wheel's face. Angles are degrees, widths shares of the radius.
struct Spoke {
    float hubAngle, rimAngle, hubWidth, rimWidth;
};

// Returns the spokes of one repeat, which ShapeSpokedFace turns around the hub. SpokeRepeats fixes
// the count for "wire" and "mesh"; for the other patterns zero spokes mean zero repeats, so no
// division by zero reaches the mesh.
std::vector<Spoke> SpokesOf(const WheelShape& wheel) {
    const float gap = 360.f / wheel.spokes;
    // With 5 spokes the gap is 72 degrees, so the pair leaves the hub at -18 and 18 and closes to
    // -8 and 8 at the rim.
    if (wheel.rim == "twin") return {{-gap / 4, -8, 0.1f, 0.075f}, {gap / 4, 8, 0.1f, 0.075f}};
    // Nine repeats are 40 degrees apart, so spokes that lean 24 degrees either way cross their
    // neighbours before the rim.
    if (wheel.rim == "mesh") return {{0, 24, 0.07f, 0.05f}, {0, -24, 0.07f, 0.05f}};
    if (wheel.rim == "wire") return {{0, 55, 0.025f, 0.025f}, {15, -40, 0.025f, 0.025f}};
    if (wheel.rim == "turbine") return {{0, 32, 0.08f, 2.4f / wheel.spokes}};
    return {{0, 0, 1.3f / wheel.spokes, 1.0f / wheel.spokes}};
}

int SpokeRepeats(const WheelShape& wheel) {
    return wheel.rim == "wire" ? 12 : wheel.rim == "mesh" ? 9 : wheel.spokes;
}

// Lofts a section with a wider base from 0.16 to 0.95 of the radius. The ends need no caps: the
// hub covers one and the rim's lip the other.
void ShapeSpoke(Sculpt& mesh, const Spoke& spoke, float radius, float face) {
    const auto section = [&](float angle, float reach, float width, float height) -> MeshBuilder::Ring {
        const Vec3 out(std::cos(Radians(angle)), 0, std::sin(Radians(angle)));
        const Vec3 across = Vec3(-out.z, 0, out.x) * (width * radius / 2);
        const Vec3 center = out * reach + kUp * height;
        return {center - across * 1.3f - kUp * 0.03f, center - across * 0.8f, center + across * 0.8f,
                center + across * 1.3f - kUp * 0.03f};
    };
    mesh.Loft({section(spoke.hubAngle, radius * 0.16f, spoke.hubWidth, face - 0.03f),
               section(spoke.rimAngle, radius * 0.95f, spoke.rimWidth, face - 0.008f)},
              {.closed = true, .caps = false, .smooth = false});
}

void ShapeSpokedFace(Sculpt& mesh, const WheelShape& wheel, Ink ink, float radius, float face) {
    // Lies 0.01 above the dark well that ShapeRim draws, and below the spokes.
    mesh.With(Matte(Color::Hex(0x4a4d54))).Disc(kUp * (face - 0.075f), kUp, radius * 0.72f, mesh.Segments(14));
    const int repeats = SpokeRepeats(wheel);
    for (int i = 0; i < repeats; ++i) {
        const auto turned = mesh.Push(Vec3(0), {0, 360.f * i / repeats, 0});
        for (const Spoke& spoke : SpokesOf(wheel)) ShapeSpoke(mesh.With(ink), spoke, radius, face);
    }
    mesh.With(ink).Lathe({{radius * 0.27f, face - 0.07f}, {radius * 0.24f, face - 0.022f}, {0, face - 0.02f}},
                         mesh.Segments(10));
    mesh.With(kPiano).Disc(kUp * (face - 0.017f), kUp, radius * 0.11f, mesh.Segments(8));
}

// Must keep the parameters of ShapeSpokedFace, as ShapeRim chooses between the two in one
// expression.
void ShapeSolidFace(Sculpt& mesh, const WheelShape& wheel, Ink ink, float radius, float face) {
    const bool pressed = wheel.rim == "steel";
    const float dish = face - (pressed ? 0.05f : 0.022f);
    mesh.With(ink).Lathe({{radius * 0.92f, dish}, {radius * 0.55f, dish + 0.012f}, {radius * 0.4f, dish + 0.014f}},
                         mesh.Segments(kSegments));
    mesh.With(pressed ? kSteel : kChrome)
        .Lathe({{radius * 0.42f, dish}, {radius * 0.32f, face}, {0, face + 0.012f}}, mesh.Segments(12));
    // The ellipse's points serve as hole centres. The dish has risen about 0.007 at that radius,
    // so 0.013 keeps the holes above it.
    for (const Vec2& hole : Ellipse(Vec2(0), Vec2(radius * 0.7f), pressed ? 8 : 5))
        mesh.With(kVoid).Disc({hole.x, dish + 0.013f, hole.y}, kUp, radius * (pressed ? 0.1f : 0.07f),
                              mesh.Segments(6));
}

}  // namespace

void ShapeTyre(Sculpt& mesh, const WheelShape& wheel, bool whitewall) {
    const auto onAxle = mesh.Push(Vec3(0), kOntoAxle);
    const float outer = wheel.radius, inner = wheel.radius * wheel.rimSize, side = wheel.width / 2;
    const float wall = Lerp(inner, outer, 0.6f), round = std::min(0.2f * wheel.width, 0.06f);
    // Each point is (radius, height). The back is closed to the centre, while the outer side stays
    // open at `inner`, where the rim's lip overlaps the edge.
    mesh.With(kRubber).Lathe({{0, -side},
                              {wall, -side},
                              {outer, round - side},
                              {outer, side - round},
                              {Lerp(wall, outer, 0.75f), side - round * 0.3f},
                              {wall, side},
                              {inner, side - 0.008f}},
                             mesh.Segments(kSegments));
    if (whitewall)
        mesh.With(Matte(kEnamel.color))
            .Lathe({{wall, side + 0.003f}, {inner, side - 0.004f}}, mesh.Segments(kSegments));
    if (wheel.width < 0.315f || wheel.rimSize > 0.62f) return;
    // Off-road and lorry tyres show their tread.
    mesh.With(kRubber);
    for (int i = 0; i < 16; ++i) {
        const auto turned = mesh.Push(Vec3(0), {0, 22.5f * i, 0});
        const float lug = outer * 0.1f;
        mesh.Box({outer - lug * 0.42f, (i % 2 ? 0.5f : -0.5f) * side, 0}, {lug, side * 0.96f, outer * 0.3f});
    }
}

void ShapeRim(Sculpt& mesh, const WheelShape& wheel) {
    const auto onAxle = mesh.Push(Vec3(0), kOntoAxle);
    const float radius = wheel.radius * wheel.rimSize, face = wheel.width / 2;
    // Dark rims are lightened a little, or they would vanish in the tyre.
    const Ink ink = Gloss(Lerp(wheel.rimColor, kWhite, 0.13f));
    mesh.With(kVoid).Lathe({{radius * 0.93f, face - 0.02f}, {radius * 0.9f, face - 0.085f}, {0, face - 0.085f}},
                           mesh.Segments(12));
    mesh.With({Slot::Metal, Lerp(wheel.rimColor, kWhite, 0.35f)});
    mesh.Lathe({{radius * 1.02f, face - 0.012f}, {radius * 0.97f, face + 0.002f}, {radius * 0.88f, face - 0.03f}},
               mesh.Segments(kSegments));
    (wheel.rim == "disc" || wheel.rim == "steel" ? ShapeSolidFace : ShapeSpokedFace)(mesh, wheel, ink, radius, face);
}

void ShapeWholeWheel(Sculpt& mesh, const CarDescription& car, const WheelShape& wheel, Detail detail) {
    if (detail != Detail::Far) {
        ShapeTyre(mesh, wheel, car.Has("whitewalls"));
        return ShapeRim(mesh, wheel);
    }
    // The far wheel is built straight along +x, without kOntoAxle. The rim and the gaps lie 0.008
    // and 0.016 outside the tyre's face, so that the flat layers do not flicker against each
    // other.
    const Vec3 face = kRight * (wheel.width / 2);
    const float rim = wheel.radius * wheel.rimSize;
    mesh.With(kRubber).Cylinder(-face, face, wheel.radius, wheel.radius, 12, false);
    mesh.Disc(face, kRight, wheel.radius, 12);
    mesh.With(Matte(wheel.rimColor.Shaded(0.9f))).Disc(face + kRight * 0.008f, kRight, rim, 10);
    // Five dark gaps leave five spokes.
    for (int i = 0; i < 5; ++i) {
        // Scaling by `rim` makes the corners below shares of its radius. The furthest lies at
        // 0.86, so the gaps stay inside the rim.
        const auto turned = mesh.Push(face + kRight * 0.016f, {72.f * i, 0, 0}, Vec3(rim));
        mesh.With(kVoid).Polygon({{0, 0.28f, 0}, {0, 0.78f, 0.36f}, {0, 0.78f, -0.36f}}, kRight);
    }
}

}  // namespace coach
