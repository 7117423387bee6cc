/*
 * Drives a camera that either chases its target with a smoothed heading, moving closer when
 * something blocks the view, or sits at one of several fixed viewpoints, as `Switch` selects.
 */
#include "game/vehicle/cameras/older/vehicle_camera.h"

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/vehicle/vehicle_control.h"

void VehicleCamera::Update() {
    if (platform::IsDeveloper() && input::KeyDown(Key::R)) scenes::Load(scenes::Active());
    // Widens the view with speed: 100 gives 70 degrees, and 300 or more stays at 90.
    Self().Require<Camera>().fieldOfView = Clamp(target->Require<VehicleControl>().speed / 10 + 60, 60, 90);
    if (input::KeyDown(Key::C)) CameraSwitch();
    if (Switch == 0) return Chase();
    // Zero means the chase, so viewpoint numbers start at 1.
    const Object& viewpoint = *cameraSwitchView.at(Switch - 1);
    Self().SetPose({viewpoint.Position(), Slerp(Self().Rotation(), viewpoint.Rotation(), clocks::DeltaTime() * 5)});
}

void VehicleCamera::Chase() {
    const float heading = Self().EulerAngles().y;
    // Takes the short way round: from 350 towards 10 the goal is 370.
    const float wanted = heading + DeltaAngle(heading, target->EulerAngles().y);
    // The rotation must be set before `Forward` is read below, as the position follows from it.
    Self().SetEulerAngles({Angle, SmoothDamp(heading, wanted, yVelocity, smooth, clocks::DeltaTime()), 0});
    const Vec3 subject = target->Position() + kUp * height;
    const Vec3 back = -Self().Forward();
    Self().SetPosition(subject + back * AdjustLineOfSight(subject, back));
}

float VehicleCamera::AdjustLineOfSight(Vec3 origin, Vec3 direction) const {
    const auto hit = physics::Raycast(origin, direction, distance, {.layers = lineOfSightMask});
    return hit ? hit->distance : distance;
}
