#pragma once

#include "world/cars/parts/coachwork.h"

struct CarModel;
class Object;

namespace coach {

/// Where the driver sits, on the left.
struct Seating {
    Vec3 eye, hips;
    float halfWidth;  ///< Of the room between the doors.
    float dashZ, dashTop;

    Seating(const CarDescription& car, const BodySurface& body, const CabinSurface& cabin);
    /// The same, raised and widened until the road shows well over the bonnet.
    Seating ForDriving(const BodySurface& body) const;
};

/// The seats and dashboard of a car without a roof, as seen from outside.
void AddOpenCockpit(Coachwork& work);

/// Builds "Interior" under `root`, and fills in the model's parts that belong to it.
void BuildInterior(Object& root, const Coachwork& work, const std::vector<MaterialPtr>& materials, CarModel& model);

}  // namespace coach
