// The entries into the garage whose reports differ from the plain one: the hub's, which reports before it checks the
// catalogue; the HUD's and the pause's, which send their report at once with what follows it; and the level-won
// screen's, which reports nothing. Each marks where the garage was opened from and loads it.

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/level/hud/hud_test.h"
#include "game/level/screens/end_screens_test.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/pause/pause.h"
#include "game/openworld/free_drive_state.h"

using namespace VNLGameConstants;

namespace {

/// The events sent since `mark`, each as "name: parameter=value ...", parameters in their order. A pending event is
/// sent first by one of another name, as any next event would.
std::vector<std::string> SentSince(size_t mark) {
    AnalyticsEvent("screen_view").Add("source", "test").Send();
    const std::vector<services::LoggedEvent>& sent = services::Analytics().Sent();
    std::vector<std::string> lines;
    for (size_t index = mark; index + 1 < sent.size(); ++index) {
        std::vector<std::string> words;
        for (const auto& [name, value] : sent[index].parameters) {
            words.push_back(name + "=" + std::visit([](const auto& held) { return Json(held).Dump(); }, value));
        }
        lines.push_back(sent[index].name + ": " + Join(words, " "));
    }
    return lines;
}

std::vector<std::string> NamesOf(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) names.push_back(line.substr(0, line.find(':')));
    return names;
}

/// Where `SentSince` starts, past whatever was pending before.
size_t Mark() {
    AnalyticsEvent("screen_view").Add("source", "test").Send();
    return services::Analytics().Sent().size();
}

std::string StoredSource() {
    return prefs::GetString("GarageSource", "(none)");
}

class GarageEntryHudTest : public HudTest {};

// The HUD's garage button in free drive sends its report at once, then the abandoned level's, and leaves the level.
TEST_F(GarageEntryHudTest, TheHudReportsTheEntryAtOnceAndThenTheAbandonedLevel) {
    isPlayingFreeDrive = true;
    StartLesson(1, ChapterMode::FREE);
    const size_t mark = Mark();
    Hud().OpenGarage();
    EXPECT_TRUE(GarageFrominGame);
    EXPECT_EQ(garageComingFrom, "ingame");
    EXPECT_EQ(StoredSource(), "ingame");
    const std::vector<std::string> sent = SentSince(mark);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), R"(open_garage: source="ingame")");
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(NamesOf(sent)[1], "end_level");
    EXPECT_TRUE(Contains(sent[1], R"(end_reason="abondon_ingame_car_icon")")) << sent[1];
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGarage); }, 5));
}

// The pause's garage reports the entry at once with the level's place and mode, then the abandoned level. Only in
// free drive does the garage lead back to the city.
TEST_F(GarageEntryHudTest, ThePauseReportsTheEntryWithThePlaceAndModeAndMarksItOnlyInFreeDrive) {
    for (const bool freeDrive : {false, true}) {
        SCOPED_TRACE(freeDrive ? "free drive" : "lesson");
        GarageFromPause = false;
        isPlayingFreeDrive = freeDrive;
        StartLesson(freeDrive ? 1 : 4, freeDrive ? ChapterMode::FREE : ChapterMode::SCOLVAR);
        Tap("pause");
        RunFrames(3);
        ASSERT_TRUE(Pause::pause);
        const size_t mark = Mark();
        Pause::pause->GoToGarageYes();
        EXPECT_EQ(GarageFromPause, freeDrive);
        EXPECT_EQ(StoredSource(), "pause_screen");
        const std::vector<std::string> sent = SentSince(mark);
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent.front(), freeDrive
                                    ? R"(open_garage: source="pause_screen" city_name="NONE" content_name="free_drive")"
                                    : R"(open_garage: source="pause_screen" level=4 content_name="scolvar")");
        EXPECT_EQ(NamesOf(sent)[1], "end_level");
        EXPECT_TRUE(Contains(sent[1], R"(end_reason="abondon_pause_garage")")) << sent[1];
        EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGarage); }, 5));
    }
}

class GarageEntryLevelWonTest : public EndScreensTest {};

// The level-won screen's garage reports nothing and keeps no source; it marks itself and the level end.
TEST_F(GarageEntryLevelWonTest, TheLevelWonScreenMarksItsEntryAndReportsNothing) {
    prefs::SetString("GarageSource", "store");
    EndLesson(3, 3);
    Open("InterimScreen", 1);
    ASSERT_TRUE(InterimScreen::instance);
    InterimScreen::instance->OpenGarage(true);  // Within its first seconds a tap is ignored.
    EXPECT_FALSE(InterimScreen::GarageFromInterimScreen || GarageFromLevelEnd);
    RunFor(3);
    const size_t mark = Mark();
    InterimScreen::instance->OpenGarage(true);
    EXPECT_TRUE(InterimScreen::comingFromInterimScreenPopup);
    // Its own flag, and the level end's, which leads the garage back; not the flag of the free-drive result screens.
    EXPECT_TRUE(InterimScreen::GarageFromInterimScreen && GarageFromLevelEnd);
    EXPECT_FALSE(VNLGameConstants::GarageFromInterimScreen);
    EXPECT_EQ(garageComingFrom, "Interim Screen");
    EXPECT_EQ(StoredSource(), "store");
    EXPECT_EQ(SentSince(mark), std::vector<std::string>());
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGarage); }, 5));
}

class GarageEntryHubTest : public ServicesTest {
protected:
    void SetUp() override {
        prefs::SetInt("ftueIntroOver", 1);
        Launch({.remoteOverrides = {{"special_offer", ""}}});
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        scenes::Load(sceneNameChapterSelect);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ChapterSelect::_inst); }, 5));
    }
};

// The hub keeps the source and reports the entry before it looks at the catalogue: with too few cars there the entry
// stops, with no flag raised and no garage; the first time, the first-visit report goes before it.
TEST_F(GarageEntryHubTest, TheHubReportsBeforeTheCatalogueCheckThatMayStopTheEntry) {
    ASSERT_TRUE(CarDynamicData::carDynamicData);
    std::vector<CarRecord>& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    const std::vector<CarRecord> all = cars;
    cars.resize(34);
    size_t mark = Mark();
    ChapterSelect::_inst->Garage();
    EXPECT_EQ(StoredSource(), "chapter_select");
    EXPECT_FALSE(GarageFromScolvar);
    EXPECT_EQ(garageComingFrom, "");
    EXPECT_NE(gameState, GameStates::GARAGE);
    EXPECT_EQ(SentSince(mark),
              std::vector<std::string>({R"(ftue: chapter_select="cars")", R"(open_garage: source="chapter_select")"}));
    RunFrames(3);
    EXPECT_FALSE(scenes::IsLoaded(sceneNameGarage));

    cars = all;
    prefs::SetString("GarageSource", "store");
    mark = Mark();
    ChapterSelect::_inst->Garage();
    EXPECT_EQ(StoredSource(), "chapter_select");
    EXPECT_TRUE(GarageFromScolvar);
    EXPECT_EQ(garageComingFrom, "Chapter Select");
    EXPECT_EQ(gameState, GameStates::GARAGE);
    EXPECT_EQ(SentSince(mark), std::vector<std::string>({R"(open_garage: source="chapter_select")"}));
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGarage); }, 5));
}

}  // namespace
