/*
 * Builds the add-on parts, such as spoilers, fins, scoops, pipes and nozzles. AddTuningParts hands
 * a table of names and builders to AddExtras. The builders take their mounting points from the
 * body and roof through calls such as OnTop and OnRoof, so the parts follow the shape of the car.
 * Outlines given to Blade are (z, y), and the two numbers after them are the x range.
 */
#include "world/cars/parts/coachwork.h"

namespace coach {
namespace {

using Ring = MeshBuilder::Ring;

/// The z at which the boot lid begins to round off into the tail.
float LidEdge(const Coachwork& work) {
    // A positive rake moves the edge forwards and a negative one counts as zero: rake 0.1 and edge
    // 0.05 put it 0.17 ahead of the rear.
    return work.body.rear + std::max(0.f, work.car.body.tailRake) + work.car.body.edge * 0.8f + 0.03f;
}

void AddWing(Coachwork& work) {
    const float z = LidEdge(work) + 0.14f, span = work.body.HalfWidth(z) * 0.9f;
    const Vec3 foot = work.OnTop(span * 0.5f, z + 0.08f);
    const Vec2 at(z, foot.y + 0.23f);
    Sculpt& mesh = work.spoiler.With(kPiano);
    mesh.Blade({at + Vec2(0.18f, -0.01f), at + Vec2(0.1f, 0.018f), at + Vec2(-0.17f, 0.055f), at + Vec2(0, -0.018f)}, 0,
               span);
    // The strut starts 0.04 below the lid, so that a sloping surface leaves no gap at its foot.
    mesh.Blade({{z + 0.18f, foot.y - 0.04f}, {z + 0.05f, foot.y - 0.04f}, at - Vec2(0.05f, 0), at + Vec2(0.06f, 0)},
               foot.x, foot.x + 0.025f);
    mesh.With(kPaint).Blade(
        {at + Vec2(0.2f, -0.06f), at + Vec2(0.1f, 0.06f), at + Vec2(-0.22f, 0.11f), at + Vec2(-0.16f, -0.06f)}, span,
        span + 0.018f);
}

void AddDucktail(Coachwork& work) {
    const float halfWidth = work.body.HalfWidth(work.body.rear) - work.body.ShoulderInset();
    std::vector<Ring> sections;
    for (const float share : {0.f, 0.35f, 0.65f, 0.85f, 0.97f}) {
        // Cubing the share keeps the middle nearly straight and curves the edge forwards near the
        // side: share 0.35 moves it by 0.02 of rearRound, 0.97 by 0.46.
        const float z = LidEdge(work) + work.car.body.rearRound * 0.5f * std::pow(share, 3.f);
        const Vec3 back = work.OnTop(halfWidth * share, z), front = work.OnTop(halfWidth * share, z + 0.22f);
        const Vec3 lip = back + Vec3(0, 0.075f, -0.08f) * (1 - 0.6f * std::pow(share, 6.f));
        sections.push_back({front - kUp * 0.004f, lip + kForward * 0.015f, lip - kUp * 0.012f, back - kUp * 0.03f});
    }
    work.spoiler.With(kPiano).Loft(sections);
}

void AddRoofSpoiler(Coachwork& work) {
    const Vec3 edge = work.OnRoof(0, work.cabin.roofRear);
    const Vec2 at(edge.z, edge.y);
    work.spoiler.With(kPiano).Blade(
        {at + Vec2(0.22f, -0.02f), at + Vec2(-0.24f, 0.04f), at + Vec2(-0.22f, 0.01f), at + Vec2(0, -0.09f)}, 0,
        work.cabin.RoofHalfWidth() * 0.92f);
}

void AddSplitter(Coachwork& work) {
    // This outline is (x, z), as Prism extrudes it upwards. It starts on the centre line at the
    // front edge of the front arch, follows the nose outwards and returns along the same z.
    Outline plan{{0, work.body.axles.front() + work.body.archRadius}};
    for (const float place : {0.f, 0.15f, 0.35f, 0.55f, 0.75f}) {
        const Vec3 wall = work.body.Wall(place, 0.1f);
        // The clamp keeps the points 0.01 ahead of the back edge where the wall curves past it, or
        // the outline would fold over itself.
        plan.push_back({wall.x * 1.04f, std::max(wall.z + 0.06f, plan.front().y + 0.01f)});
    }
    plan.push_back({plan.back().x, plan.front().y});
    const float y = work.body.Bottom(work.body.front);
    work.half.With(kPlastic).Prism(plan, y - 0.025f, y + 0.005f);
}

void AddScoop(Coachwork& work) {
    const Vec3 front = work.OnTop(0, work.AlongBonnet(0.45f)), back = work.OnTop(0, work.AlongBonnet(0.85f));
    work.whole.With(kPaint).Block({-0.23f, front.y - 0.08f, front.z}, {0.23f, back.y + 0.045f, back.z}, 0.04f);
    // Stands 0.003 ahead of the scoop's front face, or the paint would hide it.
    work.whole.With(kVoid).Block({-0.18f, front.y, front.z + 0.003f}, {0.18f, back.y + 0.015f, front.z - 0.05f});
}

void AddBlower(Coachwork& work) {
    const Vec3 base = work.OnTop(0, work.AlongBonnet(0.55f));
    Sculpt& mesh = work.whole;
    const auto at = mesh.Push(base);
    mesh.With(kSteel).Block({-0.19f, -0.06f, -0.26f}, {0.19f, 0.08f, 0.24f}, 0.04f);
    mesh.With(kChrome).Block({-0.17f, 0.08f, -0.16f}, {0.17f, 0.2f, 0.26f}, 0.05f);
    for (const float x : {-0.095f, 0.f, 0.095f}) mesh.With(kRedLens).Disc({x, 0.14f, 0.263f}, kForward, 0.038f, 10);
}

void AddSidePipes(Coachwork& work) {
    const float frontZ = work.body.axles.front() - work.body.archRadius - 0.1f;
    const float rearZ = work.body.axles.at(1) + work.body.archRadius + 0.15f;
    const float x = work.body.HalfWidth((frontZ + rearZ) / 2) + 0.02f, y = work.car.body.clearance + 0.06f;
    // Starts 0.18 inside the body's side, behind the front arch, and comes out before it runs
    // straight back.
    const Ring path{
        {x - 0.2f, y + 0.06f, frontZ}, {x - 0.03f, y + 0.02f, frontZ - 0.08f}, {x, y, frontZ - 0.25f}, {x, y, rearZ}};
    work.half.With(kChrome).Pipe(path, 0.04f);
    work.half.Rod({x, y, frontZ - 0.5f}, {x, y, rearZ + 0.15f}, 0.055f);
}

void AddFins(Coachwork& work) {
    const float rearZ = LidEdge(work) + work.car.body.rearRound * 0.3f;
    const float x = work.body.HalfWidth(rearZ) - work.body.ShoulderInset() - 0.05f;
    const Vec3 back = work.OnTop(x, rearZ), front = work.OnTop(x, rearZ + 1.3f);
    const Outline fin{{front.z, front.y - 0.03f}, {back.z - 0.16f, back.y + 0.28f}, {back.z + 0.02f, back.y - 0.14f}};
    work.half.With(kPaint).Blade(fin, x - 0.035f, x + 0.035f);
    // Starts inside the fin and comes out about 0.13 behind its sloping rear edge at that height.
    work.half.With(kRedLens).Cylinder(back + Vec3(0, 0.12f, 0), back + Vec3(0, 0.12f, -0.22f), 0.045f, 0.015f, 8);
}

void AddSharkFin(Coachwork& work) {
    const Vec3 front = work.OnRoof(0, work.AlongRoof(0.6f)), back = work.OnTop(0, LidEdge(work) + 0.05f);
    const Outline fin{{front.z, front.y - 0.02f},
                      {back.z + 0.1f, front.y - 0.05f},
                      {back.z, back.y - 0.03f},
                      {front.z, back.y - 0.03f}};
    work.whole.With(work.Accent()).Blade(fin, -0.014f, 0.014f);
}

void AddDorsalFin(Coachwork& work) {
    const Vec3 roof = work.OnRoof(0, work.AlongRoof(0.1f)), tail = work.OnTop(0, LidEdge(work));
    const Vec2 top(roof.z, roof.y), back(tail.z, tail.y);
    Sculpt& mesh = work.whole.With(kPaint);
    mesh.Blade({top - Vec2(0, 0.1f), top + Vec2(-0.3f, 0.4f), top + Vec2(-0.85f, 0.68f), top + Vec2(-0.7f, 0.25f),
                top + Vec2(-0.85f, -0.15f)},
               -0.04f, 0.04f);
    mesh.Blade(
        {back + Vec2(0.5f, -0.05f), back + Vec2(-0.4f, 0.8f), back + Vec2(-0.15f, 0.05f), back + Vec2(-0.35f, -0.35f)},
        -0.035f, 0.035f);
}

/// A nozzle that points backwards from `mouth`.
void AddNozzle(Sculpt& mesh, Vec3 mouth, float radius) {
    // Widens from 0.7 of the radius to the full radius at the mouth. Callers must set their ink
    // again afterwards, because the glow of the disc stays on the mesh.
    mesh.With(kSteel).Cylinder(mouth + kForward * 0.35f, mouth, radius * 0.7f, radius, mesh.Segments(16));
    mesh.With({Slot::Glow, Color::Hex(0xff8a1e)}).Disc(mouth - kForward * 0.004f, -kForward, radius * 0.78f, 14);
}

void AddJet(Coachwork& work) {
    // Zeroing x centres the nozzle. It is 0.35 long and its mouth lies 0.16 behind the tail, so
    // 0.19 stays inside the body.
    AddNozzle(work.whole, work.OnRear(0.01f, work.car.body.tail - 0.12f) * Vec3(0, 1, 1) - kForward * 0.16f, 0.15f);
}

void AddRocket(Coachwork& work) {
    // The axis is 0.27 up and the tube's radius 0.29, so the tube sinks 0.02 into the body at its
    // rear end.
    const Vec3 back = work.OnTop(0, work.body.rear + 0.2f) + kUp * 0.27f, front = back + kForward * 1.0f;
    Sculpt& mesh = work.whole;
    mesh.With(work.Accent()).Rod(back, front, 0.29f);
    mesh.With(kChrome).Ball(front, {0.29f, 0.29f, 0.45f});
    // The narrow end reaches 0.05 into the tube, so the two join without a gap.
    AddNozzle(mesh, back - kForward * 0.3f, 0.3f);
}

constexpr Extra kTuningParts[] = {
    {"wing", AddWing},   {"ducktail", AddDucktail}, {"roofSpoiler", AddRoofSpoiler}, {"splitter", AddSplitter},
    {"scoop", AddScoop}, {"blower", AddBlower},     {"sidePipes", AddSidePipes},     {"fins", AddFins},
    {"jet", AddJet},     {"sharkFin", AddSharkFin}, {"dorsalFin", AddDorsalFin},     {"rocket", AddRocket},
};

}  // namespace

void AddTuningParts(Coachwork& work) {
    AddExtras(work, kTuningParts);
}

}  // namespace coach
