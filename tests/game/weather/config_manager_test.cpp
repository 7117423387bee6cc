/*
 * Runs the weather manager through time changes, fog, presets and the day cycle, then checks time
 * ranges and the sky's choice of grid entries on their own. The manager tests change a value, let
 * simulated time pass and read the result from the shared input holder or from the times and
 * weathers recorded by the event handlers. The sky tests need no manager: they hand a profile to
 * the blending component, which must come first, and then ask for a time and a weather.
 */
#include "game/weather/config_manager.h"
#include "engine/render/properties.h"
#include "engine/storage/files.h"
#include "game/weather/day_night_cycle_duration.h"
#include "game/weather/register.h"
#include "game/weather/sky/input.h"
#include "game/weather/sky/sky_box_blending.h"
#include "game/weather/sky/time_drivers.h"
#include "game/weather/world/time_of_day_object_changer.h"
#include "support/game_test.h"

namespace {

using VNL::WaToD::ConfigPresets;
using VNL::WaToD::VNL_WaToD_ConfigManager;
using VNL::WaToD::Weather;

/// A manager and its parameter holder, without a town: cheap enough to run a whole day.
class WeatherManagerTest : public GameTest, public Owner {
protected:
    void SetUp() override {
        Prepare();
        LoadScene([](Object& root) {
            Object& weather = root.AddChild("Weather");
            auto& manager = weather.Add<VNL_WaToD_ConfigManager>();
            manager.waToDInput = weather.Add<WaToD_Input>();
        });
        // The events are static while the recording vectors belong to one test, so the handlers
        // are added with this fixture as their owner. They are added after the scene has loaded,
        // so what loading itself announces is not recorded.
        VNL_WaToD_ConfigManager::OnTimeChanged.Add(*this, [this](float time) { times.push_back(time); });
        VNL_WaToD_ConfigManager::OnWeatherChanged.Add(*this, [this](Weather weather) { weathers.push_back(weather); });
    }

    // Being static, this can also be called from lambdas that capture nothing, as the preset
    // callback further down does.
    static VNL_WaToD_ConfigManager& Manager() { return *VNL_WaToD_ConfigManager::instance; }
    static WaToD_Input& Input() { return *Manager().waToDInput; }

