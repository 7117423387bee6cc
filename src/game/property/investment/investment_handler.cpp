/*
 * Restores stored investments, sells new ones, unlocks their days as server time passes and pays
 * them out in coins. `Investment` holds one plan's dates and earnings, `InvestmentPortfolio` the
 * list, and `InvestmentHandler` ties both to the catalogue, the wallet and the repository.
 * Portfolio changes travel by signal: the handler's listeners update the repository, then the
 * `save` callback writes it. `Init` must finish before buying, collecting or checking works, since
 * those calls turn back while `isInitialized` is false. Finished investments stay listed until the
 * next earnings check removes them, which is the time left for `Reinvest`.
 */
#include "game/property/investment/investment_handler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"

namespace VNL::PropertyInvestment {

namespace {

// Purchase, restart and collection dates and the day count all use this one clock, so they can be
// compared with each other.
DateTime ServerNow() {
    return DateTime::FromEpochMilliseconds(ServerTimeManager::NOW());
}

/// A plan for a stored investment whose property or plan the catalogue no longer has: its own length and price,
/// so that it keeps paying the days it stored.
InvestmentPlan StandInPlan(const Data::InvestmentDetail& record) {
    // A stored length of 30 gives a monthly plan; any other number gives a weekly one, the same
    // choice as in `Restore`.
    InvestmentPlan plan(
        record.InvestmentPeriod == 30 ? InvestmentPlan::Period::MONTHLY : InvestmentPlan::Period::WEEKLY, {}, 0);
    // Price and days come from the record alone: a record of 1000 coins gives a plan priced 1000
    // whose distribution repeats the stored day amounts in order.
    plan.Amount = record.InvestedAmount;
    for (const auto& day : *record.DailyEarnings) plan.profitDistribution.push_back(day->Amount());
    return plan;
}

}  // namespace

// `earnings` is declared last in the class and so is built last. It must read the member
// `selectedInvestmentPlan`, as the parameter `plan` has been moved from by then.
Investment::Investment(std::string entityName, InvestmentPlan plan, int investedAmount, DateTime dateOfInvestment)
    : investmentEntityName(std::move(entityName)),
      selectedInvestmentPlan(std::move(plan)),
      dateOfInvestment(dateOfInvestment),
      investedAmount(investedAmount),
      earnings(investedAmount, selectedInvestmentPlan) {}

// The days come from the record and not from `plan`, so a plan that has changed in the catalogue
// since the purchase does not alter what this investment pays.
Investment::Investment(const Data::InvestmentDetail& record, InvestmentPlan plan)
    : investmentEntityName(record.InvestmentEntityName),
      selectedInvestmentPlan(std::move(plan)),
      dateOfInvestment(Data::StoredDate::Time(record.DateOfInvestment)),
      investedAmount(record.InvestedAmount),
      earnings(record.DailyEarnings, record.IsAutoCollect) {
    // Zero in the record stands for "not fully collected yet" and leaves `dateOfCollection` empty;
    // `GetInvestmentDetails` writes the same zero back.
    if (record.DateOfCollection != 0) dateOfCollection = Data::StoredDate::Time(record.DateOfCollection);
}

// Days worth 1200 in total on 1000 invested give 200; the result is negative when the days pay
// less than was invested.
int Investment::GetProfits() const {
    return earnings.GetTotalOfDays() - investedAmount;
}

// Nine days into a weekly plan this gives 7 clamped and 9 unclamped. A start date ahead of the
// server clock counts as 0 when clamped.
int Investment::GetDaysInvested(bool clamp) const {
    const int days = ServerNow().DaysSince(dateOfInvestment);
    return clamp ? std::clamp(days, 0, GetInvestmentPeriodInDays()) : days;
}

// The signal is raised on each check, even when no further day was unlocked, so listeners must
// cope with an unchanged investment.
void Investment::CheckForEarnings() {
    earnings.CheckForUnlockedEarnings(GetDaysInvested());
    OnInvestmentUpdated.Raise();
}

// `TotalEarningsCollected` is a number of days here, not of coins. With 3 days passed and 3
// collected there is nothing to take; with 4 passed and 3 collected there is, provided an unlocked
// day is pending.
bool Investment::CanCollectEarnings() const {
    if (AreAllEarningsCollected() || earnings.GetPendingUnlockedEarnings() < 1) return false;
    return GetDaysInvested() > earnings.TotalEarningsCollected();
}

bool Investment::AreAllEarningsCollected() const {
    return earnings.TotalEarningsCollected() == GetInvestmentPeriodInDays();
}

// Touches no wallet: the amount leaves through the earnings' `OnEarningsCollected` signal, which
// `CollectAndPay` listens to. A false result means nobody was told of an update.
bool Investment::CollectEarnings() {
    if (!earnings.CollectEarnings(GetDaysInvested(), true)) return false;
    OnInvestmentUpdated.Raise();
    LogInfo("Investment: Earnings Collected");
    return true;
}

void Investment::Restart() {
    dateOfInvestment = ServerNow();
    earnings.Reset();
}

// Only stamps the date; the investment stays in the portfolio. `CollectAndPay` calls it before
// `ModifyInvestment` so that the stored record carries the date.
void Investment::CollectedAllEarnings() {
    LogInfo("Investment: All Earnings Collected");
    dateOfCollection = ServerNow();
}

std::shared_ptr<Data::InvestmentDetail> Investment::GetInvestmentDetails() const {
    auto record = std::make_shared<Data::InvestmentDetail>(investmentEntityName);
    record->InvestmentPeriod = GetInvestmentPeriodInDays();
    record->DateOfInvestment = Data::StoredDate::FromUtc(dateOfInvestment);
    record->DateOfCollection = dateOfCollection ? Data::StoredDate::FromUtc(*dateOfCollection) : 0;
    record->InvestedAmount = investedAmount;
    record->DailyEarnings = earnings.DailyEarnings();
    record->IsAutoCollect = earnings.IsAutoCollect();
    return record;
}

// The signal must come before the save: the handler's listener puts the new record into the
// repository, and a save made earlier would miss it. Duplicates are not looked for here; `BuyPlan`
// refuses them beforehand.
void InvestmentPortfolio::AddInvestment(std::shared_ptr<Investment> investment) {
    investments.push_back(investment);
    OnInvestmentAdded.Raise(investment);
    if (save) save();
}

// Looks for the same object, not for an equal name. The signal is raised even when the object was
// not listed, with false, and the handler then leaves the stored record alone. Unlike adding and
// modifying, removing does not save by itself.
bool InvestmentPortfolio::RemoveInvestment(const std::shared_ptr<Investment>& investment) {
    LogInfo("InvestmentPortfolio: Remove investment called");
    const auto found = std::ranges::find(investments, investment);
    const bool wasListed = found != investments.end();
    if (wasListed) investments.erase(found);
    OnInvestmentRemoved.Raise(investment, wasListed);
    return wasListed;
}

void InvestmentPortfolio::ModifyInvestment(const std::shared_ptr<Investment>& investment) {
    OnInvestmentUpdated.Raise(investment);
    if (save) save();
}

void InvestmentPortfolio::CheckInvestmentEarnings() {
    // `RemoveInvestment` erases from `investments` during the loop, which would invalidate
    // iteration over the list itself. The copy also keeps a removed investment alive until the
    // pass is over.
    const std::vector<std::shared_ptr<Investment>> snapshot = investments;
    try {
        for (const auto& investment : snapshot) {
            investment->CheckForEarnings();
            const bool allCollected = investment->AreAllEarningsCollected();
            const bool canRemove = CanRemoveInvestment(*investment);
            LogInfo(fmt::format("InvestmentPortfolio: Remove Investment {} {}", allCollected ? "True" : "False",
                                canRemove ? "True" : "False"));
            // An investment whose last day was collected since the previous pass goes here, and
            // its property can then be bought again.
            if (canRemove) RemoveInvestment(investment);
        }
    } catch (const std::exception&) {
        // An exception ends the whole pass: later investments wait for the next check and nothing
        // is saved now, though those already handled keep their changes in memory.
        LogWarning("InvestmentPortfolio: Can't check for investment Now, as investing is in progress");
        return;
    }
    // One save covers the whole pass, however many investments changed.
    if (save) save();
}

InvestmentHandler& InvestmentHandler::Instance() {
    if (!instance) Object::Create("InvestmentHandler").Add<InvestmentHandler>();
    // `OnCreate` is what fills `instance`. If that has not happened once the component is added,
    // this throws instead of dereferencing an empty reference.
    if (!instance) throw std::logic_error("InvestmentHandler: no handler could be made");
    return *instance;
}

void InvestmentHandler::OnCreate() {
    // The first handler stays the shared one; a later one does not replace it.
    if (!instance) instance = *this;
}

void InvestmentHandler::OnDestroy() {
    // A handler that is not the shared one must leave the shared state alone when it goes.
    if (instance.Get() != this) return;
    instance = nullptr;
    // The callback captures the handler's `this`, so it must not outlive the handler.
    InvestmentEntityDynamicData::isInvested = nullptr;
}

void InvestmentHandler::SetSocialHandlers(std::shared_ptr<IInvestmentSharer> sharer,
                                          std::shared_ptr<IInvestmentNotifier> notifier) {
    investmentSharer = std::move(sharer);
    investmentNotifier = std::move(notifier);
}

Routine InvestmentHandler::Init() {
    if (!instance) instance = *this;
    LogInfo("InvestmentHandler: init called");
    // Loading suspends this routine, so the flag is lowered first: calls made meanwhile are
    // refused and waiters keep waiting.
    isInitialized = false;
    config = InvestmentConfig::Load();
    // Without a config file the built-in values hold: 1000 coins weekly, 4000 monthly and a check
    // interval of 5 seconds.
    if (!config) config = std::make_shared<InvestmentConfig>();
    investmentEntityCatalogue = InvestmentEntityCatalogue::Load();
    // Must exist before the records are restored, because `Restore` finds its properties through
    // this keeper.
    InvestmentEntityDynamicData::Ensure();

    // The new context replaces the member only after its load has finished, so a half-loaded one
    // is never visible in `context`.
    auto fresh = std::make_shared<Data::JsonInvestmentDataContext>(config->InvestmentDataFileName());
    co_await fresh->Load();
    context = fresh;
    loadProblem = context->LoadProblem();
    investmentDetailRepository = std::make_shared<Data::InvestmentDetailRepository>(context);

    LogInfo("InvestmentHandler: Loading Portfolio");
    std::vector<std::shared_ptr<Investment>> investments;
    for (const auto& record : investmentDetailRepository->GetEntities())
        if (auto investment = Restore(*record)) investments.push_back(std::move(investment));
    if (!context->HasRecordList()) LogError("InvestmentHandler: detail repository not found, creating new one");

    // Restored investments go in through the constructor, before any listener is attached, so they
    // are neither added to the repository a second time nor saved again.
    investmentPortfolio = std::make_unique<InvestmentPortfolio>(std::move(investments));
    investmentPortfolio->save = [this] { SavePortfolio(); };
    investmentPortfolio->OnInvestmentAdded.Add(*this, [this](const std::shared_ptr<Investment>& added) {
        investmentDetailRepository->Add(added->GetInvestmentDetails());
    });
    investmentPortfolio->OnInvestmentUpdated.Add(*this, [this](const std::shared_ptr<Investment>& updated) {
        investmentDetailRepository->Modify(updated->GetInvestmentDetails());
    });
    investmentPortfolio->OnInvestmentRemoved.Add(
        *this, [this](const std::shared_ptr<Investment>& removed, bool wasListed) {
            if (wasListed) investmentDetailRepository->DeleteById(removed->investmentEntityName);
        });
    InvestmentEntityDynamicData::isInvested = [this](const std::string& name) { return IsInvested(name); };
    // Comes last, so that whoever waits finds the portfolio, its listeners and its save already in
    // place.
    OnInitializedEvent();
}

std::shared_ptr<Investment> InvestmentHandler::Restore(const Data::InvestmentDetail& record) const {
    const InvestmentEntity* entity = GetInvestmentEntity(record.InvestmentEntityName);
    const InvestmentPlan::Period period =
        record.InvestmentPeriod == 30 ? InvestmentPlan::Period::MONTHLY : InvestmentPlan::Period::WEEKLY;
    const InvestmentPlan* plan = entity ? entity->PlanOf(period) : nullptr;
    if (!plan)
        LogWarning(fmt::format("InvestmentHandler: {} has no plan of {} days any more; its stored days stand",
                               record.InvestmentEntityName, record.InvestmentPeriod));
    return std::make_shared<Investment>(record, plan ? *plan : StandInPlan(record));
}

void InvestmentHandler::OnInitializedEvent() {
    // Set before the signal, so that listeners can already call the methods that check it.
    isInitialized = true;
    OnInitialized.Raise();
}

Routine InvestmentHandler::WaitForInitialization() {
    while (!isInitialized) co_await RealSeconds(0.1f);
}

void InvestmentHandler::CheckForInvestmentWithInterval() {
    // Calling this twice must not leave two timers running.
    Cancel(&InvestmentHandler::CheckForInvestmentUpdate);
    const int interval = config ? config->EarningsCheckIntervalInSec() : 5;
    Every(1.f, static_cast<float>(interval), &InvestmentHandler::CheckForInvestmentUpdate);
}

void InvestmentHandler::CheckForInvestmentWithIntervalCancel() {
    Cancel(&InvestmentHandler::CheckForInvestmentUpdate);
}

void InvestmentHandler::CheckForInvestmentUpdate() {
    // The timer may be started before `Init` is done; such early ticks only log.
    if (!isInitialized) return LogError("InvestmentHandler: not Initialized");
    investmentPortfolio->CheckInvestmentEarnings();
}

bool InvestmentHandler::IsInvested(const std::string& entityName) const {
    return GetInvestment(entityName) != nullptr;
}

// Null for an unknown name and also before the portfolio exists, so `IsInvested` can be asked at
// any time and then answers false.
std::shared_ptr<Investment> InvestmentHandler::GetInvestment(const std::string& entityName) const {
    if (!investmentPortfolio) return nullptr;
    for (const auto& investment : investmentPortfolio->Investments())
        if (investment->investmentEntityName == entityName) return investment;
    return nullptr;
}

InvestmentEntity* InvestmentHandler::GetInvestmentEntity(const std::string& entityName) const {
    return InvestmentEntityDynamicData::instance ? InvestmentEntityDynamicData::instance->GetByName(entityName)
                                                 : nullptr;
}

std::vector<InvestmentEntity*> InvestmentHandler::GetAvailableTopInvestmentEntities(
    InvestmentPlan::Period period) const {
    if (!InvestmentEntityDynamicData::instance) return {};
    // Erasing the invested properties keeps the order of the rest, so the cheapest available one
    // still comes first.
    std::vector<InvestmentEntity*> offered = InvestmentEntityDynamicData::instance->GetTopInvestmentEntities(period);
    if (investmentPortfolio)
        for (const auto& investment : investmentPortfolio->Investments())
            std::erase_if(offered,
                          [&](const InvestmentEntity* e) { return e->name == investment->investmentEntityName; });
    return offered;
}

int InvestmentHandler::GetDefaultInvestedAmount(InvestmentPlan::Period period) const {
    return config ? config->GetDefaultInvestedAmount(period) : 0;
}

void InvestmentHandler::SetDefaultInvesedAmount(InvestmentPlan::Period period, int amount) {
    if (!config || !config->SetDefaultInvestedAmount(period, amount))
        LogError(fmt::format("InvestmentHandler: no default amount for plans of {} days", static_cast<int>(period)));
}

int InvestmentHandler::GetProjectedTotalEarning(const InvestmentEntity& entity, InvestmentPlan::Period period) const {
    return entity.GetTotalEarning(period, GetDefaultInvestedAmount(period));
}

// Takes no coins; `BuyPlan` has already charged the price when it calls this.
void InvestmentHandler::StartInvestment(std::shared_ptr<Investment> investment) {
    if (!isInitialized) return LogError("INVESTMENT HANDLER not Initialized");
    investmentPortfolio->AddInvestment(std::move(investment));
}

bool InvestmentHandler::StopInvestment(const std::shared_ptr<Investment>& investment) {
    if (!isInitialized) {
        LogError("INVESTMENT HANDLER not Initialized");
        return false;
    }
    return investmentPortfolio->RemoveInvestment(investment);
}

// The repository is taken by value so that it lives as long as the suspended save, even if `Init`
// replaces the handler's own. Failures are logged here because `SavePortfolio` does not await the
// routine.
static Routine SaveRecords(std::shared_ptr<Data::InvestmentDetailRepository> repository) {
    try {
        co_await repository->Save();
    } catch (const std::exception& failure) {
        LogError(std::string("InvestmentHandler: the investments could not be saved: ") + failure.what());
    }
}

void InvestmentHandler::SavePortfolio() {
    if (!investmentDetailRepository) return;
    LogInfo("InvestmentHandler: Saving Portfolio");
    // The save's first step, which holds the coins and the investments together, runs before this returns.
    StartRoutine(*this, SaveRecords(investmentDetailRepository));
}

InvestmentHandler::Refusal InvestmentHandler::BuyPlan(const std::string& entityName, InvestmentPlan::Period period) {
    if (!isInitialized) {
        LogError("INVESTMENT HANDLER not Initialized");
        return Refusal::NotInitialized;
    }
    InvestmentEntity* entity = GetInvestmentEntity(entityName);
    const InvestmentPlan* plan = entity ? entity->PlanOf(period) : nullptr;
    if (!plan || !plan->HasFullDistribution()) return Refusal::UnknownPlan;
    if (IsInvested(entityName)) return Refusal::AlreadyInvested;
    // A balance equal to the price is enough: 1000 coins buy a plan of 1000.
    if (ScoreManager::GetCoinBalance() < plan->Amount) return Refusal::NotEnoughCoins;

    std::shared_ptr<Investment> bought;
    // The callback writes to a local by reference, so this relies on `Invest` calling it before
    // returning. If it was not called, the purchase is refused before any coin is taken.
    entity->Invest(period, plan->Amount, ServerNow(), [&](std::shared_ptr<Investment> made) { bought = made; });
    if (!bought) return Refusal::UnknownPlan;
    // Charged before the start, because `StartInvestment` triggers the save that has to hold both
    // the lower balance and the new investment.
    ScoreManager::UpdateCoinBalance(-plan->Amount, ConsumableChangeType::Spent);
    StartInvestment(std::move(bought));
    return Refusal::None;
}

int InvestmentHandler::CollectAndPay(const std::shared_ptr<Investment>& investment) {
    if (!isInitialized || !investment) return 0;
    int coins = 0;
    // Listens only for this one collection and adds up whatever is reported: payments of 100 and
    // 120 give 220. The lambda refers to the local `coins`, so it has to be removed before every
    // return that follows.
    investment->GetEarnings().OnEarningsCollected.Add(*this, [&coins](int paid) { coins += paid; });
    const bool collected = investment->CollectEarnings();
    investment->GetEarnings().OnEarningsCollected.Remove(*this);
    if (!collected) return 0;
    // The wallet and the collection date are updated before `ModifyInvestment`, whose save then
    // includes both.
    ScoreManager::UpdateCoinBalance(coins, ConsumableChangeType::EarnedInPropertyInvestment);
    if (investment->AreAllEarningsCollected()) investment->CollectedAllEarnings();
    investmentPortfolio->ModifyInvestment(investment);
    return coins;
}

InvestmentHandler::Refusal InvestmentHandler::Reinvest(const std::shared_ptr<Investment>& investment) {
    if (!isInitialized) return Refusal::NotInitialized;
    // An investment already removed by the earnings check is refused as well, since its name is no
    // longer listed.
    if (!investment || !GetInvestment(investment->investmentEntityName) || !investment->AreAllEarningsCollected())
        return Refusal::UnknownPlan;
    if (ScoreManager::GetCoinBalance() < investment->investedAmount) return Refusal::NotEnoughCoins;
    // Charges the amount first invested, not the plan's present catalogue price, and does so
    // before `ModifyInvestment` saves.
    ScoreManager::UpdateCoinBalance(-investment->investedAmount, ConsumableChangeType::Spent);
    investment->Restart();
    investmentPortfolio->ModifyInvestment(investment);
    return Refusal::None;
}

}  // namespace VNL::PropertyInvestment
