/*
 * Adds the mirrors, door and bonnet seams, wipers and sill strip. AddSideDetails builds the mirror
 * first, since it is the one part kept at far detail, and then the rest. Seams are decals laid on
 * through a View: the side view takes points as (z, y), the top view as (x, z).
 */
#include "world/cars/parts/coachwork.h"

namespace coach {
namespace {

constexpr float kSeamWidth = 0.009f;

void AddDoorLines(Coachwork& work, float frontZ, float rearZ, float sill) {
    const View view = View::Side(work.cabin.HalfWidth(rearZ));
    const float belt = work.body.Top(work.body.HalfWidth(rearZ), rearZ);
    for (const float z : {frontZ, rearZ})
        work.Decal(view, Stroke({z, sill}, {z, belt + 0.2f}, kSeamWidth), kSeam, 2.5f);
    work.Decal(view, Stroke({frontZ, sill}, {rearZ, sill}, kSeamWidth), kSeam, 2.5f);

    // Sits 0.17 ahead of the rear edge and reaches 0.09 either way, which leaves 0.08 between the
    // handle and the seam.
    const Vec2 handle(rearZ + 0.17f, belt - work.car.body.edge * 0.7f - 0.08f);
    work.Decal(view, Ellipse(handle - Vec2(0, 0.006f), {0.06f, 0.028f}, 8), kSeam, 3);
    work.Decal(view, work.Panel(handle - Vec2(0.09f, 0.013f), handle + Vec2(0.09f, 0.013f), 0.012f), kChrome, 7);
}

void AddDoors(Coachwork& work) {
    const DoorFrame door = DoorOf(work.car, work.body, work.cabin);
    AddDoorLines(work, door.high.x, door.low.x, door.low.y);
    // The rear door starts where the front one ends and is 0.95 long unless the second axle's arch
    // cuts it short: from 0.1, with the axle at -1 and an arch of 0.5, it ends at -0.7.
    const float rearDoorEnd = std::max(door.low.x - 0.95f, work.body.axles.at(1) + work.body.archRadius * 0.6f);
    const bool fourDoors = work.car.cabin.pillars > 0 && work.car.cabin.pillars < 3 && rearDoorEnd > work.cabin.rear;
    if (fourDoors && door.low.x - rearDoorEnd > 0.55f) AddDoorLines(work, door.low.x, rearDoorEnd, door.low.y);
}

void AddBonnetLines(Coachwork& work) {
    const float rearZ = work.cabin.front - work.car.cabin.wrap;
    const float frontZ = work.body.front - work.car.body.frontRound * 0.45f - work.car.body.edge - 0.14f;
    if (frontZ - rearZ < 0.5f) return;
    const Vec2 corner(work.body.HalfWidth(frontZ) * 0.48f, frontZ);
    const View view = View::Top(work.car.body.nose - 0.05f);
    work.Decal(view, Stroke({work.cabin.HalfWidth(rearZ) * 0.86f, rearZ}, corner, kSeamWidth), kSeam, 2.5f);
    // The end point lies 0.05 further ahead, so the front seam bows forwards at the middle.
    work.Decal(view, Stroke(corner, {0, frontZ + 0.05f}, kSeamWidth), kSeam, 2.5f);
}

void AddMirror(Coachwork& work) {
    const bool heavy = work.car.cabin.height > 2.15f && work.car.load != "bed";
    // Dividing by the decks keeps a heavy mirror low on a tall cabin: 0.25 becomes 0.125 with two.
    const Vec3 root = work.cabin.At(heavy ? 0.9f : 1.03f, heavy ? 0.25f / work.car.cabin.decks : 0.04f);
    const Vec3 center = root + Vec3(heavy ? 0.24f : 0.17f, 0.06f, 0);
    const Vec3 reach = heavy ? Vec3(0.08f, 0.19f, 0.04f) : Vec3(0.095f, 0.056f, 0.05f);
    Sculpt& mesh = work.half;
    mesh.With(heavy                          ? kPlastic
              : work.car.bumpers == "chrome" ? kChrome
                                             : kPaint)
        .Block(center - reach, center + reach, 0.045f);
    if (work.IsFar()) return;
    mesh.With(kPlastic).Rod(root - Vec3(0.03f, 0.02f, 0), center - Vec3(0.03f, 0.02f, 0), 0.02f);
    mesh.With(kChrome).Box(center - kForward * reach.z, {reach.x * 1.4f, reach.y * 1.3f, 0.006f});
}

void AddWipers(Coachwork& work) {
    // Shrinks for a taller cabin or more decks, so the wipers stay low on the glass: height 1.4,
    // cowl 0.9 and one deck give 0.1, height 3, cowl 1 and two decks give 0.02.
    const float level = 0.1f / work.car.cabin.decks / std::max(1.f, work.car.cabin.height - work.car.body.cowl + 0.5f);
    const Vec3 lift(0, 0.012f, 0.012f);
    work.half.With(kVoid).Rod(work.cabin.At(0.02f, level * 0.6f) + lift, work.cabin.At(0.36f, level * 1.6f) + lift,
                              0.008f);
}

}  // namespace

void AddSideDetails(Coachwork& work) {
    AddMirror(work);
    if (work.IsFar()) return;
    AddDoors(work);
    AddBonnetLines(work);
    AddWipers(work);
    const float sill = work.car.Has("cladding") ? 0.16f : 0.06f;
    work.Decal(View::Unrolled(), Rectangle({0, 0}, {2, sill}), kPlastic, 2);
}

}  // namespace coach
