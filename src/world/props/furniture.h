#pragma once

#include "engine/render/mesh.h"

namespace props {

/// Small things that stand about the town, and that levels set in the road.
enum class Furniture {
    StreetLamp,
    ParkLamp,
    Bench,
    Bin,
    Hydrant,
    Mailbox,
    Planter,
    CafeTable,
    ParkingMeter,
    UtilityPole,
    BusShelter,
    Parasol,
    LifeguardHut,
    Sailboat,
    Container,
    Rock,
    Snowman,
    Cone,
    Drum,
    Barricade,
    ConcreteBarrier,
    Crate,
};

inline constexpr float kUtilityPoleHeight = 9.5f;  ///< Metres to the arm that carries the wires.

/// A piece at its foot. Its front faces -Z, which is where the road is.
struct FurnitureModel {
    MeshData mesh;
    Vec3 solid{0};  ///< The size of the box that a car hits; zero for none.
    Vec3 bulb{0};   ///< Where its light is; zero for none.
};

const FurnitureModel& ModelOf(Furniture piece);

}  // namespace props
