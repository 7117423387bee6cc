/*
 * Adds the optional things a car carries, mostly on its roof, picked by name from the table at the
 * end. Each function reads the finished shape of body and cabin, finds a place on it and adds
 * solids there. What goes into `half` appears on both sides once mirrored; what goes into `whole`
 * appears once, just as it is placed. Many parts start slightly below the surface they stand on,
 * so that no gap shows where it curves.
 */
#include "world/cars/parts/coachwork.h"
#include "world/cars/parts/wheel.h"

namespace coach {
namespace {

/// The middle of the roof, that share of the way along it.
Vec3 RoofSpot(const Coachwork& work, float share) {
    return work.OnRoof(0, work.AlongRoof(share));
}

void AddLampBowl(Sculpt& mesh, Vec3 center, float radius) {
    // The bowl widens from 0.6 of the radius at the back to the full radius at `center`, which is
    // thus the middle of the lamp's front. The lit disc lies 3 mm ahead of it.
    mesh.With(kPlastic).Cylinder(center - kForward * radius, center, radius * 0.6f, radius, mesh.Segments(12));
    mesh.With({Slot::Glow, Color::Hex(0xfff0c0)}).Disc(center + kForward * 0.003f, kForward, radius * 0.82f, 10);
}

void AddRoofRails(Coachwork& work) {
    const float x = work.cabin.RoofHalfWidth() * 0.8f;
    MeshBuilder::Ring rail;
    for (const float share : {0.14f, 0.2f, 0.4f, 0.65f, 0.86f, 0.92f}) {
        // Only the first and last shares, 0.14 and 0.92, are feet and dip 2 cm into the roof. The
        // others float 5 cm above it, so the rail rises steeply at both ends.
        const bool isFoot = share < 0.15f || share > 0.9f;
        rail.push_back(work.OnRoof(x, work.AlongRoof(share)) + kUp * (isFoot ? -0.02f : 0.05f));
    }
    work.half.With(kSteel).Pipe(rail, 0.02f);
}

void AddRoofRack(Coachwork& work) {
    const float x = work.cabin.RoofHalfWidth() * 0.85f, y = work.car.cabin.height + 0.04f;
    const float frontZ = work.AlongRoof(0.22f), rearZ = work.AlongRoof(0.88f);
    Sculpt& mesh = work.half.With(kPlastic);
    // Both hoops start and end at x = 0, where they meet their mirrored halves.
    for (const float height : {y, y + 0.12f})
        mesh.Pipe({{0, height, frontZ}, {x, height, frontZ}, {x, height, rearZ}, {0, height, rearZ}}, 0.016f);
    for (const float z : {frontZ, (frontZ + rearZ) / 2, rearZ})
        mesh.Rod(work.OnRoof(x, z) - kUp * 0.03f, {x, y + 0.12f, z}, 0.016f);
    // The two pieces of luggage differ from left to right, so they go into `whole`. The rack
    // around them is mirrored.
    work.whole.With(Matte(Color::Hex(0x9a5a2c)))
        .Block({-x + 0.08f, y - 0.05f, frontZ - 0.1f}, {0, y + 0.2f, frontZ - 0.8f}, 0.04f);
    work.whole.With(Matte(Color::Hex(0x2f6f8f)))
        .Block({0.06f, y - 0.05f, rearZ + 0.12f}, {x - 0.06f, y + 0.26f, rearZ + 0.75f}, 0.05f);
}

void AddRoofBox(Coachwork& work) {
    const Vec3 center = RoofSpot(work, 0.55f);
    work.whole.With(work.Accent())
        .Block(center + Vec3(-0.36f, -0.02f, -0.8f), center + Vec3(0.36f, 0.26f, 0.8f), 0.13f);
}

void AddAirCon(Coachwork& work) {
    for (const float share : {0.28f, 0.72f}) {
        const Vec3 center = RoofSpot(work, share);
        // At 1.2 m wide the unit reaches far out over the roof, so it is sunk by 8 cm where the
        // narrower roof box makes do with 2.
        work.whole.With(kEnamel).Block(center + Vec3(-0.6f, -0.08f, -0.7f), center + Vec3(0.6f, 0.16f, 0.7f), 0.09f);
    }
}

void AddRoofLamps(Coachwork& work) {
    const float z = work.cabin.roofFront - work.car.cabin.wrap - 0.12f;
    // Two lamps in the half make four on the car. Each height is taken from the roof at its own x,
    // so the row follows the curve.
    for (const float x : {0.13f, 0.39f}) AddLampBowl(work.half, work.OnRoof(x, z) + kUp * 0.06f, 0.085f);
}

void AddSpotlamps(Coachwork& work) {
    for (const float x : {0.11f, 0.32f})
        AddLampBowl(work.half, work.OnFront(x, work.car.body.nose - 0.17f) + kForward * 0.085f, 0.095f);
}

void AddLightBar(Coachwork& work) {
    Sculpt& mesh = work.whole;
    // From here on the coordinates are relative to the spot on the roof. The bar can't be
    // mirrored, because its two sides have different colours.
    const auto at = mesh.Push(RoofSpot(work, 0.42f));
    const float x = work.cabin.RoofHalfWidth() * 0.85f;
    mesh.With(kPlastic).Block({-x * 0.95f, -0.05f, -0.1f}, {x * 0.95f, 0.035f, 0.1f});
    mesh.With({Slot::Glow, Color::Hex(0xf0202c)}).Block({-x, 0.03f, -0.12f}, {-0.1f, 0.13f, 0.12f}, 0.04f);
    mesh.With(kBlueLens).Block({0.1f, 0.03f, -0.12f}, {x, 0.13f, 0.12f}, 0.04f);
    // Reaching 0.11 to each side, the middle piece overlaps both lenses, which begin at 0.1.
    mesh.With(kEnamel).Block({-0.11f, 0.03f, -0.1f}, {0.11f, 0.115f, 0.1f});
}

void AddBeacons(Coachwork& work) {
    const Vec3 foot = work.OnRoof(work.cabin.RoofHalfWidth() * 0.65f, work.cabin.roofFront - 0.4f);
    work.half.With(kAmberLens).Cylinder(foot - kUp * 0.03f, foot + kUp * 0.15f, 0.085f, 0.065f, 8);
}

void AddTaxiSign(Coachwork& work) {
    Sculpt& mesh = work.whole;
    const auto at = mesh.Push(RoofSpot(work, 0.42f));
    // The profile is given as (z, y) and drawn out across the car.
    mesh.With({Slot::Glow, Color::Hex(0xfff2b8)})
        .Blade({{0.1f, -0.02f}, {0.05f, 0.16f}, {-0.05f, 0.16f}, {-0.1f, -0.02f}}, -0.26f, 0.26f);
    // The boxes are 0.17 deep. At their lower edge the tapering sign is about 0.164 deep, so they
    // just stand out both in front and behind; a shallower box would vanish inside it.
    for (const float x : {-0.16f, 0.f, 0.16f}) mesh.With(kVoid).Box({x, 0.075f, 0}, {0.08f, 0.06f, 0.17f});
}

void AddVisor(Coachwork& work) {
    const Vec3 edge = work.cabin.At(0, 0.8f);
    // `Blade` takes its outline as (z, y), hence the swapped order.
    const Vec2 at(edge.z, edge.y);
    work.half.With(kPiano).Blade({at + Vec2(-0.2f, 0.12f), at + Vec2(0.16f, -0.06f), at + Vec2(-0.2f, -0.02f)}, 0,
                                 work.cabin.RoofHalfWidth() * 0.95f);
}

void AddBullBar(Coachwork& work) {
    const BodyShape& shape = work.car.body;
    const float z = work.body.front + 0.1f, bottom = shape.clearance + 0.12f, top = shape.nose - 0.04f;
    Sculpt& mesh = work.half.With(kPlastic);
    // The pipe starts 0.15 behind the body's foremost point, so that it seems to grow out of the
    // car, and ends on the centre line to meet its other half.
    mesh.Pipe(
        {{0.34f, bottom, z - 0.25f}, {0.34f, bottom + 0.04f, z}, {0.34f, top - 0.06f, z}, {0.28f, top, z}, {0, top, z}},
        0.032f);
    mesh.Rod({0, (bottom + top) / 2, z}, {0.34f, (bottom + top) / 2, z}, 0.026f);
}

void AddRollBar(Coachwork& work) {
    const float z = work.cabin.rear - 0.2f, top = work.car.cabin.height - 0.02f;
    // The foot is measured on top of the body at the bar's own z, then sunk by 4 cm.
    const Vec3 foot = work.OnTop(work.cabin.HalfWidth(z) - 0.03f, z) - kUp * 0.04f;
    const Vec3 bend(foot.x - 0.12f, top - 0.1f, z);
    Sculpt& mesh = work.half.With(work.car.bumpers == "chrome" ? kChrome : kPlastic);
    mesh.Pipe({foot, bend, {bend.x - 0.1f, top, z}, {0, top, z}}, 0.04f);
    // The brace runs back 0.8 m at the foot's height; the body's top isn't measured again there.
    mesh.Rod(bend, foot - kForward * 0.8f, 0.034f);
}

void AddSteps(Coachwork& work) {
    // The gap keeps the step 0.1 clear of both wheel arches. The width is taken at z = 0 only, so
    // the step is straight even where the body's side curves.
    const float gap = work.body.archRadius + 0.1f, x = work.body.HalfWidth(0), y = work.car.body.clearance;
    work.half.With(kSteel).Block({x - 0.15f, y - 0.04f, work.body.axles.front() - gap},
                                 {x + 0.08f, y + 0.015f, work.body.axles.at(1) + gap}, 0.025f);
}

void AddSpare(Coachwork& work) {
    // This is a copy, so shrinking it leaves the car's own wheels as they are.
    WheelShape spare = work.car.wheels;
    spare.radius *= 0.86f;
    spare.width = std::min(spare.width, 0.24f);
    // The tyre stays at least 0.1 above the body's underside. A wheel of radius 0.35 shrinks to
    // 0.301, so its centre is at least 0.401 above it, even if the tail is low.
    const float y = std::max(work.car.body.tail - 0.12f, work.body.Bottom(work.body.rear) + spare.radius + 0.1f);
    // The quarter turn about the vertical points the axle along the car. The mount below is given
    // in this turned frame, so its x runs along the car as well.
    const auto at = work.whole.Push({0, y, work.body.rear - spare.width * 0.3f}, {0, 90, 0});
    ShapeWholeWheel(work.whole, work.car, spare, work.detail);
    work.whole.With(kPlastic).Rod(Vec3(0), {-0.45f, -0.1f, 0}, spare.radius * 0.3f);
}

void AddSnorkel(Coachwork& work) {
    const Vec3 foot = work.cabin.At(0.8f, 0), top = work.cabin.At(0.8f, 0.95f);
    const Vec3 out(0.08f, 0, 0.03f);
    // Being in `whole`, it stands on one side only. The offset `out` holds the pipe off the
    // pillar.
    work.whole.With(kPlastic).Pipe(
        {foot + Vec3(0.02f, -0.1f, 0.45f), foot + out - kUp * 0.05f, top + out, top + out + Vec3(0, 0.05f, 0.16f)},
        0.045f);
}

void AddStacks(Coachwork& work) {
    // The lower pipe has a radius of 0.11, the same as the distance added to the body's half
    // width, so it just touches the side.
    const float z = work.body.rear + 0.12f, x = work.body.HalfWidth(z) + 0.11f, top = work.car.cabin.height + 0.35f;
    Sculpt& mesh = work.half.With(kChrome);
    mesh.Rod({x, work.car.body.clearance, z}, {x, top - 0.9f, z}, 0.11f);
    mesh.Pipe({{x, top - 0.9f, z}, {x, top - 0.15f, z}, {x, top, z - 0.16f}}, 0.065f);
}

/// A serving hatch under a striped blind.
void AddAwning(Coachwork& work) {
    constexpr int kStripes = 7;
    // A span of 1.54 m, for example, gives seven stripes of 0.22 each.
    const float frontZ = work.AlongRoof(0.3f), rearZ = work.AlongRoof(0.85f), step = (frontZ - rearZ) / kStripes;
    const float y = work.car.cabin.height - 0.22f, x = work.cabin.RoofHalfWidth();
    // Layer 3 lays the hatch over cabin decals that use the default layer 1.
    work.CabinDecal(View::Side(),
                    work.Panel({rearZ + 0.08f, work.car.body.deck + 0.12f}, {frontZ - 0.08f, y - 0.05f}, 0.04f), kGlass,
                    3);
    for (int i = 0; i < kStripes; ++i) {
        const float z = rearZ + i * step;
        const Outline blind{{x - 0.02f, y + 0.08f}, {x + 0.36f, y - 0.12f}, {x + 0.36f, y - 0.22f}, {x, y}};
        // Even stripes are red, and as the count is odd the blind begins and ends with red.
        work.half.With(Matte(i % 2 ? kWhite : Color::Hex(0xe0343c))).Extrude(blind, z, z + step);
    }
}

void AddBurger(Coachwork& work) {
    Sculpt& mesh = work.whole;
    const auto at = mesh.Push(RoofSpot(work, 0.5f));
    const Ink bun = Matte(Color::Hex(0xe5a04b));
    // Each layer starts at the height where the one below ends: 0.14, 0.26, 0.29 and 0.35. If one
    // gets thicker, everything above it has to move up.
    mesh.With(bun).Rod({0, -0.04f, 0}, {0, 0.14f, 0}, 0.54f);
    mesh.With(Matte(Color::Hex(0x59301b))).Rod({0, 0.14f, 0}, {0, 0.26f, 0}, 0.58f);
    mesh.With(Matte(Color::Hex(0xffc81e))).Box({0, 0.275f, 0}, {1, 0.03f, 1});
    mesh.With(Matte(Color::Hex(0x5cb837))).Rod({0, 0.29f, 0}, {0, 0.35f, 0}, 0.6f);
    mesh.With(bun).Lathe({{0.56f, 0.35f}, {0.54f, 0.48f}, {0.42f, 0.62f}, {0.22f, 0.7f}, {0, 0.72f}},
                         mesh.Segments(20));
}

void AddCone(Coachwork& work) {
    Sculpt& mesh = work.whole;
    // The tilt applies to the whole stack, so the heights below run along the leaning axis. The
    // cone's narrow end at -0.25 is buried in the roof.
    const auto at = mesh.Push(RoofSpot(work, 0.55f), {28, 0, 0});
    mesh.With(Matte(Color::Hex(0xdfa55a))).Cylinder({0, -0.25f, 0}, {0, 0.65f, 0}, 0.08f, 0.33f, mesh.Segments(14));
    mesh.With(Matte(Color::Hex(0xa8ecd0))).Ball({0, 0.78f, 0}, {0.38f, 0.3f, 0.38f});
    mesh.With(Matte(Color::Hex(0xfff3dc))).Ball({0, 1.05f, 0}, {0.29f, 0.25f, 0.29f});
    mesh.With(Gloss(Color::Hex(0xd5122c))).Ball({0, 1.34f, 0}, Vec3(0.08f));
}

void AddCrane(Coachwork& work) {
    const float deck = work.car.body.deck;
    const Vec3 foot(0, deck - 0.3f, work.cabin.rear - 0.5f), tip(0, deck + 0.95f, work.body.rear + 0.05f);
    Sculpt& mesh = work.whole.With(work.Accent());
    mesh.Rod(foot, tip, 0.1f);
    // This goes into `half`, so a pair of rams leans in from both sides to meet the boom at 0.7 of
    // its length. `mesh` still refers to `whole`.
    work.half.With(kChrome).Rod({0.5f, deck - 0.3f, work.body.rear + 0.5f}, Lerp(foot, tip, 0.7f), 0.04f);
    mesh.With(kPlastic).Rod(tip, tip - kUp * 0.45f, 0.014f);
    const Vec3 hook = tip - kUp * 0.45f;
    mesh.With(kSteel).Pipe({hook, hook + Vec3(0, -0.1f, 0.06f), hook - kUp * 0.2f, hook + Vec3(0, -0.13f, -0.09f)},
                           0.028f);
}

// The parts are added in the order of this table, whatever order the description has. A name must
// match here exactly, and one that isn't listed adds nothing through this table.
constexpr Extra kEquipment[] = {
    {"roofRails", AddRoofRails}, {"roofRack", AddRoofRack},   {"roofBox", AddRoofBox},   {"airCon", AddAirCon},
    {"roofLamps", AddRoofLamps}, {"spotlamps", AddSpotlamps}, {"lightBar", AddLightBar}, {"beacons", AddBeacons},
    {"taxiSign", AddTaxiSign},   {"visor", AddVisor},         {"bullBar", AddBullBar},   {"rollBar", AddRollBar},
    {"steps", AddSteps},         {"spare", AddSpare},         {"snorkel", AddSnorkel},   {"stacks", AddStacks},
    {"awning", AddAwning},       {"burger", AddBurger},       {"cone", AddCone},         {"crane", AddCrane},
};

}  // namespace

void AddEquipment(Coachwork& work) {
    AddExtras(work, kEquipment);
}

}  // namespace coach
