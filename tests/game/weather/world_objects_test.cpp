#include "engine/scene/scenes.h"
#include "game/weather/config_manager.h"
#include "game/weather/seasons/seasons_changer.h"
#include "game/weather/world/clean_up_controller.h"
#include "support/game_test.h"

namespace {

using VNL::WaToD::ConfigPresets;
using VNL::WaToD::VNL_WaToD_ConfigManager;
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
    VNL_WaToD_ConfigManager::OnConfigChanged(ConfigPresets::LIGHT_RAIN);
    EXPECT_EQ(shown(), std::pair(false, false)) << "a preset alone brings no rain";
}

TEST_F(WeatherWorldTest, OnlyTheActiveSeasonsSceneryStaysLoaded) {
    Prepare();
    scenes::Register("Summer scenery", [](Object&) {});
    scenes::Register("Winter scenery", [](Object&) {});
    struct Case {
        bool summerLoaded, winterLoaded;
        Season season;
    };
    for (const Case& c : {Case{true, true, Season::Winter}, Case{true, false, Season::Summer},
                          Case{false, true, Season::Summer}, Case{false, false, Season::Winter}}) {
        SCOPED_TRACE(Format("summer {0}, winter {1}, {2}", c.summerLoaded, c.winterLoaded,
                            c.season == Season::Winter ? "winter" : "summer"));
        LoadScene([](Object&) {});
        if (c.summerLoaded) scenes::Load("Summer scenery", scenes::Mode::Additive);
        if (c.winterLoaded) scenes::Load("Winter scenery", scenes::Mode::Additive);
        RunFrames(2);
        ASSERT_EQ(scenes::IsLoaded("Summer scenery"), c.summerLoaded);
        Instantiate(
            [&](Object& made) {
                auto& changer = made.Add<SeasonsChanger>();
                changer._activeSeason = c.season;
                changer.SummerSceneName = "Summer scenery";
                changer.WinterSceneName = "Winter scenery";
            },
            "Seasons");
        RunFrames(5);
        EXPECT_EQ(scenes::IsLoaded("Summer scenery"), c.season == Season::Summer);
        EXPECT_EQ(scenes::IsLoaded("Winter scenery"), c.season == Season::Winter);
    }
}

}  // namespace
