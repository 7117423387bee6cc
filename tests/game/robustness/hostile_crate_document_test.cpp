#include <gtest/gtest.h>

#include <string>

#include "engine/base/strings.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/rewards/crates/crate_data.h"

using VNL::CrateSystem::CrateRewardData;
using VNL::CrateSystem::CRewardData;

namespace {

/// A crate document of one coin prize, with `amount` written as it stands.
std::string WithPrize(const std::string& amount, const std::string& type = "\"COIN\"", const std::string& wait = "10") {
    return Format(
        R"({{"Type":"FREE","RewardIntervalTimePre":{2},"CrateRewardsCollection":[{{"RewardCollectionName":"c","UseProbability":true,)"
        R"("RewardDataList":[{{"Type":{1},"RewardAmount":{0},"RewardProbability":100}}]}}]}})",
        amount, type, wait);
}

TEST(HostileCrateDocument, APrizeThatNoIntHoldsOrThatIsNegativeRefusesTheDocument) {
    // A server's document is read as it stands: a prize that would wrap to a negative count, or whose double after
    // a video would, must never be shown or paid.
    struct Case {
        const char* amount;
        const char* type;
        bool read;
    };
    const Case cases[] = {
        {"150", "\"COIN\"", true},      {"1073741823", "\"COIN\"", true}, {"1e308", "\"COIN\"", false},
        {"-1e308", "\"COIN\"", false},  {"1e10", "\"COIN\"", false},      {"2147483647", "\"COIN\"", false},
        {"-5", "\"COIN\"", false},      {"150", "1e308", false},          {"150", "-1e300", false},
        {"\"150\"", "\"COIN\"", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("amount {0}, type {1}", test.amount, test.type));
        const std::optional<CrateRewardData> document = CrateRewardData::Parse(WithPrize(test.amount, test.type));
        ASSERT_EQ(document.has_value(), test.read);
        if (!document) continue;
        const CRewardData& prize = document->CrateRewardsCollection.at(0).RewardDataList.at(0);
        EXPECT_GE(prize.RewardAmount, 0);
        EXPECT_GE(2 * int64_t{prize.RewardAmount}, 0);
    }
}

TEST(HostileCrateDocument, AWaitOfMillenniaOrBelowZeroStaysAWholeNumberOfMilliseconds) {
    const struct {
        const char* minutes;
        int64_t milliseconds;
    } cases[] = {
        {"10", 600'000}, {"0.5", 30'000}, {"-3", 0}, {"3e38", 1'000'000'000'000'000}, {"1e308", 1'000'000'000'000'000}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.minutes);
        const std::optional<CrateRewardData> document =
            CrateRewardData::Parse(WithPrize("150", "\"COIN\"", test.minutes));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->RewardIntervalTimeInMilliseconds(0), test.milliseconds);
    }
}

TEST(HostileUnlockTable, ACountBelowZeroOrBeyondAnIntLeavesTheTableAsItWas) {
    // The wheel's and the entry pass's prices and waits: a key price of -5 paid the player five keys for unlocking.
    const std::string sound = R"({"data":[{"key":"time","count":3600},{"key":"key","count":2}]})";
    for (const char* count : {"-5", "-1e308", "1e308", "4294967296", "\"2\"", "null"}) {
        SCOPED_TRACE(count);
        VNL::Reward::RewardUnlockConfigSO table;
        table.Init(sound);
        table.Init(Format(R"({{"data":[{{"key":"time","count":10}},{{"key":"key","count":{0}}}]}})", count));
        EXPECT_EQ(table.CountForKey("key"), 2);
        EXPECT_EQ(table.CountForKey("time"), 3600);
    }
    VNL::Reward::RewardUnlockConfigSO table;
    table.Init(R"({"data":[{"key":"time","count":0},{"key":"key","count":7.9}]})");
    EXPECT_EQ(table.CountForKey("time"), 0);
    EXPECT_EQ(table.CountForKey("key"), 7);
}

}  // namespace
