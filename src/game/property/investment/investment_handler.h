#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "game/property/investment/earnings.h"
#include "game/property/investment/investment_data.h"
#include "game/property/investment/investment_entity.h"

namespace VNL::PropertyInvestment {

/// What the portfolio and the panels ask of a running investment.
class IInvestment {
public:
    virtual ~IInvestment() = default;
    virtual int GetProfits() const = 0;
    virtual int GetDaysInvested(bool clamp = true) const = 0;
    virtual int GetInvestmentPeriodInDays() const = 0;
    virtual void CheckForEarnings() = 0;
    virtual bool CanCollectEarnings() const = 0;
    virtual bool AreAllEarningsCollected() const = 0;
    virtual bool CollectEarnings() = 0;
    virtual void Restart() = 0;
    virtual IEarnings& Earnings() = 0;
    virtual std::shared_ptr<Data::InvestmentDetail> GetInvestmentDetails() const = 0;
    virtual void CollectedAllEarnings() = 0;
};

/// One property, one plan, its dates and its days.
class Investment final : public IInvestment {
public:
    /// A new investment, its days locked.
    Investment(std::string entityName, InvestmentPlan plan, int investedAmount, DateTime dateOfInvestment);
    /// Restored from its record, whose days it shares.
    Investment(const Data::InvestmentDetail& record, InvestmentPlan plan);

    const std::string investmentEntityName;
    const InvestmentPlan selectedInvestmentPlan;
    DateTime dateOfInvestment;
    std::optional<DateTime> dateOfCollection;
    const int investedAmount;

    /// What its own days pay, less what was invested.
    int GetProfits() const override;
    /// Whole days since it was made, on the server clock; held to 0..its days when clamped.
    int GetDaysInvested(bool clamp = true) const override;
    int GetInvestmentPeriodInDays() const override { return selectedInvestmentPlan.PeriodInDays(); }
    void CheckForEarnings() override;
    bool CanCollectEarnings() const override;
    bool AreAllEarningsCollected() const override;
    bool CollectEarnings() override;
    /// Runs the same plan again from now, every day locked.
    void Restart() override;
    IEarnings& Earnings() override { return earnings; }
    /// The earnings themselves, with their day list and their signal.
    class Earnings& GetEarnings() {
        return earnings;
    }
    const class Earnings& GetEarnings() const { return earnings; }
    std::shared_ptr<Data::InvestmentDetail> GetInvestmentDetails() const override;
    void CollectedAllEarnings() override;

    Signal<> OnInvestmentUpdated;

private:
    class Earnings earnings;
};

/// The player's running investments.
class InvestmentPortfolio {
public:
    explicit InvestmentPortfolio(std::vector<std::shared_ptr<Investment>> investments)
        : investments(std::move(investments)) {}

    const std::vector<std::shared_ptr<Investment>>& Investments() const { return investments; }
    void AddInvestment(std::shared_ptr<Investment> investment);
    bool RemoveInvestment(const std::shared_ptr<Investment>& investment);
    bool CanRemoveInvestment(const Investment& investment) const { return investment.AreAllEarningsCollected(); }
    void ModifyInvestment(const std::shared_ptr<Investment>& investment);
    /// Unlocks what is due, removes what is done, and saves.
    void CheckInvestmentEarnings();

    Signal<const std::shared_ptr<Investment>&> OnInvestmentAdded, OnInvestmentUpdated;
    /// Saves the portfolio: the handler's.
    std::function<void()> save;
    Signal<const std::shared_ptr<Investment>&, bool> OnInvestmentRemoved;

private:
    std::vector<std::shared_ptr<Investment>> investments;
};

class IInvestmentSharer {
public:
    virtual ~IInvestmentSharer() = default;
    virtual void Share(const std::string& entityName) = 0;
};
class IInvestmentNotifier {
public:
    virtual ~IInvestmentNotifier() = default;
    virtual void Notify(const std::string& entityName) = 0;
};

/// The face of investing: starts the stored investments, invests, and checks on a timer which days are due.
class InvestmentHandler : public Component {
public:
    /// Why a purchase of a plan did not happen.
    enum class Refusal { None, NotInitialized, UnknownPlan, AlreadyInvested, NotEnoughCoins };

