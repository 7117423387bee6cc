/*
 * Builds a car's surfaces, then hands the partly filled `Coachwork` to a fixed run of steps that
 * cut its skins and add parts. The steps share those skins and sculpts, and ask it for points and
 * views to place things by. `DoorOf`, `SinkTub` and `AddExtras` serve such steps.
 */
#include "world/cars/parts/coachwork.h"

namespace coach {

// The initialisers run in the order in which the members are declared: the cabin reads the
// finished body, and each skin is built from its surface.
Coachwork::Coachwork(const CarDescription& car, Detail detail)
    : car(car),
      detail(detail),
      body(car),
      cabin(car, body),
      bodySkin(body.Build(detail)),
      cabinSkin(cabin.Build(detail)),
      half(detail),
      whole(detail),
      spoiler(detail) {
    AddWheelHousings(*this);
    AddGlazing(*this);
    AddLoad(*this);
    AddLivery(*this);
    AddLamps(*this);
    AddFascias(*this);
    AddSideDetails(*this);
    AddTuningParts(*this);
    AddEquipment(*this);
}

// A probe finds nothing where the skin has no surface, such as in a hole that a step has cut, so a
// point 2 cm inside the half width stands in.
Vec3 Coachwork::OnSide(float z, float y) const {
    const std::optional<Corner> hit = bodySkin.Probe(View::Side(), {z, y});
    return hit ? hit->position : Vec3(body.HalfWidth(z) - 0.02f, y, z);
}

Vec3 Coachwork::OnFront(float x, float y) const {
    const std::optional<Corner> hit = bodySkin.Probe(FrontView(), {x, y});
    return hit ? hit->position : Vec3(x, y, body.front - 0.08f);
}

Vec3 Coachwork::OnRear(float x, float y) const {
    const std::optional<Corner> hit = bodySkin.Probe(RearView(), {x, y});
    return hit ? hit->position : Vec3(x, y, body.rear + 0.08f);
}

View Coachwork::FrontView() const {
    return View::Front(body.front - car.body.frontRound - 0.25f);
}

View Coachwork::RearView() const {
    return View::Rear(body.rear + car.body.rearRound + 0.2f);
}

Outline Coachwork::Panel(Vec2 low, Vec2 high, float radius) const {
    // A radius of 0.06 gets 4 steps, or 1 on a far car; 0.04 gets 2, or none.
    const int steps = radius > 0.045f ? 4 : 2;
    return Rounded(low, high, Vec2(radius), IsFar() ? (radius > 0.1f ? 2 : steps / 4) : steps);
}

void Coachwork::Decal(const View& view, const Outline& outline, Ink ink, float layer) {
    decals.Add(std::move(bodySkin.Copy(view, outline).Dye(ink).Lift(LayerHeight(layer))));
}

void Coachwork::CabinDecal(const View& view, const Outline& outline, Ink ink, float layer) {
    decals.Add(std::move(cabinSkin.Copy(view, outline).Dye(ink).Lift(LayerHeight(layer))));
}

DoorFrame DoorOf(const CarDescription& car, const BodySurface& body, const CabinSurface& cabin) {
    const float behindWheel = body.axles.front() - body.archRadius - 0.08f;
    const bool sitsOverWheel = cabin.front - behindWheel > 0.9f;
    const float front = sitsOverWheel ? cabin.front - 0.3f : std::min(behindWheel, cabin.front - 0.22f);
    const float length = car.cabin.pillars == 0 ? 1.25f : 1.05f;
    // The largest z wins, so the door gets shorter rather than run past the cabin's rear or into
    // the second wheel arch.
    const float rear = std::max({front - length, cabin.rear + 0.15f, body.axles.at(1) + body.archRadius + 0.1f});
    const float sill = sitsOverWheel ? car.wheels.radius + body.archRadius + 0.06f : car.body.clearance + 0.09f;
    return {{rear, sill}, {front, std::min(car.cabin.height - car.cabin.arch - 0.1f, car.body.cowl + 0.85f)}};
}

void SinkTub(Coachwork& work, float halfWidth, float frontZ, float rearZ, float floor, Ink lining) {
    work.bodySkin.Cut(View::Top(floor - 0.15f), Rectangle({-1, rearZ}, {halfWidth, frontZ}));
    const Vec2 corners[] = {{0, frontZ}, {halfWidth, frontZ}, {halfWidth, rearZ}, {0, rearZ}};
    const int steps = work.Steps(5, 1);
    // `OnTop` asks the body surface and not the skin, so the rim can still be measured after the
    // cut.
    MeshBuilder::Ring rim{work.OnTop(0, frontZ)};
    // Only three sides get walls. The fourth lies on the centre line, where the mirrored half
    // carries on.
    for (int side = 0; side < 3; ++side) {
        for (int step = 1; step <= steps; ++step) {
            const Vec2 at = Lerp(corners[side], corners[side + 1], static_cast<float>(step) / steps);
            rim.push_back(work.OnTop(at.x, at.y));
        }
    }
    Sculpt& mesh = work.half.With(lining);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        const Vec3 from = rim[i], to = rim[i + 1];
        mesh.Quad({from.x, floor, from.z}, from, to, {to.x, floor, to.z});
    }
    mesh.Ground({halfWidth / 2, floor, (frontZ + rearZ) / 2}, {halfWidth, frontZ - rearZ});
    if (!work.IsFar()) mesh.With(kPlastic).Pipe(rim, 0.02f);
}

void AddExtras(Coachwork& work, std::span<const Extra> extras) {
    for (const Extra& extra : extras) {
        if (work.car.Has(extra.name)) extra.add(work);
    }
}

}  // namespace coach
