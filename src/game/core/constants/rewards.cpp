/*
 * Looks up the prices of revives and the daily and gift rewards, preferring a stored table to the
 * built-in one. Lookups go through one clamping helper, so an index outside a table gets its
 * nearest end. Whether today's reward can be collected comes from the stored current day and the
 * list of collected flags.
 */
#include "game/core/constants/rewards.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/core/constants/stored_lists.h"

namespace VNLGameConstants {
namespace {

constexpr std::array<int, DailyRewardDays> kDailyCoins{
    500,  750,  1000, 1250, 1500, 1750, 2000, 2350, 2700,  3050,  3400,  3750,  4100,  4450,  4950,
    5450, 5950, 6450, 6950, 7450, 7950, 8700, 9450, 10200, 10950, 11700, 12450, 13200, 13950, 14700};
const std::vector<int> GiftRewards{500, 750, 1000, 1250, 1500};
constexpr Stored<std::vector<int>> kGiftRewards{"GetGiftRewards"};
constexpr Stored<std::vector<bool>> kDaysCollected{"DayDailyRewardCollected"};

// The table must not be empty, since the upper bound would then be -1; callers check a stored
// table first. For the 30 daily amounts, index -1 gives 500 and index 30 gives 14700.
auto NearestEntry(const auto& table, int index) {
    return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

std::vector<std::string> DailyCoinRewards() {
    std::vector<std::string> rewards;
    for (int coins : kDailyCoins) rewards.push_back(Format("coins:{0}", coins));
    return rewards;
}

std::string DailyReward(std::string_view overrideKey, const std::vector<std::string>& builtIn, int day) {
    const std::vector<std::string> stored = prefs::GetStringArray(overrideKey);
    return NearestEntry(stored.empty() ? builtIn : stored, day);
}

}  // namespace

const std::vector<std::string> dailyRewards = DailyCoinRewards();
const std::vector<std::string> dailyRewards_alternate = DailyCoinRewards();

constinit const Computed<std::vector<bool>> DayDailyRewardCollected = kFlagsOrFalse<kDaysCollected, DailyRewardDays>;
// Reading can write: when the stored list is empty, the built-in gifts are stored first and then
// returned.
constinit const Computed<std::vector<int>> GetGiftRewards = kListOrBuiltIn<kGiftRewards, GiftRewards>;

std::string GiftRewardsData = R"({"gifts":[{"reward":[{"C":100},{"B":2},{"K":1}]},{"reward":[{"C":125}]},)"
                              R"({"reward":[{"C":150}]},{"reward":[{"B":4}]},{"reward":[{"K":3}]}]})";

// With the built-in table, revive 2 costs 400 and revive 7 costs 600, the last price.
int GetReviveCoinsExp(int revive) {
    const std::vector<int> stored = prefs::GetIntArray("ReviveCoins");
    for (int price : stored) LogInfo(Format("ReviveCoins : {0}", price));
    return stored.empty() ? NearestEntry(revive_coins_exp, revive) : NearestEntry(stored, revive);
}

std::string GetDailyReward(int day) {
    return DailyReward("DailyRewards", dailyRewards, day);
}

std::string GetDailyRewardAlternate(int day) {
    return DailyReward("DailyRewardsAlternate", dailyRewards_alternate, day);
}

// The stored flag list may be shorter than 30, so the day is checked against both lengths before
// it is used as an index. Day 30 is already out of range, as days count from 0.
bool DailyRewardAvailable() {
    const std::vector<bool> collected = DayDailyRewardCollected;
    const int day = prefs::GetInt("currentDay");
    LogInfo(Format("Current day {0}", day));
    return day >= 0 && day < std::min(DailyRewardDays, static_cast<int>(collected.size())) && !collected[day];
}

std::string GetCurrentDate() {
    const DateTime today = clocks::LocalNow();
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so December is 11.
    date.tm_year = today.Year() - 1900;
    date.tm_mon = today.Month() - 1;
    date.tm_mday = today.Day();
    std::ostringstream text;
    try {
        text.imbue(std::locale(""));  // The device's own culture.
    } catch (const std::runtime_error&) {
        // A culture the system does not know: the classic one.
    }
    text << std::put_time(&date, "%x");
    return text.str();
}

}  // namespace VNLGameConstants