    /// The handler of this scene, made when there is none.
    static InvestmentHandler& Instance();

    void SetSocialHandlers(std::shared_ptr<IInvestmentSharer> sharer, std::shared_ptr<IInvestmentNotifier> notifier);
    const std::shared_ptr<IInvestmentSharer>& InvestmentSharer() const { return investmentSharer; }
    const std::shared_ptr<IInvestmentNotifier>& InvestmentNotifier() const { return investmentNotifier; }

    /// Reads the stored investments. Await it, or start it on the handler.
    Routine Init();
    bool IsInitialized() const { return isInitialized; }
    Routine WaitForInitialization();
    Signal<> OnInitialized;
    /// Not empty when the stored investments were damaged: what became of them, for the player.
    const std::string& LoadProblem() const { return loadProblem; }

    void CheckForInvestmentWithInterval();
    void CheckForInvestmentWithIntervalCancel();
    void CheckForInvestmentUpdate();

    InvestmentPortfolio* Portfolio() const { return investmentPortfolio.get(); }
    bool IsInvested(const std::string& entityName) const;
    std::shared_ptr<Investment> GetInvestment(const std::string& entityName) const;
    InvestmentEntity* GetInvestmentEntity(const std::string& entityName) const;
    std::vector<InvestmentEntity*> GetAvailableTopInvestmentEntities(InvestmentPlan::Period period) const;
    int GetDefaultInvestedAmount(InvestmentPlan::Period period) const;
    void SetDefaultInvesedAmount(InvestmentPlan::Period period, int amount);
    int GetProjectedTotalEarning(const InvestmentEntity& entity, InvestmentPlan::Period period) const;

    void StartInvestment(std::shared_ptr<Investment> investment);
    bool StopInvestment(const std::shared_ptr<Investment>& investment);
    void SavePortfolio();

    /// Pays a plan's price and starts it, in one save with the coins. Refused, with nothing paid, until the handler
    /// is initialised, for a property or plan that does not exist or is already invested in, and for too few coins.
    Refusal BuyPlan(const std::string& entityName, InvestmentPlan::Period period);
    /// Pays every due day of an investment into the wallet, in one save with the coins; its coins.
    int CollectAndPay(const std::shared_ptr<Investment>& investment);
    /// Pays the invested amount again and runs a finished plan again. Refused while any day is uncollected.
    Refusal Reinvest(const std::shared_ptr<Investment>& investment);

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// Marks the handler ready and tells who waits.
    virtual void OnInitializedEvent();

private:
    static inline Ref<InvestmentHandler> instance;

    std::shared_ptr<Investment> Restore(const Data::InvestmentDetail& record) const;

    std::shared_ptr<InvestmentConfig> config;
    std::shared_ptr<InvestmentEntityCatalogue> investmentEntityCatalogue;
    std::shared_ptr<Data::JsonInvestmentDataContext> context;
    std::shared_ptr<Data::InvestmentDetailRepository> investmentDetailRepository;
    std::unique_ptr<InvestmentPortfolio> investmentPortfolio;
    std::shared_ptr<IInvestmentSharer> investmentSharer;
    std::shared_ptr<IInvestmentNotifier> investmentNotifier;
    std::string loadProblem;
    bool isInitialized = false;
};

}  // namespace VNL::PropertyInvestment

namespace VNL::PropertyInvestment::UI {

/// The game's investment window as the library names it: the window implements it, the library calls none of it.
class IInvestmentUIManager {
public:
    virtual ~IInvestmentUIManager() = default;
    virtual void ShowInvestmentOptionsPanel(const std::string& investmentEntityName) = 0;
    virtual void ShowInvestmentAcknowledgePanel(const InvestmentEntity& investmentEntity,
                                                InvestmentPlan::Period period) = 0;
    virtual void ShowInvestmentDetailsPanel(const std::shared_ptr<Investment>& investment) = 0;
    virtual void ShowInvestmentPortfolioPanel() = 0;
};

}  // namespace VNL::PropertyInvestment::UI
