#pragma once

#include <string>

#include "engine/base/math.h"

class Object;
struct CarModel;

/// Registers the in-level rigs, one for each size of vehicle.
void RegisterCameraRigs();
/// The rig that suits a car, as `Cars::gameCameraRig` holds it.
std::string CameraRigFor(const CarModel& model);
/// Where that rig's chase camera rests, in the car's space.
Vec3 ChaseEyeFor(const CarModel& model);

/// Gives a car the cameras that frame it on show.
void AddShowCameras(Object& car, const CarModel& model);
