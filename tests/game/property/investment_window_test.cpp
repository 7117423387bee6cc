/*
 * Drives the investment window the way a player would and checks the coins, the stored values and
 * what the window shows. Each test starts with 100,000 coins and a newly built window, and one
 * that buys first waits until the handler has read the stored investments, because purchases are
 * refused before that. A purchase goes through a plan row's click, or straight to the handler
 * where only its outcome matters. Days pass by skipping the clock ahead and then running frames in
 * which the handler catches up.
 */
#include <gmock/gmock.h>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/property/links/store_link.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/options_panels.h"
#include "game/property/ui/portfolio_button.h"
#include "game/property/ui/portfolio_panels.h"
#include "game/property/ui/share_popups.h"
#include "support/engine_test.h"

using namespace VNL::PropertyInvestment;
using namespace ::PropertyInvestment::UI;

namespace {

constexpr char kRedCycles[] = "PI.REDCYCLES.Text";  // weekly 500, paying 120, 90, 120, ...

}  // namespace

class InvestmentWindow : public EngineTest {
protected:
    // UpdateCoinBalance takes a difference, so subtracting the current balance sets it exactly:
    // with 40 coins left over it adds 99,960.
    void SetUp() override {
        ScoreManager::UpdateCoinBalance(100'000 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
        LoadScene([](Object& root) { BuildInvestmentWindow(root); });
    }

    static InvestmentUIManager& Window() { return *InvestmentUIManager::instance; }
    static InvestmentHandler& Handler() { return InvestmentHandler::Instance(); }
    // A failed ASSERT returns from this helper alone; the calling test goes on and shows further
    // failures after the first.
    static void WaitForHandler() {
        ASSERT_TRUE(RunUntil([] { return Handler().IsInitialized(); }, 5));
    }

    // Gives the views whose objects are active at the moment of the call. The pointers are a
    // snapshot: after a panel is shown again, ask again rather than reuse them.
    template <class View>
    static std::vector<View*> Shown() {
        std::vector<View*> shown;
        for (View* view : FindComponents<View>())
            if (view->Self().IsActive()) shown.push_back(view);
        return shown;
    }

    // Returns the first weekly row if there are several. It hands out a reference and so cannot
    // report "none"; the exception fails the test instead.
    static InvestmentPlanView& WeeklyRow() {
        for (InvestmentPlanView* row : Shown<InvestmentPlanView>())
            if (row->investmentPlan->PeriodType() == InvestmentPlan::Period::WEEKLY) return *row;
        throw std::logic_error("no weekly plan is shown");
    }

    /// A day passes on the server clock and the handler's check unlocks what is due.
    static void NextDay() {
        // The extra minute puts the clock past the 24 hour mark instead of right on it.
        clocks::Skip(24 * 3600.0 + 60);
        RunFor(6);
    }
};

TEST_F(InvestmentWindow, NoPlanIsAcceptedBeforeTheStoredInvestmentsAreReadAndThenOneIsBoughtOnce) {
    WaitForHandler();
    // The plans are opened while the handler is still ready, so the rows already exist when it is
    // replaced and have to notice the change themselves.
    Window().ShowInvestmentOptionsPanel(kRedCycles);
    // The handler goes with its object; the one made in its place has not read the stored investments yet.
    Destroy(Handler().Self());
    RunFrames(1);
    ASSERT_FALSE(Handler().IsInitialized());
    RunFrames(1);
    ASSERT_EQ(Shown<InvestmentPlanView>().size(), 2u);
    EXPECT_FALSE(WeeklyRow().investNowButton->interactable);
    // Calls the click directly, past the disabled button, to show that the purchase itself is
    // refused too.
    WeeklyRow().OnInvestNowClicked();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100'000);
    EXPECT_FALSE(Window().panelInvestmentAcknowledgement);

    // Starts the reading of the stored investments by hand on the replacement handler.
    Handler().Start(&InvestmentHandler::Init);
    WaitForHandler();
    RunFrames(1);
    EXPECT_TRUE(WeeklyRow().investNowButton->interactable);
    // Kept before the first click, because WeeklyRow looks only at active rows and the panel
    // closes with the purchase.
    InvestmentPlanView& row = WeeklyRow();
    row.OnInvestNowClicked();
    row.OnInvestNowClicked();  // the row outlives its panel until the frame ends
    // One purchase leaves 100,000 - 500 = 99,500; a second one would leave 99,000.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 99'500);
    ASSERT_TRUE(Handler().IsInvested(kRedCycles));
    EXPECT_EQ(Handler().Portfolio()->Investments().size(), 1u);
    EXPECT_EQ(prefs::GetInt(std::string(kRedCycles) + "_count"), 1);
    EXPECT_EQ(prefs::GetInt(std::string(kRedCycles) + "_total_count"), 500);
    EXPECT_TRUE(Window().panelInvestmentAcknowledgement->Self().IsActive());
    EXPECT_TRUE(Window().InvestmentUIActive());

    // Owned, the property opens its details in place of its plans.
    Window().ShowInvestmentOptionsPanel(kRedCycles);
    EXPECT_TRUE(Window().panelInvestmentDetails->Self().IsActive());
    EXPECT_FALSE(Window().panelInvestmentOptions->Self().IsActive());
}

TEST_F(InvestmentWindow, ThePortfolioAskedForBeforeTheInvestmentsAreReadShowsOnceTheyAre) {
    WaitForHandler();
    ASSERT_EQ(Handler().BuyPlan(kRedCycles, InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    Destroy(Handler().Self());
    RunFrames(1);
    ASSERT_FALSE(Handler().IsInitialized());
    // Asked for too early, the panel must neither appear nor be forgotten: it opens below without
    // a second call.
    Window().ShowInvestmentPortfolioPanel();
    RunFor(1);
    EXPECT_FALSE(Window().InvestmentUIActive());
    EXPECT_TRUE(Shown<InvestmentView>().empty());

    Handler().Start(&InvestmentHandler::Init);
    WaitForHandler();
    RunFor(0.5f);
    EXPECT_TRUE(Window().InvestmentUIActive());
    ASSERT_EQ(Shown<InvestmentView>().size(), 1u);
    EXPECT_EQ(Shown<InvestmentView>().front()->investment->investmentEntityName, kRedCycles);
}

TEST_F(InvestmentWindow, TooFewCoinsTakeNothingAndBringThePlansBackWhenTheOfferCloses) {
    WaitForHandler();
    // One coin short of the price of 500.
    ScoreManager::UpdateCoinBalance(499 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
    std::function<void()> closed;
    int offers = 0;
    PropertyStore::cannotAfford.Add(Forever(), [&](const PropertyStore::Shortfall& wanted) {
        ++offers;
        EXPECT_EQ(wanted.price, 500);
        // Kept rather than called here, so that the window can be checked while the offer is still
        // open.
        closed = wanted.closed;
    });
    Window().ShowInvestmentOptionsPanel(kRedCycles);
    WeeklyRow().OnInvestNowClicked();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 499);
    EXPECT_FALSE(Handler().IsInvested(kRedCycles));
    EXPECT_FALSE(Window()._canvas->IsEnabled());
    ASSERT_TRUE(closed);
    closed();
    EXPECT_TRUE(Window()._canvas->IsEnabled());
    EXPECT_TRUE(Window().panelInvestmentOptions->Self().IsActive());

    // The panel's own step says it invested only once it has.
    const auto logOf = [](auto&& work) {
        SetLogging(true);
        testing::internal::CaptureStderr();
        work();
        const std::string log = testing::internal::GetCapturedStderr();
        SetLogging(false);
        return log;
    };
    const std::string refused =
        logOf([&] { Window().panelInvestmentOptions->OnInvestNow(InvestmentPlan::Period::WEEKLY); });
    // The two spaces are part of the logged text. With a single space this check would pass
    // whatever was logged; the matching search after the real purchase below proves that the
    // wording is right.
    EXPECT_EQ(refused.find("Invested  in plan"), std::string::npos) << refused;
    EXPECT_FALSE(Handler().IsInvested(kRedCycles));

    // A balance equal to the price is enough.
    ScoreManager::UpdateCoinBalance(1, ConsumableChangeType::None);
    const std::string bought = logOf([&] { WeeklyRow().OnInvestNowClicked(); });
    EXPECT_NE(bought.find("Invested  in plan 7"), std::string::npos) << bought;
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_TRUE(Handler().IsInvested(kRedCycles));
}

TEST_F(InvestmentWindow, TwoPlansOfOnePeriodBothOfferThePriceOfTheFirst) {
    WaitForHandler();
    InvestmentEntity& entity = *InvestmentEntityDynamicData::Ensure().GetByName(kRedCycles);
    // A copy by value, so that changing its price leaves the first plan alone and push_back may
    // move the stored plans.
    InvestmentPlan cheaper = *entity.PlanOf(InvestmentPlan::Period::WEEKLY);
    cheaper.Amount = 300;
    entity.investmentPlans.push_back(cheaper);
    // 499 coins would cover the added plan's 300 but not 500, so a row that charged its own plan's
    // price would buy here and fail the test.
    ScoreManager::UpdateCoinBalance(499 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
    std::vector<int> prices;
    PropertyStore::cannotAfford.Add(Forever(), [&](const PropertyStore::Shortfall& wanted) {
        prices.push_back(wanted.price);
        // Closes the offer at once, which brings the plans back before the loop clicks the next
        // row.
        wanted.closed();
    });
    Window().ShowInvestmentOptionsPanel(kRedCycles);
    int weeklyRows = 0;
    for (InvestmentPlanView* row : Shown<InvestmentPlanView>()) {
        if (row->investmentPlan->PeriodType() != InvestmentPlan::Period::WEEKLY) continue;
        ++weeklyRows;
        EXPECT_EQ(row->amountToBeInvested, 500);
        row->OnInvestNowClicked();
    }
    EXPECT_EQ(weeklyRows, 2);
    EXPECT_EQ(prices, (std::vector<int>{500, 500}));
    EXPECT_FALSE(Handler().IsInvested(kRedCycles));
    // Undoes the push_back above, so the entity is left with the plans it had.
    entity.investmentPlans.pop_back();
}

/// Prices, earnings and profits read as plain numbers, without separators or a sign, on the plan row, the portfolio
/// row and the details.
TEST_F(InvestmentWindow, AmountsReadAsTheyStand) {
    WaitForHandler();
    InvestmentEntity& entity = *InvestmentEntityDynamicData::Ensure().GetByName(kRedCycles);
    // A reference into the entity's own list, not a copy: the window and BuyPlan read the changed
    // numbers from there.
    InvestmentPlan& plan =
        *std::ranges::find(entity.investmentPlans, InvestmentPlan::Period::WEEKLY, &InvestmentPlan::period);
    plan.Amount = 12'000;
    plan.MaxEarning = 3'000;
    plan.MinEarning = 2'500;
    // Has to follow the three assignments, as the daily amounts are derived from them. The days
    // alternate beginning with the maximum, so of seven days four pay the maximum and three the
    // minimum.
    plan.DistributeProfitOverDays();  // 4 x 3000 + 3 x 2500 = 19500, a profit of 7500

    Window().ShowInvestmentOptionsPanel(kRedCycles);
    InvestmentPlanView& row = WeeklyRow();
    EXPECT_EQ(row.investedAmountText->text, "12000");
    EXPECT_EQ(row.investNowButtonText->text, "12000");
    EXPECT_EQ(row.earnedAmountText->text, "19500");
    EXPECT_EQ(row.profitAmountText->text, "7500");

    ASSERT_EQ(Handler().BuyPlan(kRedCycles, InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    Window().ShowInvestmentPortfolioPanel();
    RunFor(0.5f);
    ASSERT_EQ(Shown<InvestmentView>().size(), 1u);
    EXPECT_EQ(Shown<InvestmentView>().front()->investedAmountText->text, "12000");
    Window().ShowInvestmentDetailsPanel(Handler().GetInvestment(kRedCycles));
    RunFrames(1);
    const PanelInvestmentDetails& details = *Window().panelInvestmentDetails;
    EXPECT_EQ(details.investedAmountText->text, "12000");
    EXPECT_EQ(details.totalEarningAmountText->text, "19500");
    EXPECT_EQ(details.totalProfitsAmountText->text, "7500");
    EXPECT_EQ(Shown<DailyEarningView>().front()->earningAmountText->text, "3000");
}

TEST_F(InvestmentWindow, ADayCellPaysItsOwnDayOnceAndOnlyOnceItHasCome) {
    WaitForHandler();
    ASSERT_EQ(Handler().BuyPlan(kRedCycles, InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    // Held across the day change, so the same investment is shown before and after its first day
    // unlocks.
    const std::shared_ptr<Investment> investment = Handler().GetInvestment(kRedCycles);
    Window().ShowInvestmentDetailsPanel(investment);
    std::vector<DailyEarningView*> cells = Shown<DailyEarningView>();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0]->dayText->text, "Day 1");
    EXPECT_EQ(cells[6]->dayText->text, "Day 7");

    cells[0]->collectEarningToggle->SetOn(true);  // locked: nothing
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 99'500);

    NextDay();
    // Shown again so that the cells take on the new state; the list is then fetched afresh.
    Window().ShowInvestmentDetailsPanel(investment);
    RunFrames(1);
    cells = Shown<DailyEarningView>();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0]->bgImage->sprite, cells[0]->unlockedViewPreset.BGsprite);
    EXPECT_EQ(cells[1]->bgImage->sprite, cells[1]->lockedViewPreset.BGsprite);
    // Day 2 is still locked. If it paid its 90, the balance checked below would be 99,710.
    cells[1]->collectEarningToggle->SetOn(true);
    cells[0]->collectEarningToggle->SetOn(true);
    // Switching off and on again must not pay twice: 99,500 + 120 = 99,620, where a second payment
    // would give 99,740.
    cells[0]->collectEarningToggle->SetOn(false);
    cells[0]->collectEarningToggle->SetOn(true);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 99'620);
    EXPECT_TRUE(cells[0]->tickMark->IsActive());
    EXPECT_EQ(cells[0]->bgImage->sprite, cells[0]->collectedViewPreset.BGsprite);
    // Saved with the coins, in the same frame.
    EXPECT_THAT(prefs::GetString(Data::JsonInvestmentDataContext::kCopyKey),
                testing::HasSubstr(R"({"amount":120,"isCollected":true,"isUnlocked":true})"));
}

TEST_F(InvestmentWindow, TheHudDotLightsWhenItsButtonShowsOrHidesWithADayToCollect) {
    VNLGameConstants::curMode = ChapterMode::FREE;
    Object& hud = Object::Create("controls");
    BuildPortfolioButton(hud);
    RunFrames(1);
    PropertPortfolioButton& button = *PropertPortfolioButton::instance;
    // Hiding and showing the parent is what makes the button work out its dot again; without this
    // the dot keeps its earlier state.
    const auto refresh = [&] {
        hud.SetActive(false);
        hud.SetActive(true);
    };
    WaitForHandler();
    refresh();
    EXPECT_FALSE(button.blip->IsActiveSelf());

    ASSERT_EQ(Handler().BuyPlan(kRedCycles, InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    NextDay();
    EXPECT_FALSE(button.blip->IsActiveSelf());  // unchanged while shown
    refresh();
    EXPECT_TRUE(button.blip->IsActiveSelf());

    // Takes the one day that is due, so nothing is left to light the dot.
    Handler().CollectAndPay(Handler().GetInvestment(kRedCycles));
    refresh();
    EXPECT_FALSE(button.blip->IsActiveSelf());
    // With no investment day left to collect, only the rent can light the dot now.
    PropertyBlip::anyRentToCollect = [] { return true; };
    refresh();
    EXPECT_TRUE(button.blip->IsActiveSelf());
}

TEST_F(InvestmentWindow, TheUpsellListOffersWhatIsNotOwnedCheapestFirstAndHidesWithEveryPropertyOwned) {
    WaitForHandler();
    const auto showPortfolio = [] {
        Window().ShowInvestmentPortfolioPanel();
        RunFrames(2);
        return Window().panelInvestmentPortfolio.Get();
    };
    const auto offered = [] {
        std::vector<std::string> names;
        for (InvestmentEntityUpsellView* row : Shown<InvestmentEntityUpsellView>())
            names.push_back(row->investmentEntity->name);
        return names;
    };
    PanelInvestmentPortfolio* portfolio = showPortfolio();
    ASSERT_TRUE(portfolio);
    EXPECT_TRUE(portfolio->emptyPortfolio->IsActive());
    // Taken while nothing is owned, so it names every property; the last part of the test buys
    // from it.
    std::vector<std::string> all = offered();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front(), kRedCycles);

    // Bought on the monthly plan, yet the property must leave the weekly list as well: ownership
    // counts per property, not per plan.
    ASSERT_EQ(Handler().BuyPlan(kRedCycles, InvestmentPlan::Period::MONTHLY), InvestmentHandler::Refusal::None);
    portfolio = showPortfolio();
    EXPECT_FALSE(portfolio->emptyPortfolio->IsActive());
    EXPECT_EQ(Shown<InvestmentView>().size(), 1u);
    EXPECT_THAT(offered(), testing::Not(testing::Contains(kRedCycles)));
    // This one view is checked across later showings of the panel, which is how its chosen period
    // can carry over.
    InvestmentUpsellView& upsell = *portfolio->investmentUpsellView;
    // Choice 1 is monthly and choice 0 weekly.
    upsell.sortByPeriodDropDown->Choose(1);
    EXPECT_THAT(offered(), testing::Not(testing::Contains(kRedCycles)));
    EXPECT_EQ(offered().size(), 19u);
    // Shown again, the list keeps the monthly plans and says so, and weekly can still be chosen.
    const auto firstPrice = [] { return Shown<InvestmentEntityUpsellView>().front()->earningsAmountText->text; };
    // The price text of the first row tells the two lists apart, since the monthly and weekly
    // figures there differ.
    const std::string monthlyPrice = firstPrice();
    portfolio = showPortfolio();
    EXPECT_EQ(upsell.sortByPeriodDropDown->caption->text, Tr("PI.PeriodM.Text"));
    EXPECT_EQ(upsell.selectedPeriodToSort, InvestmentPlan::Period::MONTHLY);
    EXPECT_EQ(firstPrice(), monthlyPrice);
    upsell.sortByPeriodDropDown->Choose(0);
    EXPECT_EQ(upsell.selectedPeriodToSort, InvestmentPlan::Period::WEEKLY);
    EXPECT_NE(firstPrice(), monthlyPrice);

    // The results are ignored because kRedCycles is already owned; the count of 20 below shows
    // that buying it again added nothing.
    for (const std::string& name : all) Handler().BuyPlan(name, InvestmentPlan::Period::WEEKLY);
    ASSERT_EQ(Handler().Portfolio()->Investments().size(), 20u);
    portfolio = showPortfolio();
    EXPECT_FALSE(portfolio->investmentUpsellView->Self().IsActiveSelf());
    EXPECT_EQ(Shown<InvestmentView>().size(), 20u);
}

TEST_F(InvestmentWindow, ACountdownShowsHoursMinutesAndSecondsOfTheDayLeft) {
    Object& holder = Object::Create("timer");
    CountDownTimerView& timer = holder.Add<CountDownTimerView>();
    Object& words = holder.AddChild("text");
    timer.timerDisplayText = words.Add<ui::Text>();
    const auto now = [] { return DateTime::FromEpochMilliseconds(ServerTimeManager::NOW()); };
    // The half second absorbs the time that passes before the text is read: 3723.5 s less one
    // short frame still reads as 3723 s, which is 1 h, 2 min and 3 s. Whole days are dropped, so
    // 26 hours and 5.5 s read as 02:00:05.
    for (const auto& [seconds, shown] : std::vector<std::pair<double, std::string>>{
             {3723.5, "01:02:03"}, {59.5, "00:00:59"}, {26 * 3600 + 5.5, "02:00:05"}}) {
        SCOPED_TRACE(shown);
        timer.StopTimer();
        timer.SetInfo(now().AddSeconds(seconds));
        RunFrames(1);
        EXPECT_EQ(timer.timerDisplayText->text, shown);
    }
    timer.StopTimer();
    int over = 0;
    // An end already 5 s in the past: the callback must come once, not on every frame of the 3 s
    // that follow.
    timer.SetInfo(now().AddSeconds(-5), [&over] { ++over; });
    RunFor(3);
    EXPECT_FALSE(timer.IsTimerRunning());
    EXPECT_EQ(over, 1);
    EXPECT_EQ(timer.timerDisplayText->text, "02:00:05");  // the last text stays
}

TEST_F(InvestmentWindow, ThePressedTabReadsInBlackAndTheOthersInWhite) {
    WaitForHandler();
    Window().ShowInvestmentPortfolioPanel();
    RunFrames(2);
    ASSERT_TRUE(InvestmentWindowTabs::Instance);
    InvestmentWindowTabs& tabs = *InvestmentWindowTabs::Instance;
    ASSERT_EQ(tabs.tabs.size(), 2u);
    const auto label = [&](int i) { return tabs.tabs.at(i)->Self().GetInChildren<ui::Text>(true)->color; };
    // Pressing 1 and then 0 checks each tab both pressed and released. `1 - pressed` is the other
    // tab, which holds because there are exactly two.
    for (const int pressed : {1, 0}) {
        tabs.TabPressed(pressed);
        EXPECT_EQ(label(pressed), kBlack) << pressed;
        EXPECT_EQ(label(1 - pressed), kWhite) << pressed;
    }
}
