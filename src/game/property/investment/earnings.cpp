/*
 * Works out what an investment pays per day and tracks which of those days are unlocked and
 * collected. A plan lays two day amounts out over its length, Earnings turns that list into one
 * locked entry a day, CheckForUnlockedEarnings opens days as they pass, and CollectEarnings pays
 * them through a callback that raises OnEarningsCollected. Callers count days from 1, the list
 * from 0.
 */
#include "game/property/investment/earnings.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/base/log.h"

namespace VNL::PropertyInvestment {

void IEarnings::DailyEarning::Unlock() {
    isUnlocked = true;
    OnUnlocked.Raise();
}

void IEarnings::DailyEarning::Collect(const std::function<void(int)>& paid) {
    if (!isUnlocked) return LogError("DailyEarning: Earning Locked");
    if (isCollected) return LogError("DailyEarning: Already Collected");
    // Set before paying, so that a callback or listener that comes back to this day is refused
    // instead of paid twice.
    isCollected = true;
    if (paid) paid(amount);
    OnCollected.Raise();
    LogInfo(fmt::format("DailyEarning: Collecting {}", amount));
}

Earnings::Earnings(int investedAmount, const IInvestmentPlan& plan) : dailyEarnings(std::make_shared<DayList>()) {
    for (int amount : plan.GetDailyEarningDistribution(investedAmount).value_or(std::vector<int>{}))
        dailyEarnings->push_back(std::make_shared<DailyEarning>(amount));
}

// A null list is replaced by an empty one, since the methods walk the list without a null test.
Earnings::Earnings(std::shared_ptr<DayList> days, bool isAutoCollect)
    : dailyEarnings(days ? std::move(days) : std::make_shared<DayList>()), isAutoCollect(isAutoCollect) {}

bool Earnings::CollectEarnings(int day, bool cumulative) {
    const int pending = GetPendingUnlockedEarnings();
    LogInfo(fmt::format("Earnings: Pending daily Earnings: {}", pending));
    // Pending coins are summed over the whole list, not just the days asked for. Leaving here
    // spares a cumulative call one logged refusal for each day.
    if (pending < 1) {
        LogError("Earnings: no earnings pending");
        return false;
    }
    const auto paid = [this](int coins) { OnEarningsCollected.Raise(coins); };
    const int days = static_cast<int>(dailyEarnings->size());
    if (cumulative) {
        // Listeners hear one raise per paid day, not a sum. With days 1 to 3 unlocked and day 1
        // already collected, a call for day 3 logs a refusal for day 1 and pays days 2 and 3.
        for (int i = 0; i < std::min(day, days); ++i) {
            LogInfo(fmt::format("Earnings: Collecting Earning for day {}", i));
            (*dailyEarnings)[i]->Collect(paid);
        }
    } else if (day >= 1 && day <= days) {
        LogInfo(fmt::format("Earnings: Collecting Earning for day {}", day));
        (*dailyEarnings)[day - 1]->Collect(paid);
    } else {
        LogError(fmt::format("Earnings: no day {}", day));
        return false;
    }
    return true;
}

int Earnings::GetTotalEarned() const {
    int total = 0;
    for (const auto& earning : *dailyEarnings)
        if (earning->IsCollected()) total += earning->Amount();
    return total;
}

int Earnings::GetPendingUnlockedEarnings() const {
    int total = 0;
    for (const auto& earning : *dailyEarnings)
        if (earning->IsUnlocked() && !earning->IsCollected()) total += earning->Amount();
    return total;
}

void Earnings::CheckForUnlockedEarnings(int day) {
    // Clamped to the list: day 9 on a weekly plan opens 7 days, day 0 or less opens none. Days
    // already open are passed over, so repeated calls do not raise OnUnlocked again.
    const int days = std::min(day, static_cast<int>(dailyEarnings->size()));
    for (int i = 0; i < days; ++i)
        if (!(*dailyEarnings)[i]->IsUnlocked()) (*dailyEarnings)[i]->Unlock();
}

void Earnings::Reset() {
    for (const auto& earning : *dailyEarnings) earning->Reset();
}

int Earnings::TotalEarningsCollected() const {
    return static_cast<int>(std::ranges::count_if(*dailyEarnings, [](const auto& e) { return e->IsCollected(); }));
}

int Earnings::GetTotalOfDays() const {
    int total = 0;
    for (const auto& earning : *dailyEarnings) total += earning->Amount();
    return total;
}

void InvestmentPlan::Init(const InvestmentPlanData& data) {
    Amount = data.amount;
    MinEarning = data.min_earning;
    MaxEarning = data.max_earning;
    maxProfitProbability = data.max_pr;
    profitMarginRange = {data.min_P, data.max_P};
    DistributeProfitOverDays();
}

void InvestmentPlan::DistributeProfitOverDays() {
    profitDistribution.clear();
    // Index 0 is day 1, so the odd days get MaxEarning. A weekly plan with 300 and 100 pays 4
    // times 300 plus 3 times 100, which is 1500.
    for (int i = 0; i < PeriodInDays(); ++i) profitDistribution.push_back(i % 2 == 0 ? MaxEarning : MinEarning);
}

std::optional<std::vector<int>> InvestmentPlan::GetDailyEarningDistribution(int /*investedAmount*/) const {
    if (!HasFullDistribution()) {
        LogError(fmt::format("INVESTMENT:- the plan of {} days has {} day amounts", PeriodInDays(),
                             profitDistribution.size()));
        return std::nullopt;
    }
    return std::vector<int>(profitDistribution.begin(), profitDistribution.begin() + PeriodInDays());
}

int InvestmentPlan::GetTotalEarnings(int investedAmount) const {
    const auto days = GetDailyEarningDistribution(investedAmount);
    return days ? std::accumulate(days->begin(), days->end(), 0) : 0;
}

int InvestmentPlan::GetProfits(int investedAmount) const {
    return GetTotalEarnings(investedAmount) - investedAmount;
}

}  // namespace VNL::PropertyInvestment
