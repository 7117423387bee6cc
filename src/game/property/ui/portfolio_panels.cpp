/*
 * Shows the player's investments as a list of rows, one investment's days as a grid of cells, and
 * the countdown to the next day. The portfolio panel builds the rows, a row asks the window
 * manager for the details, and the details panel builds the cells. Both panels must be given their
 * data before they are enabled, and they clear their rows or cells when they are disabled. Rows,
 * cells and the details panel follow the investment through its signals and withdraw when hidden.
 * Coins take two ways: a collection of all ready days is paid and saved by the handler, while a
 * single day is credited by the details panel and saved from its cell.
 */
#include "game/property/ui/portfolio_panels.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/level/hud/hud_context.h"
#include "game/property/investment_entity_dynamic_data.h"
#include "game/property/links/store_link.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/options_panels.h"
#include "game/property/ui/share_popups.h"

namespace PropertyInvestment::UI {

namespace {

// The countdown measures against this time, so its targets have to be on the same clock.
DateTime ServerNow() {
    return DateTime::FromEpochMilliseconds(ServerTimeManager::NOW());
}

void DestroyChildren(Object* container) {
    if (!container) return;
    // The loop runs over a copy, because destroying a child may change the container's own list.
    for (Object* child : std::vector(container->Children())) {
        // Hiding comes first, so that a cell's `OnDisable` withdraws it from its signals at once.
        child->SetActive(false);
        Destroy(*child);
    }
}

/// Records an investment's end once its last day is paid, and saves it with the coins of this frame.
void SaveAfterCollecting(const std::shared_ptr<Investment>& investment, InvestmentPortfolio* portfolio) {
    // An investment that already has a date of collection is not closed a second time.
    if (investment->AreAllEarningsCollected() && !investment->dateOfCollection) investment->CollectedAllEarnings();
    if (portfolio) {
        portfolio->ModifyInvestment(investment);
    } else {
        InvestmentHandler::Instance().SavePortfolio();
    }
}

/// Two seconds after an investment's last day is paid, the remote plan data applies itself again. The window keeps
/// the wait, since the row or the details that asked may be gone by then.
void RefreshPlanDataLater() {
    // The instance is looked up when the refresh runs, not when it is asked for, since it may go
    // away during the wait.
    const auto refresh = [] {
        if (InvestmentEntityDynamicData::instance) InvestmentEntityDynamicData::instance->AssignDynamicData();
    };
    // With no window to keep the wait, the data is applied at once.
    if (InvestmentUIManager* window = InvestmentUIManager::Instance()) return window->After(2.f, refresh);
    refresh();
}

}  // namespace

// Keeps a timer in step with its investment and can be called on every redraw. Earnings ready to
// collect stop and hide the timer. With days still to come, a timer is started only if none is
// running, so redraws do not restart it. When all is collected and nothing is ready, the timer is
// left as it is.
void FollowNextDay(const Investment& investment, CountDownTimerView& timer) {
    if (investment.CanCollectEarnings()) {
        if (timer.IsTimerRunning()) timer.StopTimer();
        timer.Self().SetActive(false);
    } else if (!investment.AreAllEarningsCollected() && !timer.IsTimerRunning()) {
        timer.Self().SetActive(true);
        // The target is counted from the investment's own date: with 3 days invested since the 1st
        // at 10:00, the next day falls due on the 5th at 10:00.
        timer.SetInfo(investment.dateOfInvestment.AddDays(investment.GetDaysInvested() + 1));
    }
}

// Sends the two reports of a collection: the open `unlock_item` event is filled first, then the
// catalogue's call follows. The flags add optional fields to the first one only. A row's
// collection asks for both, the details' collection for the type alone, and a single day for
// neither.
void ReportCollection(const Investment& investment, const std::string& buttonName, bool withSelectedDays,
                      bool withType) {
    const std::string& name = investment.investmentEntityName;
    // A weekly plan gives `weekly_property`.
    const std::string type = PeriodWord(investment.GetInvestmentPeriodInDays()) + "_property";
    AnalyticsEvent pending("unlock_item");
    pending.Add("investment_period", PeriodWord(investment.GetInvestmentPeriodInDays()))
        .Add("count_amt_invested", investment.investedAmount)
        .Add("count_total_earning", investment.GetEarnings().GetTotalEarned())
        .Add("count_total_profit", investment.GetProfits())
        .Add("count_progression_days", investment.GetDaysInvested());
    if (withSelectedDays) pending.Add("selected_days", investment.GetDaysInvested());
    pending.Add("button_name", buttonName)
        .AddIf(withType, "type", type)
        .Add("propery_unlock_count", prefs::GetInt(name + "_count"))
        .Add("count", prefs::GetInt(name + "_total_count"))
        .LeaveOpen();
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({.item_type = "property_investment",
                                                       .source = InvestmentUIManager::InvestmentOpenedSource,
                                                       .item_category = "property",
                                                       .item_name = TrEnglish(name),
                                                       .type = type,
                                                       .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
                                                       .action = "tap",
                                                       .currency_type = "coins"});
}

// The countdown.

void CountDownTimerView::SetInfo(DateTime target, std::function<void()> onTimerOver) {
    // The target and the callback are replaced even while the timer runs. `StartTimer` then
    // returns early, and the ticks already under way count towards the new target.
    targetTime = target;
    onTimerOverEvent = std::move(onTimerOver);
    StartTimer();
}

void CountDownTimerView::StartTimer() {
    LogInfo("CountDownTimerView: Starting Timer");
    // A second schedule would make the countdown tick twice a second.
    if (isTimerRunning) return;
    isTimerRunning = true;
    LogInfo("CountDownTimerView: Started Timer");
    // The first tick comes without delay, so the text does not show an old value for a second.
    Every(0.f, 1.f, &CountDownTimerView::GetRemainingTime);
}

void CountDownTimerView::StopTimer() {
    LogInfo("CountDownTimerView: Stopped Timer");
    Cancel(&CountDownTimerView::GetRemainingTime);
    // If the flag stayed set, the next `StartTimer` would return early and the countdown would
    // stand still.
    isTimerRunning = false;
}

void CountDownTimerView::GetRemainingTime() {
    const double remaining = targetTime.SecondsSince(ServerNow());
    if (remaining <= 0) {
        // The timer stops before the callback runs, so the callback may start a new countdown
        // through `SetInfo`. In the other order, this stop would cancel the new one.
        StopTimer();
        return OnTimerOver();
    }
    OnTimerUpdate(remaining);
}

void CountDownTimerView::OnTimerUpdate(double remainingSeconds) {
    UpdateTimerText(remainingSeconds);
}

void CountDownTimerView::OnTimerOver() {
    // The callback may be empty; the countdown then simply stops, with its last text still in
    // place.
    if (onTimerOverEvent) onTimerOverEvent();
}

void CountDownTimerView::UpdateTimerText(double remainingSeconds) {
    // The hours part leaves out whole days, as a time span's does.
    const auto total = static_cast<int64_t>(std::floor(remainingSeconds));
    // For 93784 seconds, which is 1 day, 2 hours, 3 minutes and 4 seconds, the text reads
    // 02:03:04.
    const int hours = static_cast<int>(total / 3600 % 24), minutes = static_cast<int>(total / 60 % 60),
              seconds = static_cast<int>(total % 60);
    if (timerDisplayText) timerDisplayText->text = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

// A portfolio row.

void InvestmentView::SetInfo(int sNo, std::shared_ptr<Investment> shown, InvestmentPortfolio* portfolio,
                             PanelInvestmentPortfolio& panel) {
    // The fields are stored first because the redraw, the reports and the signal handlers below
    // all read them. The investment must not be null. `OnDisable` undoes the two subscriptions
    // made to the investment here.
    investment = std::move(shown);
    investmentPortfolio = portfolio;
    InvestmentPortfolioPanel = &panel;
    investmentDetail = investment->GetInvestmentDetails();
    const int days = investment->GetInvestmentPeriodInDays();
    sNoText->text = std::to_string(sNo);
    investmentEntityText->text = EntityTitle(investment->investmentEntityName);
    investedAmountText->text = std::to_string(investment->investedAmount);
    periodText->text = PeriodTitle(days);
    if (propertyImage)
        if (const InvestmentEntity* entity =
                InvestmentHandler::Instance().GetInvestmentEntity(investment->investmentEntityName))
            propertyImage->sprite = entity->image;
    UpdateInvestmentView();
    // The collect button opens the details just as the details button does; a tap on it pays
    // nothing by itself.
    collectButton->clicked.Add(*this, &InvestmentView::OnDetailsClicked);
    detailsbutton->clicked.Add(*this, &InvestmentView::OnDetailsClicked);
    reInvestButton->clicked.Add(*this, &InvestmentView::OnReinvestClicked);
    investment->OnInvestmentUpdated.Add(*this, &InvestmentView::UpdateInvestmentView);
    investment->GetEarnings().OnEarningsCollected.Add(*this, &InvestmentView::OnEarningsCollected);
    Report();
    After(2.f, &InvestmentView::ReportUnlockLater);
}

// Reports the row as it stands when it is built, with progress written like `3_of_7`. The profit
// field says `inprogress` until all earnings are collected; after that it depends on whether the
// reinvest button is showing.
void InvestmentView::Report() {
    const bool done = investment->AreAllEarningsCollected();
    const bool reinvestShown = reInvestButton && reInvestButton->Self().IsActive();
    AnalyticsEvent("display_your_investment_" + PeriodWord(investment->GetInvestmentPeriodInDays()))
        .DetailedMode()
        .Add("source", InvestmentUIManager::InvestmentOpenedSource)
        .Add("action", "shown")
        .Add("property_name", TrEnglish(investment->investmentEntityName))
        .Add("invested", investment->investedAmount)
        .Add("days_invested",
             fmt::format("{}_of_{}", investment->GetDaysInvested(), investment->GetInvestmentPeriodInDays()))
        .Add("total_earned", investment->GetEarnings().GetTotalEarned())
        .Add("profit", !done           ? "inprogress"
                       : reinvestShown ? "reinvest"
                                       : "completed")
        .Send();
}

void InvestmentView::ReportUnlockLater() {
    // Two seconds have passed since `SetInfo`, so the row's state is tested again before anything
    // is sent.
    if (investment && collectButton && collectButton->Self().IsActive())
        InvestmentUIManager::FirebaseEventsUnlockByTimer("unlock_item", "timer_property", *investment,
                                                         "your_investements_popup");
}

// Redraws what changes over an investment's life; `SetInfo` calls it once, and the investment's
// update signal calls it afterwards. An investment counts as done when its earnings are collected,
// not when its last day has come, so uncollected days keep it in progress and its buttons usable.
// Once it is done, the buttons stay in view but take no taps.
void InvestmentView::UpdateInvestmentView() {
    if (!investment) return;
    const Earnings& earnings = investment->GetEarnings();
    const bool done = investment->AreAllEarningsCollected();
    daysInvestedText->text =
        text::Upper(Tr("PI.investedDays.Text", investment->GetDaysInvested(), investment->GetInvestmentPeriodInDays()));
    totalEarnedText->text = std::to_string(earnings.GetTotalEarned());
    profitsCompletedPanel->SetActive(done);
    if (done) profitsCompletedText->text = std::to_string(investment->GetProfits());
    profitsText->text = Tr("PI.Inprogress.Text");
    profitsText->Self().SetActive(!done);
    collectEarningAmountText->text = std::to_string(earnings.GetPendingUnlockedEarnings());
    FollowNextDay(*investment, *collectInTimer);
    collectButton->Self().SetActive(true);
    detailsbutton->Self().SetActive(true);
    collectButton->interactable = !done;
    detailsbutton->interactable = !done;
}

void InvestmentView::OnDetailsClicked() {
    if (!investment || !InvestmentUIManager::Instance()) return;
    // Opening the details may close the portfolio, which destroys this row. The report below
    // therefore works from copies and not from the row's fields.
    const std::shared_ptr<Investment> shown = investment;
    InvestmentPortfolio* portfolio = investmentPortfolio;
    InvestmentUIManager::Instance()->ShowInvestmentDetailsPanel(shown);
    InvestmentUIManager::InvestmentOpenedSource = "your_investments_popup";
    InvestmentUIManager::FirebaseEventsDisplayYourInvestments("tap", portfolio, 0, "details", shown.get());
}

void InvestmentView::OnReinvestClicked() {
    if (!investment) return;
    InvestmentUIManager::FirebaseEventsDisplayYourInvestments("tap", investmentPortfolio, 0, "reinvest",
                                                              investment.get());
    InvestmentHandler& handler = InvestmentHandler::Instance();
    // The handler pays and restarts in one step, and only once every day has been collected.
    const InvestmentHandler::Refusal refusal = handler.Reinvest(investment);
    // Only a shortage of coins leads on to the popup. A successful reinvestment and any other
    // refusal both end here without a message.
    if (refusal != InvestmentHandler::Refusal::NotEnoughCoins) return;
    // The window's canvas is turned off for the popup, and the `closed` callback turns it on
    // again. The callback captures nothing from the row and looks the manager up afresh, as either
    // may be gone by then.
    PropertyStore::cannotAfford.Raise({.price = investment->investedAmount, .closed = [] {
                                           if (InvestmentUIManager::Instance())
                                               InvestmentUIManager::Instance()->EnableCanvas();
                                       }});
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->DisableCanvas();
    // The lookup may find no car. The garage number counts from 0 and is reported plus one, so the
    // first car is item 1 and item 0 means no car.
    CarRecord car = CarDynamicData::Find(VNLGameConstants::currentCarSelectedForEvent);
    AnalyticsEvent("display_not_enough_popup")
        .Add("content_name", VNLGameConstants::GetTheCurrentModeStringForFirebaseEvents())
        .Add("level", VNLGameConstants::lastPlayedLevelInt())
        .Add("investment_name", "property")
        .Add("property_name", EntityTitle(investment->investmentEntityName))
        .Add("investment_period", PeriodName(investment->selectedInvestmentPlan.PeriodType()))
        .Add("type", "not_enough_coins_popup_property")
        .Add("source", InvestmentUIManager::InvestmentNotifySource)
        .Add("popup_type", "coins")
        .Add("action", "tap")
        .Add("item_category", car ? ToLower(EnumName(car->_CarCategory)) : std::string())
        .Add("item_no", car ? car->_CarNumbInGarage + 1 : 0)
        .Add("item_name", car ? car->_CarName : std::string())
        .Send();
}

void InvestmentView::OnCollectEarnings() {
    if (!investment) return;
    LogInfo("InvestmentView: On Collect Earning Clicked");
    // Both sources are set before the payment, so the reports that follow carry this button's
    // name.
    InvestmentUIManager::InvestmentOpenedSource = InvestmentUIManager::InvestmentNotifySource =
        "your_investment_popup_collect_button";
    const std::shared_ptr<Investment> shown = investment;
    // Paid and saved in one step; `OnEarningsCollected` hears the days, the handler credits them.
    InvestmentHandler::Instance().CollectAndPay(shown);
    // The row stops taking taps as soon as the last earnings are in, without waiting for a redraw.
    if (shown->AreAllEarningsCollected()) {
        collectButton->interactable = detailsbutton->interactable = false;
        RefreshPlanDataLater();
    }
    InvestmentUIManager::FirebaseEventsDisplayYourInvestments(
        "tap", investmentPortfolio, shown->GetEarnings().GetPendingUnlockedEarnings(), "collect", shown.get());
    ReportCollection(*shown, "collect", true, true);
}

void InvestmentView::OnEarningsCollected(int /*earnings*/) {
    // The coins are credited where the days are collected, in the same step as the save.
}

// Undoes what `SetInfo` subscribed. The investment lives on in the portfolio after its row is
// gone, so its signals must not keep pointing at the row.
void InvestmentView::Unsubscribe() {
    if (!investment) return;
    investment->OnInvestmentUpdated.Remove(*this);
    investment->GetEarnings().OnEarningsCollected.Remove(*this);
}

void InvestmentView::OnDisable() {
    Unsubscribe();
}

// The portfolio.

void PanelInvestmentPortfolio::SetInfo(InvestmentPortfolio* portfolio) {
    investmentPortfolio = portfolio;
    ::LogError(fmt::format("PanelInvestmentPortfolio: Set info count: {}",
                           portfolio ? portfolio->Investments().size() : size_t{0}));
}

void PanelInvestmentPortfolio::PrepareEnablePanel(bool) {
    // With no portfolio set, the panel opens without building or reporting anything.
    if (!investmentPortfolio) return;
    investmentPortfolio->OnInvestmentRemoved.Add(*this, &PanelInvestmentPortfolio::RemoveInvestmentView);
    NoInvestmentText->SetActive(investmentPortfolio->Investments().empty());
    if (emptyPortfolio) emptyPortfolio->SetActive(investmentPortfolio->Investments().empty());
    int number = 1;
    // Rows are numbered from 1 in the portfolio's own order. The list is copied so that a change
    // to the portfolio while rows are built does not disturb the loop.
    for (const auto& investment : std::vector(investmentPortfolio->Investments()))
        AddInvestmentView(number++, investment);
    RefreshUpsell();
    // The up-sell list keeps its full height on a tablet too: it stands in a column of its own beside the rows, and
    // lowering its edge to -650 there would squeeze that column to nothing.
    if (investmentUpsellView) investmentUpsellView->Self().SetActive(investmentPortfolio->Investments().size() != 20);
    InvestmentUIManager::FirebaseEventsDisplayYourInvestments("shown", investmentPortfolio, 0, {}, nullptr);
    // The text also closes the list as its footer, so here it is shown with rows as well.
    // `emptyPortfolio` is the part that still depends on the list being empty.
    NoInvestmentText->SetActive(true);
    KeepFooterLast();
}

// New rows join the container behind the footer, so it is moved back to the end after each one.
// The index assumes that the footer shares the rows' container: three rows and the footer make
// four children, and the footer goes to index 3.
void PanelInvestmentPortfolio::KeepFooterLast() {
    if (NoInvestmentText && investmentViewTransform)
        NoInvestmentText->SetSiblingIndex(investmentViewTransform->ChildCount() - 1);
}

void PanelInvestmentPortfolio::AddInvestmentView(int no, const std::shared_ptr<Investment>& investment) {
    Object& row = Instantiate(investmentViewPrefab, "InvestmentView", investmentViewTransform.Get());
    InvestmentView& view = row.Require<InvestmentView>();
    view.SetInfo(no, investment, investmentPortfolio, *this);
    // The list holds references, so a row destroyed elsewhere shows up as empty and is passed over
    // later.
    investmentViews.emplace_back(&view);
    NoInvestmentText->SetActive(true);
    KeepFooterLast();
}

// Takes away a row, not the investment itself; it serves the portfolio's removal signal as well as
// the closing of the panel. The row is matched by the property's name, so with two rows of one
// name the first would go. The other rows keep their numbers.
void PanelInvestmentPortfolio::RemoveInvestmentView(const std::shared_ptr<Investment>& investment, bool) {
    const auto found = std::ranges::find_if(investmentViews, [&](const Ref<InvestmentView>& view) {
        return view && view->investment && view->investment->investmentEntityName == investment->investmentEntityName;
    });
    if (found != investmentViews.end()) {
        // The reference is copied out because erasing the entry makes `found` invalid.
        const Ref<InvestmentView> view = *found;
        investmentViews.erase(found);
        // Hiding the row runs its `OnDisable`, which ends its subscriptions before it is
        // destroyed.
        view->Self().SetActive(false);
        Destroy(view->Self());
    }
    RefreshUpsell();
    // The row is already gone by now; only the texts about an empty list need a portfolio to ask.
    if (!investmentPortfolio) return;
    NoInvestmentText->SetActive(investmentPortfolio->Investments().empty());
    if (emptyPortfolio) emptyPortfolio->SetActive(investmentPortfolio->Investments().empty());
}

void PanelInvestmentPortfolio::RefreshUpsell() {
    if (investmentUpsellView) investmentUpsellView->UpdateUpsellView(*this, investmentPortfolio);
}

void PanelInvestmentPortfolio::PrepareDisablePanel(bool) {
    if (!investmentPortfolio) return;
    // From here on, a removal in the portfolio no longer reaches a panel that is clearing itself.
    investmentPortfolio->OnInvestmentRemoved.Remove(*this);
    // `RemoveInvestmentView` erases from `investmentViews`, so the loop must run over a copy.
    for (const Ref<InvestmentView>& view : std::vector(investmentViews))
        if (view && view->investment) RemoveInvestmentView(view->investment, false);
    // Entries whose row or investment had already gone are skipped by the loop and dropped here.
    investmentViews.clear();
}

void PanelInvestmentPortfolio::CompleteDisablePanel() {
    // The window's root goes only when the closing is complete; hidden any earlier, it would take
    // the closing panel out of sight.
    InvestmentUIManager::HideWindowRoot();
}

// The name is that of the button pressed and goes into the report; an empty name closes without
// one.
void PanelInvestmentPortfolio::Close(const std::string& buttonname) {
    Close();
    if (!buttonname.empty())
        InvestmentUIManager::FirebaseEventsDisplayYourInvestments("tap", investmentPortfolio, 0, buttonname, nullptr);
}

void PanelInvestmentPortfolio::Close() {
    InvestmentUIManager::ShowHudControls();
    hud::ShowMinimap(0);
}

// A day cell.

void DailyEarningView::SetInfo(int dayNumber, std::shared_ptr<Earnings::DailyEarning> earning,
                               std::shared_ptr<Data::InvestmentDetail> detail, std::shared_ptr<Investment> shown,
                               InvestmentPortfolio* portfolio, std::function<void(int)> collected) {
    // The fields are set before the signals are connected, since each handler reads them. The
    // earning must not be null, as it is used here without a test.
    day = dayNumber;
    dailyEarning = std::move(earning);
    investmentDetail = std::move(detail);
    investment = std::move(shown);
    investmentPortfolio = portfolio;
    onCollected = std::move(collected);
    // Found by its day, as a finger finds it.
    bgImage->Self().name = "day_" + std::to_string(day);
    // A tap collects this day alone. `Collect` receives the callback through which the details
    // panel credits the coins, and the day's own signal leads to `Collected` for the tick, the
    // save and the reports. Switching off is ignored, and the toggle is locked so that a second
    // tap cannot ask for the same day.
    collectEarningToggle->valueChanged.Add(*this, [this](bool on) {
        if (!on || !dailyEarning) return;
        dailyEarning->Collect(onCollected);
        collectEarningToggle->interactable = false;
    });
    dailyEarning->OnCollected.Add(*this, &DailyEarningView::Collected);
    dailyEarning->OnUnlocked.Add(*this, &DailyEarningView::Unlocked);
    UpdateView();
    After(2.f, [this] {
        if (dailyEarning && dailyEarning->IsUnlocked() && investment)
            InvestmentUIManager::FirebaseEventsUnlockByTimer("unlock_item", "timer_property", *investment,
                                                             "investment_details_day_button");
    });
}

// Picks one of three looks: locked, unlocked or collected. The lock is tested first, so a locked
// day returns early, without a tick and without asking for a save. Only an unlocked day that is
// not yet collected takes a tap.
void DailyEarningView::UpdateView() {
    dayText->text = Tr("PI.Day.Text", day);
    earningAmountText->text = std::to_string(dailyEarning->Amount());
    tickMark->SetActive(false);
    if (!dailyEarning->IsUnlocked()) {
        ChangeView(lockedViewPreset);
        collectEarningToggle->interactable = false;
        return;
    }
    const bool collected = dailyEarning->IsCollected();
    tickMark->SetActive(collected);
    ChangeView(collected ? collectedViewPreset : unlockedViewPreset);
    collectEarningToggle->interactable = !collected;
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->SaveDataWithDelay();
}

// The day's label takes the preset's colour, while the amount stays white in every state.
void DailyEarningView::ChangeView(const ViewPreset& viewPreset) {
    dayText->color = viewPreset.TextColor;
    earningAmountText->color = kWhite;
    bgImage->sprite = viewPreset.BGsprite;
}

// Changes the look while the cell is on show, when its day unlocks. No save is asked for here,
// unlike in `UpdateView`.
void DailyEarningView::Unlocked() {
    ChangeView(unlockedViewPreset);
    collectEarningToggle->interactable = !dailyEarning->IsCollected();
}

void DailyEarningView::Collected() {
    tickMark->SetActive(true);
    ChangeView(collectedViewPreset);
    // A single day does not pass through `CollectAndPay`, so closing the investment and saving it
    // are done here, before the reports. The third cell reports `day_3` and then `collect_3`.
    if (investment) {
        SaveAfterCollecting(investment, investmentPortfolio);
        InvestmentUIManager::FirebaseEventsDisplayInvestmentDetails("tap", *investment, "day_" + std::to_string(day));
        ReportCollection(*investment, "collect_" + std::to_string(day), false, false);
    }
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->SaveDataWithDelay();
}

// The earning is shared with the investment and can outlive the cell, so the cell has to withdraw
// from its signals.
void DailyEarningView::OnDisable() {
    if (!dailyEarning) return;
    dailyEarning->OnCollected.Remove(*this);
    dailyEarning->OnUnlocked.Remove(*this);
}

// The details.

void PanelInvestmentDetails::SetInfo(std::shared_ptr<Investment> shown, InvestmentPortfolio* portfolio) {
    // A null investment is accepted; `PrepareEnablePanel` then leaves the panel as it was.
    investment = std::move(shown);
    investmentPortfolio = portfolio;
    investmentDetail = investment ? investment->GetInvestmentDetails() : nullptr;
}

void PanelInvestmentDetails::PrepareEnablePanel(bool) {
    if (!investment) return;
    // The panel follows the investment only while it is open; `PrepareDisablePanel` ends this.
    investment->OnInvestmentUpdated.Add(*this, &PanelInvestmentDetails::UpdateBottomButtonsPanel);
    const int days = investment->GetInvestmentPeriodInDays();
    if (const InvestmentEntity* entity =
            InvestmentHandler::Instance().GetInvestmentEntity(investment->investmentEntityName))
        propertyImage->sprite = entity->image;
    propertyNameText->text = EntityTitle(investment->investmentEntityName);
    periodText->text = PeriodTitle(days);
    investmentPeriodLabel->text = text::Upper(Tr("PI.InvestmentPeriod.text"));
    investedAmountText->text = std::to_string(investment->investedAmount);
    totalEarningLabelText->text = Tr("PI.TotalEarningsIn.Text", days);
    totalProfitsLabelText->text = Tr("PI.TotalProfitsIn.Text", days);
    // The total is the stake together with the profit: 1000 coins invested at a profit of 250 show
    // 1250 here and 250 below.
    totalEarningAmountText->text = std::to_string(investment->investedAmount + investment->GetProfits());
    totalProfitsAmountText->text = std::to_string(investment->GetProfits());
    // Cells left from an earlier showing would otherwise stand in front of the new ones.
    ClearCells();
    // A month's days take three rows of smaller cells where a week's take one.
    const bool month = days > 7;
    // Thirty days in ten columns fill three rows, and seven days in seven columns fill one.
    ui::Node(*dailyEarningViewTransform).Grid(month ? 10 : 7, month ? 6 : 10);
    // Day numbers come from the position in the list, so the earnings have to be in day order.
    int day = 1;
    for (const auto& earning : *investment->GetEarnings().DailyEarnings()) {
        Object& cell = Instantiate(dailyEarningViewPrefab, "DailyEarningView", dailyEarningViewTransform.Get());
        if (month) cell.Require<ui::Frame>().size = Vec2(66);
        // The callback keeps a plain pointer to the panel, so the cells must not outlive it;
        // `PrepareDisablePanel` clears them.
        cell.Require<DailyEarningView>().SetInfo(day++, earning, investmentDetail, investment, investmentPortfolio,
                                                 [this](int amount) { OnDailyEarningCollected(amount); });
    }
    UpdateBottomButtonsPanel();
    Start(ReportLater(investment));
}

// The investment is taken by value: the routine keeps its own share of it across the waits, even
// if the panel is given another one meanwhile. The waits add up, so the second report goes out two
// seconds after the start.
Routine PanelInvestmentDetails::ReportLater(std::shared_ptr<Investment> shown) {
    co_await Seconds(0.5f);
    InvestmentUIManager::FirebaseEventsDisplayInvestmentDetails("shown", *shown, {});
    co_await Seconds(1.5f);
    InvestmentUIManager::FirebaseEventsUnlockByTimer("unlock_item", "timer_property", *shown,
                                                     "investment_details_popup");
}

void PanelInvestmentDetails::UpdateBottomButtonsPanel() {
    if (!investment) return;
    collectButtonAmountText->text = std::to_string(investment->GetEarnings().GetPendingUnlockedEarnings());
    FollowNextDay(*investment, *collectInTimer);
    // Hidden on every redraw, whatever is pending: in this panel the days are collected from their
    // cells.
    collectButton->SetActive(false);
}

// Credits one day, and is reached through the callback handed to the cells. `OnCollectEarnings` is
// paid by the handler, so calling this there too would credit the coins twice.
void PanelInvestmentDetails::OnDailyEarningCollected(int earningAmount) {
    ScoreManager::UpdateCoinBalance(earningAmount, ConsumableChangeType::EarnedInPropertyInvestment);
}

void PanelInvestmentDetails::OnCollectEarnings() {
    if (!investment) return;
    InvestmentUIManager::InvestmentOpenedSource = "investment_details_collect_button";
    const std::shared_ptr<Investment> shown = investment;
    InvestmentHandler::Instance().CollectAndPay(shown);
    // The local copy is read from here on, so the reports do not depend on what the panel holds
    // after the payment.
    if (shown->AreAllEarningsCollected()) RefreshPlanDataLater();
    InvestmentUIManager::FirebaseEventsDisplayInvestmentDetails("tap", *shown, "collect");
    ReportCollection(*shown, "collect", false, true);
}

void PanelInvestmentDetails::ShareInvestmentOnSocial() {
    if (!investment) return;
    // With no sharer set, the tap does nothing.
    if (const auto& sharer = InvestmentHandler::Instance().InvestmentSharer())
        sharer->Share(investment->investmentEntityName);
}

void PanelInvestmentDetails::BackToInvestmentPortfolio() {
    const std::shared_ptr<Investment> shown = investment;
    // The source is set before the portfolio opens, because each new row puts it into its own
    // report while the list is being built.
    InvestmentUIManager::InvestmentOpenedSource = "investment_details_back_to_my_investement";
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->ShowInvestmentPortfolioPanel();
    if (shown) InvestmentUIManager::FirebaseEventsDisplayInvestmentDetails("tap", *shown, "back_to_my_investement");
}

// Takes the same way back as `BackToInvestmentPortfolio`; only the button name in the report
// differs. The investment is copied first, since opening the portfolio may change what this panel
// holds.
void PanelInvestmentDetails::CloseAndBacktoInvestmentPortfolio() {
    const std::shared_ptr<Investment> shown = investment;
    InvestmentUIManager::InvestmentOpenedSource = "investment_details_back_to_my_investement";
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->ShowInvestmentPortfolioPanel();
    if (shown) InvestmentUIManager::FirebaseEventsDisplayInvestmentDetails("tap", *shown, "close");
}

void PanelInvestmentDetails::Close(const std::string& buttonname) {
    InvestmentUIManager::ShowHudControls();
    hud::ShowMinimap(0);
    // The report needs both a button name and an investment; the HUD comes back in any case.
    if (!buttonname.empty() && investment)
        InvestmentUIManager::FirebaseEventsDisplayInvestmentDetails("tap", *investment, buttonname);
}

void PanelInvestmentDetails::ClearCells() {
    DestroyChildren(dailyEarningViewTransform.Get());
}

// The subscription is removed from the investment held at this moment, so `SetInfo` must not
// switch to another one while the panel is open, or the first would keep its link to the panel.
void PanelInvestmentDetails::PrepareDisablePanel(bool) {
    ClearCells();
    if (investment) investment->OnInvestmentUpdated.Remove(*this);
}

void PanelInvestmentDetails::CompleteDisablePanel() {
    InvestmentUIManager::HideWindowRoot();
}

}  // namespace PropertyInvestment::UI
