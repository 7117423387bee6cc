#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "world/roads/road_network.h"
#include "world/town/building_site.h"

namespace town {
struct Model;
}

/// What a map of the city draws, flat on the ground: enough for route guidance and the minimap, which read no mesh.
/// Points are [x, z] in metres, as in the city file.
struct CityMap {
    struct Street {
        std::string name;
        RoadKind kind = RoadKind::Street;
        float width = 0;  ///< Metres, kerb to kerb.
        std::vector<Vec2> centre;
    };
    struct Rectangle {
        Vec2 min{0}, max{0};
    };
    struct Circle {
        Vec2 centre{0};
        float radius = 0;  ///< Metres.
    };

    Rectangle extent;                       ///< Of the land; beyond it lies the sea.
    std::vector<Street> streets;            ///< One a road, from junction to junction.
    std::vector<std::vector<Vec2>> blocks;  ///< The enclosed blocks, clockwise along the back of the pavement.
    std::vector<Vec2> shore;                ///< The sea lies on its right; empty without a coast.
    std::vector<Vec2> river;                ///< Its middle; empty without a river.
    float riverWidth = 0;                   ///< Metres.
    std::vector<Circle> lakes;
    std::vector<Rectangle> parks;
};

/// One city, made from assets/cities/<name>.json: its road network with the lane graph that traffic and routes use,
/// its map, and the meshes, colliders, lamps and signs that stand it in a scene. A city is shared by the scenes that
/// show or use it and is let go, meshes and all, when the last of them holds it no longer.
///
/// A city never changes once made, so it may be read from any thread.
class City : public std::enable_shared_from_this<City> {
public:
    using Handle = std::shared_ptr<const City>;

    /// The city of that name: the one already held, else the one `Prepare` made ready, else one made now. Throws
    /// `std::runtime_error` for a city file that is missing or cannot be built.
    static Handle Acquire(const std::string& name);
    /// Starts making that city, meshes included, on a worker thread, and keeps it until a scene stands it with
    /// `AddTo`, so that the scene does not freeze the window while it is made. Asking again before then does nothing.
    static void Prepare(const std::string& name);
    /// Lets go of that city if `Prepare` made it and no scene or reader holds it, to be prepared again when next
    /// wanted. One still being made is left to finish, and to be let go by a later call.
    static void LetGoPrepared(const std::string& name);
    /// The city that the loaded scenes hold first; null when they hold none.
    static Handle Shown();
    /// How many cities are alive, held or prepared.
    static int AliveCount();

    explicit City(std::string name);
    ~City();
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    const std::string& Name() const { return name; }
    /// The roads as geometry, with their lanes: what is drawn, driven on and planned on.
    const RoadNetwork& Roads() const { return network; }
    const CityMap& Map() const { return map; }
    /// The buildings along its streets. Makes the meshes, as `AddTo` would, unless they are made.
    const std::vector<town::BuildingSite>& Frontages() const;

    /// Stands the city under `root`: land, streets, buildings, plants, lamps, permanent signs and colliders. What can
    /// be driven on is tagged "Street". `root` holds the city while it lives. The meshes are made at the first call
    /// unless `Prepare` made them.
    void AddTo(Object& root) const;

private:
    City(std::string name, const Json& file);
    const town::Model& Scenery() const;

    std::string name;
    Json land;
    RoadNetwork network;
    CityMap map;
    mutable std::once_flag sceneryMade;
    mutable std::shared_ptr<const town::Model> scenery;
};

/// Keeps a city alive while its object lives. `City::AddTo` adds one; a scene that only reads a city adds its own.
class CityHolder : public Component {
public:
    City::Handle city;
};

/// Has `object` hold the city of that name, and gives it.
const City& HoldCity(Object& object, const std::string& name);
