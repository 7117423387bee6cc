/*
 * Runs the property investment window: it starts the investment handler, makes panels from their
 * templates when first needed and switches between them. The show methods share one path: hide the
 * panels, get the wanted one, fill it, activate what contains it, then enable it. The investment
 * data is one shared text, restored from preferences on creation and written back by the save
 * methods. The rest composes analytics reports, two of which change their event name for a first
 * viewing, remembered in preferences.
 */
#include "game/property/ui/investment_ui_manager.h"

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/ui_manager.h"
#include "game/property/investment_entity_dynamic_data.h"
#include "game/property/property_markers_holder.h"
#include "game/property/ui/options_panels.h"
#include "game/property/ui/portfolio_button.h"
#include "game/property/ui/portfolio_panels.h"
#include "game/property/ui/share_popups.h"

namespace PropertyInvestment::UI {

namespace {

// These three keys work by presence: the code asks prefs::Has and never reads the value, so
// writing 1 simply marks the step as done.
constexpr char kOnBoarding[] = "property_onBoarding";
constexpr char kInvestmentViewSeen[] = "FTUE_InvestmentView";
constexpr char kYourInvestmentSeen[] = "FTUE_yourInvestmentView";

InvestmentHandler* Handler() {
    return &InvestmentHandler::Instance();
}

// The property names in the reports below all pass through here, so a change to how they are
// worded reaches every report at once.
std::string PropertyName(const std::string& entityName) {
    return TrEnglish(entityName);
}

}  // namespace

// Reads the flag without clearing it, so successive options reports carry the same source until
// other code changes the flag.
std::string InvestmentUIManager::InvestmentSource() {
    return investmentIconClicked ? "investment_popup" : "ingame_investment_marker";
}

void InvestmentUIManager::OnCreate() {
    instance = this;
    // Restores the saved text here, ahead of the handler's Init, which starts only from OnStart.
    LoadCloudData();
}

void InvestmentUIManager::OnStart() {
    Start(StartHandler());
}

void InvestmentUIManager::OnDestroy() {
    // Clears the shared reference only while it still points here. If another window has already
    // taken it over in its own OnCreate, destroying this one must not wipe that reference.
    if (instance.Get() == this) instance = nullptr;
}

void InvestmentUIManager::OnQuit() {
    // Quitting from free drive writes the key that Close looks for, so in later runs closing the
    // window shows the minimap instead of hiding it.
    if (VNLGameConstants::curMode == ChapterMode::FREE) prefs::SetInt(kOnBoarding, 1);
}

Routine InvestmentUIManager::StartHandler() {
    InvestmentHandler& handler = InvestmentHandler::Instance();
    handler.SetSocialHandlers(std::make_shared<PropertyInvestmentSharer>(),
                              std::make_shared<PropertyInvestmentNotifier>());
    // Everything below waits for Init to finish, since it works on what the handler has loaded.
    // The load problem is looked at last, and an empty one leaves the status text untouched.
    co_await handler.Init();
    if (InvestmentEntityDynamicData::instance) InvestmentEntityDynamicData::instance->AssignDynamicData();
    handler.CheckForInvestmentWithInterval();
    if (!handler.LoadProblem().empty()) UpdateStatus(handler.LoadProblem());
}

template <class Panel>
Panel* InvestmentUIManager::LoadPanel(const char* path, Object& container) {
    Object* made = Instantiate(path, &container);
    Panel* panel = made ? made->Get<Panel>() : nullptr;
    if (!panel) {
        // The template was instantiated but lacks the expected component. Without this it would
        // stay in the container with nothing referring to it, and each further attempt would add
        // another.
        if (made) Destroy(*made);
        LogError(std::string("no panel template at ") + path);
        return nullptr;
    }
    // Runs once for each panel made, because PanelIn comes here only while its held reference is
    // empty.
    panel->Initialize(true);
    return panel;
}

template <class Panel>
Panel* InvestmentUIManager::PanelIn(Ref<Panel>& held, Object& container) {
    // A failed load stores null, so the next request tries the template again. Callers must check
    // the result before using the held reference.
    if (!held) held = LoadPanel<Panel>(Panel::PanelPath, container);
    return held.Get();
}

// Callers fill their panel before this and enable it afterwards, so the window does not open on
// the contents of an earlier visit. The two tabs are switched together to keep just one of them
// active.
void InvestmentUIManager::OpenPropertiesTab() {
    parent->SetActive(true);
    PropertyInvestmentParentPanel->SetActive(true);
    carRentalPanel->SetActive(false);
}

void InvestmentUIManager::ShowInvestmentOptionsPanel(const std::string& investmentEntityName) {
    InvestmentHandler& handler = *Handler();
    // A property the player already owns goes to its details instead. Returning before
    // UnloadPanels is fine, as the details method hides the panels itself.
    if (handler.IsInvested(investmentEntityName))
        return ShowInvestmentDetailsPanel(handler.GetInvestment(investmentEntityName));
    UnloadPanels();
    InvestmentEntity* entity = handler.GetInvestmentEntity(investmentEntityName);
    // The panels are already hidden at this point, so an unknown name leaves them hidden and does
    // not open the window.
    if (!entity) return LogError("no property named " + investmentEntityName);
    Log("Showing investment options for " + investmentEntityName);
    if (!PanelIn(panelInvestmentOptions, *PropertyInvestmentParentPanel)) return;
    panelInvestmentOptions->investmentEntity = entity;
    OpenPropertiesTab();
    panelInvestmentOptions->Enable(false);
}

void InvestmentUIManager::ShowInvestmentDetailsPanel(const std::shared_ptr<Investment>& investment) {
    UnloadPanels();
    // A null investment acts as a plain hide: the panels have been put away and nothing replaces
    // them.
    if (!investment) return;
    if (!PanelIn(panelInvestmentDetails, *PropertyInvestmentParentPanel)) return;
    panelInvestmentDetails->SetInfo(investment, Handler()->Portfolio());
    OpenPropertiesTab();
    panelInvestmentDetails->Enable(false);
}

void InvestmentUIManager::ShowInvestmentAcknowledgePanel(const InvestmentEntity& investmentEntity, int period) {
    UnloadPanels();
    if (!PanelIn(panelInvestmentAcknowledgement, *PropertyInvestmentParentPanel)) return;
    // SetInfo wants a non-const reference, so the cast hands the panel the caller's own entity
    // rather than a copy.
    panelInvestmentAcknowledgement->SetInfo(const_cast<InvestmentEntity&>(investmentEntity), period);
    // Activates only the window root, unlike OpenPropertiesTab. The panel lives in the properties
    // tab, so that tab must already be active for it to be seen.
    parent->SetActive(true);
    panelInvestmentAcknowledgement->Enable(false);
}

// Common path of the three share popups. They are made under shareParent and not under the window
// root, so they can show while the window itself is closed.
template <class Popup>
void InvestmentUIManager::ShowPopup(Ref<Popup>& held, const InvestmentEntity& investmentEntity, int period) {
    UnloadPanels();
    Popup* popup = PanelIn(held, *shareParent);
    if (!popup) return;
    popup->SetInfo(investmentEntity, period);
    shareParent->SetActive(true);
    popup->Enable(false);
}

void InvestmentUIManager::ShowInvestmentGetNotified(const InvestmentEntity& investmentEntity, int period) {
    ShowPopup(panelGetNotified, investmentEntity, period);
}

void InvestmentUIManager::ShowInvestmentShare(const InvestmentEntity& investmentEntity, int period) {
    ShowPopup(panelInvestmentShare, investmentEntity, period);
}

void InvestmentUIManager::ShowInvestmentScreenShot(const InvestmentEntity& investmentEntity, int period) {
    ShowPopup(panelInvestmentScreenShot, investmentEntity, period);
}

// Returns at once; the panel appears when the routine gets past its wait, so callers cannot count
// on it being open right after the call.
void InvestmentUIManager::ShowInvestmentPortfolioPanel() {
    Start(ShowPortfolioWhenReady());
}

Routine InvestmentUIManager::ShowPortfolioWhenReady() {
    UnloadPanels();
    InvestmentHandler& handler = InvestmentHandler::Instance();
    // The portfolio may be asked for before StartHandler has finished Init. Waiting here means
    // SetInfo is given the portfolio of an initialised handler.
    co_await handler.WaitForInitialization();
    if (!PanelIn(panelInvestmentPortfolio, *PropertyInvestmentParentPanel)) co_return;
    panelInvestmentPortfolio->SetInfo(handler.Portfolio());
    OpenPropertiesTab();
    panelInvestmentPortfolio->Enable(false);
    // The HUD goes only after the panel is known to exist: the early exit above leaves the
    // controls up, so a missing template does not strand the player without them.
    if (const Ref<UIManager> hud = UIManager::ui()) hud->HideOnScreenUI();
    hud::HideMinimap();
}

void InvestmentUIManager::OnclickInvestmentIcon() {
    // The portfolio, details and common reports send InvestmentOpenedSource. The options report
    // does not: it takes its source from InvestmentSource.
    InvestmentOpenedSource = InvestmentNotifySource = "ingame_investment_button";
}

void InvestmentUIManager::UnloadPanels() {
    // Generic because each panel has its own type. Panels not made yet or already inactive are
    // skipped, and the others are disabled rather than destroyed, so PanelIn can use them again. A
    // new panel type must be added to the calls below, or it stays visible when another one opens.
    const auto hide = [](auto& panel) {
        if (panel && panel->Self().IsActiveSelf()) panel->Disable(false);
    };
    hide(panelInvestmentAcknowledgement);
    hide(panelInvestmentDetails);
    hide(panelInvestmentOptions);
    hide(panelInvestmentPortfolio);
    hide(panelGetNotified);
    hide(panelInvestmentShare);
    hide(panelInvestmentScreenShot);
}

void InvestmentUIManager::ShowHudControls() {
    if (const Ref<UIManager> hud = UIManager::ui()) hud->ShowOnScreenUI();
}

// Static, so it first finds the current window and does nothing when there is none. Unlike Close,
// it leaves the minimap and the HUD controls as they are.
void InvestmentUIManager::HideWindowRoot() {
    if (InvestmentUIManager* window = Instance(); window && window->parent) window->parent->SetActive(false);
}

void InvestmentUIManager::Close() {
    // Closing an already closed window changes nothing; without this check a stray call would
    // bring up the HUD controls and alter the minimap.
    if (!parent || !parent->IsActiveSelf()) return;
    parent->SetActive(false);
    // Until the guide to the HUD's button has ended, free drive keeps the minimap out of its way.
    if (prefs::Has(kOnBoarding)) {
        hud::ShowMinimap(0);
    } else {
        hud::HideMinimap();
    }
    ShowHudControls();
}

void InvestmentUIManager::EnableCanvas() {
    if (_canvas) _canvas->SetEnabled(true);
}

// Switches off the canvas alone. The window root stays active, so InvestmentUIActive still reports
// the window as open and Close still works on it.
void InvestmentUIManager::DisableCanvas() {
    if (_canvas) _canvas->SetEnabled(false);
}

void InvestmentUIManager::SaveDataWithDelay() {
    // SaveToCloud reads the text when the delay ends, not when it is requested, so changes made in
    // between are saved too.
    After(1.f, &InvestmentUIManager::SaveToCloud);
}

void InvestmentUIManager::SaveToCloud() {
    const std::string& text = Data::JsonInvestmentDataContext::InvestmentData;
    // An empty text would wipe the copy that the library falls back on.
    if (text.empty()) return;
    prefs::SetString(Data::JsonInvestmentDataContext::kCopyKey, text);
    Log("Investmnt Data -----> cloud saved " + text);
}

void InvestmentUIManager::LoadCloudData() {
    // With no saved copy the shared text is left alone, instead of being replaced by whatever
    // GetString gives for an absent key.
    if (!prefs::Has(Data::JsonInvestmentDataContext::kCopyKey)) return;
    const std::string text = prefs::GetString(Data::JsonInvestmentDataContext::kCopyKey);
    // Replaces the shared text outright. Calling this later in a session would drop any change
    // that SaveToCloud has not stored yet.
    Data::JsonInvestmentDataContext::InvestmentData = text;
    Log("Investmnt Data -----> cloud load " + text);
}

bool InvestmentUIManager::CanshowBlipPropertyInvestment() {
    const InvestmentPortfolio* portfolio = InvestmentHandler::Instance().Portfolio();
    // No portfolio counts as nothing to collect. Otherwise the first investment with collectable
    // earnings settles the answer.
    if (!portfolio) return false;
    for (const auto& investment : portfolio->Investments())
        if (investment->CanCollectEarnings()) return true;
    return false;
}

void InvestmentUIManager::MovetoNextInvestment() {
    if (PropertyMarkersHolder::instance) PropertyMarkersHolder::instance->MovetoNextInvestment();
}

void InvestmentUIManager::UpdateStatus(const std::string& message) {
    if (!statusText) return;
    statusText->text = message;
    // An empty message hides the text object, so passing one is the way to clear the status.
    statusText->Self().SetActive(!message.empty());
}

void InvestmentUIManager::Log(const std::string& message) {
    LogInfo("InvestmentUIManager: " + message);
}

// The call inside needs its leading colons: unqualified, the name would find this member again and
// recurse without end.
void InvestmentUIManager::LogError(const std::string& message) {
    ::LogError("InvestmentUIManager: " + message);
}

void PropertyInvestmentSharer::Share(const std::string& entityName) {
    LogInfo("PropertyInvestmentSharer: Sharing Invesment " + entityName);
}

void PropertyInvestmentNotifier::Notify(const std::string& entityName) {
    LogInfo("PropertyInvestmentNotifier: Notification set for Investment " + entityName);
}

// Reports.

void InvestmentUIManager::FirebaseEventsDisplayInvestment(const std::string& action,
                                                          const InvestmentEntity* investmentEntity,
                                                          InvestmentPlan::Period period, const std::string& buttonName,
                                                          const InvestmentPlan* plan) {
    // Read before anything is written, because the key is set at the end of this same method.
    const bool firstTime = !prefs::Has(kInvestmentViewSeen);
    AnalyticsEvent event(firstTime ? "display_ftue_investment_popup" : "display_investment_popup");
    event.DetailedMode()
        .Add("source", InvestmentSource())
        .Add("investment_name", "property")
        .Add("property_name", investmentEntity ? PropertyName(investmentEntity->name) : std::string());
    if (action == "shown") {
        event.Add("opening_total_earning", ScoreManager::GetCoinBalance());
        // Without an entity the report is still sent, with an empty property name and no plan
        // figures. With one, each plan adds three fields whose names carry its period word, which
        // keeps the plans apart.
        if (investmentEntity) {
            for (const InvestmentPlan& each : investmentEntity->investmentPlans) {
                const std::string word = PeriodWord(each.PeriodInDays());
                event.Add("count_" + word + "_invest", each.Amount)
                    .Add("count_" + word + "_earn", each.GetTotalEarnings(each.Amount))
                    .Add("count_" + word + "_profit", each.GetProfits(each.Amount));
            }
        }
    } else {
        // A given plan overrides the period argument. Without a plan, the period's own value
        // serves as the number of days and the three amounts go out as 0. A 30-day choice is
        // tagged "best_choice", any other "none".
        const int days = plan ? plan->PeriodInDays() : static_cast<int>(period);
        const std::string word = PeriodWord(days);
        event.Add("button_name", buttonName)
            .Add("investment_period", word)
            .Add("count_" + word + "_invest", plan ? plan->Amount : 0)
            .Add("count_" + word + "_profit", plan ? plan->GetProfits(plan->Amount) : 0)
            .Add("count_" + word + "_earn", plan ? plan->GetTotalEarnings(plan->Amount) : 0)
            .Add("tag_text", days == 30 ? "best_choice" : "none")
            .Add("closing_total_earning", ScoreManager::GetCoinBalance());
    }
    event.Add("action", action);
    event.Send();
    // The first showing is sent twice, under the first-time name and then under the ordinary one,
    // so counts of the ordinary event include first visits.
    if (firstTime && action == "shown") event.SendAs("display_investment_popup");
    // Set after any action, not just "shown". Once the first showing is reported, the click that
    // follows it already uses the ordinary name.
    prefs::SetInt(kInvestmentViewSeen, 1);
}

void InvestmentUIManager::FirebaseEventsDisplayYourInvestments(const std::string& action,
                                                               const InvestmentPortfolio* portfolio, int coins,
                                                               const std::string& buttonName,
                                                               const Investment* investment) {
    const bool firstTime = !prefs::Has(kYourInvestmentSeen);
    // A missing portfolio is reported like an empty one: status "no" and count 0.
    const int count = portfolio ? static_cast<int>(portfolio->Investments().size()) : 0;
    AnalyticsEvent event(firstTime ? "display_ftue_your_investment_popup" : "display_your_investment_popup");
    event.DetailedMode()
        .Add("source", InvestmentOpenedSource)
        .Add("investment_name", "property")
        .Add("investment_status", count > 0 ? "yes" : "no")
        .Add("investment_count", count);
    if (action == "shown") {
        event.Add("opening_total_earning", ScoreManager::GetCoinBalance());
    } else {
        event.Add("button_name", buttonName);
        const bool aboutOne = buttonName == "collect" || buttonName == "reinvest" || buttonName == "details";
        // The investment's figures go out only for the three buttons that act on a single
        // investment, and only when one is passed. Other buttons send just their name.
        if (aboutOne && investment) {
            // Profit is a number only once all earnings are collected; until then the field holds
            // the text "in_progress", so readers of the report must accept both.
            const bool done = investment->AreAllEarningsCollected();
            event.Add("property_name", PropertyName(investment->investmentEntityName))
                .Add("investment_period", PeriodWord(investment->GetInvestmentPeriodInDays()))
                .AddIfPositive("count_coins", coins)
                .Add("count_amt_invested", investment->investedAmount)
                .Add("count_progression_days", investment->GetDaysInvested())
                .Add("count_profit", done ? std::to_string(investment->GetProfits()) : std::string("in_progress"))
                .Add("count_total_earned", investment->GetEarnings().GetTotalEarned())
                .Add("closing_total_earning", ScoreManager::GetCoinBalance());
        }
    }
    event.Add("action", action);
    event.Send();
    // Here the key is written only for "shown", unlike in the options report, so other actions
    // reported before a first showing keep the first-time name.
    if (firstTime && action == "shown") {
        prefs::SetInt(kYourInvestmentSeen, 1);
        event.SendAs("display_your_investment_popup");
    }
}

// Has no first-time variant and keeps no flag. The button name is meant for actions other than
// "shown", as in the other panel reports.
void InvestmentUIManager::FirebaseEventsDisplayInvestmentDetails(const std::string& action,
                                                                 const Investment& investment,
                                                                 const std::string& buttonName) {
    const Earnings& earnings = investment.GetEarnings();
    AnalyticsEvent("display_investment_details")
        .DetailedMode()
        .Add("source", InvestmentOpenedSource)
        .Add("investment_name", "property")
        .Add("property_name", PropertyName(investment.investmentEntityName))
        .Add("investment_period", PeriodWord(investment.GetInvestmentPeriodInDays()))
        .Add("count_amt_invested", investment.investedAmount)
        .Add("count_coins", earnings.GetPendingUnlockedEarnings())
        .Add("count_total_earning", earnings.GetTotalEarned())
        .Add("count_total_profit", investment.GetProfits())
        .Add("count_progression_days", investment.GetDaysInvested())
        .AddIf(action != "shown", "button_name", buttonName)
        .Add("action", action)
        .Send();
}

// Serves several popups, told apart by the event name. The share status is added for
// "display_invested_popup" alone, and not when it is merely shown, so callers can leave the last
// two arguments out for "shown".
void InvestmentUIManager::FirebaseEventsDisplayCommon(const std::string& eventName, const std::string& action,
                                                      const InvestmentEntity& investmentEntity, int period,
                                                      const std::string& buttonName, const std::string& share_status) {
    AnalyticsEvent event(eventName);
    event.DetailedMode()
        .Add("source", InvestmentOpenedSource)
        .Add("investment_name", "property")
        .Add("property_name", PropertyName(investmentEntity.name))
        .Add("investment_period", PeriodWord(period));
    if (action != "shown") {
        event.Add("button_name", buttonName);
        if (eventName == "display_invested_popup") event.Add("share_status", share_status);
    }
    event.Add("action", action).Send();
}

// Takes the source from its caller and not from InvestmentOpenedSource, so the source of an
// earlier window visit does not end up in this report.
void InvestmentUIManager::FirebaseEventsUnlockByTimer(const std::string& eventName, const std::string& action,
                                                      const Investment& investment, const std::string& source) {
    AnalyticsEvent(eventName)
        .DetailedMode()
        .Add("source", source)
        .Add("investment_name", "property")
        .Add("property_name", PropertyName(investment.investmentEntityName))
        .Add("investment_period", PeriodWord(investment.GetInvestmentPeriodInDays()))
        .Add("count_days", investment.GetDaysInvested())
        .Add("action", action)
        .Send();
}

}  // namespace PropertyInvestment::UI
