#include "game/rewards/reward_system.h"

#include <atomic>
#include <optional>
#include <string>

#include "engine/base/clocks.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "services/server/game_server.h"
#include "support/engine_test.h"

namespace {

TEST(RewardSystemTextTest, ReadsTheFeedsZonedMinuteAndTheRoundTripForm) {
    const DateTime utc = DateTime::FromDate(2030, 1, 1, 10, 42);
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2030-01-01T10:42+00:00", utc},
        {"2030-01-01T10:42Z", utc},
        {"2030-01-01T05:42-05:00", utc},
        {"2030-01-01T12:12+01:30", utc},
        {"2030-01-01T10:42:31+00:00", utc.AddSeconds(31)},
        {"2030-01-01T10:42", std::nullopt},  // No zone.
        {"2030-01-01T10:42+25:00", std::nullopt},
        {"2030-13-01T10:42+00:00", std::nullopt},
        {"1893456000000", std::nullopt},  // The milliseconds form.
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(RewardSystem::ParseZonedTime(text), expected) << text;

    const DateTime local{DateTime::FromDate(2030, 6, 30, 23, 59, 59).ticks + 1'234'567};
    const std::string stored = RewardSystem::FormatRoundTrip(local);
    EXPECT_EQ(stored.substr(0, 27), "2030-06-30T23:59:59.1234567");
    EXPECT_EQ(RewardSystem::ParseRoundTrip(stored), local);
    EXPECT_FALSE(RewardSystem::ParseRoundTrip("yesterday"));
    EXPECT_FALSE(RewardSystem::ParseRoundTrip("2030-06-30T23:59:59.1+99:00"));
}

class RewardSystemTest : public EngineTest {
protected:
    std::optional<services::GameServer> server;
    RewardSystem* clock = nullptr;
    int raised = 0;
    bool raisedError = false;
    std::string raisedMessage;

    /// Seconds the device's clock was set on by hand, which the feed's clock does not follow.
    static inline std::atomic<double> movedByHand = 0;

    /// A feed whose time lies `secondsAhead` off the device's clock.
    void ServeFeed(double secondsAhead) {
        files::Write(files::DataPath("root/remote_config.json"), "{}");
        server.emplace(services::ServerSettings{
            .root = files::DataPath("root"), .clock = [secondsAhead] {
                return clocks::UtcNow().AddSeconds(secondsAhead - movedByHand).EpochMilliseconds();
            }});
    }

    void StartClock(const std::string& url) {
        RewardSystem::onInitialize.Add(Forever(), [this](bool error, const std::string& message) {
            ++raised;
            raisedError = error;
            raisedMessage = message;
        });
        LoadScene([this, url](Object& root) {
            Object& holder = root.AddChild("RewardSystem");
            holder.SetActive(false);
            clock = &holder.Add<RewardSystem>();
            clock->worldClockUrl = url;
            holder.SetActive(true);
        });
        ASSERT_TRUE(RunUntil([this] { return raised > 0; }, 60));
    }

