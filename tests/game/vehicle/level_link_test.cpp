/*
 * Checks the link through which the car sees the level: with no controller there is no level, no
 * player car and an exception from CarLevel::Current(). Once a GameManager exists, calls on the
 * level change the controller's fields and read its state back, and destroying it cuts the link
 * again.
 */
#include "game/vehicle/level_link.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/surroundings.h"
#include "proving_ground.h"

namespace {

class LevelLinkTest : public ProvingGround {};

TEST_F(LevelLinkTest, TheCarSeesALevelOnlyWhileItsControllerLives) {
    SpawnSettled();
    EXPECT_FALSE(vehicle::InLevel());
    EXPECT_EQ(vehicle::PlayerCar(), nullptr);
    EXPECT_EQ(CarHud::current(), nullptr) << "no HUD is up";
    EXPECT_THROW(CarLevel::Current(), std::logic_error);

    GameManager& controller = Object::Create(GameManager::kObjectName).Add<GameManager>();
    ASSERT_TRUE(vehicle::InLevel());
    EXPECT_EQ(vehicle::PlayerCar(), nullptr) << "until the level has a car";
    controller.myCar = car;
    EXPECT_EQ(vehicle::PlayerCar(), car.Get());

    // What the car changes lands on the controller, and what it reads comes from there.
    CarLevel::Level& level = CarLevel::Current();
    controller.currentGameState = GameManager::AllGameStates::INGAME;
    EXPECT_TRUE(level.IsInGame());
    EXPECT_EQ(level.TakeLife(), controller.maxDamage - 1);
    level.SetGameLost();
    EXPECT_EQ(controller.currentGameState, GameManager::AllGameStates::GAMELOSE);
    EXPECT_FALSE(level.IsInGame());
    // Losing the level leaves the count where TakeLife put it.
    EXPECT_EQ(controller.currentDamage, controller.maxDamage - 1);
    // A level in the making may have no targets.
    for (int number : {-1, 0, 1}) EXPECT_FALSE(level.TargetPosition(number)) << number;

    DestroyNow(controller.Self());
    EXPECT_FALSE(vehicle::InLevel());
    // The car itself still exists here; it is the controller's end that makes the link answer
    // null.
    EXPECT_EQ(vehicle::PlayerCar(), nullptr);
}

}  // namespace
