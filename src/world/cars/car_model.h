#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "world/cars/car_description.h"

class Mesh;
class MeshRenderer;

/// Measures of a car, in metres, in its own space: the origin lies on the road halfway along it, +Z is forward.
struct CarDimensions {
    Vec3 size;            ///< Width over the tyres, height of the roof or load, length.
    float clearance = 0;  ///< Height of the sill.
    float beltHeight = 0;
    float wheelRadius = 0;
    float wheelWidth = 0;
    float frontAxleZ = 0;
    float rearAxleZ = 0;
    float halfTrack = 0;  ///< From the centre line to the middle of a tyre.
    Vec3 driverSeat;      ///< Where the driver's hips rest, on the left. The passenger's seat mirrors it.
    Vec3 eye;
    float doorFrontZ = 0;
    float doorRearZ = 0;
};

/// The parts of a built car that other code moves, lights or replaces.
struct CarModel {
    CarDimensions dimensions;

    Ref<MeshRenderer> body;  ///< On the child "Body". Its first material, "Paint", is this car's own copy.
    /// Hinged at their own origin: positive yaw opens the left door, negative yaw the right one.
    Ref<MeshRenderer> leftDoor, rightDoor;

    /// Children of "Wheels", centred on their hubs and unrotated. Each one's first child holds the rim.
    Ref<Object> frontLeft, frontRight, backLeft, backRight;
    std::vector<Ref<Object>> secondaryWheels;

    /// Lit lenses, inactive until wanted.
    Ref<Object> headLights, tailLights, brakeLights, reverseLights;
    std::vector<Ref<Object>> leftBlinkers, rightBlinkers;  ///< Front and rear, under "Blinkers".
    Ref<Object> beamAnchor;                                ///< Between the headlamps, looking forward.

    /// "Interior": everything the driver sees while the body is hidden. Inactive at first.
    Ref<Object> interior;
    Ref<Object> steeringWheel;                  ///< Turns about its local Z.
    Ref<Object> speedNeedle, revNeedle;         ///< Sweep from 0 to -220 degrees about their local Z.
    Ref<Object> eyePoint, bonnetPoint;          ///< Camera points, looking forward.
    std::vector<Ref<Object>> hiddenFromInside;  ///< Outer parts that would float once the body is hidden.

    Ref<Object> spoilerAnchor, defaultSpoiler;  ///< The latter is none on a car without a spoiler.
    Ref<Object> neonAnchor, policeLightAnchor;
    Ref<Object> shadow;  ///< The soft dark patch on the road.
};

/// A cheap car for traffic and parking. Its meshes are shared by all cars of one description.
struct FarCarModel {
    CarDimensions dimensions;
    Ref<MeshRenderer> body;                                             ///< Wheels included.
    Ref<Object> nightLights, brakeLights, leftBlinkers, rightBlinkers;  ///< Inactive until wanted.
};

CarDimensions MeasureCar(const CarDescription& car);

/// Metres from the camera at which the full model's body, doors and wheels give way to the same parts in fewer facets,
/// before the quality level scales it, until `PlaceSimplerLevels` fits them to a camera.
inline constexpr float kSimplerCarFrom = 8;

/// Builds the full model as children of `root`.
CarModel BuildCarModel(Object& root, const CarDescription& car);

/// Has each part of the full model that has a simpler level give way to it a little farther away than it lies from
/// `eye`, a point in the car's own space where the camera usually follows it: that camera sees the full parts at
/// medium quality and above, and the simpler ones at low, where distances count double.
void PlaceSimplerLevels(Object& car, Vec3 eye);

/// Keeps the full model's parts at their full detail however far the camera is, as a showroom wants.
void KeepFullDetail(Object& car);

/// Builds the far model as children of `root`, in its own paint unless another is given.
FarCarModel BuildFarCarModel(Object& root, const CarDescription& car, std::optional<Color> paint = {});

/// The same without lights: one renderer on `root` itself.
MeshRenderer& BuildParkedCar(Object& root, const CarDescription& car, std::optional<Color> paint = {});

/// The far shape that every full model of that description casts its shadow with.
std::shared_ptr<Mesh> CarShadowCaster(const CarDescription& car);

/// The cars of one description share their far meshes and shadow caster, made at their first use and kept, so that
/// the next level's traffic finds them ready. This lets go of those that no car in a scene uses any more, as a city
/// that goes leaves them (its own traffic and parked cars); it returns how many descriptions it let go.
int ReleaseUnusedCarMeshes();
/// How many descriptions have shared meshes made.
int SharedCarMeshCount();
