#include "game/core/game_constants.h"
#include "game/level/hud/hud_art.h"
#include "game/level/screens/older/level_flags.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/controls/steering.h"
#include "hud_test.h"

namespace {

// The members that the older HUD scenes bound to their buttons; no scene of today reaches them.
class OlderHudTest : public HudTest {};

TEST_F(OlderHudTest, TheEndButtonsEndTheLevelAndTheStarsFillFromTheFirst) {
    StartLesson(4);
    Hud().WinLevel();
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::GAMEWIN);
    EXPECT_TRUE(GameData::levelWon && GameManager::levelEnd);
    Hud().LoseLevel();
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::GAMELOSE);
    EXPECT_FALSE(GameData::levelWon);

    Object& row = Object::Create("stars");
    for (int i = 0; i < 3; ++i) Hud().stars.push_back(row.AddChild("star").Add<ui::Image>());
    for (const int earned : {0, -1, 2, 5}) {
        for (const auto& star : Hud().stars) star->sprite.clear();
        Hud().UpdateStars(earned);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Hud().stars[i]->sprite.empty(), i >= earned) << earned << " star " << i;
        }
    }
}

// A level with faces of its own puts them on the instructor as the older start button starts play.
TEST_F(OlderHudTest, TheOlderStartButtonTakesTheLevelsInstructorFaces) {
    StartLesson(4);
    Level().addedNewHud = true;
    const std::string drawnFace = Hud().instructorFace->sprite, happy = Hud().happyFace;
    Hud().StartGame();
    EXPECT_EQ(Hud().instructorFace->sprite, drawnFace);  // A level without faces keeps the chosen instructor.
    EXPECT_EQ(Hud().happyFace, happy);

    Level().normalInstructorImage = "Char/Mike_happy";
    Level().happyInstructorImage = "Char/Mike_happy";
    Level().angryInstructorImage = "Char/Mike_stern";
    Hud().StartGame();
    EXPECT_EQ(Hud().instructorFace->sprite, "Char/Mike_happy");
    EXPECT_EQ(Hud().happyFace, "Char/Mike_happy");
    EXPECT_EQ(Hud().angryFace, "Char/Mike_stern");
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
}

TEST_F(OlderHudTest, TheEngineHintGoesAfterThreeSecondsAndTheFaceFollowsTheDamage) {
    StartLesson(4);
    Hud().ShowEngineStartNotification();
    RunFor(1);
    Hud().ShowEngineStartNotification();  // A second call leaves the first timer standing.
    EXPECT_TRUE(Hud().noMapNotification->IsActive());
    RunFor(2.2f);
    EXPECT_FALSE(Hud().noMapNotification->IsActive());

    for (const auto& [lives, stern] : {std::pair{4, false}, {2, true}}) {
        Level().currentDamage = lives;
        Hud().UpdateInstructor();
        EXPECT_EQ(Hud().instructorFace->sprite, stern ? Hud().angryFace : Hud().happyFace) << lives;
    }
    Level().hasInstructor = false;
    Level().currentDamage = 4;
    Hud().UpdateInstructor();  // No instructor aboard, no change of face.
    EXPECT_EQ(Hud().instructorFace->sprite, Hud().angryFace);
}

// The HUD comes after the car, yet the cabin's wheel stands at the on-screen wheel's angle when the older camera sits
// inside; under the buttons it keeps its own.
TEST_F(OlderHudTest, TheCabinWheelStandsAtTheOnScreenWheelsAngleOnlyUnderTheWheel) {
    StartLesson(4);
    Cars& model = *Level().curCar;
    ASSERT_TRUE(model.steeringWheel && Hud().steering);
    Hud().steering->wheelAngle = 90;
    Hud().steering->wheelBeingHeld = true;
    for (const auto drive : {GameManager::allDrivesLocal::BUTTONS, GameManager::allDrivesLocal::STEERING}) {
        Level().currentDriveLocal = drive;
        model.steeringWheel->SetLocalEuler(Vec3(0));
        model.SetCurrentCamPos(Cars::allCamPos::interior);
        model.ChangeCamera();
        const bool follows = drive == GameManager::allDrivesLocal::STEERING;
        EXPECT_NEAR(model.steeringWheel->LocalEuler().z, follows ? 270 : 0, 0.01f) << follows;
        model.SetCurrentCamPos(Cars::allCamPos::normal);
        model.ChangeCamera();
    }
}

TEST_F(OlderHudTest, TheOlderGarageRoutesNameTheSceneryTheyCameFrom) {
    StartLesson(4);
    Object& keeper = Object::Create("older");
    keeper.KeepAcrossLoads();
    auto& older = keeper.Add<GameConstants>();
    GameConstants::constants = older;
    older.currentMode = GameConstants::Modes::Rain;
    Hud().ToGarage();
    EXPECT_EQ(GameConstants::fromScreen, "cityrain");
    EXPECT_EQ(GameConstants::themeNumber, 4);
    EXPECT_EQ(older.currentScene, GameConstants::Scenes::CAR_SELECT);
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(scenes::BuildList().front()); }, 5));

    GameConstants::restartCount = 3;
    StartLesson(4);
    Hud().GotoModeSelect();
    EXPECT_EQ(GameConstants::restartCount, 0);
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded("Garage"); }, 5));
}

}  // namespace
