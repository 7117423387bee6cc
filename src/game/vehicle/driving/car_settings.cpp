#include "game/vehicle/driving/car_settings.h"

#include "engine/base/log.h"
#include "engine/physics/wheel.h"

namespace {

/// More grip behind than in front: at the limit the car runs wide instead of spinning.
constexpr float kRearGrip = 1.35f;

WheelComponent BuildWheel(Object& car, Object& visible, const WheelSetting& size, const CarSetting& setting,
                          bool forDriving) {
    if (forDriving) LogInfo("Set wheel component");
    Object& hub = car.AddChild(visible.name + "WheelCollider");
    if (!forDriving) hub.SetLayer(0);
    Wheel& wheel = hub.Add<Wheel>();
    // Models are drawn at their ride height, while a simulated wheel hangs from the top of its travel. A display set,
    // which nothing drives, stands where the visible wheels are.
    const Vec3 travel = forDriving ? kUp * size.Distance * (1 - wheel.targetPosition) : Vec3(0);
    hub.SetLocalPosition(car.PointToLocal(visible.Position()) + travel);
    wheel.suspensionDistance = size.Distance;
    wheel.radius = size.Radius;
    wheel.mass = size.Weight;
    wheel.spring = setting.springs;
    wheel.damper = setting.dampers;
    wheel.forwardFriction = {
        .extremumSlip = 2, .asymptoteSlip = 20, .asymptoteValue = 5000, .stiffness = setting.stiffness};
    wheel.sidewaysFriction = {
        .extremumSlip = 0.2f, .asymptoteSlip = 2, .asymptoteValue = 7500, .stiffness = setting.stiffness};
    return {.wheel = visible, .collider = wheel, .startPos = hub.LocalPosition(), .pos_y = hub.LocalPosition().y};
}

}  // namespace

WheelSet BuildWheelSet(Object& car, const CarWheels& carWheels, const CarSetting& setting, WheelSetOptions options) {
    const ConnectWheel& visible = carWheels.wheels;
    const std::array order{visible.frontRight, visible.frontLeft, visible.backRight, visible.backLeft};
    WheelSet set;
    for (size_t i = 0; i < set.size(); ++i) {
        const bool isFront = i < 2;
        set[i] = BuildWheel(car, *order[i], carWheels.setting, setting, options.forDriving);
        if (options.uniformScale) set[i].collider->Self().SetLocalScale(Vec3(1));
        set[i].maxSteer = isFront ? setting.maxSteerAngle : 0;
        set[i].drive = isFront ? visible.frontWheelDrive : visible.backWheelDrive;
        if (!isFront && options.forDriving) set[i].collider->sidewaysFriction.extremumValue = kRearGrip;
    }
    return set;
}
