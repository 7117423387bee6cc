/*
 * Builds the cheap cars and the shadow shape of the full ones from meshes kept in two caches, both
 * keyed by the description's id alone. A set is made at the first request and stays until a
 * release finds that the cache is its only holder. Paint is applied through materials outside the
 * cache, so cars of different colours share one mesh.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "world/cars/car_model.h"
#include "world/cars/parts/assembly.h"

using namespace coach;

namespace {

struct FarMeshes {
    MeshPtr body, nightLights, brakeLights, leftBlinkers, rightBlinkers;

    /// Whether anything but the cache holds one of them.
    bool InUse() const {
        // The cache itself accounts for one reference. The array holds pointers to the handles, as
        // copying the handles would raise the counts and make every set look used.
        return std::ranges::any_of(std::array{&body, &nightLights, &brakeLights, &leftBlinkers, &rightBlinkers},
                                   [](const MeshPtr* mesh) { return mesh->use_count() > 1; });
    }
};

/// By description.
std::map<std::string, FarMeshes>& FarCache() {
    static std::map<std::string, FarMeshes> cache;
    return cache;
}

std::map<std::string, MeshPtr>& ShadowCache() {
    static std::map<std::string, MeshPtr> cache;
    return cache;
}

// The reference stays valid while other cars are added, because map entries do not move, but not
// past a release that erases the entry. A filled `body` marks the set as made.
const FarMeshes& MeshesOf(const CarDescription& car) {
    FarMeshes& meshes = FarCache()[car.id];
    if (meshes.body) return meshes;
    Coachwork work(car, Detail::Far);
    meshes = {
        AssembleWholeCar(work),
        LightMesh(work, {kHeadGlow, kTailGlow}, Sides::Both),
        LightMesh(work, {kBrakeGlow}, Sides::Both),
        LightMesh(work, {kFrontSignalGlow, kRearSignalGlow}, Sides::Left),
        LightMesh(work, {kFrontSignalGlow, kRearSignalGlow}, Sides::Right),
    };
    return meshes;
}

}  // namespace

MeshRenderer& BuildParkedCar(Object& root, const CarDescription& car, std::optional<Color> paint) {
    return AddMesh(root, MeshesOf(car).body, Materials(paint.value_or(car.paint)));
}

FarCarModel BuildFarCarModel(Object& root, const CarDescription& car, std::optional<Color> paint) {
    const FarMeshes& meshes = MeshesOf(car);
    FarCarModel model;
    model.dimensions = MeasureCar(car);
    model.body = BuildParkedCar(root.AddChild("Body"), car, paint);
    model.nightLights = AddLight(root, "NightLights", meshes.nightLights);
    // Set back by 4 mm to lie clear of the tail lenses in the night lights, which take up the same
    // place.
    model.brakeLights = AddLight(root, "BrakeLights", meshes.brakeLights).SetLocalPosition(kForward * -0.004f);
    model.leftBlinkers = AddLight(root, "LeftBlinkers", meshes.leftBlinkers);
    model.rightBlinkers = AddLight(root, "RightBlinkers", meshes.rightBlinkers);
    AddGroundShadow(root, car).Require<MeshRenderer>().drawDistance = 70;
    return model;
}

MeshPtr CarShadowCaster(const CarDescription& car) {
    MeshPtr& mesh = ShadowCache()[car.id];
    if (!mesh) mesh = AssembleWholeCar(Coachwork(car, Detail::Far), Spoiler::Without);
    // The caller gets a handle of its own, and holding it is what protects the entry from release.
    return mesh;
}

// An id dropped from both caches counts once. One dropped from a single cache counts too, though
// `SharedCarMeshCount` still includes it while the other cache keeps it.
int ReleaseUnusedCarMeshes() {
    std::set<std::string> released;
    const auto release = [&](const std::string& id, bool used) {
        if (!used) released.insert(id);
        return !used;
    };
    std::erase_if(FarCache(), [&](const auto& entry) { return release(entry.first, entry.second.InUse()); });
    std::erase_if(ShadowCache(), [&](const auto& entry) { return release(entry.first, entry.second.use_count() > 1); });
    return static_cast<int>(released.size());
}

int SharedCarMeshCount() {
    std::set<std::string> made;
    for (const auto& [id, meshes] : FarCache()) made.insert(id);
    for (const auto& [id, mesh] : ShadowCache()) made.insert(id);
    return static_cast<int>(made.size());
}
