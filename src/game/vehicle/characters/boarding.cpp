#include "game/vehicle/characters/boarding.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "world/figures/figure.h"

namespace boarding {
namespace {

constexpr float kWalkingSpeed = 2;     ///< m/s.
constexpr float kClimbTime = 1;        ///< Seconds between standing in the doorway and sitting.
constexpr float kWalkAwayTime = 1.4f;  ///< Seconds.

/// Places the figure between the doorway (0) and the seat (1).
void Climb(Object& person, float share) {
    const VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    if (!car) return;
    const float eased = SmoothStep(0, 1, share);
    Figure& figure = person.Require<Figure>();
    figure.walks = false;
    figure.sitting = eased;
    figure.reaching = 0.6f * std::sin(kPi * Clamp01(share));
    const Vec3 doorway = car->Doorway();
    person.SetPosition(car->Self().PointToWorld(Lerp(doorway, car->Seat(), eased)));
    person.SetRotation(car->Self().Rotation() * Euler(0, -Sign(doorway.x) * 90 * (1 - eased), 0));
}

void UseDoor(Animator& animator) {
    VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    if (car && animator.Self().Require<CharacterToggleMesh>().IsShown()) car->SwingDoor();
}

void StandUp(Animator& animator) {
    Figure& figure = animator.Self().Require<Figure>();
    figure.sitting = figure.reaching = 0;
    figure.walks = true;
}

/// The goal, or short of the first solid on the level way there: a passenger walking off goes round no rail or wall,
/// so it stops before one.
Vec3 ClearOfSolids(Vec3 from, Vec3 goal) {
    constexpr float kWaist = 0.7f, kClearance = 0.35f;  ///< Metres.
    const Vec3 way = (goal - from) * Vec3(1, 0, 1);
    const float length = glm::length(way);
    if (length < 0.01f) return goal;
    const MyCarControl* car = vehicle::PlayerCar();
    const physics::Filter filter{.ignore = car ? &car->MyRigidbody() : nullptr};
    const auto hit = physics::Raycast(from + kUp * kWaist, way / length, length + kClearance, filter);
    if (!hit) return goal;
    return from + way / length * std::max(0.f, hit->distance - kClearance);
}

void WalkTo(Object& person, Vec3 goal) {
    Face(person, goal);
    person.SetPosition(MoveTowards(person.Position(), goal, kWalkingSpeed * clocks::DeltaTime()));
}

}  // namespace

AnimatorState& AddStanding(Animator& animator) {
    return animator.AddState("standing").OnEnter(StandUp);
}

AnimatorState& AddWalkToDoor(Animator& animator) {
    return animator.AddState("walking").OnUpdate([](Animator& walker) {
        if (const auto* car = VehicleCharacterSettings::OfPlayer()) {
            WalkTo(walker.Self(), car->Self().PointToWorld(car->Doorway()));
        }
    });
}

AnimatorState& AddGettingIn(Animator& animator) {
    constexpr float kDoorTime = 0.25f;
    return animator.AddState("gettingIn", kDoorTime + kClimbTime).OnEnter(UseDoor).OnUpdate([](Animator& climber) {
        Climb(climber.Self(), (climber.StateTime() - kDoorTime) / kClimbTime);
    });
}

AnimatorState& AddGettingOut(Animator& animator) {
    return animator.AddState("gettingOut", kClimbTime + kWalkAwayTime).OnUpdate([](Animator& climber) {
        const VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
        if (!car) return;
        if (climber.StateTime() < kClimbTime) {
            if (climber.StateTime() <= clocks::DeltaTime()) UseDoor(climber);
            return Climb(climber.Self(), 1 - climber.StateTime() / kClimbTime);
        }
        StandUp(climber);
        WalkTo(climber.Self(), ClearOfSolids(climber.Self().Position(), car->Self().PointToWorld(car->InitialPos())));
    });
}

float DistanceToDoor(const Object& figure) {
    const VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    return car ? DistanceToDoor(figure, *car) : std::numeric_limits<float>::max();
}

// To the doorway, where the figure walks, and not to the door point: that lies a metre from the car's centre line,
// inside a bus or a truck and at the skin of the other cars, so a figure would have to stand inside the car to reach
// it, and short of that would wait beside the door for ever.
float DistanceToDoor(const Object& figure, const VehicleCharacterSettings& car) {
    return glm::length((car.Self().PointToWorld(car.Doorway()) - figure.Position()) * Vec3(1, 0, 1));
}

void Face(Object& figure, Vec3 point) {
    const Vec3 level = (point - figure.Position()) * Vec3(1, 0, 1);
    if (glm::length(level) > 0.01f) figure.SetRotation(LookRotation(level));
}

std::optional<Vec3> GroundUnder(Vec3 point, float reach, uint32_t layers, Vec3 down) {
    const MyCarControl* car = vehicle::PlayerCar();
    const physics::Filter filter{.layers = layers, .ignore = car ? &car->MyRigidbody() : nullptr};
    const auto ground = physics::Raycast(point + kUp * 5.f, down, reach, filter);
    if (!ground) return std::nullopt;
    return ground->point;
}

Vec3 SnapToGround(Vec3 point, float reach, uint32_t layers, Vec3 down) {
    const auto ground = GroundUnder(point, reach, layers, down);
    return ground ? *ground + kUp * 0.1f : point;
}

}  // namespace boarding

void CharacterToggleMesh::OnCreate() {
    meshes.clear();
    for (MeshRenderer* mesh : Self().GetAllInChildren<MeshRenderer>()) meshes.emplace_back(*mesh);
    collected = true;
}

void CharacterToggleMesh::Toggle(bool on) {
    for (const Ref<MeshRenderer>& mesh : meshes) mesh->Self().SetActive(on);
}

bool CharacterToggleMesh::IsShown() const {
    return std::ranges::any_of(meshes, [](const Ref<MeshRenderer>& mesh) { return mesh->Self().IsActive(); });
}