    std::vector<float> times;
    std::vector<Weather> weathers;
};

TEST_F(WeatherManagerTest, ATweenedChannelRunsForwardAndWrapsAtOne) {
    struct Case {
        float from, to;
        float highest;  ///< The largest time shown on the way.
        float end;
    };
    // Backwards runs on past 1 and wraps; a fall to exactly 0 stops at 1 and stays there.
    for (const Case& c :
         {Case{0.8f, 0.2f, 1, 0.2f}, Case{0.2f, 0.8f, 0.8f, 0.8f}, Case{1, 0, 1, 1}, Case{0.8f, 0, 1, 1}}) {
        SCOPED_TRACE(Format("{0} to {1}", c.from, c.to));
        Manager().ChangeTime(c.from);
        // The instant change above may announce its own time. Clearing the record here makes the
        // emptiness check below speak for the tween alone.
        times.clear();
        Manager().ChangeTime(c.to, true);
        EXPECT_TRUE(times.empty()) << "a tween takes its first step on the next frame";
        RunFor(Manager().configChangeDuration + 0.5f);
        ASSERT_FALSE(times.empty());
        EXPECT_NEAR(*std::ranges::max_element(times), c.highest, 1e-4f);
        EXPECT_NEAR(Input().U_Coordinate, c.end, 1e-4f);
        if (c.from > c.to && c.to > 0) {
            // Up to 1, then on from 0: never back down within one side of the wrap.
            const auto wrap = std::ranges::adjacent_find(times, std::greater<>());
            EXPECT_TRUE(std::is_sorted(times.begin(), wrap + 1));
            EXPECT_TRUE(std::is_sorted(wrap + 1, times.end()));
        }
    }
}

TEST_F(WeatherManagerTest, ADifferenceBelowATenthIsNotTweened) {
    Manager().ChangeFog(0.005f);
    // The step from 0.005 to 0.02 is only 0.015. With a tween requested, a step that small is
    // dropped and the old value stays, while the same step without a tween is applied at once.
    Manager().ChangeFog(0.02f, true);
    RunFor(4);
    EXPECT_FLOAT_EQ(Input().FogDensity, 0.005f);
    Manager().ChangeFog(0.02f);
    EXPECT_FLOAT_EQ(Input().FogDensity, 0.02f);
}

TEST_F(WeatherManagerTest, TheCycleRunsWithoutEndAndTakesTheUsualDayForANonsenseLength) {
    // A length of 0 or less can come from remote configuration; it must not give a tween of no length.
    for (const int seconds : {720, 0, -30}) {
        SCOPED_TRACE(seconds);
        DayNightCycleDuration = seconds;
        Manager().ChangeTime(0.3f);
        Manager().StartDayNightCycle(true);
        RunFor(72);
        // 72 seconds are a tenth of a 720-second day, which takes 0.3 to 0.4. All three lengths
        // must give this result, so 0 and -30 run as 720 does.
        EXPECT_NEAR(Input().U_Coordinate, 0.4f, 0.01f);
        RunFor(576);  // Past midnight: 0.3 + 0.9 days.
        // The 576 seconds add 0.8 of a day, so 0.4 becomes 1.2 and shows as 0.2 after the wrap.
        EXPECT_NEAR(Input().U_Coordinate, 0.2f, 0.01f);
        Manager().StartDayNightCycle(false);
        const float stopped = Input().U_Coordinate;
        RunFor(5);
        EXPECT_FLOAT_EQ(Input().U_Coordinate, stopped);
    }
}

TEST_F(WeatherManagerTest, TheLevelsOwnPresetStandsAfterInitialising) {
    Manager().Initialise({Manager(), [] { Manager().ChangeConfig(ConfigPresets::HEAVY_SNOW); }});
    EXPECT_EQ(Manager().CurrentConfigPreset(), ConfigPresets::DAY) << "the first preset comes after a moment";
    // The preset change is put off for a moment, so a test has to let time pass before it looks
    // for the new preset.
    RunFor(0.2f);
    EXPECT_EQ(Manager().CurrentConfigPreset(), ConfigPresets::HEAVY_SNOW);
    // DAY is announced around the level's preset; the weather it leaves in force is the level's.
    ASSERT_FALSE(weathers.empty());
    EXPECT_EQ(weathers.back(), Weather::SNOWY);
    EXPECT_TRUE(Input().RainValue < 0.1f);
}

TEST_F(WeatherManagerTest, TheCycleKeepsThePreviousWeatherAndAPresetEndsIt) {
    Manager().ChangeConfig(ConfigPresets::HEAVY_RAIN);
    const float rain = Input().RainValue, clouds = Input().V_Coordinate;
    ASSERT_GT(rain, 0.1f);
    // The rain preset may have announced its weather already. The record must be empty so that the
    // check below proves the cycle announces none.
    weathers.clear();
    Manager().ChangeConfig(ConfigPresets::DAY_NIGHT_CYCLE);
    EXPECT_EQ(Manager().CurrentConfigPreset(), ConfigPresets::DAY_NIGHT_CYCLE);
    RunFor(2);
    EXPECT_FLOAT_EQ(Input().RainValue, rain);
    EXPECT_FLOAT_EQ(Input().V_Coordinate, clouds);
    EXPECT_TRUE(weathers.empty());

    // Leaving the cycle stops it first, a moment before the new preset.
    Manager().ChangeConfig(ConfigPresets::DAY);
    RunFor(0.2f);
    EXPECT_EQ(Manager().CurrentConfigPreset(), ConfigPresets::DAY);
    const float day = Input().U_Coordinate;
    RunFor(5);
    // Even with a 720-second day, a cycle left running would move the time by about 0.007 in these
    // five seconds, far more than this comparison allows.
    EXPECT_FLOAT_EQ(Input().U_Coordinate, day);
}

TEST_F(WeatherManagerTest, AChangeDuringATransitionWaitsForItsEnd) {
    Manager().ChangeConfig(ConfigPresets::NIGHT, true);
    RunFor(1);
    Manager().ChangeConfig(ConfigPresets::DAY);
    RunFor(0.5f);
    // The request for DAY came one second into the tween to NIGHT. Half a second later it is still
    // waiting, and by four seconds it has been carried out, so it is held back and not lost.
    EXPECT_EQ(Manager().CurrentConfigPreset(), ConfigPresets::NIGHT);
    RunFor(2.5f);
    EXPECT_EQ(Manager().CurrentConfigPreset(), ConfigPresets::DAY);
}

TEST(TimePeriodTest, BothEndsOfARangeAreWithinIt) {
    const VNL::WaToD::TimePeriod night = VNL::WaToD::TimeOfDayObjectChanger().NightTime;
    // Night lies on both sides of the wrap, from 0 to 0.05 and from 0.95 to 1, so it takes two
    // ranges. The values just inside the gap between them must already count as outside.
    for (const float time : {0.f, 0.05f, 0.95f, 1.f}) EXPECT_TRUE(night.IsTimeInRange(time)) << time;
    for (const float time : {0.0501f, 0.5f, 0.9499f}) EXPECT_FALSE(night.IsTimeInRange(time)) << time;
    EXPECT_FALSE(VNL::WaToD::TimePeriod{}.IsTimeInRange(0.5f)) << "a period of no ranges is never in force";
}

class WeatherSceneTest : public GameTest {};

TEST_F(WeatherSceneTest, TheTimeFixNudgesTheTimeAndSettlesOnNoonAMomentLater) {
    Prepare();
    WaToD_Input* input = nullptr;
    LoadScene([&](Object& root) {
        input = &root.Add<WaToD_Input>();
        root.Add<WaToD_TimeFix>();
    });
    RunFrames(1);
    EXPECT_FLOAT_EQ(input->U_Coordinate, 0.45f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(input->U_Coordinate, 0.5f);
}

TEST_F(WeatherSceneTest, TheSkyBlendsTheFourEntriesAroundTimeAndWeather) {
    Prepare();
    WaToD_SkyBoxBlending* sky = nullptr;
    LoadScene([&](Object& root) { sky = &root.Add<WaToD_SkyBoxBlending>(); });
    sky->ChangeProfile(WaToD_Profile{});  // 4 x 3.
    struct Case {
        float u, v;
        std::array<int, 4> corners;
        Vec2 blend;
    };
    // The column is u times 4 and the row is (1 - v) times 2. For u 0.6 and v 0.25 that gives 2.4
    // and 1.5: column 2, row 1, entry 6, with blends 0.4 and 0.5. For u 0.9 the column is 3 and
    // its right neighbour wraps to column 0; u 1 is column 0 again.
    for (const Case& c : {Case{0.6f, 0.25f, {6, 7, 10, 11}, {0.4f, 0.5f}}, Case{0.9f, 1, {3, 0, 7, 4}, {0.6f, 0}},
                          Case{1, 1, {0, 1, 4, 5}, {0, 0}}}) {
        SCOPED_TRACE(Format("u {0}, v {1}", c.u, c.v));
        sky->ChangeParameters(c.u, c.v);
        EXPECT_EQ(sky->smallMatrixIndices, c.corners);
        const Vec4 blend = render::Globals().GetVector("_skyblend");
        EXPECT_NEAR(blend.x, c.blend.x, 1e-5f);
        EXPECT_NEAR(blend.y, c.blend.y, 1e-5f);
    }
}

TEST_F(WeatherSceneTest, TheSlotsReloadOnlyWhenTheFirstCornersNameChanges) {
    Prepare();
    WaToD_SkyBoxBlending* sky = nullptr;
    LoadScene([&](Object& root) { sky = &root.Add<WaToD_SkyBoxBlending>(); });
    WaToD_Profile profile;  // 4 x 3; the first two cells of the first row share a name.
    for (int entry = 0; entry < 12; ++entry)
        profile._weatherEntries_LIST[entry]._skyBoxTextureName = Format("s{0}", entry);
    profile._weatherEntries_LIST[1]._skyBoxTextureName = "s0";
    sky->ChangeProfile(profile);

    sky->ChangeParameters(0.1f, 1);
    const std::array<std::string, 4> first{"s0", "s0", "s4", "s5"};
    EXPECT_EQ(sky->_activeSkyBoxNames, first);
    // Column 1.2 moves the corners on to 1, 2, 5 and 6, but entry 1 is also named "s0". Only the
    // first corner's name is compared, so the other three slots keep their old names although
    // their entries differ.
    sky->ChangeParameters(0.3f, 1);
    EXPECT_EQ(sky->smallMatrixIndices, (std::array{1, 2, 5, 6}));
    EXPECT_EQ(sky->_activeSkyBoxNames, first) << "the same first name keeps the slots";
    sky->ChangeParameters(0.6f, 1);
    EXPECT_EQ(sky->_activeSkyBoxNames, (std::array<std::string, 4>{"s2", "s3", "s6", "s7"}));
}

TEST_F(WeatherSceneTest, EveryTimeAndWeatherLandsInsideTheGrid) {
    Prepare();
    WaToD_SkyBoxBlending* sky = nullptr;
    LoadScene([&](Object& root) { sky = &root.Add<WaToD_SkyBoxBlending>(); });
    WaToD_Profile profile{10, 9, std::vector<WaToD_Entry>(90)};
    sky->ChangeProfile(profile);
    // The largest float below 1 tests the last column from just inside, and 1 itself must not give
    // column 10 of ten. With 90 entries, valid indices run from 0 to 89.
    for (const float u : {0.f, 0.5f, std::nextafter(1.f, 0.f), 1.f}) {
        for (const float w : {0.f, 0.5f, std::nextafter(1.f, 0.f), 1.f}) {
            const int index = sky->CalculateDestionation(u, w);
            EXPECT_GE(index, 0) << u << ", " << w;
            EXPECT_LT(index, 90) << u << ", " << w;
            EXPECT_GE(sky->_uLerp, 0);
            EXPECT_LE(sky->_uLerp, 1);
        }
    }
    // Here the weather counts the other way from v above: 1 means the last row, where v 1 meant
    // the first.
    EXPECT_EQ(sky->CalculateDestionation(0.25f, 1), 2 + 10 * 8) << "the whole weather lands on the last row";
}

TEST_F(WeatherSceneTest, HandingTheProfileOverWritesNothingIntoTheDataFolder) {
    Prepare();
    LoadScene([](Object& root) { AddWeather(root); });
    ASSERT_TRUE(VNL_WaToD_ConfigManager::instance);
    VNL_WaToD_ConfigManager::instance->Initialise();
    RunFor(0.5f);
    EXPECT_FALSE(files::Exists(files::DataPath("FOG_test.png")));
    // This path glues the name straight onto the folder, so a file written by plain joining would
    // be noticed too.
    EXPECT_FALSE(files::Exists(files::DataFolder() + "FOG_test.png"));
}

}  // namespace
