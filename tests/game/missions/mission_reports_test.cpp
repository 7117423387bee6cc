#include <gmock/gmock.h>

#include "game/core/constants/run_state.h"
#include "game/missions/core/objective.h"
#include "support/services_test.h"

namespace {

class MissionReports : public ServicesTest {};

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

}  // namespace
