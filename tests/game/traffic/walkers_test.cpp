#include "game/traffic/walkers/walkers.h"

#include "game/traffic/ai/ai_controller.h"
#include "game/traffic/ai/ai_looks.h"
#include "game/traffic/scenery/movers.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

class Walkers : public EngineTest {
protected:
    Walkers() {
        LoadScene([](Object&) {});
    }

    /// A gate of a physics walker's way, named by the number of the waypoint it sends the walker to.
    static Collider& Way(const std::string& name) {
        Object& gate = Object::Create(name);
        gate.tag = "way";
        return gate.Add<BoxCollider>();
    }

    static pedestrianNew& Walker(const std::string& name) {
        Object& walker = Object::Create(name);
        walker.Add<Body>().useGravity = false;
        return walker.Add<pedestrianNew>();
    }
};

TEST_F(Walkers, APhysicsWalkerHeadsForTheWaypointItIsSentToAndStandsWithoutAWay) {
    pedestrianNew& stray = Walker("stray");
    RunFor(0.5f);
    EXPECT_EQ(stray.Self().Position(), Vec3(0)) << "no way to follow";

    pedestrianNew& walker = Walker("walker");
    walker.waypoints = {Object::Create("ahead").SetPosition({0, 0, 30}),
                        Object::Create("aside").SetPosition({30, 0, 0})};
    walker.OnTriggerEnter(Way("1"));
    EXPECT_EQ(walker.currentWaypoint, 1);
    RunFor(2);
    EXPECT_GT(walker.Self().Position().x, 1) << "it turned towards the waypoint aside and pushed on";

    const struct {
        const char* gate;
        int waypoint;
    } gates[] = {{"0", 0}, {"1", 1}, {"next", 1}, {"2", 0}, {"9", 0}};  // Past the last wraps to the first.
    for (const auto& gate : gates) {
        walker.OnTriggerEnter(Way(gate.gate));
        EXPECT_EQ(walker.currentWaypoint, gate.waypoint) << gate.gate;
    }
}

TEST_F(Walkers, AnOscillatorGoesOneStepOutThenTwoStepsEachWayAtItsOwnSpeeds) {
    AxialOscillation& even = Object::Create("even").Add<AxialOscillation>();  // 1 m a step, at 0.5 m a second.
    AxialOscillation& forced = Object::Create("forced").Add<AxialOscillation>();
    forced.isForced = true;  // Out at 0.5, back at 0.3: 2 s and 3.3 s a step.
    forced.Self().SetPosition({10, 0, 0});

    const struct {
        float at;  ///< Seconds.
        float even, forced;
    } marks[] = {{1, 0.5f, 0.5f}, {2, 1, 1}, {4, 0, 1 - 0.6f}, {6, -1, 1 - 1.2f}, {10, 1, -0.33f}, {12.67f, -0.33f, 1}};
    float now = 0;
    for (const auto& mark : marks) {
        RunFor(mark.at - now);
        now = mark.at;
        EXPECT_NEAR(even.Self().Position().z, mark.even, 0.1f) << mark.at;
        EXPECT_NEAR(forced.Self().Position().z, mark.forced, 0.1f) << mark.at;
    }
    EXPECT_EQ(even.Self().Position().x, 0) << "it keeps to its own axis";
}

TEST_F(Walkers, APathFollowersWheelsTakeTheShortWayRoundWhenItsHeadingCrossesNorth) {
    // Two drivers make the same small turn to the right, one of them across north. Each is left standing (its path
    // is empty), so only the turn itself steers its wheels.
    const auto driver = [](const std::string& name, float from) -> AIController& {
        Object& car = Object::Create(name).SetLocalEuler({0, from, 0});
        car.Add<CurveMover>();
        AIController& ai = car.Add<AIController>();
        for (const char* wheel : {"left wheel", "right wheel"}) {
            Object& spinning = car.AddChild(wheel);
            spinning.Add<Animator>();
            ai.wheels.emplace_back(spinning);
        }
        return ai;
    };
    AIController& acrossNorth = driver("across north", 359);
    AIController& elsewhere = driver("elsewhere", 10);
    RunFor(2.1f);  // Its first control step comes after 2 s.
    acrossNorth.Self().SetLocalEuler({0, 1, 0});
    elsewhere.Self().SetLocalEuler({0, 12, 0});
    RunFor(0.3f);

    EXPECT_FLOAT_EQ(acrossNorth.setWheelDir, elsewhere.setWheelDir);
    EXPECT_LT(std::abs(acrossNorth.setWheelDir), 3) << "not turned towards full lock the other way";
}

// A traffic car's paint goes into its slot first and the decal after it, so that a car whose decal shares the
// paint's slot shows the decal; the spare last paint is never picked.
TEST_F(Walkers, ATrafficCarsDecalGoesOnAfterItsPaint) {
    Object& car = Object::Create("traffic car");
    car.SetActive(false);
    MeshRenderer& body = car.Add<MeshRenderer>();
    body.materials = {std::make_shared<Material>(), std::make_shared<Material>()};
    AiColorSwitch& paint = car.Add<AiColorSwitch>();
    paint.body = body;
    paint.myMaterials = {std::make_shared<Material>(), std::make_shared<Material>()};
    paint.myDecalMaterials = {std::make_shared<Material>(), std::make_shared<Material>()};
    paint.myDecalMaterialNum = 1;
    for (const bool shared : {false, true}) {
        paint.myMaterialNumInOrder = shared ? 1 : 0;
        car.SetActive(true);
        EXPECT_EQ(body.materials.at(1), paint.myDecalMaterials.at(0)) << shared;
        if (!shared) {
            EXPECT_EQ(body.materials.at(0), paint.myMaterials.at(0));
        }
        car.SetActive(false);
    }
}

TEST_F(Walkers, AWalkerThatACarStopsTwiceWalksOnAfterTheSecondWait) {
    Object& figure = Object::Create("walker");
    Animator& legs = figure.Add<Animator>();
    legs.AddState(std::string(MoveForward::kStandStill)).OnBool("walking", true, "walk");
    legs.AddState("walk").OnTrigger("StopTrigger", "startled");
    legs.AddState("startled").OnTrigger("WalkingTrigger", "walk");
    legs.SetBool("walking", true);
    MoveForward& walker = figure.Add<MoveForward>();
    walker.speed = 1;
    Object& car = Object::Create("car");
    car.tag = "Car";
    Collider& body = car.Add<BoxCollider>();

    // The car stops it, backs off and comes close again while it still waits.
    RunFrames(2);
    walker.OnTriggerEnter(body);
    RunFrames(2);
    walker.OnTriggerExit(body);
    RunFor(1);
    walker.OnTriggerEnter(body);
    walker.OnTriggerExit(body);
    RunFor(3.5f);
    EXPECT_TRUE(legs.IsInState("walk"));
    EXPECT_TRUE(walker.isWalking);
    const float z = figure.Position().z;
    RunFor(1);
    EXPECT_GT(figure.Position().z, z + 0.5f) << "it walks on";
}

}  // namespace
