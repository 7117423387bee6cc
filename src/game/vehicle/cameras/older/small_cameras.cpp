/*
 * Moves the small helper cameras and switches camera state around the player's car. The pieces run
 * independently of one another, but both drag handlers read the same first pointer through
 * `PrimaryPointer`. The turntable measures each frame's drag from the last pointer position and
 * adds a share of it to its current angles. The orbit instead accumulates yaw and pitch, rebuilds
 * its whole pose from them in `Swing`, and only then lets a wall pull it in.
 */
#include "game/vehicle/cameras/older/small_cameras.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/core/game_constants.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"

namespace {

/// What the engine's mouse axes give for one pixel of movement.
constexpr float kAxisPerPixel = 0.1f;
/// Degrees.
constexpr Vec2 kTurntableTilt{0, 30};

const Pointer* PrimaryPointer() {
    return input::Pointers().empty() ? nullptr : &input::Pointers().front();
}

}  // namespace

void CamFollw::OnStart() {
    if (const MyCarControl* car = vehicle::PlayerCar()) _target = car->Self();
}

void CamFollw::LateUpdate() {
    if (!_target) return;
    const Vec3 below = _target->Position();
    Self().SetPosition({below.x, Self().Position().y, below.z});
    if (isCompass) Self().SetRotation(_target->Rotation());
}

void DragMouseOrbit::ResetCam() {
    reset = true;
    After(1.1f, &DragMouseOrbit::Back);
}

void DragMouseOrbit::Update() {
    const Pointer* pointer = PrimaryPointer();
    if (!pointer) {
        _isRotating = false;
        return;
    }
    // A press only decides whether a drag starts and where it is measured from; turning begins on
    // a later frame, so the object does not jump to the pointer. In car selection a press anywhere
    // counts.
    if (pointer->phase == Pointer::Phase::Began) {
        const auto& state = GameConstants::constants;
        const bool selecting = state && state->currentScene == GameConstants::Scenes::CAR_SELECT;
        _isRotating = selecting || PressedOnItself(pointer->position);
        _mouseReference = pointer->position;
        return;
    }
    if (pointer->phase == Pointer::Phase::Ended) _isRotating = false;
    if (!_isRotating) return;

    _mouseOffset = pointer->position - _mouseReference;
    // Screen y runs up, so dragging up tips the far side of the turntable down towards the viewer.
    _rotation = Vec3(-_sensitivity * _mouseOffset.y, _sensitivity * _mouseOffset.x, 0);
    const Vec3 angles = Self().EulerAngles();
    // The signed angle is needed for the clamp: a tilt read as 350 becomes -10 and clamps to 0,
    // where the raw 350 would clamp to 30.
    const float tilt = DeltaAngle(0, angles.x);
    const Vec3 goal(Clamp(tilt + _rotation.x, kTurntableTilt.x, kTurntableTilt.y), angles.y + _rotation.y, angles.z);
    // At 60 frames a second the share is 10 / 60, so a 12-pixel sideways drag within one frame
    // turns the object by 2 degrees.
    const float share = smoothing * clocks::DeltaTime();
    Self().SetEulerAngles({Lerp(tilt, goal.x, share), Lerp(angles.y, goal.y, share), angles.z});
    _mouseReference = pointer->position;
}

// Only the first collider along the pointer's ray counts, so something in front blocks the press.
// Child colliders count as the object's own.
bool DragMouseOrbit::PressedOnItself(Vec2 pointer) const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 near = camera->ScreenToWorld({pointer, camera->nearPlane});
    const Vec3 far = camera->ScreenToWorld({pointer, camera->farPlane});
    const auto hit = physics::Raycast(near, far - near, glm::distance(near, far));
    return hit && hit->collider->Self().IsUnder(Self());
}

void DragMouseOrbit::Back() {
    scenes::Load(scenes::BuildList().at(1));
}

void Orbit::LateUpdate() {
    if (!player) {
        player = FindWithTag("Car");
        return;
    }
    if (!mainCamera) mainCamera = Camera::Main();
    const Pointer* pointer = PrimaryPointer();
    click = pointer != nullptr;
    if (click) Swing(*player);

    // The ray starts at the car, so the car's own colliders never stop it.
    const Vec3 centre = player->Position();
    const physics::Filter filter{.ignore = player->GetInParents<Body>()};
    const Vec3 out = Self().Position() - centre;
    if (out == Vec3(0)) return;
    // After a jump into the car the distance is -1, hence the absolute value for the ray's length.
    const auto wall = physics::Raycast(centre, out, std::abs(distance), filter);
    if (wall) Self().SetPosition(wall->point);
}

// Needs at least one pointer, which `LateUpdate` checks through `click`.
void Orbit::Swing(Object& centre) {
    const Vec2 axes = input::Pointers().front().delta * kAxisPerPixel;
    // Yaw scales with distance and pitch does not: at distance 5, ten pixels give an axis of 1, so
    // 12 degrees of yaw but 2.4 of pitch.
    x += axes.x * xSpeed * distance * 0.02f;
    y -= axes.y * ySpeed * 0.02f;
    const Quat rotation = Euler(y, x, 0);
    Self().SetPose({centre.Position() + rotation * Vec3(0, 0, -distance), rotation});

    if (input::ButtonHeld(MouseButton::Secondary) && mainCamera) {
        const Vec3 own = Self().EulerAngles();
        centre.SetEulerAngles({rotation.x + mainCamera->Self().EulerAngles().x, own.y, own.z});
    }
    if (input::ButtonDown(MouseButton::Middle)) {
        if (distance != -1) {
            curDist = std::exchange(distance, -1.f);
        } else {
            distance = curDist;
        }
    }
}

void CullingOffTrigger::OnCreate() {
    _mainCam = Camera::Main();
}

// A car with several colliders may turn culling back on as one leaves; the stay event of another
// still inside turns it off again.
void CullingOffTrigger::Switch(const Collider& other, bool culling) const {
    if (_mainCam && other.HasTag("Car")) _mainCam->occlusionCulling = culling;
}

void CamAutoStop::Stop() {
    Cancel(&CamAutoStop::Stop);
    if (Animator* animator = Self().Get<Animator>()) animator->Play("Empty");
}

Routine CamAutoStop::StopLater() {
    co_await Seconds(5);
    Self().Require<Animator>().Play("Empty");
}

void Chaser::OnCreate() {
    if (Body* body = Self().Get<Body>()) Destroy(*body);
}
