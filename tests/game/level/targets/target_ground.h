#pragma once

#include "engine/physics/body.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/auto_parking.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/park_check.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_template.h"
#include "support/game_test.h"
#include "world/cars/fleet.h"

/// A flat lot with a level controller, a real car and whatever targets a test lays out. The controller waits for
/// the first touch, so a report only notes the target's number and changes nothing else. The lot lies beyond the
/// town, clear of the parked cars that the controller loads; positions in tests are relative to it.
class TargetGround : public GameTest {
protected:
    static constexpr int kNone = -1;
    static constexpr Vec3 kLot{3000, 0, -3000};
    static constexpr Vec3 kTriggerSize{8, 1, 6};  ///< Before the bay enlarges it by (1, 2, 0.75).

    TargetGround() {
        Prepare();
        clocks::SetTargetFrameRate(50);  // One physics step a frame.
        LoadScene([this](Object& root) {
            Object& slab = root.AddChild("slab", kLot);
            slab.tag = "Street";
            slab.Add<BoxCollider>(Vec3(400, 2, 400), Vec3(0, -1, 0));
            level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level->multiParkingLevel = true;  // It drives the car below rather than spawning one.
            lot = root.AddChild("Targets", kLot);
        });
        const auto lift = [](Object& car) { car.SetPosition(kLot + Vec3(-40, 0.55f, 0)); };
        car = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, lift)->Get<MyCarControl>();
        level->myCar = car;
        level->myCarRigidbody = car->MyRigidbody();
        RunFor(1.5f);
        level->currentParkingNumber = kNone;
    }

    struct TargetLayout {
        int number = 0;
        Vec3 position{0};
        float yaw = 0;
        bool checkpoint = false;
        bool endSpot = false;
        bool reverse = false;
        int triggers = 4;
        bool active = true;
    };

    /// Built whole before its hooks run, as a scene would build it.
    MainParker& AddTarget(const TargetLayout& layout) {
        MainParker* parker = nullptr;
        Build([&] { parker = &BuildTarget(layout); });
        return *parker;
    }

    MainParker& BuildTarget(const TargetLayout& layout) {
        Object& target = lot->AddChild(Format("Target {0}", layout.number), layout.position, {0, layout.yaw, 0});
        target.SetActive(layout.active);
        MainParker& parker = target.Add<MainParker>();
        parker.myParkingNumber = layout.number;
        parker._checkpoint = layout.checkpoint;
        parker.isEndSpot = layout.endSpot;
        parker.reverseDirection = layout.reverse;
        for (int i = 0; i < layout.triggers; ++i) {
            Object& corner = target.AddChild(Format("corner {0}", i));
            corner.tag = ParkCheck::kBayTag;
            AddTriggerBox(corner, kTriggerSize);
            corner.Add<ParkCheck>();
        }
        return parker;
    }

    /// Puts the car down there, at rest.
    void Place(Vec3 position, float yaw) {
        Body& body = car->MyRigidbody();
        body.SetKinematic(false);
        body.SetVelocity(Vec3(0));
        body.SetAngularVelocity(Vec3(0));
        car->Self().SetPosition(kLot + position).SetEulerAngles({0, yaw, 0});
    }

    /// Moves the car along its heading for one physics step, as a kinematic body.
    void Roll(float speed) {
        Body& body = car->MyRigidbody();
        body.SetKinematic(true);
        const Pose pose = body.SimulatedPose();
        body.MovePosition(pose.position + pose.rotation * kForward * speed * clocks::kPhysicsStep);
        RunFrames();
    }

    /// Where the car is on the lot, as simulated.
    Vec3 CarPosition() const { return car->MyRigidbody().SimulatedPose().position - kLot; }

    /// Whether some target has reported since the last call.
    bool Reported() { return std::exchange(level->currentParkingNumber, kNone) != kNone; }
    int ReportedNumber() { return std::exchange(level->currentParkingNumber, kNone); }

    Ref<GameManager> level;
    Ref<Object> lot;
    Ref<MyCarControl> car;
};
