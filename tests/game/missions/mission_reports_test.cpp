/*
 * Plays mission objectives and popups in a launched game and checks the analytics reports they
 * send and which popup a button opens. Each test launches to an empty scene, sets the chapter mode
 * or the first set's state by hand, and calls the objective, popup or button directly instead of
 * simulating touches. It then lets frames pass before reading the last report sent or the popup
 * references. The popups are reached through one shared UI manager, so what a step opens is still
 * there for the next step to press or close.
 */
#include <gmock/gmock.h>

#include "game/core/constants/run_state.h"
#include "game/core/mission_buttons_place.h"
#include "game/missions/core/mission_manager.h"
#include "game/missions/core/objective.h"
#include "game/missions/screens/mission_buttons.h"
#include "game/missions/screens/mission_system_ui_manager.h"
#include "support/services_test.h"

namespace {

using namespace MissionSystem;

class MissionReports : public ServicesTest {
protected:
    /// Every popup of the missions, opened, pressed and closed once.
    static void PlayThePopups(MissionSystemUIManager& screens, MissionSet& set);
};

TEST_F(MissionReports, AttemptAndCompletionNameTheChapterModeInLowerCase) {
    LaunchToEmptyScene();
    MissionSystem::WinLevelObjective objective;
    objective.keyPrefix = "wins";
    objective.objectiveCompleteCount = 1;
    const std::pair<ChapterMode, const char*> modes[] = {
        {ChapterMode::SCOLVAR, "scolvar"}, {ChapterMode::CHALLENGES, "challenges"}, {ChapterMode::NIGHT, "night"},
        {ChapterMode::FREE, "free"},       {ChapterMode::SEASONS, "seasons"},       {ChapterMode::OTHER, "other"}};
    for (const auto& [mode, word] : modes) {
        SCOPED_TRACE(word);
        // One objective serves all six modes, so its progress is reset before each pass; with a
        // target of 1, a count left at 1 would already be complete. The single increment below is
        // then both an attempt and a completion, and both reports come from it.
        objective.ResetData("set_reports");
        objective.Init("set_reports", 0, 1);
        VNLGameConstants::curMode = mode;
        objective.IncrementObjectiveCount();
        RunFrames(3);
        const std::string head = std::string("content_name='") + word + "' level=";
        EXPECT_THAT(LastSent("attempt_mission"), testing::StartsWith(head));
        EXPECT_THAT(LastSent("attempt_mission"), testing::HasSubstr("item_type='missions' missions_no=2"));
        EXPECT_THAT(LastSent("complete_mission"), testing::StartsWith(head));
    }
}

// A failed ASSERT leaves only this function, and the caller goes on to its own checks. Each
// reference is therefore tested right after the call that should open its popup, before it is
// dereferenced.
void MissionReports::PlayThePopups(MissionSystemUIManager& screens, MissionSet& set) {
    screens.ShowMissionIntroductionPopup(set);
    ASSERT_TRUE(screens.missionIntroductionUIPopupRef);
    screens.missionIntroductionUIPopupRef->NextButtonPressed();
    screens.ShowMissionListPopup("chapter_select_screen");
    ASSERT_TRUE(screens.missionListPanelPopupRef);
    screens.missionListPanelPopupRef->ClaimButtonPressed();  // Hides the list and opens the set-complete popup.
    ASSERT_TRUE(screens.missionCompletePanelPopupRef);
    screens.missionCompletePanelPopupRef->CollectNowButtonPressed();
    screens.ShowMissionNotStartedPopup("chapter_select_screen");
    ASSERT_TRUE(screens.missionNotStartedPanelPopupRef);
    screens.missionNotStartedPanelPopupRef->ContinuePlayingButtonPressed();
    RunFrames(3);
}

TEST_F(MissionReports, EveryPopupNamesTheChapterModeInLowerCaseAndTheFirstTimeEventsGoOutOnceWithTheirActionAlone) {
    LaunchToEmptyScene();
    MissionSystemUIManager* screens = MissionSystemUIManager::instance.Get();
    ASSERT_TRUE(screens);
    ASSERT_TRUE(MissionManager::missionData());
    MissionManager::StartMissionSet(0);
    MissionSet& set = *MissionManager::missionData()->missionSet.at(0);
    const char* events[] = {"display_missions_popup",
                            "display_missions_screen",
                            "tap_mission_completed",
                            "display_mission_completed",
                            "get_rewards",
                            "display_mission_not_started"};
    const std::pair<ChapterMode, const char*> modes[] = {
        {ChapterMode::NIGHT, "night"}, {ChapterMode::FREE, "free"}, {ChapterMode::SCOLVAR, "scolvar"}};
    for (const auto& [mode, word] : modes) {
        SCOPED_TRACE(word);
        VNLGameConstants::curMode = mode;
        PlayThePopups(*screens, set);
        // LastSent gives the latest report of a name, so a popup that stayed silent in a later
        // pass would still show the mode of the pass before and fail here: in the second pass it
        // would end in night instead of free.
        for (const char* event : events) {
            SCOPED_TRACE(event);
            EXPECT_THAT(LastSent(event), testing::EndsWith(std::string("content_name='") + word + "'"));
        }
    }
    // Three showings of each, and the first-time copies once, with nothing but their action.
    EXPECT_EQ(CountSent("display_ftue_missions_popup"), 1u);
    // Compared whole, not by its ending, which is what proves that no content_name follows the
    // action.
    EXPECT_EQ(LastSent("display_ftue_missions_popup"), "action='shown'");
    EXPECT_EQ(CountSent("display_ftue_missions_screen"), 1u);
    EXPECT_EQ(LastSent("display_ftue_missions_screen"), "action='shown'");
    EXPECT_EQ(CountSent("display_missions_popup"), 6u);  // Shown and next, three times.
}

/// The chapter select's button opens the notice that missions open later only while the first set waits for its
/// start; before that state is stored, as once it has started, it opens the list.
TEST_F(MissionReports, TheChapterSelectButtonOpensTheNoticeOnlyWhileTheFirstSetWaits) {
    LaunchToEmptyScene();
    MissionSystemUIManager* screens = MissionSystemUIManager::instance.Get();
    ASSERT_TRUE(screens);
    Object* button = nullptr;
    LoadScene([&](Object& root) {
        Object& row = root.AddChild("screen").AddChild("row");
        button = MissionButtonsPlace::add(row, MissionButtonsPlace::Screen::chapter_select_screen);
    });
    ASSERT_NE(button, nullptr);
    // Each case expects exactly one of the two popups: state 1 gives the notice and no list,
    // states 0 and 2 the list and no notice.
    const struct {
        int state;
        bool notice;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& [state, notice] : cases) {
        SCOPED_TRACE(state);
        MissionManager::kFirstSetState = state;
        button->Require<MissionButtonChapterSelect>().MissionButtonPressed();
        RunFrames(1);
        EXPECT_EQ(bool(screens->missionNotStartedPanelPopupRef), notice);
        EXPECT_EQ(bool(screens->missionListPanelPopupRef), !notice);
        // Closes what this case opened and lets a frame pass, so that a popup left from one state
        // isn't counted in the next.
        screens->CloseAllPopup();
        RunFrames(1);
    }
}

}  // namespace
