#pragma once

#include "engine/base/random.h"
#include "world/town/scenery.h"

namespace town {

inline constexpr float kStorey = 3.4f;      ///< Metres.
inline constexpr float kShopHeight = 4.4f;  ///< Metres.
inline constexpr float kShopWidth = 11;     ///< Metres.

inline constexpr Color kFlatRoofColor = Color::Hex(0x9a9ea6);

/// The cells of the picture of name boards, advertisements and doors.
enum class Board {
    School,
    FireStation,
    Toll,
    Market,
    Fuel,
    CityHall,
    DrivingSchool,
    Cargo,
    ToDowntown,
    ToBeach,
    PierAdvert,
    BeltAdvert,
    JuiceAdvert,
    Hotel,
    RollerDoor,
    GarageDoor,
};

/// A box-shaped part of a building.
struct Mass {
    Vec3 foot{0};  ///< The middle of its underside.
    Vec3 size{1};

    Vec3 Top() const { return foot + kUp * size.y; }
    /// The middle of the foot of its front wall, a little proud of it.
    Vec3 Front() const { return foot - kForward * (size.z / 2 + 0.06f); }
    /// Another mass on top of this one, set back on every side.
    Mass Above(float height, float setback = 0) const {
        return {Top(), {size.x - 2 * setback, height, size.z - 2 * setback}};
    }
};

/// Four walls with whole windows. `variation` decides which windows are lit at night.
void Walls(MeshBuilder& mesh, const Mass& mass, Surface facade, Color color, int variation = 0, float storey = kStorey);
/// Plain walls that reach into the ground, so that no slope shows a gap under them.
void Plinth(MeshBuilder& mesh, const Mass& mass, Color color);
/// A flat roof behind a projecting cornice.
void FlatRoof(MeshBuilder& mesh, const Mass& mass, Color cornice);
/// A roof whose ridge runs along X. `hip` metres are cut from each end of the ridge; 0 leaves gables.
void PitchedRoof(MeshBuilder& mesh, const Mass& mass, float rise, float hip, Color tiles, Color gable);
/// What stands in for a mass from afar. Its roof is pitched when it has a rise.
void Silhouette(Stage& stage, const Mass& mass, Surface facade, Color wall, Color roof = kFlatRoofColor,
                float rise = 0);
/// Makes a building's front that of a business of the town's own: `own` is its site, which names it.
using SignAmendment =
    std::function<void(Scenery& scenery, MeshBuilder& body, MeshBuilder& detail, const BuildingSite& own)>;
/// Has `amend` run, in the stage's space as it is now, once the town knows that the building of that frontage carries
/// a sign of its own; never for the others, nor for a building that is no frontage (below 0). The stock signs are
/// drawn at once either way, so that the meshes of every other building stay as they were.
void AmendFrontSign(Stage& stage, int frontage, SignAmendment amend);
/// Shop fronts along a wall that faces -Z, with awnings over some. Those of a frontage with a sign of its own are one
/// business under one fascia that carries its name.
void ShopRow(Stage& stage, Vec3 foot, float yaw, float width, Random& random, int frontage = -1);
/// A board that carries a building's own name, standing on `foot` and facing -Z, in the colours of its shop window.
void OwnNameBoard(Scenery& scenery, MeshBuilder& mesh, const BuildingSite& site, Vec3 foot, Vec2 size,
                  float drawDistance);
/// A picture that stands on `foot` and faces -Z.
void NameBoard(MeshBuilder& mesh, Board board, Vec3 foot, Vec2 size, float glow = 0.8f);

}  // namespace town
