/*
 * Shapes the cabin between two plans, one where it stands on the body and one around the roof. The
 * constructor fits both plans to the body's ends, WallPoint climbs from the first to the second,
 * RoofPoint covers the inside of the second, and At rounds the corner between them. Build samples
 * At into a grid for the skin. The body surface must be complete beforehand and, like the
 * description, outlive the cabin, which holds references to both.
 */
#include "world/cars/shape/cabin_surface.h"

namespace coach {
namespace {

constexpr float kRoofBegins = 1.16f;  ///< The level at which the curve from the wall has become the roof.
constexpr float kRoofCrown = 0.05f;   ///< Metres.

Plan PlanBetween(float front, float rear, float frontDepth, float rearDepth) {
    // The corners together take up at most 80% of the length, so a straight side remains. Over 1
    // m, depths of 0.7 and 0.9 are scaled by 0.5 to 0.35 and 0.45, which leaves 0.2.
    const float fit = std::min(1.f, 0.8f * (front - rear) / (frontDepth + rearDepth));
    return {front - frontDepth * fit, rear + rearDepth * fit, frontDepth * fit, rearDepth * fit};
}

}  // namespace

CabinSurface::CabinSurface(const CarDescription& car, const BodySurface& body) : car(car), body(body) {
    const BodyShape& shape = car.body;
    const CabinShape& cabin = car.cabin;
    // A cabin that reaches an end of the body has to stay inside that end's rounded corners.
    const float margin = 0.03f + shape.edge * 0.55f;
    front = std::min(car.Z(cabin.screenFoot), body.front - std::max(0.f, shape.noseRake) - margin);
    rear = std::max(car.Z(cabin.cabinEnd), body.rear + std::max(0.f, shape.tailRake) + margin);
    // The roof always ends inside the foot, by 3 cm in front and 2 cm behind, whatever the
    // description asks for.
    roofFront = std::min(car.Z(cabin.screenTop), front - 0.03f);
    roofRear = std::max(car.Z(cabin.roofEnd), rear + 0.02f);

    // Near an end of the body the cabin takes over that end's rounding, which fades with distance.
    // With a front round of 0.5 and the cabin 0.4 m back, 0.22 is left, unless the wrap asks for
    // more.
    const float frontDepth = std::max(cabin.wrap + 0.1f, shape.frontRound - (body.front - front) * 0.7f);
    const float sweep = std::min(0.42f, 0.12f + 0.25f * (roofRear - rear));
    const float rearDepth = std::max(sweep, shape.rearRound - (rear - body.rear) * 0.7f);
    foot = PlanBetween(front, rear, frontDepth, rearDepth);
    top = PlanBetween(roofFront, roofRear, frontDepth * 0.75f, rearDepth * 0.7f);
}

float CabinSurface::HalfWidth(float z) const {
    // The limit from the cabin's middle stops the swellings over the wheels from widening its
    // ends.
    const float waist = std::min(body.HalfWidth(z), body.HalfWidth((front + rear) / 2) + 0.01f);
    return waist - body.ShoulderInset() * 0.8f;
}

float CabinSurface::RoofHalfWidth() const {
    return HalfWidth((roofFront + roofRear) / 2) - car.cabin.lean;
}

float CabinSurface::Roof(float x, float z) const {
    // Runs from 1 at the roof's front to -1 at its rear, so the squared term lowers both ends by
    // the full arch and leaves the middle alone.
    const float along = (2 * z - roofFront - roofRear) / (roofFront - roofRear);
    const float across = x / RoofHalfWidth();
    return car.cabin.height - car.cabin.arch * along * along - kRoofCrown * across * across;
}

Vec3 CabinSurface::RoofPoint(float place, float scale) const {
    // Shrinking the corners alone would leave the straight side at full length, so its ends are
    // pulled in too. Each moves by at most 40% of the side, so they cannot cross: a side of 1.2 m
    // keeps at least 0.24.
    const float pull = (1 - scale) * std::min(0.6f, 0.4f * (top.frontZ - top.rearZ));
    const Vec2 at = Plan{top.frontZ - pull, top.rearZ + pull, top.frontDepth * scale, top.rearDepth * scale}.At(place);
    const float x = at.x * scale * RoofHalfWidth();
    return {x, Roof(x, at.y), at.y};
}

Vec3 CabinSurface::WallPoint(float place, float level) const {
    const Vec2 at = foot.At(place);
    const float x = at.x * HalfWidth(at.y);
    // The foot sinks 1.2 cm into the body so that no gap shows. Any level below 0 gives one skirt
    // point further down.
    const Vec3 base(x, body.Top(x, at.y) - 0.012f, at.y);
    if (level < 0) return base - kUp * (0.02f + car.body.edge * 0.5f);
    const Vec3 edge = RoofPoint(place, 1);
    Vec3 point = Lerp(base, edge, level);
    // The lift vanishes at levels 0 and 1, so both ends stay in place. It is greatest halfway, at
    // 6.5% of the wall's height.
    point.y += (edge.y - base.y) * 0.26f * level * (1 - level);
    return point;
}

Vec3 CabinSurface::At(float place, float level) const {
    constexpr float kInnerScale = 0.8f;
    if (level <= kEaves) return WallPoint(place, level);
    if (level >= kRoofBegins) return RoofPoint(place, kInnerScale * InverseLerp(2, kRoofBegins, level));
    const float t = InverseLerp(kEaves, kRoofBegins, level);
    const Vec3 edge = RoofPoint(place, 1);
    // A quadratic curve with the roof's edge as its control point. It leaves the wall at kEaves
    // and joins the roof at 80% scale; halfway it weighs wall, edge and roof as 1:2:1, so the
    // sharp edge itself is never reached.
    return Lerp(Lerp(WallPoint(place, kEaves), edge, t), Lerp(edge, RoofPoint(place, kInnerScale), t), t);
}

Skin CabinSurface::Build(Detail detail) const {
    std::vector<float> levels{-0.1f, kEaves, 1.06f, 2};
    std::vector<float> places = Plan::Places(3, 2);
    if (detail == Detail::Near) {
        levels = {-0.1f, 0, 0.28f, 0.57f, kEaves, 0.96f, 1.06f, kRoofBegins, 1.55f, 2};
        places = Plan::Places(8, 8);
    } else if (detail == Detail::Middle) {
        levels = {-0.1f, 0, 0.42f, kEaves, 1.01f, kRoofBegins, 1.55f, 2};
        places = Plan::Places(4, 4);
    }
    Skin::Grid rows;
    for (const float level : levels) {
        rows.emplace_back();
        for (const float place : places) {
            // Without a row at its foot, a far cabin starts just inside the body.
            const bool atFoot = detail == Detail::Far && level <= 0;
            Corner corner{atFoot ? At(place, 0) - kUp * 0.04f : At(place, level), Vec3(0), {place, level}};
            const auto roof = [this](float x, float z) { return Roof(x, z); };
            // From here up the roof's own formula gives the normal. Below, a zero normal asks
            // Skin::FromGrid for a smoothed one.
            if (level >= kRoofBegins) corner.normal = SlopeNormal(roof, corner.position.x, corner.position.z);
            rows.back().push_back(corner);
        }
    }
    return Skin::FromGrid(std::move(rows));
}

}  // namespace coach