    void TearDown() override { RewardSystem::onInitialize.Remove(Forever()); }
};

TEST_F(RewardSystemTest, AFeedThatIsDownIsTriedThreeTimesInARunThenTheDeviceClockStandsIn) {
    const DateTime before = clocks::LocalNow();
    StartClock("http://127.0.0.1:1/feeds/utcnow");
    EXPECT_EQ(clock->connectrionRetries, 3);
    EXPECT_TRUE(clock->isErrorConnect);
    EXPECT_TRUE(clock->isInitialized);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(raisedError);
    EXPECT_FALSE(raisedMessage.empty());
    EXPECT_EQ(raisedMessage, clock->errorMessage);
    EXPECT_EQ(clock->GlobalTimeOffset, 0);
    EXPECT_LT(std::abs(clock->now().SecondsSince(clocks::LocalNow())), 1);
    EXPECT_GE(clock->now(), before);

    // A return to the foreground fetches again and, the retries spent, falls back at once.
    clock->OnFocus(false);
    clock->OnFocus(true);
    RunFor(2);
    EXPECT_EQ(clock->connectrionRetries, 3);
    EXPECT_EQ(raised, 1);  // Only the start fetch tells.
}

TEST_F(RewardSystemTest, AFeedBehindTheDeviceSetsTheOffsetAndAClockMovedByHandMovesNothing) {
    ServeFeed(-5 * 60);
    StartClock(server->BaseUrl() + "/feeds/utcnow");
    ASSERT_FALSE(clock->isErrorConnect) << clock->errorMessage;
    EXPECT_FALSE(raisedError);
    EXPECT_EQ(clock->connectrionRetries, 0);
    // The feed gives whole minutes, which the device's second fills in: five minutes behind, to within that minute.
    EXPECT_LE(clock->GlobalTimeOffset, -4 * 60);
    EXPECT_GE(clock->GlobalTimeOffset, -6 * 60);
    // Until the next refresh the start's whole minute is read.
    EXPECT_EQ(clock->now().ticks % (60 * DateTime::kTicksPerSecond), 0);
    RunFor(1.1f);
    const double behind = clock->now().SecondsSince(clocks::LocalNow());
    EXPECT_NEAR(behind, clock->GlobalTimeOffset, 1);

    movedByHand = 3 * 3600;
    clocks::Skip(3 * 3600);  // Set on by hand.
    EXPECT_NEAR(clock->now().SecondsSince(clocks::LocalNow()), behind - 3 * 3600, 1);
    // The game's own time still counts, and the feed asked again on the jump keeps to its own clock.
    const DateTime read = clock->now();
    RunFor(3);
    EXPECT_NEAR(clock->now().SecondsSince(read), 3, 60);
    EXPECT_NEAR(clock->now().SecondsSince(clocks::LocalNow()), behind - 3 * 3600, 60);
    // Time that passed for the feed too (the device slept) is taken from the feed.
    const DateTime beforeSleep = clock->now();
    clocks::Skip(3600);
    RunFor(2);
    EXPECT_NEAR(clock->now().SecondsSince(beforeSleep), 3600, 60);
    movedByHand = 0;
}

TEST_F(RewardSystemTest, TheIntervalRewardCountsFromTheStoredTimeEitherWay) {
    StartClock("http://127.0.0.1:1/feeds/utcnow");
    prefs::Delete(RewardSystem::LAST_REWARD_TIME);
    clock->CheckifRewardsAvailable();
    EXPECT_TRUE(clock->isRewardAvailableByInterval());
    EXPECT_NEAR(clock->GetRemainingTime(), 0.0585 * 3600, 0.01);

    clock->ResetTimer();
    EXPECT_FALSE(clock->isRewardAvailableByInterval());
    clock->CheckifRewardsAvailable();
    EXPECT_FALSE(clock->isRewardAvailableByInterval());
    RunFor(0.0585f * 3600 + 1);
    EXPECT_LT(clock->GetRemainingTime(), 0);
    clock->CheckifRewardsAvailable();
    EXPECT_TRUE(clock->isRewardAvailableByInterval());

    // A stored time an hour ahead counts as an hour gone.
    prefs::SetString(RewardSystem::LAST_REWARD_TIME, RewardSystem::FormatRoundTrip(clock->now().AddSeconds(3600)));
    clock->CheckifRewardsAvailable();
    EXPECT_NEAR(clock->hours, 1, 0.001);
    EXPECT_TRUE(clock->isRewardAvailableByInterval());
    // A spoilt one does not hold the reward back.
    prefs::SetString(RewardSystem::LAST_REWARD_TIME, "spoilt");
    clock->CheckifRewardsAvailable();
    EXPECT_TRUE(clock->isRewardAvailableByInterval());
}

}  // namespace
