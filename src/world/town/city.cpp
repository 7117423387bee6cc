#include "world/town/city.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <map>

#include "engine/base/heap.h"
#include "engine/scene/frame.h"
#include "engine/storage/assets.h"
#include "world/roads/city_file.h"
#include "world/town/land/land_plan.h"
#include "world/town/town.h"

namespace {

using Handle = City::Handle;

/// Every city alive in this run, by name. Only the main thread acquires; workers only make.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<const City>> held;
    std::map<std::string, std::shared_future<Handle>> prepared;  ///< Each kept until a scene stands it.
};

Registry& Cities() {
    static Registry registry;
    return registry;
}

/// A worker still running at exit would outlive what it reads; the game waits for it instead, having told it to stop
/// at its next piece, since no scene will stand what it makes.
void WaitForWorkers() {
    town::AbandonWork();
    Registry& cities = Cities();
    const std::lock_guard lock(cities.mutex);
    for (const auto& [name, city] : cities.prepared) city.wait();
}

/// Makes, on this thread, the shared tables that a worker reads and that exit destroys, so that they outlive it.
void MakeSharedTables(const std::string& name) {
    Cities();
    assets::FindFile("cities/" + name + ".json");
    static const bool waitsAtExit = std::atexit(WaitForWorkers) == 0;
    (void)waitsAtExit;
}

Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

std::vector<Vec2> OnMap(const std::vector<Vec3>& points) {
    std::vector<Vec2> flat;
    flat.reserve(points.size());
    for (Vec3 point : points) flat.push_back(OnMap(point));
    return flat;
}

CityMap::Rectangle OnMap(const town::Area& area) {
    return {OnMap(area.min), OnMap(area.max)};
}

CityMap DrawMap(const RoadNetwork& network, const town::LandPlan& plan) {
    CityMap map;
    map.extent = OnMap(plan.extent);
    for (const Road& road : network.roads) {
        map.streets.push_back(
            {road.name, road.profile.kind, 2 * road.profile.HalfWidth(), OnMap(road.centre.Points())});
    }
    for (const Block& block : network.blocks) {
        if (block.enclosed) map.blocks.push_back(OnMap(block.outline));
    }
    map.shore = OnMap(plan.shore.Points());
    map.river = OnMap(plan.river.Points());
    map.riverWidth = plan.riverWidth;
    for (const town::LandPlan::Hill& hill : plan.hills) {
        if (hill.height < 0) map.lakes.push_back({OnMap(hill.centre), hill.radius});
    }
    for (const town::LandPlan::Zone& zone : plan.zones) {
        if (zone.district == town::District::Park || zone.district == town::District::Mall)
            map.parks.push_back(OnMap(zone.area));
    }
    return map;
}

}  // namespace

City::City(std::string name) : City(name, city_file::Open(name)) {}

City::City(std::string name, const Json& file)
    : name(std::move(name)), land(file["land"]), network(file), map(DrawMap(network, town::LandPlan(land))) {}

City::~City() = default;

Handle City::Acquire(const std::string& name) {
    Registry& cities = Cities();
    std::shared_future<Handle> ready;
    {
        const std::lock_guard lock(cities.mutex);
        if (Handle held = cities.held[name].lock()) return held;
        const auto prepared = cities.prepared.find(name);
        if (prepared != cities.prepared.end()) ready = prepared->second;
    }
    Handle city;
    try {
        city = ready.valid() ? ready.get() : std::make_shared<const City>(name);
    } catch (...) {
        // The next call tries again.
        const std::lock_guard lock(cities.mutex);
        cities.prepared.erase(name);
        throw;
    }
    const std::lock_guard lock(cities.mutex);
    cities.held[name] = city;
    return city;
}

void City::Prepare(const std::string& name) {
    MakeSharedTables(name);
    Registry& cities = Cities();
    const std::lock_guard lock(cities.mutex);
    if (cities.prepared.contains(name)) return;
    if (Handle held = cities.held[name].lock()) {
        std::promise<Handle> kept;
        kept.set_value(std::move(held));
        cities.prepared.emplace(name, kept.get_future().share());
        return;
    }
    // Making the meshes here spares the scene that stands the city; the sign faces then load a frame at a time.
    const auto make = [name] {
        auto city = std::make_shared<const City>(name);
        frame::Post([faces = town::SignFaces(city->Scenery())] { town::PrepareFaces(faces); });
        return Handle(std::move(city));
    };
    cities.prepared.emplace(name, std::async(std::launch::async, make).share());
}

void City::LetGoPrepared(const std::string& name) {
    Registry& cities = Cities();
    std::shared_future<Handle> released;
    {
        const std::lock_guard lock(cities.mutex);
        const auto prepared = cities.prepared.find(name);
        // Letting go of a city still being made would wait here for its worker.
        if (prepared == cities.prepared.end() ||
            prepared->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        released = std::move(prepared->second);
        cities.prepared.erase(prepared);
    }
    // Its meshes and colliders go now, unless a reader still holds it: many blocks, whose pages the next frame gives
    // back as after an unload.
    released = {};
    heap::SceneUnloaded();
}

Handle City::Shown() {
    for (CityHolder* holder : FindComponents<CityHolder>()) {
        if (holder->city) return holder->city;
    }
    return nullptr;
}

int City::AliveCount() {
    Registry& cities = Cities();
    const std::lock_guard lock(cities.mutex);
    int count = 0;
    for (const auto& [name, city] : cities.held) count += !city.expired() && !cities.prepared.contains(name);
    return count + static_cast<int>(cities.prepared.size());
}

const town::Model& City::Scenery() const {
    std::call_once(sceneryMade, [this] { scenery = town::MakeModel(network, land, name); });
    return *scenery;
}

const std::vector<town::BuildingSite>& City::Frontages() const {
    return town::Frontages(Scenery());
}

void City::AddTo(Object& root) const {
    town::AddModel(root, Scenery());
    root.Add<CityHolder>().city = shared_from_this();
    // The scene holds it now.
    Registry& cities = Cities();
    const std::lock_guard lock(cities.mutex);
    cities.prepared.erase(name);
}

const City& HoldCity(Object& object, const std::string& name) {
    CityHolder& holder = object.Add<CityHolder>();
    holder.city = City::Acquire(name);
    return *holder.city;
}
