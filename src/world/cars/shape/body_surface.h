#pragma once

#include "world/cars/car_description.h"
#include "world/cars/shape/plan.h"
#include "world/cars/shape/skin.h"

namespace coach {

/// The lower body as a smooth surface: walls around a plan, a rounded shoulder, and a top that swells over the wheels.
class BodySurface {
public:
    explicit BodySurface(const CarDescription& car);

    float front, rear;         ///< The z of its ends.
    float archRadius;          ///< Metres.
    std::vector<float> axles;  ///< Their z, from the front.

    float HalfWidth(float z) const;
    float Top(float x, float z) const;
    float Bottom(float z) const;
    /// The point of the wall at a place around the car, from the sill (0) up to the shoulder (1).
    Vec3 Wall(float place, float rise) const;
    /// How far in from the widest point the flat of the top begins.
    float ShoulderInset() const;

    /// `Corner::place.y` is -1 under the floor, 0..1 on the wall, 1..2 on the shoulder and 2..3 on the top.
    Skin Build(Detail detail) const;

private:
    /// A swelling around a wheel.
    struct Wing {
        float z, width, height;
    };

    float Profile(float z) const;
    float TaperedHalfWidth(float z) const;
    float Closeness(const Wing& wing, float z, float reach) const;
    Vec3 RingPoint(float place, float rise, float inset, float scale) const;
    Corner CornerAt(float place, float level) const;
    float ShoulderHeight(Vec3 point) const;

    const CarDescription& car;
    Plan plan;
    std::vector<Wing> wings;
};

}  // namespace coach
