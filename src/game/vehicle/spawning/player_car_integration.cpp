/*
 * Swaps a car's body and wheels for those of `newCar` while the component is created. It finds the
 * parts of both models, points the controller's wheel and lamp fields at the new ones, and saves
 * the lamps worth keeping. Only then does it destroy the old parts, the donor and itself, so the
 * lookups must stay ahead of the destruction.
 */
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
    vehicle = Self().Require<VehicleControl>();
    car = Self().Require<Cars>();
    car->SetEnabled(false);
    oldBody = Part(Self(), "Body");
    newBody = Part(*newCar, "Body");
    oldWheels = Part(Self(), "Wheels");
    newWheels = Part(*newCar, "Wheels");

    ConnectWheel& wheels = vehicle->carWheels.wheels;
    wheels.frontRight = Part(*newWheels, "FrontRight");
    wheels.frontLeft = Part(*newWheels, "FrontLeft");
    wheels.backRight = Part(*newWheels, "BackRight");
    wheels.backLeft = Part(*newWheels, "BackLeft");
    TakeLights();
    TakePanels();

    // `TakeLights` has already moved the kept lamps to the new body, so they do not go down with
    // the old one.
    Destroy(*oldWheels);
    Destroy(*oldBody);
    // Body and wheels must leave `newCar` before it is destroyed below.
    newBody->SetParent(&Self(), false);
    newWheels->SetParent(&Self(), false);
    car->body = newBody->Get<MeshRenderer>();
    car->carName = Self().name;
    Destroy(*newCar);
    Destroy(*this);
}

void PlayerCarIntegration::TakeLights() {
    oldReverseLights = oldBody->FindChild("Reverse_Lights");
    newReverseLights = Part(*newBody, "Reverse_Lights");
    // Only the first entry is replaced, and `at` throws if the list is empty.
    vehicle->reverseLights.at(0) = newReverseLights;

    oldLeftBlinkers = vehicle->leftBlinker;
    oldRightBlinkers = vehicle->rightBlinker;
    newBlinkers = Part(*newBody, "Blinkers");
    vehicle->rightBlinker = ChildrenNamed(*newBlinkers, "right");
    vehicle->leftBlinker = ChildrenNamed(*newBlinkers, "left");

    oldTailLight = oldBody->FindChild("Tail_Lights");
    newTailLight = Part(*newBody, "Tail_Lights");
    vehicle->brakeLightsObj.at(0) = newTailLight;

    headlights = oldBody->FindChild("Headlights");
    dipperHeadlights = oldBody->FindChild("dipper headlights");
    shadow = oldBody->FindChild("Shadow");
    for (const Ref<Object>& kept : {headlights, dipperHeadlights, shadow}) {
        if (kept) kept->SetParent(newBody.Get(), false);
    }
}

void PlayerCarIntegration::TakePanels() {
    doors = newBody->FindChild("Doors");
    // A model without a door group leaves the door fields of `Cars` untouched.
    if (!doors) return;
    leftDoor = Part(*doors, "Door_Left").Get<MeshRenderer>();
    rightDoor = Part(*doors, "Door_Right").Get<MeshRenderer>();
    car->leftDoor = leftDoor;
    car->rightDoor = rightDoor;
}
