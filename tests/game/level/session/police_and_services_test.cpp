/*
 * Checks how a running level counts rule breaks towards a police stop and plays that stop out, how
 * it hands out names to other drivers, and how it swaps the player's car. The tests share the
 * LevelTest fixture, and those that need globals such as curMode, copBustingOn or CurrentCar set
 * them before LoadLevel, so that the level starts with them. Breaks go in through
 * GameManager::RuleBreak; the counters are read at once, while the stop itself unfolds over time
 * and needs frames to run.
 */
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/switches.h"
#include "game/customisation/car_customisation.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/level_state.h"
#include "game/traffic/ai/ai_name_data_manager.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "level_test.h"

namespace {

using namespace VNLGameConstants;

// No frame runs between the breaks, so they all land at the same moment and the counters can be
// checked straight after.
void BreakRules(int count) {
    for (int i = 0; i < count; ++i) GameManager::gameManager->RuleBreak();
}

// The count that triggers the stop spans levels: 3 breaks in level 6 and 2 in level 9 make the
// five, while copBustingRuleBreakCountInCurrentLevel restarts with the second load.
TEST_F(LevelTest, TheFifthCountedBreakOfARunCallsThePolice) {
    LoadLevel([](GameManager& level) { level.thisLevelNumber = 6; });
    BreakRules(3);
    EXPECT_EQ(copBustingRuleBreakCountInCurrentLevel, 3);
    EXPECT_FALSE(isCopBustingStarted);

    // The allowance is for the run, not the level.
    LoadLevel([](GameManager& level) { level.thisLevelNumber = 9; });
    EXPECT_EQ(copBustingRuleBreakCountInCurrentLevel, 0);
    BreakRules(1);
    EXPECT_FALSE(isCopBustingStarted);
    BreakRules(1);
    EXPECT_TRUE(isCopBustingStarted);
    EXPECT_TRUE(isCopBustingDoneForSession);
    EXPECT_EQ(copBustingRuleBreakCountCurrent.Get(), copBustingRuleBreakCount.Get()) << "re-armed";

    // Once the police have stopped the player, the run counts no more breaks.
    BreakRules(9);
    EXPECT_EQ(copBustingRuleBreakCountInCurrentLevel, 2);
}

TEST_F(LevelTest, SomeBreaksNeverCountTowardsThePolice) {
    struct Case {
        const char* what;
        ChapterMode mode;
        int level;
        int switchedOn;
    };
    // Level 9 in SCOLVAR with the switch at 1 is the base, and each row departs from it in one
    // value; level 5 lies just under level 6, where the test above sees breaks counted.
    const Case cases[] = {
        {"an early lesson", ChapterMode::SCOLVAR, 5, 1},
        {"free drive", ChapterMode::FREE, 9, 1},
        {"police stops switched off", ChapterMode::SCOLVAR, 9, 2},
    };
    for (const Case& c : cases) {
        curMode = c.mode;
        copBustingOn = c.switchedOn;
        LoadLevel([&](GameManager& level) { level.thisLevelNumber = c.level; });
        // Six is one more than the five that bring a stop when breaks count.
        BreakRules(6);
        EXPECT_EQ(copBustingRuleBreakCountInCurrentLevel, 0) << c.what;
        EXPECT_FALSE(isCopBustingStarted) << c.what;
    }
}

TEST_F(LevelTest, APoliceCarIsNeverStopped) {
    const auto& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    const auto police = std::ranges::find_if(
        cars, [](const CarRecord& car) { return car->_CarCategory == VehicleCategory::_911 && !car->isAssetBundle; });
    // Guards the dereferences below, as find_if returns end() when the catalogue has no such car.
    ASSERT_NE(police, cars.end());
    UnlockCar((*police)->_CarName);
    CurrentCar = (*police)->_CarName;
    LoadLevel([](GameManager& level) { level.thisLevelNumber = 9; });
    Level().CamReady();
    // Checked before the breaks, so that a count of zero can be put down to the police car.
    ASSERT_TRUE(Level().isPlayerCarIsPoliceCar);
    BreakRules(6);
    EXPECT_EQ(copBustingRuleBreakCountInCurrentLevel, 0);
}

TEST_F(LevelTest, ThePoliceStopSlowsTimeThenStopsTheCarBehindThePanel) {
    // With 5 s the radio's wait is (5 - 1) / 3 = 1 whole second and the slow motion is twice that,
    // 2 s.
    LoadLevel([](GameManager& level) { level.notificationTime = 5; });
    Level().StartLevel();
    ASSERT_TRUE(RunUntil([] { return UIManager::ui() && Level().currentGameState == State::INGAME; }, 10));
    int raised = 0;
    GameManager::OnCopBustingStatusChange.Add(Level(), [&](bool started) { raised += started ? 1 : 0; });
    BreakRules(5);
    EXPECT_EQ(raised, 1);

    // Siren for the notice's 5 s, 1 s more, the radio for 1 real second, then slow motion.
    RunFor(6.5f);
    // The siren's 5 s and the extra 1 s are over at 6 s and the radio runs until 7 s, so at 6.5 s
    // play has not yet been stopped.
    EXPECT_EQ(Level().currentGameState, State::INGAME);
    ASSERT_TRUE(RunUntil([] { return clocks::TimeScale() < 0.5f; }, 3));
    ASSERT_TRUE(RunUntil([] { return Level().currentGameState == State::COPBUSTING; }, 4));
    EXPECT_EQ(clocks::TimeScale(), 1);
    RunFor(1);
    EXPECT_LT(Level().myCar->speed, 1);
}

TEST_F(LevelTest, AShortNoticeLeavesTheSlowMotionNoTimeAtAll) {
    LoadLevel([](GameManager& level) { level.notificationTime = 2; });
    Level().StartLevel();
    ASSERT_TRUE(RunUntil([] { return UIManager::ui() && Level().currentGameState == State::INGAME; }, 10));
    BreakRules(5);
    // The radio's wait and the slow motion are (2 - 1) / 3 and twice that whole seconds: none.
    RunFor(3.15f);
    // The notice's 2 s and the 1 s after it end at 3 s, so 3.15 s falls inside the half-second
    // fade; the 0.5 s allowed below reaches 3.65 s, past the fade's end at 3.5 s.
    EXPECT_LT(clocks::TimeScale(), 0.5f) << "slow motion has begun as soon as the radio has";
    EXPECT_EQ(Level().currentGameState, State::INGAME) << "the fade's half second still runs";
    EXPECT_TRUE(RunUntil([] { return Level().currentGameState == State::COPBUSTING; }, 0.5f));
    EXPECT_EQ(clocks::TimeScale(), 1);
}

TEST_F(LevelTest, OtherDriversGetNamesThatAreNotInUse) {
    LoadLevel();
    auto names = std::make_shared<AINameDataManager>();
    // Groups of unequal length: the search for a free name must still end when all are taken.
    names->aiNameDataManagerHelperData = {{"A", "", {"Ann", "Abe", "Amy"}}, {"B", "", {"Bo"}}};
    Level().aiNameDataManager = names;

    std::set<std::string> given;
    std::vector<Vec2> pairs;
    for (int i = 0; i < 4; ++i) {
        pairs.push_back(Level().GetNewAINameIndex());
        given.insert(Level().GetAINameFromIndex(pairs.back()));
    }
    // The table holds 3 + 1 names, so four different results mean that no name was given twice
    // while another was free.
    EXPECT_EQ(given.size(), 4u);

    const Vec2 repeated = Level().GetNewAINameIndex();
    EXPECT_TRUE(given.contains(Level().GetAINameFromIndex(repeated))) << "all four are in use";

    Level().ResetAINameIndex(repeated);
    Level().ResetAINameIndex(pairs[2]);
    const std::string freed = Level().GetAINameFromIndex(pairs[2]);
    std::set<std::string> next;
    // Each drawn name is released again, so the pool does not run dry; several draws are allowed
    // because the name behind repeated has been freed too and may come up first.
    for (int i = 0; i < 20 && !next.contains(freed); ++i) {
        const Vec2 pair = Level().GetNewAINameIndex();
        next.insert(Level().GetAINameFromIndex(pair));
        Level().ResetAINameIndex(pair);
    }
    EXPECT_TRUE(next.contains(freed)) << "a released name is given again";

    // A table with a country but no names leaves the label empty rather than failing.
    names->aiNameDataManagerHelperData = {{"E", "", {}}};
    EXPECT_EQ(Level().GetAINameFromIndex(Level().GetNewAINameIndex()), "");
}

TEST_F(LevelTest, AReplacementCarTakesTheSpotAndItsOwnHealth) {
    LoadLevel();
    const Ref<Object> first = Level().myCar->Self();
    std::vector<bool> spawned;
    GameManager::OnCarSpawned.Add(Level(), [&](Object&, bool respawn) { spawned.push_back(respawn); });
    // Lowered on purpose, so that the check for full health further down shows that the swap
    // resets it.
    Level().currentDamage = 1;

    const CarRecord other = CarDynamicData::Find(LockedCar());
    ASSERT_TRUE(other);
    Level().InstantiateCar(*other);
    RunFrames();
    // The Ref reads as false once its object is destroyed, so this shows that the old car is gone
    // and not just hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(Level().curCar->carName, other->_CarName);
    EXPECT_EQ(currentCarSelectedForEvent, other->_CarName);
    EXPECT_EQ(Level().maxDamage, other->_Health);
    EXPECT_EQ(Level().currentDamage, other->_Health);
    EXPECT_NEAR(Level().myCar->Self().Position().x, kSpot.x, 0.01f);
    EXPECT_EQ(spawned, std::vector<bool>{true});
    RunFrames();
    ASSERT_TRUE(MyCarCamera::instance);
    EXPECT_EQ(MyCarCamera::instance->myactiveCar.Get(), Level().myCar.Get()) << "the camera follows the new car";
    EXPECT_FALSE(Level().myCar->Self().GetInChildren<CarCameraSystem>(true)) << "a driven car has no show cameras";

    // A passenger ride swaps the car where it stands, and says so before the others hear of it.
    Level().myCar->Self().SetPosition({40, 0.5f, 40});
    bool placed = false, placedFirst = false;
    // Copies placed at the moment the spawn is announced, so placedFirst ends up true only if the
    // ride's own callback ran earlier.
    GameManager::OnCarSpawned.Add(Level(), [&](Object&, bool) { placedFirst = placed; });
    const CarRecord original = CarDynamicData::Find(DefaultCar);
    Level().InstantiateCarAtPassenger(*original, {Level(), [&] { placed = true; }});
    EXPECT_TRUE(placedFirst);
    EXPECT_EQ(spawned.back(), false) << "a ride's car is not put back at the spot";
    EXPECT_NEAR(Level().myCar->Self().Position().x, 40, 0.01f);
    // The new car appears 0.3 m above the height where the old one was put: 0.5 + 0.3 = 0.8.
    EXPECT_NEAR(Level().myCar->Self().Position().y, 0.8f, 0.01f);
}

}  // namespace
