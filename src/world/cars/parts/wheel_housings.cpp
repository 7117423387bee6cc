/*
 * Fills the space around the wheels: arches cut into the body's skin and lined, axles and springs
 * left in view, and separate mudguards with a running board. AddWheelHousings chooses among them
 * per axle from the description and the measures of the body surface. ArchLine supplies the curve
 * for both the hole and its lip, so the two follow one circle. Cutting changes work.bodySkin in
 * place, while liners, pipes and running gear go into the meshes.
 */
#include "world/cars/parts/coachwork.h"

namespace coach {
namespace {

using Ring = MeshBuilder::Ring;

/// The (z, y) line of a wheel arch from the front to the rear, reaching down to `sill`.
Outline ArchLine(const Coachwork& work, float axleZ, float radius, float sill) {
    const float hub = work.car.wheels.radius;
    // The arc starts where a circle around the hub reaches the sill's height. With a hub at 0.3, a
    // radius of 0.34 and a sill at 0.4 the sine is 0.29, so it starts about 17 degrees up. A sill
    // below the hub clamps to 0, a half circle, and the upper limit keeps asin within its domain.
    const float first = std::asin(Clamp((sill - hub) / radius, 0, 0.95f));
    const int steps = work.Steps(12, 6);
    Outline line;
    if (sill < hub) line.push_back({axleZ + radius, sill});
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(first, kPi - first, static_cast<float>(i) / steps);
        line.push_back(Vec2(axleZ, hub) + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    if (sill < hub) line.push_back({axleZ - radius, sill});
    return line;
}

// Each lip point gets a partner at `innerX`, held 3 cm under the body's top so that the liner does
// not poke through. No quad joins the last pair to the first, so the underside stays open.
void LineArch(Coachwork& work, const Ring& lip, float innerX) {
    Ring inner;
    for (const Vec3& point : lip)
        inner.push_back({innerX, std::min(point.y, work.body.Top(innerX, point.z) - 0.03f), point.z});
    Sculpt& mesh = work.half.With(kVoid);
    mesh.Polygon(inner, kRight);
    for (size_t i = 0; i + 1 < lip.size(); ++i) mesh.Quad(inner[i], inner[i + 1], lip[i + 1], lip[i]);
}

void CutArch(Coachwork& work, float axleZ) {
    const float radius = work.body.archRadius, innerX = work.InsideWheels() - 0.06f;
    Ring lip;
    for (const Vec2& at : ArchLine(work, axleZ, radius, work.car.body.clearance + 0.035f))
        lip.push_back(work.OnSide(at.x, at.y));
    // The hole runs down to height 0, while the lip stops 3.5 cm above the clearance. `innerX` is
    // the depth limit of the view, so skin nearer the centre line stays.
    work.bodySkin.Cut(View::Side(innerX), ArchLine(work, axleZ, radius, 0));
    LineArch(work, lip, innerX);

    const bool clad = work.car.Has("cladding");
    if (clad && !work.IsFar()) work.Decal(View::Side(innerX), ArchLine(work, axleZ, radius + 0.085f, 0), kPlastic, 4);
    if (!work.IsFar()) work.half.With(clad ? kPlastic : kPaint).Pipe(lip, clad ? 0.035f : 0.014f);
}

/// A separate mudguard; `sweep` draws its rear end out towards the running board.
void AddFender(Coachwork& work, float axleZ, float sweep) {
    const CarDescription& car = work.car;
    const float thickness = car.body.fenders == "bulbs" ? 0.17f : 0.1f;
    const float outer = car.body.width / 2 + 0.035f, radius = work.body.archRadius;
    // Unlike in ArchLine, the start may lie below the hub, by up to about 17 degrees, so that the
    // mudguard of a low body wraps further round the wheel.
    const float start = std::asin(Clamp((car.body.clearance - car.wheels.radius) / radius, -0.3f, 0.6f));
    const int steps = work.half.Segments(14);
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(start, kPi - start, static_cast<float>(i) / steps);
        // Only z is stretched, not the height. With a sweep of 1.2, the point at angle pi lies 2.2
        // times as far behind the axle as it would on a circle.
        const float stretch = 1 + sweep * std::pow(InverseLerp(kPi / 2, kPi, angle), 2.f);
        const auto point = [&](float x, float above) {
            const float reach = radius + above * thickness;
            return Vec3(x, car.wheels.radius + reach * std::sin(angle), axleZ + reach * std::cos(angle) * stretch);
        };
        const float inner = std::min(work.body.HalfWidth(point(0, 0).z) - 0.12f, work.InsideWheels() - 0.05f);
        const float middle = outer - car.wheels.width * 0.75f;
        rings.push_back({point(inner, -0.2f), point(inner, 0.5f), point(middle, 1), point(outer - 0.07f, 0.86f),
                         point(outer - 0.015f, 0.5f), point(outer, 0), point(outer - 0.03f, 0)});
    }
    work.half.With(car.body.fenders == "wings" && car.cabin.roof == "black" ? work.Accent() : kPaint).Loft(rings);
}

void AddFenders(Coachwork& work) {
    const CarDescription& car = work.car;
    const std::vector<float>& axles = work.body.axles;
    const bool wings = car.body.fenders == "wings";
    AddFender(work, axles.front(), wings ? 1.2f : 0.25f);
    if (car.body.end == 1) AddFender(work, axles.back(), wings ? 0.35f : 0.2f);

    const float gap = work.body.archRadius + 0.06f, y = car.body.clearance;
    // The board ends short of the second axle's arch or at the body's rear, whichever is further
    // forward.
    const float rearZ = std::max(axles.at(1) + gap, work.body.rear);
    work.half.With(kPlastic).Block({0.3f, y - 0.02f, axles.front() - gap}, {car.body.width / 2, y + 0.035f, rearZ},
                                   0.02f);
}

/// Axles and springs, for a car whose wheels stand clear of its body.
void AddRunningGear(Coachwork& work, float axleZ) {
    const float hub = work.car.wheels.radius, x = work.InsideWheels();
    work.half.With(kPlastic).Rod({0, hub, axleZ}, {x + 0.05f, hub, axleZ}, hub * 0.14f);
    const float floor = work.car.body.clearance + 0.1f;
    // Springs need 30 cm between hub and floor. With a hub at 0.4, a clearance of 0.5 puts the
    // floor at 0.6 and leaves just the axle; a clearance of 0.7 gets the full set.
    if (floor < hub + 0.3f) return;
    work.whole.With(kSteel).Ball({0, hub, axleZ}, Vec3(0.2f));
    for (const float lean : {-0.35f, 0.35f})
        work.half.With(work.Accent()).Rod({x - 0.12f, hub, axleZ}, {x - 0.25f, floor, axleZ + lean}, 0.055f);
    work.half.With(kSteel).Rod({x - 0.2f, hub, axleZ}, {0.3f, floor - 0.1f, 0}, 0.04f);
}

}  // namespace

void AddWheelHousings(Coachwork& work) {
    const BodyShape& shape = work.car.body;
    // An arch is cut when more than 10 cm of the wheel's width lies within the body. A 0.2 wide
    // wheel set 0.15 outboard leaves 0.05, so its body stays whole and it gets running gear
    // instead.
    const bool overlapsWheels = shape.fenders.empty() && work.car.wheels.width - shape.outboard > 0.1f;
    for (const float z : work.body.axles) {
        const bool underBody = z > work.body.rear;
        if (underBody && overlapsWheels) CutArch(work, z);
        if (!underBody || shape.outboard > 0 || shape.clearance > 0.3f) AddRunningGear(work, z);
    }
    if (!shape.fenders.empty()) AddFenders(work);
}

}  // namespace coach
