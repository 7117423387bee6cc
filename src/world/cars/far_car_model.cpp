#include <map>

#include "world/cars/car_model.h"
#include "world/cars/parts/assembly.h"
#include "world/cars/parts/wheel.h"

using namespace coach;

namespace {

struct FarMeshes {
    MeshPtr body, nightLights, brakeLights, leftBlinkers, rightBlinkers;
};

MeshPtr BodyWithWheels(const Coachwork& work) {
    const CarDescription& car = work.car;
    Sculpt mesh(Detail::Far);
    AssembleBody(mesh, work);
    ShadeSills(mesh, car);
    mesh.Mirrored([&] {
        mesh.With(kPaint).Append(work.spoiler.Data());
        for (const float z : work.body.axles) {
            const auto hub = mesh.Push({(car.body.width - car.wheels.width) / 2, car.wheels.radius, z});
            ShapeWholeWheel(mesh, car, car.wheels, Detail::Far);
        }
    });
    return mesh.Build();
}

const FarMeshes& MeshesOf(const CarDescription& car) {
    static std::map<std::string, FarMeshes> cache;
    FarMeshes& meshes = cache[car.id];
    if (meshes.body) return meshes;
    Coachwork work(car, Detail::Far);
    meshes = {
        BodyWithWheels(work),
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
