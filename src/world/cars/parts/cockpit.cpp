/*
 * Shapes what can be seen of a car's inside, in two versions that share the seat and the steering
 * wheel. `AddOpenCockpit` sinks a simple one into a roofless car's body while the coachwork is
 * being built. `BuildInterior` takes finished coachwork and makes the driver's view as objects of
 * their own, with needles and a steering wheel that can turn. Both place everything by a
 * `Seating`, but only the driver's view uses the raised one from `ForDriving`.
 */
#include "world/cars/parts/cockpit.h"

#include "engine/render/mesh_renderer.h"
#include "world/cars/car_model.h"

namespace coach {
namespace {

constexpr Ink kDash = Matte(Color::Hex(0x4a4e58));
constexpr Ink kLining = Matte(Color::Hex(0xc4c0b8));
constexpr Ink kLeather = Matte(Color::Hex(0x8a5636));
constexpr Ink kDialFace{Slot::Glow, Color::Hex(0x0d1320)};
constexpr Ink kDialMark{Slot::Glow, Color::Hex(0xdfe9f5)};
constexpr Ink kNeedle{Slot::Glow, Color::Hex(0xff5a2a)};

constexpr float kDialRadius = 0.062f;
// The marks run from +110 to -110 degrees, and the needle is modelled at +110, so an unturned
// needle object points at the first mark.
constexpr float kDialSweep = 220;  ///< Degrees, centred on straight up.
constexpr float kWheelRadius = 0.175f;
constexpr Vec3 kWheelTilt{20, 0, 0};

Vec3 SteeringCenter(const Seating& seating) {
    return {seating.eye.x, seating.dashTop - 0.075f, seating.dashZ - 0.17f};
}

/// Around the origin, facing -Z.
void ShapeSteeringWheel(Sculpt& mesh) {
    {
        // The turn lasts as long as `upright` does. The braces end it before the spokes and the
        // hub, which are laid out in the untilted frame.
        const auto upright = mesh.Push(Vec3(0), {90, 0, 0});
        mesh.With(kRubber).Torus(Vec3(0), kWheelRadius, 0.017f, mesh.Segments(28), mesh.Segments(8));
    }
    mesh.With(kDash).Block({-kWheelRadius, -0.03f, 0}, {kWheelRadius, 0.002f, 0.016f});
    mesh.Block({-0.018f, -kWheelRadius, 0}, {0.018f, 0, 0.016f});
    mesh.With(kRubber).Block({-0.062f, -0.06f, -0.025f}, {0.062f, 0.035f, 0.04f}, 0.03f);
    mesh.With(kPaint).Disc({0, -0.01f, -0.027f}, -kForward, 0.02f, 12);
}

// `hips` is the driver's, with a negative x. The sign is flipped because the seat goes into the
// right half, and mirroring then yields the driver's own.
void ShapeSeat(Sculpt& mesh, Vec3 hips, float top) {
    // Staying 4 cm off the centre line keeps the two mirrored seats apart in a narrow car: with
    // the hips at -0.25 the half width is 0.21 and not 0.24.
    const float x = -hips.x, half = std::min(0.24f, x - 0.04f);
    mesh.With(kLeather).Block({x - half, hips.y - 0.14f, hips.z - 0.1f}, {x + half, hips.y, hips.z + 0.42f}, 0.06f);
    const auto reclined = mesh.Push({x, hips.y, hips.z - 0.12f}, {-12, 0, 0});
    // The last 0.17 m is left for the headrest, which so ends at `top`, measured along the
    // reclined back.
    const float shoulders = top - hips.y - 0.17f;
    mesh.Block({-half, -0.05f, -0.13f}, {half, shoulders, 0}, 0.06f);
    mesh.Block({-0.11f, shoulders - 0.02f, -0.11f}, {0.11f, shoulders + 0.17f, -0.01f}, 0.045f);
}

void ShapeDial(Sculpt& mesh, Vec3 center) {
    mesh.With(kChrome).Rod(center + kForward * 0.02f, center + kForward * 0.002f, kDialRadius + 0.006f);
    mesh.With(kDialFace).Disc(center, -kForward, kDialRadius, 20);
    constexpr int kMarks = 10;
    for (int i = 0; i <= kMarks; ++i) {
        // Mark 0 is turned by 220 * 0.5 = 110 degrees, mark 5 by 0 and mark 10 by -110. Each turn
        // ends with its pass through the loop, so they don't add up.
        const auto turned = mesh.Push(center, {0, 0, kDialSweep * (0.5f - static_cast<float>(i) / kMarks)});
        // The last two marks, 9 and 10, take the needle's colour, and odd marks are shorter.
        mesh.With(i > 8 ? kNeedle : kDialMark)
            .Box({0, kDialRadius * 0.82f, -0.001f}, {0.004f, i % 2 ? 0.008f : 0.015f, 0.001f});
    }
}

// The face goes into the shared dashboard mesh, but the needle gets its own object so that it can
// turn. The caller must therefore build `dash` only after adding its dials.
Object& AddDial(Object& interior, Sculpt& dash, std::string_view name, Vec3 center,
                const std::vector<MaterialPtr>& materials) {
    ShapeDial(dash, center);
    Sculpt needle;
    const auto atRest = needle.Push(Vec3(0), {0, 0, kDialSweep / 2});
    needle.With(kNeedle).Box({0, kDialRadius * 0.36f, 0}, {0.004f, kDialRadius * 0.95f, 0.002f});
    needle.With(kSteel).Disc({0, 0, -0.002f}, -kForward, 0.009f, 8);
    // The object's origin is the needle's pivot. It sits 4 mm towards the driver, clear of the
    // face and its marks.
    Object& object = interior.AddChild(name, center - kForward * 0.004f);
    AddMesh(object, needle.Build(), materials).castsShadows = false;
    return object;
}

void ShapeCentreConsole(Sculpt& mesh, const Seating& seating) {
    const auto at = mesh.Push({0, seating.dashTop, seating.dashZ});
    mesh.With(kPiano).Block({-0.125f, -0.085f, -0.03f}, {0.125f, 0.055f, 0.02f}, 0.012f);
    // The panel's face is at -0.03. This lies 1 mm nearer the driver and the line below another 1
    // mm, so that neither is hidden by what is behind it.
    mesh.With({Slot::Glow, Color::Hex(0x17345c)}).Box({0, -0.015f, -0.031f}, {0.22f, 0.112f, 0.002f});
    mesh.With({Slot::Glow, Color::Hex(0x4fc3f7)})
        .Tube({{-0.02f, -0.065f, -0.032f}, {-0.02f, -0.01f, -0.032f}, {0.06f, 0.02f, -0.032f}}, 0.004f, 4);
    mesh.With(kDash).Block({-0.13f, -0.6f, -0.08f}, {0.13f, -0.11f, 0.1f}, 0.03f);
    for (const float x : {-0.07f, 0.f, 0.07f}) mesh.With(kChrome).Rod({x, -0.17f, -0.07f}, {x, -0.17f, -0.1f}, 0.018f);
}

/// The right half of the dashboard, the door card and the floor.
void ShapeCabinHalf(Sculpt& mesh, const Coachwork& work, const Seating& seating) {
    const float x = seating.halfWidth + 0.04f, top = seating.dashTop, z = seating.dashZ, floor = seating.hips.y - 0.25f;
    // The points are (z, y) pairs, and the outline is drawn out sideways from the centre line to
    // `x`.
    const Outline dash{{z + 0.12f, floor},       {z, top - 0.24f}, {z - 0.015f, top - 0.06f},
                       {z + 0.04f, top - 0.01f}, {z + 0.16f, top}, {z + 0.32f, top - 0.05f},
                       {z + 0.32f, floor}};
    mesh.With(kDash).Blade(dash, 0, x);
    mesh.With(kPaint).Block({0, top - 0.15f, z - 0.016f}, {x, top - 0.125f, z + 0.02f});
    mesh.With(kVoid).Block({x - 0.2f, top - 0.11f, z - 0.02f}, {x - 0.08f, top - 0.06f, z + 0.02f}, 0.012f);
    const float belt = top - 0.04f;
    mesh.With(kDash).Block({x - 0.05f, floor, work.cabin.rear}, {x + 0.03f, belt, z + 0.3f}, 0.02f);
    mesh.With(kLeather).Block({x - 0.08f, belt - 0.24f, seating.eye.z - 0.3f}, {x, belt - 0.09f, z - 0.05f}, 0.03f);
    mesh.With(kVoid).Block({0, floor - 0.02f, work.cabin.rear}, {x, floor, z + 0.3f});
    mesh.With(kDash).Block({0, floor, work.cabin.rear}, {x, belt, work.cabin.rear + 0.05f});
    ShapeSeat(mesh, seating.hips, seating.eye.y);
}

/// The bonnet, the wings and the boot, which the driver looks out over.
Skin PanelsInView(const Coachwork& work, const Seating& seating) {
    Skin panels = work.bodySkin.Copy(View::Unrolled(), Rectangle({-1, 1}, {4, 4}));
    panels.Add(work.decals.Copy(View::Top(), Rectangle({-1, work.cabin.front}, {3, work.body.front})));
    // Cutting comes after the decals are added, so both lose whatever would lie inside the
    // driver's room. These are copies, and the outside keeps its panels.
    panels.Cut(View::Top(), Rectangle({-1, work.cabin.rear}, {seating.halfWidth, seating.dashZ + 0.15f}));
    return panels;
}

/// The right pillars and half of the roof. They stand around the eye and not where the outside has them, or a low
/// car would leave its driver only a slit to look through.
void ShapeRoofHalf(Sculpt& mesh, const Coachwork& work, const Seating& seating) {
    // The rake is how far the windscreen leans back, within limits. A rake of 0.45 puts the
    // frame's top 0.19 above the eye; an upright 0.05 puts it 0.27 above, as it then stands
    // further forward.
    const float rake = Clamp(work.cabin.front - work.cabin.roofFront, 0.05f, 0.45f);
    const Vec3 foot(seating.halfWidth + 0.02f, seating.dashTop - 0.12f, seating.dashZ + 0.22f);
    const Vec3 head(foot.x - std::min(work.car.cabin.lean, 0.13f), seating.eye.y + 0.19f + 0.2f * (0.45f - rake),
                    foot.z - rake + 0.05f);
    const Vec3 middle(0, head.y + 0.025f, head.z + 0.05f);
    // The two points close to `head` round off the corner between pillar and roof edge. An open
    // car keeps this windscreen frame and gets nothing behind it.
    mesh.With(work.IsOpen() ? kPiano : kLining)
        .Tube({foot, Lerp(foot, head, 0.92f), Lerp(head, middle, 0.1f), middle}, 0.036f);
    if (work.IsOpen()) return;
    const Vec3 back(head.x, head.y, seating.eye.z - 0.35f);
    mesh.Block({0, head.y + 0.01f, work.cabin.rear}, {head.x + 0.03f, head.y + 0.08f, head.z + 0.02f});
    mesh.Rod(head, back, 0.035f);
    mesh.Rod(back, {foot.x, foot.y, back.z}, 0.05f);
}

}  // namespace

Seating::Seating(const CarDescription& car, const BodySurface& body, const CabinSurface& cabin) {
    // The eye keeps 0.42 behind the roof's front edge and 1.05 behind the windscreen's foot, but
    // the outer limit wins: it stays at least 0.25 ahead of the cabin's rear.
    const float z = std::max(std::min(cabin.roofFront - 0.42f, cabin.front - 1.05f), cabin.rear + 0.25f);
    const float cowl = body.Top(0, cabin.front);
    const float headroom = car.cabin.height - cowl;
    halfWidth = cabin.HalfWidth(z) - 0.03f;
    eye = {-std::min(halfWidth * 0.46f, 0.55f), cowl + Clamp(headroom * 0.52f, 0.2f, 0.5f), z};
    hips = {eye.x, std::max(eye.y - 0.66f, car.body.clearance + 0.2f), z - 0.05f};
    dashZ = z + 0.72f;
    // With 0.6 m between cowl and roof the eye is 0.312 above the cowl, and the dashboard's top
    // 0.062. Under a high roof the first limit, 0.12, takes over.
    dashTop = std::min(cowl + 0.12f, eye.y - 0.25f);
}

Seating Seating::ForDriving(const BodySurface& body) const {
    Seating roomy = *this;
    const float wingZ = std::max(body.axles.front(), dashZ);
    // The higher of the wing and the middle of the bonnet counts. With the eye at least 0.42 above
    // it, the dashboard's top is at least 0.13 above it too.
    const float bonnet = std::max(body.Top(body.HalfWidth(wingZ) * 0.7f, wingZ), body.Top(0, dashZ + 0.3f));
    roomy.halfWidth = std::max(halfWidth, 0.72f);
    // Only the eye moves. The hips stay where they were, so the seat's back grows to reach the
    // raised eye.
    roomy.eye = {std::min(eye.x, -0.37f), std::max(eye.y, bonnet + 0.42f), eye.z};
    roomy.dashTop = roomy.eye.y - 0.29f;
    return roomy;
}

void AddOpenCockpit(Coachwork& work) {
    const Seating seating(work.car, work.body, work.cabin);
    // The tub may reach just 2 cm past the tyres' inner faces, or it would cut into the wheels'
    // space.
    const float halfWidth = std::min(seating.halfWidth - 0.04f, work.InsideWheels() + 0.02f);
    const float frontZ = std::min(seating.dashZ, work.cabin.front - work.car.cabin.wrap - 0.1f);
    const float rearZ = std::max(work.cabin.rear, seating.eye.z - (work.car.body.length > 4.5f ? 1.1f : 0.55f));
    SinkTub(work, halfWidth, frontZ, rearZ, seating.hips.y - 0.1f, kDash);
    ShapeSeat(work.half, {-halfWidth * 0.52f, seating.hips.y, seating.hips.z}, seating.eye.y + 0.04f);
    const Vec3 hub(-halfWidth * 0.52f, work.body.Top(0, frontZ) - 0.07f, frontZ - 0.16f);
    // There is one steering wheel, so it goes into `whole` on the driver's side, while the seat in
    // `half` is mirrored. The column below shares this tilt.
    const auto at = work.whole.Push(hub, kWheelTilt);
    ShapeSteeringWheel(work.whole);
    work.whole.With(kRubber).Rod(Vec3(0), kForward * 0.25f, 0.03f);
}

void BuildInterior(Object& root, const Coachwork& work, const std::vector<MaterialPtr>& materials, CarModel& model) {
    const Seating seating = Seating(work.car, work.body, work.cabin).ForDriving(work.body);
    // The eye point hangs under `root` and not under the interior, which starts out inactive.
    model.eyePoint = root.AddChild("InteriorPoint", seating.eye, {5, 0, 0});
    Object& interior = root.AddChild("Interior").SetActive(false);
    model.interior = interior;

    Sculpt mesh;
    const Skin panels = PanelsInView(work, seating);
    // Only what is alike on both sides belongs in here. The console, the dials and the steering
    // column follow outside, or they would appear twice.
    mesh.Mirrored([&] {
        mesh.Wrap(panels);
        ShapeCabinHalf(mesh, work, seating);
        ShapeRoofHalf(mesh, work, seating);
    });
    ShapeCentreConsole(mesh, seating);

    const Vec3 dials(seating.eye.x, seating.dashTop - 0.005f, seating.dashZ - 0.03f);
    mesh.With(kRubber).Block(dials + Vec3(-0.165f, -0.1f, 0.01f), dials + Vec3(0.165f, 0.082f, 0.2f), 0.05f);
    // The centres are 0.144 apart and each rim has a radius of 0.068, which leaves 8 mm between
    // the dials.
    model.speedNeedle = AddDial(interior, mesh, "Speedometer", dials + Vec3(0.072f, 0, 0), materials);
    model.revNeedle = AddDial(interior, mesh, "Tachometer", dials - Vec3(0.072f, 0, 0), materials);
    mesh.With(kRubber).Rod(SteeringCenter(seating), SteeringCenter(seating) + Vec3(0, -0.08f, 0.22f), 0.034f);
    AddMesh(interior, mesh.Build(), materials);

    Sculpt wheel;
    // Shaped around the origin and tilted only through its object, the wheel can be turned about
    // its own hub.
    ShapeSteeringWheel(wheel);
    model.steeringWheel = interior.AddChild("SteeringWheel", SteeringCenter(seating), kWheelTilt);
    AddMesh(*model.steeringWheel, wheel.Build(), materials).castsShadows = false;
}

}  // namespace coach
