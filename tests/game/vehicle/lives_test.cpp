/*
 * Plays out crashes, overturns and falls in a lesson and follows what they cost in lives and how
 * the car gets back on the road. StartWithServices builds the scene, sets the lives and records
 * the start pose, which AddObstacle and Bump then use, so it has to come first. Tests next cause a
 * mishap, wait for the car to be upright again and compare the level's currentDamage, which counts
 * lives left. The other tests cover the developer key, the respawn volumes and the revive offer.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/localisation.h"
#include "engine/ui/inspect.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/switches.h"
#include "game/core/game_constants.h"
#include "game/level/hud/hud_test.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/session/targets/main_parker.h"
#include "game/vehicle/damage/custom_player_controller.h"
#include "game/vehicle/register.h"
#include "game/vehicle/respawn/automatic_respawn.h"
#include "game/vehicle/respawn/safe_point_respawn.h"
#include "game/vehicle/spawning/car_template.h"
#include "services/backends/ad_network.h"

namespace {

/// A lesson in town with the services every drivable scene has: the flip check, a respawner, the void below.
class LivesTest : public HudTest {
protected:
    // The lives and the game state are written after the lesson is built, and the start pose is
    // read a second later, once the car has come to rest.
    static void StartWithServices(int lesson, int lives = 4) {
        StartLesson(lesson);
        Build([] { AddDrivingServices(Object::Create("Driving")); });
        Level().maxDamage = Level().currentDamage = lives;
        Level().currentGameState = GameManager::AllGameStates::INGAME;
        RunFor(1);
        start = Car().Self().WorldPose();
    }

    static MyCarControl& Car() { return *Level().myCar; }

    /// Something the car may not touch, standing across the road ahead of it.
    static Object& AddObstacle(std::string_view tag = "Untagged") {
        Object& wall = Object::Create("Obstacle");
        wall.tag = tag;
        // Half the car's length plus 1.5 metres. The wall is 0.5 thick, so about 1.25 metres
        // remain in front of the bumper.
        const float ahead = Car().Self().Require<Cars>().body->WorldBounds().Size().z / 2 + 1.5f;
        // The wall is 2 high, so raising its centre by one stands it on the road.
        wall.SetPose({start.position + start.rotation * kForward * ahead + kUp, start.rotation});
        wall.Add<BoxCollider>(Vec3(4, 2, 0.5f));
        return wall;
    }

    /// Rolls the car from where it started into whatever is ahead, and lets it settle.
    static void Bump() {
        Car().Self().SetPose(start);
        // Set after the pose, so each bump meets the wall from the same place at 4 metres a
        // second, with no pedal pressed.
        Car().MyRigidbody().SetVelocity(start.rotation * kForward * 4.f);
        RunFor(1.5f);
    }

    static void Overturn() {
        const Vec3 at = Car().Self().Position();
        // Raised by 1.5 so that the roof clears the road, then rolled half a turn about the car's
        // own long axis.
        Car().Self().SetPose({at + kUp * 1.5f, Car().Self().Rotation() * Euler(0, 0, 180)});
        RunFor(0.3f);
    }

    // Written by StartWithServices and shared by the static helpers.
    static inline Pose start;

    // A kinematic body is still being held in place, so an upright pose alone does not mean that
    // the car can drive again.
    static bool IsUprightOnTheRoad() { return Car().Self().Up().y > 0.99f && !Car().MyRigidbody().IsKinematic(); }
    static bool IsBackOnTheRoad(Vec3 road) {
        return glm::distance(Car().Self().Position(), road) < 2 && IsUprightOnTheRoad();
    }
};

TEST_F(LivesTest, FromLessonFourEverySecondCrashCostsALifeAndTheLastOneLosesTheLevel) {
    StartWithServices(5, 2);
    AddObstacle();
    std::vector<int> lives;
    for (int hit = 0; hit < 4; ++hit) {
        Bump();
        lives.push_back(Level().currentDamage);
    }
    // The first hit is absorbed, the second takes a life, and the pair repeats: 2, 1, 1, 0.
    EXPECT_EQ(lives, (std::vector<int>{2, 1, 1, 0}));
    EXPECT_NE(Level().currentGameState, GameManager::AllGameStates::INGAME);
}

TEST_F(LivesTest, EveryCrashCountsWithoutAbsorptionButTheStreetNeverDoes) {
    VNLGameConstants::IsInGameDoubleDamageOn = 0;
    StartWithServices(5);
    Object& kerb = AddObstacle("Street");
    Bump();
    EXPECT_EQ(Level().currentDamage, 4);
    // The next obstacle goes to the same spot, so the kerb has to be gone first.
    DestroyNow(kerb);
    AddObstacle();
    Bump();
    Bump();
    // Two bumps after the free one on the kerb: 4 - 2 = 2.
    EXPECT_EQ(Level().currentDamage, 2);
    // The instructor's warning is in words, never its key.
    const std::string& warning = Car().Self().Require<CustomPlayerController>().msg1;
    EXPECT_NE(Tr(warning), warning);
    EXPECT_TRUE(ui::ShowsText(Tr(warning)) || ui::ShowsText(text::Upper(Tr(warning))));
}

TEST_F(LivesTest, TheFirstLessonsForgiveCrashesAndHoldTheCarBack) {
    StartWithServices(2);
    const float authored = static_cast<float>(CarDynamicData::Find(Car().Self().Require<Cars>().carName)->_Speed);
    // Early lessons limit the car to about a third of the speed in its data.
    EXPECT_NEAR(Car().carSetting.LimitForwardSpeed, authored * 0.33f, 0.1f);
    AddObstacle();
    for (int hit = 0; hit < 3; ++hit) Bump();
    EXPECT_EQ(Level().currentDamage, 4);
}

TEST_F(LivesTest, AKnockToAnyCarInTheLevelMakesTheLastFailureACrash) {
    StartWithServices(2);
    Level().ignoredRule = true;
    RunFor(0.5f);
    // Still set after half a second with the player's car standing there, so what clears it later
    // is the other car.
    ASSERT_TRUE(Level().ignoredRule);
    // Another car, standing in a crate well away from the road: its knock, not the player's.
    const Vec3 crate = start.position + start.rotation * kRight * 40.f;
    Object::Create("Crate").SetPosition(crate).Add<BoxCollider>(Vec3(3, 1, 6));
    const auto placed = [&](Object& root) { root.SetPosition(crate); };
    // The new car is placed at the centre of the crate's collider, so they touch from the start.
    Instantiate(CarTemplatePath(Car().Self().Require<Cars>().carName), nullptr, placed);
    RunFor(0.5f);
    EXPECT_FALSE(Level().ignoredRule);
}

TEST_F(LivesTest, APedestrianEndsTheRunAtOnce) {
    StartWithServices(5);
    AddObstacle("Pedestrian");
    Bump();
    // One bump takes the count from 4 to below 1.
    EXPECT_LT(Level().currentDamage, 1);
    EXPECT_TRUE(VNLGameConstants::gameOverByPedestrian);
    EXPECT_NE(Level().currentGameState, GameManager::AllGameStates::INGAME);
}

TEST_F(LivesTest, TheKeyThatJumpsToTheTargetIsADevelopersOnly) {
    StartWithServices(5);
    const auto pressO = [] {
        // Press and release are posted together, then two frames let the game read them.
        input::PostKey(Key::O, true);
        input::PostKey(Key::O, false);
        RunFrames(2);
    };
    platform::SetDeveloper(true);
    pressO();
    EXPECT_LT(glm::distance(Car().Self().Position(), start.position), 0.5f) << "no target yet, nothing happens";

    Object& target = Object::Create("Target");
    target.SetPosition(start.position + start.rotation * kForward * 30.f);
    Level().allParkings = {target.Add<MainParker>()};
    Level().currentParkingNumber = 0;
    // The player without developer rights goes first. After the jump the car stands at the target,
    // and a key without effect could no longer be told from one that works.
    for (const bool developer : {false, true}) {
        platform::SetDeveloper(developer);
        pressO();
        EXPECT_EQ(glm::distance(Car().Self().Position(), target.Position()) < 1, developer) << developer;
    }
}

TEST_F(LivesTest, AnOverturnedCarComesBackUprightEveryTimeForOneLifeEach) {
    StartWithServices(5);
    for (int flip = 1; flip <= 3; ++flip) {
        Overturn();
        ASSERT_TRUE(RunUntil(IsUprightOnTheRoad, 5)) << flip;
        RunFor(2);
        // 3, 2 and 1 lives after the three flips, so the level is not lost on the way.
        EXPECT_EQ(Level().currentDamage, 4 - flip);
    }
}

TEST_F(LivesTest, InFreeDriveTooTheFlipCheckAndTheVoidWorkAgainAndAgain) {
    StartWithServices(5, 6);
    // The lesson's own respawner goes, leaving the free-drive one added below to bring the car
    // back.
    Destroy(*FindComponent<SavePointRespawn>());
    // Joined after the camera was ready, so it is told where the car started, as the level tells its own.
    Object::Create("City respawn").Add<OWSafePointRespawn>().CarOriginSpawnPoint(Car().Self());
    RunFrames();
    const Vec3 road = Car().Self().Position();
    for (int round = 0; round < 2; ++round) {
        Overturn();
        ASSERT_TRUE(RunUntil(IsUprightOnTheRoad, 5)) << round;
        RunFor(2);
        // Far below the road, where the void has to catch the car.
        Car().Self().SetPosition(road + kUp * -60.f);
        ASSERT_TRUE(RunUntil([&] { return IsBackOnTheRoad(road); }, 5)) << round;
        RunFor(2);
    }
    // Two rounds of one overturn and one fall each cost four of the six lives.
    EXPECT_EQ(Level().currentDamage, 2);
}

TEST_F(LivesTest, EveryVolumeCatchesTheCarAndTheRegisteredOneIsAlwaysLive) {
    StartWithServices(5);
    const Vec3 road = Car().Self().Position();
    std::vector<Ref<Object>> pools;
    // The volumes are 10 wide and 40 apart, so the car is in one at a time.
    for (const float x : {40.f, 80.f}) {
        Object& pool = Object::Create("Pool");
        pool.SetPosition(road + Vec3(x, 1, 0));
        AddTriggerBox(pool, {10, 3, 10});
        pool.Add<AutomaticRespawn>();
        pools.push_back(pool);
    }
    RunFrames();
    for (const Ref<Object>& pool : pools) {
        Car().Self().SetPosition(pool->Position() + kUp * 2.f);
        ASSERT_TRUE(RunUntil([&] { return IsBackOnTheRoad(road); }, 5));
        RunFor(2);
    }
    EXPECT_EQ(Level().currentDamage, 2);

    // The HUD's respawn button reaches the volumes through the registered one.
    for (int destroyed = 0; destroyed < 2; ++destroyed) {
        // Each time the registered volume is destroyed, another one has to take its place, and one
        // is still registered after two have gone.
        ASSERT_TRUE(AutomaticRespawn::instance);
        Destroy(AutomaticRespawn::instance->Self());
        RunFrames(2);
    }
    EXPECT_TRUE(AutomaticRespawn::instance);
}

TEST_F(LivesTest, AReviveAfterTheLastLifeWentToAnOverturnPutsTheCarBackForFree) {
    StartWithServices(5, 1);
    Overturn();
    // The popup may not exist yet, so its instance is tested before it is read.
    ASSERT_TRUE(RunUntil([] { return ShowRevivePopup::Instance && ShowRevivePopup::Instance->PopUp->IsShown(); }, 5));
    EXPECT_FALSE(IsUprightOnTheRoad());
    Tap("revive");
    // The video has to run its full length before its close button is tapped.
    RunFor(services::AdNetwork::kVideoSeconds + 1);
    Tap("close");
    EXPECT_TRUE(RunUntil(IsUprightOnTheRoad, 5));
    RunFor(2);
    // The one life is whole again: righting the car after the revive was not charged as another
    // overturn.
    EXPECT_EQ(Level().currentDamage, Level().maxDamage);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
}

}  // namespace
