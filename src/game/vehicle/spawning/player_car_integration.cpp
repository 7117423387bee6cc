#include "game/vehicle/spawning/player_car_integration.h"

#include "engine/render/mesh_renderer.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

namespace {

Object& Part(const Object& parent, std::string_view name) {
    return *Ref(parent.FindChild(name));
}

std::vector<Ref<Object>> ChildrenNamed(const Object& group, std::string_view side) {
    std::vector<Ref<Object>> found;
    for (Object* child : group.Children()) {
        if (Contains(child->name, side)) found.push_back(child);
    }
    return found;
}

}  // namespace

void PlayerCarIntegration::OnCreate() {
    VehicleControl& vehicle = Self().Require<VehicleControl>();
    Object& oldBody = Part(Self(), "Body");
    Object& newBody = Part(*newCar, "Body");
    Object& newWheels = Part(*newCar, "Wheels");

    ConnectWheel& wheels = vehicle.carWheels.wheels;
    wheels.frontRight = Part(newWheels, "FrontRight");
    wheels.frontLeft = Part(newWheels, "FrontLeft");
    wheels.backRight = Part(newWheels, "BackRight");
    wheels.backLeft = Part(newWheels, "BackLeft");
    TakeLights(vehicle, oldBody, newBody);
    TakePanels(newBody);

    Destroy(Part(Self(), "Wheels"));
    Destroy(oldBody);
    newBody.SetParent(&Self(), false);
    newWheels.SetParent(&Self(), false);
    Destroy(*newCar);
    Destroy(*this);
}

void PlayerCarIntegration::TakeLights(VehicleControl& vehicle, Object& oldBody, Object& newBody) {
    vehicle.reverseLights.at(0) = Part(newBody, "Reverse_Lights");
    vehicle.brakeLightsObj.at(0) = Part(newBody, "Tail_Lights");
    vehicle.leftBlinker = ChildrenNamed(Part(newBody, "Blinkers"), "left");
    vehicle.rightBlinker = ChildrenNamed(Part(newBody, "Blinkers"), "right");
    for (const char* name : {"Headlights", "dipper headlights", "Shadow"}) {
        if (Object* kept = oldBody.FindChild(name)) kept->SetParent(&newBody, false);
    }
}

void PlayerCarIntegration::TakePanels(Object& newBody) {
    Cars& car = Self().Require<Cars>();
    car.SetEnabled(false);
    car.carName = Self().name;
    car.body = newBody.Get<MeshRenderer>();
    if (const Object* doors = newBody.FindChild("Doors")) {
        car.leftDoor = Part(*doors, "Door_Left").Get<MeshRenderer>();
        car.rightDoor = Part(*doors, "Door_Right").Get<MeshRenderer>();
    }
}
