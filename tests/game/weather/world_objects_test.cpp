/*
 * Checks how things in the world follow the weather and the season: rain on the glass, groups of
 * objects, snowmen and whole scenery scenes. The rain and group tests need no weather manager,
 * because they raise its static events by hand and look at which objects are active. The snowman
 * and season tests load scenes in different orders and let frames run before looking, since the
 * outcome must not depend on which scene came first.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/level/town/parked_cars.h"
#include "game/weather/config_manager.h"
#include "game/weather/seasons/season_scenery.h"
#include "game/weather/seasons/seasons_changer.h"
#include "game/weather/world/clean_up_controller.h"
#include "game/weather/world/weather_object_changer.h"
#include "support/game_test.h"

namespace {

using VNL::WaToD::ConfigPresets;
using VNL::WaToD::VNL_WaToD_ConfigManager;
using VNL::WaToD::Weather;
using Season = SeasonsChanger::Season;

class WeatherWorldTest : public GameTest {};

TEST_F(WeatherWorldTest, TheGlassShowsTheRainInForceAndForgetsItWhenTheRainStops) {
    Prepare();
    CleanUpController* glass = nullptr;
    LoadScene([&](Object& root) {
        BuildRainEffect(root.AddChild(kRainEffect));
        glass = root.GetInChildren<CleanUpController>();
    });
    const auto shown = [&] { return std::pair(glass->HardRainGo->IsActiveSelf(), glass->MedRainGo->IsActiveSelf()); };

    // The preset is announced before the rain starts, and the glass has to remember it: StartRain
    // carries no kind of its own.
    VNL_WaToD_ConfigManager::OnConfigChanged(ConfigPresets::LIGHT_RAIN);
    CleanUpController::StartRain();
    EXPECT_EQ(glass->CurrentRainType, RainTypes::Med) << "a drizzle is fine drops";
    EXPECT_EQ(shown(), std::pair(false, true));

    CleanUpController::toggleWiperEvent();
    EXPECT_TRUE(glass->wiperOn);
    EXPECT_EQ(glass->CurrentRainType, RainTypes::Med) << "the wiper keeps the drizzle's look";

    VNL_WaToD_ConfigManager::OnConfigChanged(ConfigPresets::DAY_NIGHT_CYCLE);
    EXPECT_EQ(glass->CurrentRainType, RainTypes::Med) << "the cycle keeps the weather";
    VNL_WaToD_ConfigManager::OnConfigChanged(ConfigPresets::HEAVY_RAIN);
    EXPECT_EQ(glass->CurrentRainType, RainTypes::Hard);
    EXPECT_EQ(shown(), std::pair(true, false));

    CleanUpController::StopRain();
    EXPECT_EQ(shown(), std::pair(false, false)) << "no look outlives the rain";
    // After StopRain a rain preset must not light a look by itself. Drops need both a preset and a
    // running rain.
    VNL_WaToD_ConfigManager::OnConfigChanged(ConfigPresets::LIGHT_RAIN);
    EXPECT_EQ(shown(), std::pair(false, false)) << "a preset alone brings no rain";

    // A windscreen made in dry weather, as in a car that spawns after the rain, shows no drops.
    CleanUpController* late = nullptr;
    Instantiate(
        [&](Object& made) {
            BuildRainEffect(made);
            late = made.GetInChildren<CleanUpController>();
        },
        kRainEffect);
    // The new glass gets a frame to set itself up before its state is read.
    RunFrames(1);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->wetArea->Self().IsActiveSelf());
    CleanUpController::StartRain();
    EXPECT_TRUE(late->wetArea->Self().IsActiveSelf());
    // Which look it takes is left open, because this glass was made after the last preset was
    // announced; it must only take one.
    EXPECT_NE(late->CurrentRainType, RainTypes::Off);
}

TEST_F(WeatherWorldTest, WeatherGroupsShowOnlyInTheirOwnWeatherFromTheFirstChangeOn) {
    Prepare();
    Object *wet = nullptr, *white = nullptr;
    LoadScene([&](Object& root) {
        wet = &root.AddChild("Puddles");
        white = &root.AddChild("Drifts");
        root.Add<VNL::WaToD::WeatherObjectChanger>().weatherObjectsList = {{Weather::RAINY, {*wet}},
                                                                           {Weather::SNOWY, {*white}}};
    });
    const auto shown = [&] { return std::pair(wet->IsActiveSelf(), white->IsActiveSelf()); };
    EXPECT_EQ(shown(), std::pair(true, true)) << "the authored state stands until the weather changes";
    // CLEAR belongs to neither group, so it has to hide both and not leave the last one showing.
    for (const auto& [weather, expected] :
         {std::pair(Weather::SNOWY, std::pair(false, true)), std::pair(Weather::RAINY, std::pair(true, false)),
          std::pair(Weather::CLEAR, std::pair(false, false))}) {
        VNL_WaToD_ConfigManager::OnWeatherChanged(weather);
        EXPECT_EQ(shown(), expected) << EnumName(weather);
    }
}

TEST_F(WeatherWorldTest, SnowmenKeepOffALevelsClearPlacesWhicheverLoadsFirst) {
    constexpr float kRadius = 14;
    Prepare();
    const auto winter = [] {
        scenes::Load("WinterScenery", scenes::Mode::Additive);
        RunFrames(2);
        // Loading takes frames, so the component is looked up only after they have run. If the
        // scene brought none, at(0) throws and the test fails here.
        return FindComponents<WinterScenery>().at(0);
    };
    const auto nearest = [](const WinterScenery& scenery, Vec3 place) {
        float distance = 1e9f;
        // With no snowmen standing this returns 1e9 and would pass any distance check, which is
        // why the number still standing is checked as well.
        for (Vec3 snowman : scenery.standing) distance = std::min(distance, glm::distance(snowman, place));
        return distance;
    };
    LoadScene([](Object&) {});
    const WinterScenery* scenery = winter();
    ASSERT_GT(scenery->spots.size(), 10u);
    EXPECT_EQ(scenery->standing.size(), scenery->spots.size()) << "a town without a level keeps every snowman";
    // The fourth column of a spot's matrix is its position. Taking a snowman's own place as the
    // start makes sure that at least one stands in the way.
    const Vec3 start(scenery->spots[3][3]);

    // The level comes after the scenery, as when the town's weather loads it first.
    scenes::Register("Level with a start", [&](Object& root) { parked_cars::KeepClear(root, start, kRadius); });
    scenes::Load("Level with a start", scenes::Mode::Additive);
    RunFrames(2);
    // The scenery was loaded before the level and is not loaded again, so it has to clear snowmen
    // that already stand.
    EXPECT_GT(nearest(*scenery, start), kRadius);
    EXPECT_LT(scenery->standing.size(), scenery->spots.size());
    EXPECT_GT(scenery->standing.size(), scenery->spots.size() / 2) << "only the snowmen in the way go";

    // The level comes first.
    LoadScene([&](Object& root) { parked_cars::KeepClear(root, start, kRadius); });
    // LoadScene has replaced the earlier scenes, so the old pointer must not be used and the
    // scenery is fetched anew.
    scenery = winter();
    EXPECT_GT(nearest(*scenery, start), kRadius);
}

TEST_F(WeatherWorldTest, OnlyTheActiveSeasonsSceneryStaysLoaded) {
    Prepare();
    scenes::Register("Summer scenery", [](Object&) {});
    scenes::Register("Winter scenery", [](Object&) {});
    struct Case {
        bool summerLoaded, winterLoaded;
        Season season;
    };
    // The cases cover both scenes loaded, only the right one, only the wrong one, and none. The
    // changer must therefore unload the extra one, leave things alone, swap them, or load the
    // missing one.
    for (const Case& c : {Case{true, true, Season::Winter}, Case{true, false, Season::Summer},
                          Case{false, true, Season::Summer}, Case{false, false, Season::Winter}}) {
        SCOPED_TRACE(Format("summer {0}, winter {1}, {2}", c.summerLoaded, c.winterLoaded,
                            c.season == Season::Winter ? "winter" : "summer"));
        // An empty scene replaces whatever the previous case left loaded, so each case starts with
        // neither scenery.
        LoadScene([](Object&) {});
        if (c.summerLoaded) scenes::Load("Summer scenery", scenes::Mode::Additive);
        if (c.winterLoaded) scenes::Load("Winter scenery", scenes::Mode::Additive);
        RunFrames(2);
        ASSERT_EQ(scenes::IsLoaded("Summer scenery"), c.summerLoaded);
        Instantiate(
            [&](Object& made) {
                auto& changer = made.Add<SeasonsChanger>();
                // The season and scene names are set while the object is being built, before the
                // changer gets a frame to act on them.
                changer._activeSeason = c.season;
                changer.SummerSceneName = "Summer scenery";
                changer.WinterSceneName = "Winter scenery";
            },
            "Seasons");
        // Loading one scene and unloading the other is spread over frames, so a few are allowed
        // before looking.
        RunFrames(5);
        EXPECT_EQ(scenes::IsLoaded("Summer scenery"), c.season == Season::Summer);
        EXPECT_EQ(scenes::IsLoaded("Winter scenery"), c.season == Season::Winter);
    }
}

}  // namespace
