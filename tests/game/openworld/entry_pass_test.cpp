/*
 * Checks the timer that gates entry to the open world: how the time left is worded, when the wait
 * is over and which table of waits, videos and coins is in force. The wait runs from a stored
 * stamp in milliseconds of server time. Its length in seconds comes from the unlock table, under
 * "ftime" until the first pass is completed and under "time" afterwards. ApplyRemoteData puts
 * remote records in place of a table's own if they are complete. Stamp, first-pass mark and remote
 * text are statics that the tests set before they call the handler.
 */
#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "engine/storage/assets.h"
#include "game/core/constants/documents.h"
#include "game/core/lib/server_time_manager.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "support/engine_test.h"

using pass = EntryPassTimerHandler;

namespace {

class EntryPass : public EngineTest {
protected:
    /// Starts the wait so that `remaining` seconds of it are left now.
    static void LeaveOfTheWait(double remaining) {
        const int wait = pass::WaitSeconds(*pass::UnlockTable());
        // The stamp is moved back by the part of the wait already served. With a wait of 60 and
        // 1.2 remaining, it lies 58,800 ms ago; a negative remaining puts it further back than the
        // whole wait.
        pass::kStartTime = std::to_string(ServerTimeManager::NOW() - static_cast<int64_t>((wait - remaining) * 1000));
    }

    // Plain pairs in table order, so comparing two tables also catches reordered or repeated keys.
    static std::vector<std::pair<std::string, int>> Records(const VNL::Reward::RewardUnlockConfigSO& table) {
        std::vector<std::pair<std::string, int>> records;
        for (const VNL::Reward::RewardUnlockData& record : table.data) records.emplace_back(record.key, record.count);
        return records;
    }
};

TEST_F(EntryPass, TimeLeftReadsAsAClockUnderADayAndAsDaysFromOne) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {
        {23 * 3600 + 59 * 60 + 59.9, "23:59:59"},
        {24 * 3600, "1 day"},
        {2 * 24 * 3600 + 5, "2 days"},
        {3661, "01:01:01"},
        {0.4, "00:00:00"},
        {-3, "00:00:00"},
    };
    // Fractions are cut off, not rounded, so 86,399.9 seconds still read 23:59:59. From 86,400 on,
    // whole days are shown and the rest is dropped, and a time below zero reads as zero.
    for (const auto& row : cases) EXPECT_EQ(pass::FormatRemaining(row.seconds), row.shown) << row.seconds;
}

TEST_F(EntryPass, TheWaitIsOverOnlyWithinASecondOfItsEnd) {
    const struct {
        double remaining;
        bool over;
    } cases[] = {{1.2, false}, {0.6, true}, {-30, true}, {500, false}};
    for (const auto& row : cases) {
        LeaveOfTheWait(row.remaining);
        EXPECT_EQ(pass::IsTimerFinished(), row.over) << row.remaining;
    }
}

TEST_F(EntryPass, AfterTheFirstPassTheLongerWaitCounts) {
    const VNL::Reward::RewardUnlockConfigSO& table = *pass::UnlockTable();
    // The test needs this gap: the stamp stays the same, and only a longer wait can make it
    // unfinished again.
    ASSERT_GT(table.CountForKey("time"), table.CountForKey("ftime"));
    // The first pass is not done yet, so this stamps one second more than the "ftime" wait ago.
    // Against waits of, say, 60 and 120 seconds, completing the pass leaves 59 to go.
    LeaveOfTheWait(-1);
    EXPECT_TRUE(pass::IsTimerFinished());
    pass::SetOWEntryPassFTCompleted();
    EXPECT_EQ(pass::kFirstPassDone.Get(), 1);
    EXPECT_FALSE(pass::IsTimerFinished());
    EXPECT_EQ(pass::WaitSeconds(table), table.CountForKey("time"));
}

TEST_F(EntryPass, TheStampIsWrittenOnceUnlessADriveInAllowsARewrite) {
    EXPECT_FALSE(pass::kStartTime.Exists());
    EXPECT_EQ(pass::GetStartTime(), ServerTimeManager::NOW());  // No stamp: the wait counts from now.
    pass::SetStartTime();
    const std::string first = pass::kStartTime;
    // Time has to move on here, or a rewritten stamp would equal the first one and the next check
    // would prove nothing.
    RunFor(5);
    pass::SetStartTime();
    EXPECT_EQ(pass::kStartTime.Get(), first);
    pass::canSetTimer = true;
    pass::SetStartTime();
    EXPECT_EQ(pass::GetStartTime(), ServerTimeManager::NOW());
    EXPECT_NE(pass::kStartTime.Get(), first);
}

