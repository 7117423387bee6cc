/*
 * Loads levels with different chapters, cars and stored settings and checks the state in which
 * play begins. Globals such as the chapter and the chosen car are set before LoadLevel, and
 * changes to the level object itself go in through its callback. Loading places the car and leaves
 * a lesson waiting; a touch or StartLevel begins play. The HUD, the start report and the weather
 * follow some frames later, which is why many checks wait with RunUntil.
 */
#include "engine/physics/body.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/progress.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/openworld/free_drive_state.h"
#include "game/vehicle/spawning/car_template.h"
#include "game/weather/config_manager.h"
#include "game/weather/register.h"
#include "level_test.h"

namespace {

using namespace VNLGameConstants;

TEST_F(LevelTest, TheChosenCarStandsOnTheSpotAndPlayBeginsWithTheFirstTouch) {
    LoadLevel();
    ASSERT_TRUE(Level().myCar);
    const Object& car = Level().myCar->Self();
    EXPECT_EQ(Level().curCar->carName, CurrentCar.Get());
    EXPECT_NEAR(car.Position().x, kSpot.x, 0.01f);
    EXPECT_NEAR(car.Position().z, kSpot.z, 0.01f);
    EXPECT_NEAR(car.EulerAngles().y, 90, 0.5f);
    EXPECT_EQ(car.Parent(), nullptr) << "the car leaves the container once it is placed";
    // The car's record gives the maximum, and a new level starts with the current value equal to
    // it.
    EXPECT_EQ(Level().maxDamage, CarDynamicData::Find(CurrentCar.Get())->_Health);
    EXPECT_EQ(Level().currentDamage, Level().maxDamage);

    RunFor(1);
    EXPECT_EQ(Level().currentGameState, State::WAITING) << "nothing but a touch starts play";
    Touch();
    EXPECT_EQ(Level().currentGameState, State::INGAME);
}

TEST_F(LevelTest, StartingPlayBringsTheHudAndTheCameraReport) {
    LoadLevel();
    int camerasReady = 0;
    // Counts the calls as well as checking the car, since the wait below needs exactly one.
    GameManager::OnCamReady.Add(Level(), [&](Object& car) {
        EXPECT_EQ(&car, &Level().myCar->Self());
        ++camerasReady;
    });
    EXPECT_FALSE(scenes::IsLoaded("HUD"));
    Level().StartLevel();
    ASSERT_TRUE(RunUntil([&] { return camerasReady == 1; }, 10));
    EXPECT_TRUE(UIManager::ui());
    EXPECT_EQ(CountSent("start_level"), 1u);
    // Compared as one whole string, so a field that is added, renamed or moved in the report has
    // to be changed here as well.
    EXPECT_EQ(LastSent("start_level"),
              "session_count=0 level_session_count=1 content_name='scolvar' level=7 opening_coin_balance=300 "
              "opening_bp_balance=3 opening_key_balance=3 controls='steering' manual='off' car_name='Ford_Mustang' "
              "car_no=1 car_category='POPULAR' color_no=1 source=''");
    EXPECT_EQ(LastSent("gameplay"), "gplay_count=1");

    // A second camera-ready within 4 s is not a second start.
    Level().CamReady();
    // The frame gives a second report the chance to go out before the count is read again.
    RunFrames();
    EXPECT_EQ(CountSent("start_level"), 1u);
}

// Neither Touch nor StartLevel is called here: with isFreeMode set, loading goes on into play by
// itself.
TEST_F(LevelTest, ACityStartsPlayAsSoonAsItsCarIsPlaced) {
    curMode = ChapterMode::FREE;
    LoadLevel([](GameManager& level) { level.isFreeMode = true; });
    EXPECT_TRUE(isPlayingFreeDrive);
    ASSERT_TRUE(RunUntil([] { return UIManager::ui() && UIManager::ui()->tutorialPanel->IsActive(); }, 10))
        << "the first free drive explains the controls too";
    EXPECT_EQ(lastPlayedLevel.Get(), "free_drive");
}

// A free drive in a car on test drive uses up one of its levels only once its videos are watched; a car with no
// stored count still owes all of its record's videos.
TEST_F(LevelTest, AFreeDriveCountsATestDriveLevelOnlyOnceItsVideosAreWatched) {
    const CarRecord car = CarDynamicData::Find(LockedCar());
    ASSERT_TRUE(car);
    // A record that asks for no videos would make "no stored count" the same as "all watched", and
    // the first case would prove nothing.
    ASSERT_GT(car->_TestDriveAdsValue, 0);
    const std::string levels = car->_CarName + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT;
    const std::string videos = car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT;
    const struct {
        const char* what;
        std::optional<int> videosLeft;
        bool counted;
    } cases[] = {{"no stored count", std::nullopt, false}, {"one video owed", 1, false}, {"all watched", 0, true}};
    for (const auto& [what, videosLeft, counted] : cases) {
        // Clears the count of the round before, so that the first case really has none stored.
        prefs::Delete(videos);
        if (videosLeft) prefs::SetInt(videos, *videosLeft);
        // Two levels are left at the start of each round. A counted drive leaves 1 and an
        // uncounted one leaves 2.
        prefs::SetInt(levels, 2);
        CarBeforeTestDrive = DefaultCar;
        curMode = ChapterMode::FREE;
        // Reports add up over the rounds, so each round waits for one more than it began with.
        const size_t starts = CountSent("start_level");
        LoadLevel([&](GameManager& level) {
            level.isFreeMode = true;
            CurrentCar = car->_CarName;
        });
        ASSERT_TRUE(RunUntil([&] { return CountSent("start_level") > starts; }, 10)) << what;
        EXPECT_EQ(prefs::GetInt(levels), counted ? 1 : 2) << what;
    }
}

// These counters are globals that outlive a scene, so old values are planted here and the load has
// to clear them.
TEST_F(LevelTest, ALevelStartsWithNothingLeftOverFromTheLastOne) {
    noOfRulesNotFollowed = 4;
    bonusCoinsEarned = 35;
    LoadLevel();
    EXPECT_EQ(noOfRulesNotFollowed, 0) << "old broken rules would lower this level's stars";
    EXPECT_EQ(bonusCoinsEarned, 0) << "a lost level would report the last win's bonus";
    EXPECT_FALSE(GameManager::levelEnd);
    EXPECT_FALSE(GameManager::gameOver);
}

TEST_F(LevelTest, ALevelIsDrivenAtTheTimeOfDayOfItsRecord) {
    using VNL::WaToD::ConfigPresets;
    const struct {
        LevelDataDayNightEnum period;
        ChapterMode mode;
        ConfigPresets preset;
    } cases[] = {
        {LevelDataDayNightEnum::Night, ChapterMode::SCOLVAR, ConfigPresets::NIGHT},
        {LevelDataDayNightEnum::Dusk, ChapterMode::CHALLENGES, ConfigPresets::DUSK},
        {LevelDataDayNightEnum::DayNightCycle, ChapterMode::SCOLVAR, ConfigPresets::DAY},
        {LevelDataDayNightEnum::Night, ChapterMode::SEASONS, ConfigPresets::HEAVY_SNOW},
    };
    // Matters to the last case alone, where a snowy season gives HEAVY_SNOW although the record
    // says Night.
    curSeason = SeasonsMode::SNOW;
    for (const auto& c : cases) {
        curMode = c.mode;
        // Each case gets a new record, so nothing but the period set on the next line differs from
        // the defaults.
        LevelDataManager::levelData = std::make_shared<LevelData>();
        LevelDataManager::levelData->data->timePeriod = c.period;
        LoadLevel([](GameManager&) { AddWeather(*sceneRoot); });
        const auto weather = VNL::WaToD::VNL_WaToD_ConfigManager::instance;
        ASSERT_TRUE(weather);
        // The preset may take some frames to change, so it is awaited for up to 5 seconds and not
        // read once.
        EXPECT_TRUE(RunUntil([&] { return weather->CurrentConfigPreset() == c.preset; }, 5))
            << EnumName(c.period) << " in " << EnumName(c.mode);
    }
}

TEST_F(LevelTest, ALockedOrUnknownCarGivesWayToOneThePlayerMayDrive) {
    const std::string locked = LockedCar();
    ASSERT_FALSE(locked.empty());
    const std::string owned = CarDynamicData::carDynamicData->SortedDynamicCars.front()->_CarName;
    UnlockCar(owned);
    // A locked choice falls back to this car. The unknown name further down ends at DefaultCar.
    LastDrivenUnlockedCar = owned;
    CurrentCar = locked;
    LoadLevel();
    EXPECT_EQ(CurrentCar.Get(), owned);
    EXPECT_EQ(Level().curCar->carName, owned);

    CurrentCar = std::string("No_Such_Car");
    LoadLevel();
    EXPECT_EQ(CurrentCar.Get(), DefaultCar);
    ASSERT_TRUE(Level().curCar);
    EXPECT_EQ(Level().curCar->carName, DefaultCar);
}

// The level's own built-in car is placed without logging its lives: only a car found again (not in the list,
// downloaded, or a replacement) logs them.
TEST_F(LevelTest, TheLevelsOwnBuiltInCarStartsWithoutLoggingItsLives) {
    // Without logging, the missing line would prove nothing.
    SetLogging(true);
    CurrentCar = std::string(DefaultCar);
    // The capture is closed right after the load, so the log holds the output of the loading
    // alone.
    testing::internal::CaptureStderr();
    LoadLevel();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(Level().curCar);
    EXPECT_EQ(log.find("Max damage"), std::string::npos) << log;
}

TEST_F(LevelTest, ADownloadedCarThatCannotBeLoadedLeavesTheBuiltInOne) {
    const std::string downloaded = LockedCar();
    ASSERT_FALSE(downloaded.empty());
    const CarRecord record = CarDynamicData::Find(downloaded);
    record->isAssetBundle = true;
    // With its template unregistered the car cannot be built, which stands in for a failed
    // download.
    UnregisterTemplate(CarTemplatePath(downloaded));
    // Unlocked first, so that the fallback comes from the failed load and not from the lock.
    UnlockCar(downloaded);
    CurrentCar = downloaded;
    LoadLevel();
    ASSERT_TRUE(Level().curCar) << "the level must not be left without a car";
    EXPECT_EQ(Level().curCar->carName, DefaultCar);
    EXPECT_EQ(CurrentCar.Get(), DefaultCar);
}

TEST_F(LevelTest, ADownloadedCarIsKeptForThePoliceStopsCopy) {
    const auto& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    const auto bundled = std::ranges::find_if(cars, [](const CarRecord& car) { return car->isAssetBundle; });
    ASSERT_NE(bundled, cars.end());
    const std::string name = (*bundled)->_CarName;
    UnlockCar(name);
    CurrentCar = name;
    LoadLevel();
    // A downloaded car can arrive after LoadLevel has returned, so curCar may still be empty at
    // first.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Level().curCar); }, 30));
    EXPECT_EQ(Level().curCar->carName, name);
    EXPECT_EQ(Level().playerCarPrefabFromBundleGOForCopBusting, CarTemplatePath(name));

    // The police stop copies that model; without it there is no copy, and the player keeps the car.
    for (const bool kept : {true, false}) {
        // The second round clears the kept path to act as a level that has no model to copy.
        if (!kept) Level().playerCarPrefabFromBundleGOForCopBusting.clear();
        if (scenes::IsLoaded(CopBustingScript::kScene)) scenes::Unload(CopBustingScript::kScene);
        // Lets the unloading finish before the same scene is loaded again, so that Instance gives
        // the object of this round.
        RunFrames(2);
        scenes::Load(CopBustingScript::kScene, scenes::Mode::Additive);
        RunFrames(4);
        const auto police = CopBustingScript::Instance();
        ASSERT_TRUE(police);
        // An assertion, because the copy is dereferenced next when one is expected.
        ASSERT_EQ(static_cast<bool>(police->carGORef), kept);
        if (kept) {
            EXPECT_EQ(police->carGORef->Require<Cars>().carName, name);
        }
        EXPECT_EQ(CurrentCar.Get(), name);
    }
}

// Only the current value is cut to 1. The maximum stays above it, as the car's record has it.
TEST_F(LevelTest, AChallengeHasOneLife) {
    curMode = ChapterMode::CHALLENGES;
    LoadLevel();
    EXPECT_EQ(Level().currentDamage, 1);
    EXPECT_GT(Level().maxDamage, 1);
}

TEST_F(LevelTest, LessonsDriveInTheHomeTownWhateverCityWasDrivenLast) {
    LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::WASHINGTON;
    LoadLevel([](GameManager& level) { level.trafficType = Traffic::TrafficType::VEHICLES; });
    // Waits until the home town's scene is in, so that the check for the other city's traffic does
    // not run before any scene was picked.
    ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("VUR"); }, 10));
    EXPECT_FALSE(scenes::IsLoaded("Traffic_Washington"));
}

TEST_F(LevelTest, ALostCarIsHaltedAndTheRevivePopupAsked) {
    LoadLevel();
    Level().StartLevel();
    // Play must have begun before the state is forced below, since starting sets it to INGAME and
    // could overwrite the loss.
    ASSERT_TRUE(RunUntil([] { return UIManager::ui() && Level().currentGameState == State::INGAME; }, 10));
    // A clear speed to lose: without it the check that the car stands still would pass untested.
    Level().myCarRigidbody->SetVelocity({0, 0, 8});
    Level().currentGameState = State::GAMELOSE;
    RunFrames();
    EXPECT_EQ(Level().currentGameState, State::REVIVE);
    // The car is stopped by raising its drag, so it needs running physics to slow down. Half a
    // second has to bring it from 8 to below 0.5.
    EXPECT_GE(Level().myCarRigidbody->drag, 250);
    RunFor(0.5f);
    EXPECT_LT(glm::length(Level().myCarRigidbody->Velocity()), 0.5f);
    EXPECT_EQ(clocks::TimeScale(), 1) << "the world runs on behind the revive popup";
}

}  // namespace
