#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace VNL::PropertyInvestment {

class IInvestmentPlan;

/// What a running investment asks of its daily earnings.
class IEarnings {
public:
    /// One day's coins: locked until its day has passed, then collectable once. Named `Earnings::DailyEarning`.
    class DailyEarning {
    public:
        DailyEarning() = default;
        explicit DailyEarning(int amount) : amount(amount) {}
        DailyEarning(int amount, bool isCollected, bool isUnlocked)
            : amount(amount), isCollected(isCollected), isUnlocked(isUnlocked) {}

        int Amount() const { return amount; }
        bool IsCollected() const { return isCollected; }
        bool IsUnlocked() const { return isUnlocked; }

        void Unlock();
        /// Pays a locked or collected earning never. `paid` may be empty.
        void Collect(const std::function<void(int)>& paid);
        void Reset() { isCollected = isUnlocked = false; }

        Signal<> OnUnlocked, OnCollected;

    private:
        int amount = 0;
        bool isCollected = false;
        bool isUnlocked = false;
    };
    /// Day 1 first. Shared with the stored record of the investment, so that what changes here is what is saved.
    using DayList = std::vector<std::shared_ptr<DailyEarning>>;

    virtual ~IEarnings() = default;
    virtual const std::shared_ptr<DayList>& DailyEarnings() const = 0;
    virtual bool IsAutoCollect() const = 0;
    virtual void IsAutoCollect(bool on) = 0;
    virtual bool CollectEarnings(int day, bool cumulative = false) = 0;
    virtual int GetTotalEarned() const = 0;
    virtual int GetPendingUnlockedEarnings() const = 0;
    virtual void CheckForUnlockedEarnings(int day) = 0;
    virtual void Reset() = 0;
    virtual int TotalEarningsCollected() const = 0;
    /// `OnEarningsCollected`, for adding and removing its listeners: the coins of each earning collected.
    virtual Signal<int>& EarningsCollectedEvent() = 0;
};

/// The coins of an investment, one earning a day of its plan: locked until its day has passed, then collectable once.
class Earnings final : public IEarnings {
public:
    /// Fresh, locked earnings of the plan's day amounts.
    Earnings(int investedAmount, const IInvestmentPlan& plan);
    /// Over a stored day list, which it keeps and changes.
    Earnings(std::shared_ptr<DayList> days, bool isAutoCollect);

    const std::shared_ptr<DayList>& DailyEarnings() const override { return dailyEarnings; }
    bool IsAutoCollect() const override { return isAutoCollect; }
    void IsAutoCollect(bool on) override { isAutoCollect = on; }

    /// Cumulative: every unlocked, uncollected earning of days 1..day. Otherwise day `day` alone. False when nothing
    /// was pending.
    bool CollectEarnings(int day, bool cumulative = false) override;
    int GetTotalEarned() const override;
    int GetPendingUnlockedEarnings() const override;
    /// Unlocks days 1..day that are still locked.
    void CheckForUnlockedEarnings(int day) override;
    void Reset() override;
    /// A count of earnings, not of coins.
    int TotalEarningsCollected() const override;
    /// The sum of every day's amount, collected or not.
    int GetTotalOfDays() const;

    Signal<int> OnEarningsCollected;
    Signal<int>& EarningsCollectedEvent() override { return OnEarningsCollected; }

private:
    std::shared_ptr<DayList> dailyEarnings;
    bool isAutoCollect = false;
};

/// One row of the remote plan document.
struct InvestmentPlanData {
    float min_P = 0, max_P = 0, max_pr = 0;
    int min_earning = 0, amount = 0, max_earning = 0;
};

class IInvestmentPlan {
public:
    /// The plan lengths, in days; named `InvestmentPlan::Period` everywhere.
    enum class Period { WEEKLY = 7, MONTHLY = 30 };

    virtual ~IInvestmentPlan() = default;
    virtual Period PeriodType() const = 0;
    virtual int PeriodInDays() const = 0;
    /// None when the plan has fewer day amounts than days.
    virtual std::optional<std::vector<int>> GetDailyEarningDistribution(int investedAmount) const = 0;
    virtual int GetTotalEarnings(int investedAmount) const = 0;
    virtual int GetProfits(int investedAmount) const = 0;
};

/// A plan of a property: its price and what it pays on each day.
class InvestmentPlan : public IInvestmentPlan {
public:
    InvestmentPlan() = default;
    InvestmentPlan(Period period, Vec2 profitMarginRange, float maxProfitProbability)
        : period(period), profitMarginRange(profitMarginRange), maxProfitProbability(maxProfitProbability) {}

    int Amount = 1000;  ///< The price: what the player invests.
    Period period = Period::WEEKLY;
    Vec2 profitMarginRange{};
    float maxProfitProbability = 0;
    int MinEarning = 0;  ///< Paid on the even days.
    int MaxEarning = 0;  ///< Paid on the odd days.
    std::vector<int> profitDistribution;

    /// Takes a remote row: price, day amounts, and the days laid out again.
    void Init(const InvestmentPlanData& data);
    /// MaxEarning on the odd days, MinEarning on the even ones.
    void DistributeProfitOverDays();
    /// Every day has its amount.
    bool HasFullDistribution() const { return static_cast<int>(profitDistribution.size()) >= PeriodInDays(); }

    Period PeriodType() const override { return period; }
    int PeriodInDays() const override { return static_cast<int>(period); }
    std::optional<std::vector<int>> GetDailyEarningDistribution(int investedAmount) const override;
    int GetTotalEarnings(int investedAmount) const override;
    int GetProfits(int investedAmount) const override;
};

}  // namespace VNL::PropertyInvestment