TEST_F(EntryPass, TheBuiltInTableIsTheShippedRemoteOneWithATimerAndVideos) {
    const Json shipped = assets::ReadJson("server/remote_config.json")["openworld_entry_data"];
    VNL::Reward::RewardUnlockConfigSO remote;
    // The remote text goes through the table's own Init, so both sides of the comparison are
    // parsed records and not raw JSON.
    remote.Init(shipped.Dump());
    const VNL::Reward::RewardUnlockConfigSO& builtIn = *pass::UnlockTable();
    EXPECT_EQ(Records(builtIn), Records(remote));
    EXPECT_GE(builtIn.CountForKey("time"), 1);
    EXPECT_GE(builtIn.CountForKey("ftime"), 1);
    EXPECT_GE(builtIn.CountForKey("video"), 1);
}

TEST_F(EntryPass, TheRemoteTableReplacesTheRecordsAndAnythingElseLeavesThem) {
    // A copy, so that applying remote data cannot touch the built-in table, which is compared
    // again further down.
    VNL::Reward::RewardUnlockConfigSO table = *pass::UnlockTable();
    const auto authored = Records(table);
    pass::ApplyRemoteData(table);  // No remote table yet.
    EXPECT_EQ(Records(table), authored);

    VNLGameConstants::OpenWorldEntryData = "{ damaged";
    pass::ApplyRemoteData(table);
    EXPECT_EQ(Records(table), authored);

    VNLGameConstants::OpenWorldEntryData = R"({"data":[{"key":"time","count":5},{"key":"time","count":9},)"
                                           R"({"key":"ftime","count":0},{"key":"video","count":0},)"
                                           R"({"key":"coin","count":300}]})";
    pass::ApplyRemoteData(table);
    EXPECT_EQ(table.CountForKey("time"), 5);  // The first record of a key counts.
    EXPECT_EQ(table.CountForKey("coin"), 300);
    EXPECT_EQ(table.CountForKey("ftime"), 0);  // No wait at first: the pass is bought with coins.
    EXPECT_EQ(Records(*pass::UnlockTable()), authored);

    // Coins of 0 switch the coin option off; the wait and the videos are the way in.
    VNLGameConstants::OpenWorldEntryData = R"({"data":[{"key":"time","count":60},{"key":"ftime","count":30},)"
                                           R"({"key":"video","count":2},{"key":"coin","count":0}]})";
    pass::ApplyRemoteData(table);
    // This table was applied over the previous remote one, not over the authored records. Its
    // values replace those completely, so the coin count goes from 300 to 0.
    EXPECT_EQ(table.CountForKey("ftime"), 30);
    EXPECT_EQ(table.CountForKey("video"), 2);
    EXPECT_EQ(table.CountForKey("coin"), 0);
}

TEST_F(EntryPass, ARemoteTableLackingAKeyOrItsCoinsKeepsTheOneInForce) {
    // Each count the popup reads: a missing one read as 0 skipped the pass (no coins, no wait), and an empty table
    // showed a button with no label.
    const char* refused[] = {
        R"({"data":[]})",
        R"({"data":[{"key":"time","count":60},{"key":"ftime","count":60},{"key":"video","count":1}]})",
        R"({"data":[{"name":"time","value":60},{"name":"ftime","value":60},{"name":"video","value":1},)"
        R"({"name":"coin","value":9}]})",
        R"({"rows":[{"key":"coin","count":9}]})",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // A fresh copy for each text keeps one case from influencing the next.
        VNL::Reward::RewardUnlockConfigSO table = *pass::UnlockTable();
        const auto authored = Records(table);
        VNLGameConstants::OpenWorldEntryData = std::string(text);
        pass::ApplyRemoteData(table);
        EXPECT_EQ(Records(table), authored);
        EXPECT_GE(table.CountForKey("coin"), 1) << "the pass would be free";
        // Parse's result is dereferenced, so the refused texts must be valid JSON. What they lack
        // is a record or the expected field names, and TableFault reports that as a text that is
        // not empty.
        EXPECT_FALSE(pass::TableFault(*Json::Parse(text)).empty());
    }
}

}  // namespace
