#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/light.h"
#include "world/props/furniture.h"
#include "world/props/surfaces.h"
#include "world/props/vegetation.h"
#include "world/roads/path.h"
#include "world/town/building_site.h"

namespace town {

/// Ends the making of a town that was given up for good (see `AbandonWork`) by throwing `Abandoned`.
void StopIfAbandoned();

using props::Furniture;
using props::Plant;
using props::Surface;

/// Scenery is merged by square of ground within each layer, and each layer is drawn to its own distance.
enum class Layer {
    Land,
    Water,
    Roads,
    Kerbs,      ///< Kerbs, rails and the like, which vanish into the ground from afar.
    Markings,   ///< Paint on the roads.
    Buildings,  ///< Replaced by their silhouettes in the distance.
    Landmarks,  ///< Drawn whole at any distance.
    Lamps,      ///< Thin and tall.
    Detail,     ///< Seen only from close by.
    Winter,     ///< Detail that is there only in snow.
    Summer,     ///< Detail that is put away in snow.
    Plants,

    // Simpler stand-ins for the layers above.
    FarLand,
    Silhouettes,
    Skyline,  ///< The silhouettes of tall buildings alone.
    MiddlePlants,
    FarPlants,
};

/// The words of a sign of a building's own, drawn apart from the merged meshes since each has a picture of its own.
struct Lettering {
    Vec3 middle{0};      ///< Of the words, a little proud of the board they stand on.
    Vec3 into{0, 0, 1};  ///< Level, into the board: the words are read looking this way.
    Vec2 room{0};        ///< Metres: the most that the words may take across and up.
    std::string key;     ///< The text key of the name.
    Color ink = kWhite;
    float drawDistance = 150;  ///< Metres: as far as the board itself is drawn.
};

/// Collects everything that the town's builders make.
class Scenery {
public:
    static constexpr float kLandCell = 256;  ///< Metres.

    /// A layer and the indices of a square.
    using Cell = std::tuple<Layer, int, int>;

    std::map<Cell, MeshBuilder> cells;
    std::map<Cell, MeshData> glows;          ///< Halos round the lamps.
    MeshBuilder street;                      ///< What wheels roll on.
    MeshBuilder solids;                      ///< What cars run into.
    MeshBuilder summerSolids, winterSolids;  ///< What cars run into when there is no snow, and when there is.
    std::vector<LampPools::Pool> pools;
    std::vector<BuildingSite> frontages;  ///< The buildings that stand along the streets.
    std::vector<Lettering> letterings;
    /// What makes a frontage, by its index, one with a sign of its own: that waits until the town knows which
    /// buildings carry one, which is only once every frontage stands.
    std::vector<std::pair<size_t, std::function<void(const BuildingSite&)>>> frontSigns;

    /// The mesh that things at this place are added to, in world space.
    MeshBuilder& At(Layer layer, Vec3 position);

    void Add(Furniture piece, const PathPose& foot, Color tint = kWhite, Layer layer = Layer::Detail, float scale = 1);
    /// Metres from the camera beyond which a plant's middle and far stand-ins are drawn.
    static constexpr float kPlantLevels[] = {50, 150};

    /// `variation` in 0..1 turns, sizes and shades it. A plant that is never seen from closer than `nearestView`
    /// metres takes, for each level finer than that distance needs, the coarser one.
    void Add(Plant plant, Vec3 foot, float variation, float scale = 1, float nearestView = 0);
    /// Lights the ground at night. Without a glow it is a weaker light whose source is not seen.
    void AddLight(Vec3 bulb, float radius, bool withGlow = true);
};

/// Draws one thing in its own space: the origin is the middle of its front on the ground, and +Z leads into it.
class Stage {
public:
    Stage(Scenery& scenery, const PathPose& front, Layer layer = Layer::Landmarks);

    Scenery& scenery;
    MeshBuilder& body;    ///< In the layer that was asked for.
    MeshBuilder& detail;  ///< In the Detail layer.

    Vec3 ToWorld(Vec3 local) const { return Vec3(placement * Vec4(local, 1)); }
    /// A pose that faces the way the stage does, turned by `yaw` degrees.
    PathPose PoseAt(Vec3 local, float yaw = 0) const;
    /// Draws into another layer, in the stage's space.
    void DrawIn(Layer layer, const std::function<void(MeshBuilder&)>& draw);
    /// A box that cars hit, with a soft shade on the ground round it.
    void Solid(Vec3 foot, Vec3 size);

private:
    Mat4 placement;
    MeshBuilder::Scope bodyScope, detailScope;
};

}  // namespace town
