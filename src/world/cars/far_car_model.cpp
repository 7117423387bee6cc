#include <map>

#include "world/cars/car_model.h"
#include "world/cars/parts/assembly.h"

using namespace coach;

namespace {

struct FarMeshes {
    MeshPtr body, nightLights, brakeLights, leftBlinkers, rightBlinkers;
};

const FarMeshes& MeshesOf(const CarDescription& car) {
    static std::map<std::string, FarMeshes> cache;
    FarMeshes& meshes = cache[car.id];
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
    model.brakeLights = AddLight(root, "BrakeLights", meshes.brakeLights).SetLocalPosition(kForward * -0.004f);
    model.leftBlinkers = AddLight(root, "LeftBlinkers", meshes.leftBlinkers);
    model.rightBlinkers = AddLight(root, "RightBlinkers", meshes.rightBlinkers);
    AddGroundShadow(root, car).Require<MeshRenderer>().drawDistance = 70;
    return model;
}
