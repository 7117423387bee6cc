/*
 * Describes the lower body by formulas of z and x, then samples them into a skin. Profile and
 * TaperedHalfWidth give the plain shape, and Top and HalfWidth add the swellings over the wheels.
 * RingPoint lays one horizontal line around the plan, CornerAt picks the rule for a level, and
 * Build collects the corners row by row. The constructor must set the ends and axles before it
 * measures the wings. The surface keeps a reference to the description, which has to outlive it.
 */
#include "world/cars/shape/body_surface.h"

namespace coach {
namespace {

/// How far the wall is set in at one height, in metres.
struct WallLine {
    float rise, side, end;
};

// A tucked sill, a hollow in the doors, a crease under the shoulder; a chin and a bumper at the ends.
constexpr WallLine kWall[] = {
    {0, 0.045f, 0.06f},      {0.1f, 0.008f, 0.012f},  {0.3f, 0.022f, 0.004f}, {0.52f, 0.012f, 0},
    {0.66f, 0.004f, 0.016f}, {0.78f, 0.000f, 0.022f}, {1, 0.028f, 0.03f},
};

// Blends the two table lines around `rise`. The search begins at the second line and stops at the
// last, so `upper[-1]` exists for any input. A rise of 0.2 falls midway between 0.1 and 0.3 and
// gives a side of 0.015 and an end of 0.008.
WallLine WallAt(float rise) {
    const WallLine* upper = std::begin(kWall) + 1;
    while (upper + 1 != std::end(kWall) && upper->rise < rise) ++upper;
    const WallLine& lower = upper[-1];
    const float t = InverseLerp(lower.rise, upper->rise, rise);
    return {rise, Lerp(lower.side, upper->side, t), Lerp(lower.end, upper->end, t)};
}

// The result is an inset and is not negative for a rise from 0 to 1, so a rake never pushes an end
// beyond the plan. A rake of 0.2 sets the wall in by 0.05 at half height and 0.2 at the shoulder;
// -0.2 sets it in by 0.2 at the sill and 0 at the shoulder.
float Raked(float rake, float rise) {
    return rake >= 0 ? rake * rise * rise : -rake * (1 - rise);
}

float Ease(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

// Levels must ascend, because neighbouring rows are joined into facets. The far list leaves out
// -1, so a far car has no floor.
std::vector<float> Levels(Detail detail) {
    if (detail == Detail::Far) return {0, 0.66f, 1.3f, 2, 3};
    // The middle detail keeps the tucked sill, the widest line and the crease under the shoulder.
    if (detail == Detail::Middle) return {-1, 0, 0.1f, 0.3f, 0.52f, 0.78f, 1, 1.5f, 2, 2.4f, 3};
    std::vector<float> levels{-1};
    for (const WallLine& line : kWall) levels.push_back(line.rise);
    levels.insert(levels.end(), {1.33f, 1.66f, 2, 2.14f, 2.3f, 2.48f, 2.7f, 3});
    return levels;
}

std::vector<float> Places(Detail detail) {
    switch (detail) {
        case Detail::Near: return Plan::Places(10, 22);
        case Detail::Middle: return Plan::Places(5, 10);
        case Detail::Far: break;
    }
    return Plan::Places(3, 4);
}

}  // namespace

BodySurface::BodySurface(const CarDescription& car)
    : front(car.Z(0)), rear(car.Z(car.body.end)), archRadius(car.wheels.radius * 1.1f + 0.008f), car(car) {
    const BodyShape& body = car.body;
    // The side begins one corner depth behind the front, so the corner reaches exactly to `front`
    // at its centre; the rear works the same way.
    const float frontDepth = body.frontRound + body.edge * 0.5f, rearDepth = body.rearRound + body.edge * 0.5f;
    plan = {front - frontDepth, rear + rearDepth, frontDepth, rearDepth};

    axles.push_back(car.Z(car.wheels.frontAxle));
    // Counting down keeps the list in order from front to rear, so `front()` and `back()` are the
    // outermost axles. Extra axles stand ahead of the rear one: with an arch radius of 0.5, the
    // first is 1.05 m in front of it.
    for (int i = car.wheels.extraAxles; i >= 0; --i)
        axles.push_back(car.Z(car.wheels.rearAxle) + i * 2.1f * archRadius);
    if (body.outboard > 0) return;
    const float wingTop = car.wheels.radius + archRadius + 0.035f + body.edge * 0.45f;
    for (const float z : axles) {
        // The swelling lifts the top just enough to clear the arch. A wing top of 0.82 over a
        // profile of 0.75 needs 0.07, and a body that is high enough gets nothing but its haunch.
        // The width makes up what the taper and flare took away, so at the axle the body is back
        // at its full width.
        const float height = std::max(0.f, wingTop - Profile(z)) + body.haunch * 0.45f;
        wings.push_back({z, body.width / 2 - TaperedHalfWidth(z), height});
    }
}

// Neighbouring curves agree where they meet: both give the cowl height at the screen and the deck
// height at the peak. The peak stays at least 0.9 m ahead of the rear, which leaves the tail room
// to fall.
float BodySurface::Profile(float z) const {
    const BodyShape& body = car.body;
    const float screen = car.Z(car.cabin.screenFoot), cabinEnd = car.Z(car.cabin.cabinEnd);
    if (z > screen) return Lerp(body.cowl, body.nose, std::pow(InverseLerp(screen, front, z), 2.f));
    const float peak = std::max(cabinEnd, rear + 0.9f);
    if (z > peak) return Lerp(body.cowl, body.deck, Ease(screen, peak, z));
    return Lerp(body.deck, body.tail, std::pow(InverseLerp(peak, rear, z), 2.f));
}

float BodySurface::TaperedHalfWidth(float z) const {
    const BodyShape& body = car.body;
    const float toNose = InverseLerp(std::min(car.Z(car.cabin.screenFoot) - 0.2f, front - 1.3f), front, z);
    const float toTail = InverseLerp(rear + 1.3f, rear, z);
    // A power of 1.4 has no real value for a negative base, so this relies on InverseLerp
    // returning no less than 0 for a z behind the start of the taper.
    const float share = 1 - body.taper * std::pow(toNose, 1.4f) - body.tailTaper * toTail * toTail;
    return (body.width / 2 - body.outboard - body.flare) * share;
}

// A bell curve: 1 at the axle, 0.37 at `reach` wheel radii and 0.02 at twice that.
float BodySurface::Closeness(const Wing& wing, float z, float reach) const {
    const float distance = (z - wing.z) / (reach * car.wheels.radius);
    return std::exp(-distance * distance);
}

float BodySurface::HalfWidth(float z) const {
    float swell = 0;
    // Taking the largest swelling instead of the sum keeps axles that stand close together from
    // piling up.
    for (const Wing& wing : wings) swell = std::max(swell, wing.width * Closeness(wing, z, 2));
    return TaperedHalfWidth(z) + swell;
}

float BodySurface::Top(float x, float z) const {
    const float across = std::abs(x) / HalfWidth(z);
    float swell = 0;
    for (const Wing& wing : wings) swell = std::max(swell, wing.height * Closeness(wing, z, 2.2f));
    // The crown is full on the centre line and gone at the edge. The swelling does the reverse: it
    // is absent up to 20% of the half width, half present at 46% and complete from 72%, so the
    // middle stays low between the wheels.
    return Profile(z) + car.body.crown * (1 - across * across) + swell * Ease(0.2f, 0.72f, across);
}

float BodySurface::Bottom(float z) const {
    const float overhang = std::max(0.3f * Ease(axles.front(), front + 0.01f, z), Ease(axles.back(), car.Z(1), z));
    return car.body.clearance + 0.09f * overhang;
}

float BodySurface::ShoulderInset() const {
    return WallAt(1).side + car.body.edge;
}

float BodySurface::ShoulderHeight(Vec3 point) const {
    // The second limit leaves a thin body some wall: with an edge of 0.1 and only 0.2 between
    // bottom and top, the shoulder is 0.08 high instead of 0.09.
    return std::min(car.body.edge * 0.9f, 0.4f * (Top(point.x, point.z) - Bottom(point.z)));
}

// The height is left at 0 for the caller to fill in. `scale` shrinks the ring towards the centre
// line, where at 0 the corners fold up and the points lie along the straight side's z range. The
// width is looked up at the z that the plan returns, so the plan has to come first.
Vec3 BodySurface::RingPoint(float place, float rise, float inset, float scale) const {
    const WallLine line = WallAt(rise);
    const auto depth = [&](float full, float rake) {
        return scale * std::max(0.02f, full - line.end - Raked(rake, rise) - inset * 0.8f);
    };
    const Plan ring{plan.frontZ, plan.rearZ, depth(plan.frontDepth, car.body.noseRake),
                    depth(plan.rearDepth, car.body.tailRake)};
    const Vec2 at = ring.At(place);
    return {at.x * scale * (HalfWidth(at.y) - line.side - inset), 0, at.y};
}

Vec3 BodySurface::Wall(float place, float rise) const {
    const Vec3 shoulder = RingPoint(place, 1, 0, 1);
    Vec3 point = RingPoint(place, rise, 0, 1);
    // The upper end is measured at the shoulder point, not at this one, so that at a rise of 1 the
    // wall ends exactly where the shoulder's curve begins.
    point.y = Lerp(Bottom(point.z), Top(shoulder.x, shoulder.z) - ShoulderHeight(shoulder), rise);
    return point;
}

// Floor and top set their own normals; those of the wall and shoulder are left for Skin::FromGrid
// to work out from neighbouring corners.
Corner BodySurface::CornerAt(float place, float level) const {
    Corner corner{.place = {place, level}};
    Vec3& point = corner.position;
    if (level < 0) {
        point = RingPoint(place, 0, 0, 0);
        point.y = Bottom(point.z);
        corner.normal = -kUp;
    } else if (level <= 1) {
        point = Wall(place, level);
    } else if (level <= 2) {
        // A quarter turn from wall to top. At level 1.5 the angle is 45 degrees, so the point has
        // moved in by 0.29 of the edge and is still 0.29 of the shoulder's height below the top.
        const float angle = (level - 1) * kPi / 2;
        point = RingPoint(place, 1, car.body.edge * (1 - std::cos(angle)), 1);
        point.y = Top(point.x, point.z) - ShoulderHeight(point) * (1 - std::sin(angle));
    } else {
        point = RingPoint(place, 1, car.body.edge, 3 - level);
        point.y = Top(point.x, point.z);
        corner.normal = SlopeNormal([this](float x, float z) { return Top(x, z); }, point.x, point.z);
    }
    return corner;
}

Skin BodySurface::Build(Detail detail) const {
    const std::vector<float> places = Places(detail);
    Skin::Grid rows;
    for (const float level : Levels(detail)) {
        rows.emplace_back();
        for (const float place : places) rows.back().push_back(CornerAt(place, level));
    }
    Skin skin = Skin::FromGrid(std::move(rows));
    // The floor is cut out, dyed and put back. The outline stops just under level 0, so it does
    // not touch the wall facets that begin there.
    skin.Add(skin.Cut(View::Unrolled(), Rectangle({-1, -2}, {4, -0.001f})).Dye(kVoid));
    return skin;
}

}  // namespace coach
