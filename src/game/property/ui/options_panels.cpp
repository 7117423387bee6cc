/*
 * Runs the choice of a plan, the purchase and the congratulation that follows. The options panel
 * makes one row for each plan; a tap on a row checks the stored data and the balance, then raises
 * OnInvestNow, which the panel answers by buying through InvestmentHandler. A purchase opens the
 * congratulation, and a short balance opens the offer of coins instead. The row learns the outcome
 * by asking the handler again once the event has returned. Both panels fill themselves only if
 * investmentEntity was set before they are enabled.
 */
#include "game/property/ui/options_panels.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/level/hud/hud_context.h"
#include "game/property/links/store_link.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/share_popups.h"

namespace PropertyInvestment::UI {

// Gives the fixed upper-case word for logs and analytics, not for display. Whatever is not MONTHLY
// is reported as WEEKLY, so a new period would need its own case here.
std::string PeriodName(InvestmentPlan::Period period) {
    return period == InvestmentPlan::Period::MONTHLY ? "MONTHLY" : "WEEKLY";
}

// Works on a number of days and not on the enum. Exactly 30 gives "monthly" and anything else
// "weekly", so 28 would count as weekly; PeriodTitle draws the same line for the displayed title.
std::string PeriodWord(int days) {
    return days == 30 ? "monthly" : "weekly";
}

std::string PeriodTitle(int days) {
    return text::Upper(Tr(days == 30 ? "PI.Monthly.Text" : "PI.weekly.Text"));
}

// An entity's name is a localisation key, not display text. The same raw name also keys the stored
// counters and the handler's lookups, so it must not be replaced by its translation.
std::string EntityTitle(const std::string& entityName) {
    return text::Upper(Tr(entityName));
}

// A plan row.

void InvestmentPlanView::SetInfo(InvestmentEntity& entity, const InvestmentPlan& plan, int amount) {
    // Keeps pointers, not copies, so the entity and its list of plans must stay in place while the
    // row exists. `amount` comes from the panel, and earnings and profit are worked out from it
    // and not from plan.Amount, so the four numbers on the card agree.
    investmentEntity = &entity;
    investmentPlan = &plan;
    amountToBeInvested = amount;
    const bool monthly = plan.PeriodType() == InvestmentPlan::Period::MONTHLY;
    bestChoiceImage->SetActive(monthly);
    dividerImage->SetActive(!monthly);
    titleText->text = PeriodTitle(plan.PeriodInDays());
    investedAmountText->text = std::to_string(amount);
    investNowButtonText->text = std::to_string(amount);
    earnedAmountText->text = std::to_string(plan.GetTotalEarnings(amount));
    profitAmountText->text = std::to_string(plan.GetProfits(amount));
    // Sets the button's state at once, so that a new row does not wait for its next update.
    Update();
}

void InvestmentPlanView::UpdateInvestButtonState(int balance) {
    if (investNowButton) investNowButton->interactable = balance >= amountToBeInvested;
}

void InvestmentPlanView::Update() {
    // The button does not follow the balance: a short one taps through to the offer of coins. Only a handler that
    // has not read the stored investments refuses, since what it would start could not be recorded.
    if (investNowButton) investNowButton->interactable = InvestmentHandler::Instance().IsInitialized();
}

void InvestmentPlanView::OnInvestNowClicked() {
    if (!investmentPlan || !investmentEntity) return;
    const InvestmentPlan::Period period = investmentPlan->PeriodType();
    LogInfo(fmt::format("InvestmentPlanView: Attempt to invest in plan {}", PeriodName(period)));
    if (!InvestmentHandler::Instance().IsInitialized())
        return LogWarning("InvestmentPlanView: the investments are not read yet; nothing is bought");
    // A balance equal to the price passes: with a price of 500, 500 coins go on to the purchase
    // and 499 lead to the offer.
    if (ScoreManager::GetCoinBalance() < amountToBeInvested) {
        // The offer prices what this row invests: the first plan of its period, as `amountToBeInvested` is.
        const InvestmentPlan* first = investmentEntity->PlanOf(period);
        if (InvestmentUIManager::Instance() && InvestmentUIManager::Instance()->panelInvestmentOptions)
            InvestmentUIManager::Instance()->panelInvestmentOptions->ShowNotEnough(first ? *first : *investmentPlan);
        return;
    }
    const std::string entityName = investmentEntity->name;
    // Read before the event, because Raise reports no result. Only a change from not invested to
    // invested counts as a purchase; a refused one leaves both answers false.
    const bool wasInvested = InvestmentHandler::Instance().IsInvested(entityName);
    OnInvestNow.Raise(period);
    // Only a purchase that went through is counted.
    if (wasInvested || !InvestmentHandler::Instance().IsInvested(entityName)) return;

    const InvestmentPlan* plan = investmentEntity->PlanOf(period);
    const int amount = plan ? plan->Amount : amountToBeInvested;
    const std::string paidBy = VNLGameConstants::IsCoinsBought(amount);
    // Two counters are kept for each property: `_count` is the number of purchases and
    // `_total_count`, despite its name, the coins spent. A third purchase of 500 after two of 500
    // moves them from 2 to 3 and from 1000 to 1500.
    const int count = prefs::GetInt(entityName + "_count") + 1;
    prefs::SetInt(entityName + "_count", count);
    prefs::SetInt(entityName + "_total_count", prefs::GetInt(entityName + "_total_count") + amount);
    AnalyticsEvent("unlock_item").Add("propery_unlock_count", count).LeaveOpen();
    // The type is built by passing the enum's number to PeriodWord, which compares it with 30. It
    // reads "monthly_property" only as long as the value of MONTHLY is its length in days.
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({.item_type = "property_investment",
                                                       .source = InvestmentUIManager::InvestmentSource(),
                                                       .item_category = "property",
                                                       .item_name = TrEnglish(entityName),
                                                       .type = PeriodWord(static_cast<int>(period)) + "_property",
                                                       .count = std::to_string(amount),
                                                       .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
                                                       .curruncy_spent = paidBy,
                                                       .currency_type = "coins"});
    // Cleared after the event above has asked for the source. The early returns leave the flag as
    // it was, so a tap that bought nothing does not reset it.
    InvestmentUIManager::investmentIconClicked = false;
}

// The options panel.

int PanelInvestmentOptions::GetInvestmentAmount(InvestmentPlan::Period period) {
    // Besides returning the amount, this stores the plan found, and Close later reports that
    // plan's period. After the loop in PrepareEnablePanel it is the plan of the last row: with
    // weekly before monthly, closing reports MONTHLY. A period without a plan gives null and 0.
    investmentPlan = investmentEntity ? investmentEntity->PlanOf(period) : nullptr;
    return investmentPlan ? investmentPlan->Amount : 0;
}

void PanelInvestmentOptions::OnInvestNow(InvestmentPlan::Period period) {
    if (!investmentEntity) return;
    LogInfo(fmt::format("PanelInvestmentOptions: Investing Now in plan {}", PeriodName(period)));
    const InvestmentPlan* plan = investmentEntity->PlanOf(period);
    if (!plan) return;
    InvestmentHandler& handler = InvestmentHandler::Instance();
    // The handler takes the coins and records the investment in one step, and refuses before it has read the
    // stored investments: coins are never taken for an investment it would not keep.
    const InvestmentHandler::Refusal refusal = handler.BuyPlan(investmentEntity->name, period);
    // The row has already compared the balance, but the handler's answer is the one that counts. A
    // shortage found only here leads to the same offer.
    if (refusal == InvestmentHandler::Refusal::NotEnoughCoins) return ShowNotEnough(*plan);
    if (refusal != InvestmentHandler::Refusal::None)
        return LogWarning(fmt::format("PanelInvestmentOptions: {} was not bought ({})", investmentEntity->name,
                                      static_cast<int>(refusal)));
    // Holds on to the property that was bought, so the event below still names it even if opening
    // the congratulation changes the panel's own pointer.
    InvestmentEntity& entity = *investmentEntity;
    OnInvested(handler.GetInvestment(entity.name));
    InvestmentUIManager::FirebaseEventsDisplayInvestment("tap", &entity, period, "invest_now", plan);
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->SaveDataWithDelay();
}

// An empty investment opens nothing. The congratulation receives the period as a number of days,
// the form that PeriodWord expects.
void PanelInvestmentOptions::OnInvested(const std::shared_ptr<Investment>& investment) {
    if (!investment || !investmentEntity) return;
    LogInfo(fmt::format("PanelInvestmentOptions: Invested  in plan {}", investment->GetInvestmentPeriodInDays()));
    if (InvestmentUIManager::Instance())
        InvestmentUIManager::Instance()->ShowInvestmentAcknowledgePanel(*investmentEntity,
                                                                        investment->GetInvestmentPeriodInDays());
}

void PanelInvestmentOptions::ShowNotEnough(const InvestmentPlan& plan) {
    if (!investmentEntity) return;
    const std::string english = TrEnglish(investmentEntity->name);
    // The canvas is disabled just below and comes back only through `closed`, so whoever answers
    // this event must call it when the offer goes away. The callback looks the manager up again
    // instead of capturing it, as the window may be gone by then.
    PropertyStore::cannotAfford.Raise({.price = plan.Amount, .propertyName = "_" + english + "_", .closed = [] {
                                           if (InvestmentUIManager::Instance())
                                               InvestmentUIManager::Instance()->EnableCanvas();
                                       }});
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->DisableCanvas();
    // The current car may not be found; category and name are then empty and the number is 0.
    // Found cars are numbered from their garage index plus one, so index 0 is sent as 1 and is not
    // mistaken for no car.
    CarRecord car = CarDynamicData::Find(VNLGameConstants::CurrentCar.Get());
    AnalyticsEvent("display_not_enough_popup")
        .Add("content_name", VNLGameConstants::GetTheCurrentModeStringForFirebaseEvents())
        .Add("level", VNLGameConstants::lastPlayedLevelInt())
        .Add("investment_name", "property")
        .Add("property_name", english)
        .Add("investment_period", PeriodName(plan.PeriodType()))
        .Add("type", "not_enough_coins_popup_property")
        .Add("source", InvestmentUIManager::InvestmentSource())
        .Add("popup_type", "coins")
        .Add("action", "shown")
        .Add("item_category", car ? ToLower(EnumName(car->_CarCategory)) : std::string())
        .Add("item_no", car ? car->_CarNumbInGarage + 1 : 0)
        .Add("item_name", car ? car->_CarName : std::string())
        .Send();
}

// Gives the HUD and minimap back and logs the tap, but does not hide the panel; the caller does
// that with Disable. An empty name skips the event only. With no plan stored, the period is
// reported as WEEKLY.
void PanelInvestmentOptions::Close(const std::string& buttonname) {
    InvestmentUIManager::investmentIconClicked = false;
    InvestmentUIManager::ShowHudControls();
    hud::ShowMinimap(0);
    if (!buttonname.empty() && investmentEntity) {
        const InvestmentPlan::Period period =
            investmentPlan ? investmentPlan->PeriodType() : InvestmentPlan::Period::WEEKLY;
        InvestmentUIManager::FirebaseEventsDisplayInvestment("tap", investmentEntity, period, buttonname,
                                                             investmentPlan);
    }
}

void PanelInvestmentOptions::CloseAndBacktoInvestmentPortfolio() {
    // Set before the portfolio is shown, so that what its opening reports can already carry this
    // source. The HUD is not restored here, because the player stays in the window.
    InvestmentUIManager::InvestmentOpenedSource = "investment_options_back_to_my_investement";
    if (InvestmentUIManager::Instance()) InvestmentUIManager::Instance()->ShowInvestmentPortfolioPanel();
    const InvestmentPlan::Period period =
        investmentPlan ? investmentPlan->PeriodType() : InvestmentPlan::Period::WEEKLY;
    InvestmentUIManager::FirebaseEventsDisplayInvestment("tap", investmentEntity, period, "close", investmentPlan);
}

void PanelInvestmentOptions::OnEnable() {
    // No plan has been chosen when the panel appears, so WEEKLY is only a filler for the period
    // and the plan is passed as null.
    if (investmentEntity)
        InvestmentUIManager::FirebaseEventsDisplayInvestment("shown", investmentEntity, InvestmentPlan::Period::WEEKLY,
                                                             {}, nullptr);
}

void PanelInvestmentOptions::PrepareEnablePanel(bool) {
    if (!investmentEntity) return;
    propertyNameText->text = EntityTitle(investmentEntity->name);
    propertyImage->sprite = investmentEntity->image;
    // Clearing first keeps the rows from doubling if the panel is prepared twice without being
    // closed in between.
    ClearRows();
    for (const InvestmentPlan& plan : investmentEntity->investmentPlans) {
        // The amount is looked up by period, as BuyPlan is given a period and not a plan. If a
        // property had two weekly plans, of 500 and 800, both rows would show the first one's 500.
        const int amount = GetInvestmentAmount(plan.PeriodType());
        Object& row = Instantiate(investmentPlanViewPrefab, "InvestmentPlanView", investmentPlanViewTransform.Get());
        InvestmentPlanView& view = row.Require<InvestmentPlanView>();
        view.SetInfo(*investmentEntity, plan, amount);
        view.OnInvestNow.Add(*this, &PanelInvestmentOptions::OnInvestNow);
    }
}

void PanelInvestmentOptions::ClearRows() {
    if (!investmentPlanViewTransform) return;
    // Walks a copy of the child list, since destroying a row can change the list itself. Each row
    // is hidden first, so it is out of sight even if its destruction comes later than the new
    // rows.
    for (Object* row : std::vector(investmentPlanViewTransform->Children())) {
        row->SetActive(false);
        Destroy(*row);
    }
}

void PanelInvestmentOptions::PrepareDisablePanel(bool) {
    // Rows hold pointers into the entity and its plans, so they are dropped with the panel and not
    // kept for the next property.
    ClearRows();
}

void PanelInvestmentOptions::CompleteDisablePanel() {
    InvestmentUIManager::HideWindowRoot();
}

// The congratulation.

void PanelInvestmentAcknowledgement::OnEnable() {
    if (investmentEntity)
        InvestmentUIManager::FirebaseEventsDisplayCommon("display_congratulation_popup", "shown", *investmentEntity,
                                                         period);
}

void PanelInvestmentAcknowledgement::PrepareEnablePanel(bool) {
    if (!investmentEntity) return;
    propertyNameText->text = EntityTitle(investmentEntity->name);
    propertyImage->sprite = investmentEntity->image;
    // The translated name is put into the sentence before the whole is upper-cased, so a name such
    // as Villa appears as 'VILLA'.
    messageText->text = text::Upper(Tr("PI.Welcome.text", "'" + Tr(investmentEntity->name) + "'"));
}

void PanelInvestmentAcknowledgement::CompleteDisablePanel() {
    InvestmentUIManager::HideWindowRoot();
}

void PanelInvestmentAcknowledgement::MissOut() {
    if (!investmentEntity || !InvestmentUIManager::Instance()) return;
    InvestmentUIManager::Instance()->ShowInvestmentShare(*investmentEntity, period);
    InvestmentUIManager::Instance()->shareParent->SetActive(true);
    // Logged under the get-notified popup, although the method belongs to the congratulation; the
    // other taps here use "display_congratulation_popup".
    InvestmentUIManager::FirebaseEventsDisplayCommon("display_get_notified_popup", "tap", *investmentEntity, period,
                                                     "miss_out");
}

void PanelInvestmentAcknowledgement::CollectOnTheirOwn() {
    MissOut();
    // Runs even when MissOut returned early for want of a property or a manager, so the panel goes
    // away in either case.
    Disable(false);
}

void PanelInvestmentAcknowledgement::NotifyMeToCollect() {
    if (!investmentEntity || !InvestmentUIManager::Instance()) return;
    InvestmentUIManager::Instance()->ShowInvestmentShare(*investmentEntity, period);
    InvestmentUIManager::Instance()->shareParent->SetActive(true);
    // The share popup is put up before the player is sent to the outside page, so it is already
    // there on their return. The early return above skips the page, the events and the closing
    // alike.
    platform::OpenAddress(kSocialPage);
    InvestmentUIManager::FirebaseEventsDisplayCommon("display_congratulation_popup", "tap", *investmentEntity, period,
                                                     "notify_me");
    AnalyticsEvent("tap_insta_icon")
        .DetailedMode()
        .Add("investment_name", "property")
        .Add("property_name", TrEnglish(investmentEntity->name))
        .Add("investment_period", PeriodWord(period))
        .Add("action", "tap")
        .Add("button_name", "notify_me")
        .Add("source", InvestmentUIManager::InvestmentNotifySource)
        .Send();
    Disable(false);
}

void PanelInvestmentAcknowledgement::ShareInvestmentOnSocial() {
    // With no property or no sharer set, nothing is shared, yet the panel still closes.
    if (investmentEntity)
        if (const auto& sharer = InvestmentHandler::Instance().InvestmentSharer())
            sharer->Share(investmentEntity->name);
    Disable(false);
}

void PanelInvestmentAcknowledgement::Close(const std::string& buttonname) {
    if (!investmentEntity || !InvestmentUIManager::Instance()) return;
    // The share popup opens whatever name is passed; an empty one only skips the event. Without a
    // property or a manager, nothing happens at all.
    InvestmentUIManager::Instance()->ShowInvestmentShare(*investmentEntity, period);
    if (!buttonname.empty())
        InvestmentUIManager::FirebaseEventsDisplayCommon("display_congratulation_popup", "tap", *investmentEntity,
                                                         period, buttonname);
}

}  // namespace PropertyInvestment::UI
