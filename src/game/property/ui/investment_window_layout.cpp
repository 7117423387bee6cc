/*
 * Builds the node trees of the investment window, its property panels, their rows and popups, the
 * HUD button and the first-time guide, and binds each piece to the component that drives it.
 * BuildInvestmentWindow is the root: it registers the panel builders as templates under their
 * PanelPath, then lays out the window and leaves it hidden. Row and cell builders are stored in
 * prefab fields as functions, so the panels can make rows once they have data. Texts that depend
 * on data start as "-" or "0" and are bound to fields for the components to fill. Handlers keep
 * references to their component, so it is added before the widgets that call it.
 */
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "game/level/property_link.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/options_panels.h"
#include "game/property/ui/portfolio_button.h"
#include "game/property/ui/portfolio_panels.h"
#include "game/property/ui/share_popups.h"
#include "game/theme/theme.h"

namespace PropertyInvestment::UI {

using namespace theme;
using ui::Node;

namespace {

// The default size for PropertyPicture. The options panel also wraps its hint at this width, so
// the text stays as wide as the picture above it.
constexpr float kPictureWidth = 400, kPictureHeight = 250;
// The locked picture is used twice in BuildDayCell: in the locked preset and as the face a new
// cell starts with, so a cell looks locked until its view says otherwise.
constexpr char kLockedCell[] = "ui/property/day_locked", kOpenCell[] = "ui/property/day_open",
               kCollectedCell[] = "ui/property/day_collected";

/// The window's property panels fill the properties tab; each starts hidden, as a template must.
Node PanelRoot(Object& root) {
    // The root itself is hidden, the same object the panel's component is added to. That is why
    // PropertyPanelOpen and CloseWindow can tell an open panel from the active flag of its own
    // object.
    root.SetActive(false);
    return Node(root).Fill();
}

/// A label over an amount, in a small well.
ui::Text& Figure(Node parent, std::string_view name, std::string_view label, std::string_view icon,
                 Color amountColor = kText) {
    // Returns the amount's text and not the well, because the amount is what a view rewrites
    // later; the label is fixed here. An empty icon leaves the number alone in its row, as the
    // profit figure of a plan card does.
    const Node well = Well(parent, name).Column(2, {kGap, kTight}).Grow();
    Caption(well, label).Tint(kMuted).UpperCase();
    const Node amount = ui::Row(well, 6).Align({0.5f, 0.5f});
    if (!icon.empty()) Icon(amount, icon, 26);
    return Title(amount, "0").Tint(amountColor).FontSize(28).OneLine().As<ui::Text>();
}

/// The property's picture with its name on a strip along the foot.
Ref<ui::Image> PropertyPicture(Node parent, Ref<ui::Text>& name, float width = kPictureWidth,
                               float height = kPictureHeight) {
    // One call serves two fields of a panel: the picture is the return value and the name text
    // comes back through `name`. The picture has no sprite yet; the options and congratulation
    // panels set sprite and name together in PrepareEnablePanel.
    const Node picture = ui::Picture(parent, "property_picture", "").Size(width, height).Round(kRadius).Shadow();
    picture.As<ui::Image>().fit = ui::Image::Fit::Cover;
    // The strip is a child of the picture, so the name moves and hides with it. Its dark fill at
    // 72% opacity keeps the name readable over a bright picture.
    const Node strip =
        ui::Shape(picture, "name_strip", kNight.WithAlpha(0.72f)).FillWidth().Height(52).At(ui::kBottom).Round(kRadius);
    name = Title(strip, "-").FontSize(26).OneLine().At(ui::kCentre);
    return picture;
}

// The options: a plan card.

void BuildPlanRow(Object& root) {
    // The builder behind investmentPlanViewPrefab. PanelInvestmentOptions::PrepareEnablePanel
    // instantiates one for each plan, and SetInfo then overwrites every "-" and "0" set here, so a
    // field left unbound would fail there.
    InvestmentPlanView& view = root.Add<InvestmentPlanView>();
    const Node card = Card(Node(root).Size(300, 430), "plan").Fill().Column(kTight + 4, {kGap, kGap, kGap, kGap});
    card.Align({0.5f, 0});
    // The badge and the divider below are alternatives: SetInfo shows the badge for a monthly plan
    // and the divider for any other, so exactly one of them is on.
    view.bestChoiceImage = Badge(card, Tr("PI.BestChoice.Text"), kGreen).Float().At(ui::kTopRight, {-12, 14});
    view.titleText = Heading(card, "-").FontSize(34).OneLine();
    view.dividerImage = ui::Shape(card, "divider", kHairline).Width(200).Height(2);
    view.investedAmountText = Figure(card, "invest", Tr("PI.Invest.Text"), "coin");
    view.earnedAmountText = Figure(card, "earn", Tr("PI.Earn.Text"), "coins");
    view.profitAmountText = Figure(card, "profit", Tr("PI.Profit.Text"), "", kGreen);
    const Node invest =
        Primary(card, "invest_now", "-", {view, &InvestmentPlanView::OnInvestNowClicked}, "coin").FillWidth();
    // The same node is bound twice, once as the button and once as the text on it. SetInfo writes
    // the price through the second, while Update enables or disables the first.
    view.investNowButton = invest;
    view.investNowButtonText = invest;
}

void BuildOptions(Object& root) {
    const Node panel = PanelRoot(root);
    PanelInvestmentOptions& options = root.Add<PanelInvestmentOptions>();
    // Only the function is stored. The rows depend on the chosen property, which is not known
    // while the panel is being built.
    options.investmentPlanViewPrefab = BuildPlanRow;
    const Node row = ui::Row(panel, kWide, {kMargin, 0}).Fill().Align({0.5f, 0.5f});
    const Node left = ui::Column(row, kGap).Align({0.5f, 0.5f});
    options.propertyImage = PropertyPicture(left, options.propertyNameText);
    Body(left, Tr("PI.ChoosePlan.Text")).Tint(kMuted).MaxWidth(kPictureWidth);
    Link(left, "my_investments", Tr("PI.MyInvestments.Text"),
         {options, &PanelInvestmentOptions::CloseAndBacktoInvestmentPortfolio});
    // ClearRows destroys every child of this node, both before filling and when the panel closes.
    // Nothing permanent may be placed in it.
    options.investmentPlanViewTransform = ui::Row(row, kGap).Named("plans").Align({0.5f, 0.5f});
}

// The congratulation.

void BuildAcknowledgement(Object& root) {
    const Node panel = PanelRoot(root);
    PanelInvestmentAcknowledgement& thanks = root.Add<PanelInvestmentAcknowledgement>();
    const Node column = ui::Column(panel, kGap).At(ui::kCentre).Align({0.5f, 0.5f});
    ui::Picture(column, "rays", "ui/rays").Size(520).Float().At(ui::kTop, {0, 130}).Tint(kAmber.WithAlpha(0.35f));
    const Node title = ui::Row(column, kTight).Align({0.5f, 0.5f});
    Icon(title, "trophy", 48).Tint(kAmber);
    Heading(title, Tr("ChapterUnlocked.Title")).UpperCase().PopIn();
    thanks.propertyImage = PropertyPicture(column, thanks.propertyNameText, 440, 250);
    thanks.messageText = Label(column, "-").MaxWidth(760);
    // Close takes the name of the button, so a lambda supplies it. The name is not empty, so Close
    // logs the tap as well as leading on to the share popup.
    Primary(column, "continue", Tr("Revive.Continue.Text"), {thanks, [&thanks] { thanks.Close("continue"); }})
        .Pulsing();
}

// The portfolio: a row.

void BuildPortfolioRow(Object& root) {
    // Builds the portfolio row for one investment: number, picture, a column of words and money,
    // and the collect actions. What changes with the state of the investment is bound to its own
    // field, so the view can switch parts without rebuilding the row.
    InvestmentView& view = root.Add<InvestmentView>();
    const Node card = Card(Node(root).FillWidth().Height(156), "investment").Fill().Row(kGap, {kGap, kGap});
    card.Align({0, 0.5f});
    const Node number = ui::Shape(card, "number", kNight).Size(40).Round();
    view.sNoText = Label(number, "1").At(ui::kCentre);
    const Node picture = ui::Picture(card, "picture", "").Size(150, 96).Round(12);
    picture.As<ui::Image>().fit = ui::Image::Fit::Cover;
    view.propertyImage = picture;

    const Node words = ui::Column(card, 4).Grow().Align({0, 0.5f});
    view.investmentEntityText = Title(words, "-").FontSize(26).OneLine().Align(ui::kLeft);
    const Node facts = ui::Row(words, kTight).Align({0, 0.5f});
    view.periodText = Badge(facts, "-", kBlue);
    view.daysInvestedText = Caption(facts, "-").Tint(kMuted).OneLine();
    const Node money = ui::Row(words, kGap).Align({0, 0.5f});
    Icon(money, "coin", 22);
    view.investedAmountText = Label(money, "0").OneLine();
    Icon(money, "coins", 22);
    view.totalEarnedText = Label(money, "0").Tint(kAmber).OneLine();
    // The caption, the profit and the re-invest button all hang under this node, so switching
    // profitsCompletedPanel shows or hides the three together.
    const Node completed = ui::Row(money, 4).Named("profits_completed");
    Caption(completed, Tr("PI.Profit.Text")).Tint(kMuted).OneLine();
    view.profitsCompletedText = Label(completed, "0").Tint(kGreen).OneLine();
    view.profitsCompletedPanel = completed;
    // Until every day is in, a line of its own under the money says that it is still in progress.
    view.profitsText = Caption(words, "-").Tint(kMuted).OneLine().Align(ui::kLeft);
    // Re-investing is offered only inside the completed panel, once every day has been collected.
    view.reInvestButton =
        Secondary(completed, "reinvest", Tr("PI.Reinvest.Text"), {view, [] {}}, "restart").As<ui::Button>();

    const Node actions = ui::Column(card, kTight).Width(190).Align({0.5f, 0.5f});
    // Collect, re-invest and details get an empty handler in this builder and are bound to fields
    // of the view. Whatever a tap should do has to be attached through those fields.
    const Node collect = Primary(actions, "collect", "0", {view, [] {}}, "coins").FillWidth();
    view.collectButton = collect.As<ui::Button>();
    view.collectEarningAmountText = collect;
    const Node timer = Chip(actions, "collect_in", "timer", "00:00:00");
    // The countdown sits on the same object as the text it is pointed at, so the two are created
    // and destroyed together. BuildDetails sets up its timer in the same way.
    CountDownTimerView& countdown = timer->Add<CountDownTimerView>();
    countdown.timerDisplayText = timer;
    view.collectInTimer = countdown;
    view.detailsbutton = IconButton(card, "details", "info", {view, [] {}}).Size(56).As<ui::Button>();
}

// Lays out two columns: the player's investments, which take the free width, and the up-sell list,
// which keeps a fixed width of 380.
void BuildPortfolio(Object& root) {
    const Node panel = PanelRoot(root);
    PanelInvestmentPortfolio& portfolio = root.Add<PanelInvestmentPortfolio>();
    portfolio.investmentViewPrefab = BuildPortfolioRow;
    const Node row = ui::Row(panel, kGap, {kMargin, kTight}).Fill();

    const Node mine = ui::Column(row, kTight).Grow().FillHeight();
    const Node header = ui::Row(mine, kTight).Align({0, 0.5f});
    Icon(header, "building", 36).Tint(kAmber);
    Title(header, Tr("PI.YourInvestments.Text")).UpperCase();
    const ui::Scroller list = ui::Scroll(mine, "investments", ui::ScrollView::Axis::Vertical, kTight, {0, kTight});
    list.view.FillWidth().Grow();
    // Unlike the plans row of the options panel, this container also holds two permanent children:
    // the empty-portfolio block and the no-investment text. The panel keeps references to both, so
    // code that clears the rows must spare them.
    portfolio.investmentViewTransform = list.content;
    // Neither this block nor the text after it is hidden here, so the panel has to choose which of
    // them shows before the player sees the list.
    const Node empty = ui::Column(list.content, kGap).Named("empty_portfolio").Align({0.5f, 0.5f});
    ui::Picture(empty, "skyline", "property/skyline").Size(360, 225).Round(kRadius).Shadow();
    Title(empty, Tr("PI.NoInvestmentYet.Text"));
    Body(empty, Tr("PI.NoInvestmentYet.Hint")).Tint(kMuted).MaxWidth(520);
    portfolio.emptyPortfolio = empty;
    portfolio.NoInvestmentText =
        Caption(list.content, Tr("PI.NoInvestment.Text")).Tint(kMuted).MaxWidth(620).Named("no_investment_text");

    // The area is bound as well as the view built inside it, so the panel can act on the whole
    // column without going through the up-sell view.
    const Node upsellArea = ui::Box(row, "upsell_area").Width(380).FillHeight();
    portfolio.UpsellviewContainer = upsellArea;
    portfolio.investmentUpsellView = BuildInvestmentUpsellView(upsellArea);
}

// The details: a day cell.

void BuildDayCell(Object& root) {
    // Builds the cell for one day. The three presets each pair a picture with a colour, one for
    // each state, so a new look for a state is changed here and not in the view's logic.
    DailyEarningView& cell = root.Add<DailyEarningView>();
    cell.lockedViewPreset = {kLockedCell, kMuted};
    cell.unlockedViewPreset = {kOpenCell, kOnAmber};
    cell.collectedViewPreset = {kCollectedCell, kWhite};
    const Node face = ui::Picture(Node(root).Size(88), "cell", kLockedCell).Fill();
    face.As<ui::Image>().fit = ui::Image::Fit::Stretch;
    cell.bgImage = face;
    // The toggle is added to the face itself, so the picture that shows the state is also what the
    // player taps.
    ui::Toggle& toggle = face->Add<ui::Toggle>();
    // A cell shows its state by its picture, not by greying.
    toggle.greysWhenDisabled = false;
    cell.collectEarningToggle = toggle;
    const Node column = ui::Column(face, 0).At(ui::kCentre).Align({0.5f, 0.5f});
    cell.dayText = Caption(column, "-").FontSize(16).OneLine();
    cell.earningAmountText = Label(column, "0").FontSize(22).Outline(1.5f).OneLine();
    // The tick starts hidden, in keeping with the locked picture a new cell begins with.
    cell.tickMark = Icon(face, "check", 20).Float().At(ui::kTopRight, {-4, -4}).Hidden();
}

// Lays out the property and its totals on the left, and on the right the grid that the panel fills
// with day cells made by BuildDayCell.
void BuildDetails(Object& root) {
    const Node panel = PanelRoot(root);
    PanelInvestmentDetails& details = root.Add<PanelInvestmentDetails>();
    details.dailyEarningViewPrefab = BuildDayCell;
    const Node row = ui::Row(panel, kWide, {kMargin, kTight}).Fill().Align({0.5f, 0.5f});

    const Node left = ui::Column(row, kTight).Width(360).Align({0.5f, 0.5f});
    details.propertyImage = PropertyPicture(left, details.propertyNameText, 360, 210);
    const Node period = ui::Row(left, kTight).Align({0.5f, 0.5f});
    details.investmentPeriodLabel = Caption(period, "-").Tint(kMuted).OneLine();
    details.periodText = Badge(period, "-", kBlue);
    const Node invested = ui::Row(left, kTight);
    details.investedAmountText = Figure(invested, "invested", Tr("PI.Invest.Text"), "coin");
    const Node totals = ui::Row(left, kTight);
    // The two totals are built by hand and not through Figure because their labels are bound too.
    // Figure fixes its label and returns only the amount, which suits the invested sum above but
    // not a label that starts as "-".
    const Node earning = Well(totals, "total_earning").Column(2, {kGap, kTight}).Grow();
    details.totalEarningLabelText = Caption(earning, "-").Tint(kMuted).MaxWidth(160);
    details.totalEarningAmountText = Title(earning, "0").Tint(kAmber).FontSize(26).OneLine();
    const Node profit = Well(totals, "total_profit").Column(2, {kGap, kTight}).Grow();
    details.totalProfitsLabelText = Caption(profit, "-").Tint(kMuted).MaxWidth(160);
    details.totalProfitsAmountText = Title(profit, "0").Tint(kGreen).FontSize(26).OneLine();
    Link(left, "back_to_my_investments", Tr("PI.MyInvestments.Text"),
         {details, &PanelInvestmentDetails::BackToInvestmentPortfolio});

    const Node right = ui::Column(row, kGap).Grow().Align({0.5f, 0.5f});
    const Node header = ui::Row(right, kTight).Align({0.5f, 0.5f});
    Icon(header, "coins", 32);
    Title(header, Tr("PI.DailyEarnings.Text")).UpperCase();
    details.dailyEarningViewTransform = ui::Box(right, "days").Grid(7, 10).Align({0.5f, 0.5f});
    const Node next = ui::Row(right, kTight).Align({0.5f, 0.5f});
    const Node timer = Chip(next, "next_day", "timer", "00:00:00");
    CountDownTimerView& countdown = timer->Add<CountDownTimerView>();
    countdown.timerDisplayText = timer;
    details.collectInTimer = countdown;
    Caption(right, Tr("PI.TapDay.Text")).Tint(kMuted);
    // Collecting is day by day; the collect-all button stays hidden.
    const Node collect =
        Primary(right, "collect_all", "0", {details, &PanelInvestmentDetails::OnCollectEarnings}).Hidden();
    // Both fields are bound even though the button is hidden, so panel code that sets its state or
    // amount still has a widget to write to.
    details.collectButton = collect;
    details.collectButtonAmountText = collect;
}

// The popups beside the window.

/// A first investor, back at the wheel, is shown where the investments live.
void ShowGuideOnce() {
    // The key is only read here. The guide would be asked for on each call until other code stores
    // `property_onBoarding`, so whatever finishes the guide must write it. With no guide built,
    // nothing happens.
    if (!prefs::Has("property_onBoarding") && InvestmentFTUE::instance) InvestmentFTUE::instance->ShowFTUE();
}

// Hides the root, covers it with a scrim and returns the inner panel, so callers add their content
// straight into the column. As the scrim is a child of the root, activating the root brings up
// backdrop and popup together.
Node PopupPanel(Object& root, std::string_view name) {
    root.SetActive(false);
    return Panel(Scrim(Node(root).Fill(), name), "panel").Column(kGap, {kWide, kWide, kMargin, kWide}).Width(640);
}

void BuildShare(Object& root) {
    PropertyInvestmentShare& share = root.Add<PropertyInvestmentShare>();
    const Node panel = PopupPanel(root, "share");
    panel.Align({0.5f, 0.5f});
    // The popup closes first and the guide is asked for afterwards, so the guide does not come up
    // under it. The link back to driving keeps the same order; a new way out that returns the
    // player to the road should do so too.
    CloseButton(panel, {share, [&share] {
                            share.Close("close");
                            ShowGuideOnce();
                        }});
    const Node title = ui::Row(panel, kTight).Align({0.5f, 0.5f});
    Icon(title, "share", 36).Tint(kAmber);
    Heading(title, Tr("PI.ShoutOut.Title")).UpperCase();
    share.propertyImage = PropertyPicture(panel, share.propertyNameText, 400, 220);
    Body(panel, Tr("PI.ShoutOut.Text")).MaxWidth(560);
    Primary(panel, "tell_your_friends", Tr("PI.TellFriends.Text"), {share, &PropertyInvestmentShare::Share}, "share");
    Link(panel, "back_to_driving", Tr("PI.BackToDriving.Text"), {share, [&share] {
                                                                     share.BackToDriving();
                                                                     ShowGuideOnce();
                                                                 }});
}

// This card has no button: it shows the logo, the property and two lines of text over a spinner.
// Taking it down is therefore up to the component, since the player has nothing here to close it
// with.
void BuildScreenShot(Object& root) {
    PropertyInvestmentSnapshot& snapshot = root.Add<PropertyInvestmentSnapshot>();
    const Node panel = PopupPanel(root, "screenshot");
    panel.Align({0.5f, 0.5f});
    const Node brand = ui::Row(panel, kTight).Align({0.5f, 0.5f});
    snapshot.gameLogo = Icon(brand, "star", 40).Tint(kAmber).As<ui::Image>();
    Heading(brand, "PARDOVIX").Tint(kAmber);
    snapshot.propertyImage = PropertyPicture(panel, snapshot.propertyNameText, 440, 240);
    snapshot.desc1 = Title(panel, "-").MaxWidth(560);
    snapshot.desc2 = Caption(panel, "-").Tint(kMuted).MaxWidth(560);
    Spinner(panel, 40);
}

void BuildGetNotified(Object& root) {
    PropertyInvestmentGetnotified& notice = root.Add<PropertyInvestmentGetnotified>();
    const Node panel = PopupPanel(root, "get_notified");
    panel.Align({0.5f, 0.5f});
    CloseButton(panel, {notice, &PropertyInvestmentGetnotified::Close});
    Heading(panel, Tr("PI.GetNotified.Title")).UpperCase();
    // Built directly and not through PropertyPicture, because this popup has no name strip and
    // binds no name text.
    const Node picture = ui::Picture(panel, "property_picture", "").Size(400, 220).Round(kRadius);
    picture.As<ui::Image>().fit = ui::Image::Fit::Cover;
    notice.propertyImage = picture;
    Body(panel, Tr("PI.GetNotified.Text")).MaxWidth(560);
    Primary(panel, "notify_me", Tr("PI.NotifyMe.Text"), {notice, &PropertyInvestmentGetnotified::NotifyMeToCollect});
    Link(panel, "miss_out", Tr("Button.Later"), {notice, &PropertyInvestmentGetnotified::MissOut});
}

// The up-sell list: a row.

void BuildUpsellRow(Object& root) {
    // The builder behind investmentEntityUpsellViewPrefab, giving one row for each property on
    // offer. The pin button at the end is the only part of the row with a handler.
    InvestmentEntityUpsellView& view = root.Add<InvestmentEntityUpsellView>();
    const Node card = Card(Node(root).FillWidth().Height(104), "upsell").Fill().Row(kTight + 4, {kTight, kTight});
    card.Align({0, 0.5f});
    const Node picture = ui::Picture(card, "picture", "").Size(104, 76).Round(12);
    picture.As<ui::Image>().fit = ui::Image::Fit::Cover;
    view.propertyImage = picture;
    const Node words = ui::Column(card, 2).Grow().Align({0, 0.5f});
    // A long name takes a second line rather than shrinking below its neighbours.
    view.propertyNameText = Label(words, "-").FontSize(18).Align(ui::kLeft).FillWidth();
    view.periodType = Caption(words, "-").Tint(kMuted).OneLine().Align(ui::kLeft);
    const Node price = ui::Row(words, 6).Align({0, 0.5f});
    Icon(price, "coin", 20);
    view.earningsAmountText = Label(price, "0").FontSize(20).Tint(kAmber).OneLine();
    IconButton(card, "check_it_now", "pin", {view, &InvestmentEntityUpsellView::OnCheckItNowClicked}, Tone::Primary)
        .Size(56);
}

// Asks whether one of the four property panels has its own active flag set. A panel with an empty
// reference counts as closed, and a panel can count as open while the container around it is
// hidden. The share, screenshot and notify popups are not considered.
bool PropertyPanelOpen(const InvestmentUIManager& window) {
    const auto open = [](const auto& panel) { return panel && panel->Self().IsActiveSelf(); };
    return open(window.panelInvestmentOptions) || open(window.panelInvestmentPortfolio) ||
           open(window.panelInvestmentDetails) || open(window.panelInvestmentAcknowledgement);
}

void BuildWindowTabs(Node panel, InvestmentUIManager& window, Node properties, Node rentals) {
    const Node strip = Tabs(panel, "investment_tabs").At(ui::kTop, {0, -kTight});
    InvestmentWindowTabs& tabs = strip->Add<InvestmentWindowTabs>();
    // The handlers run long after this call has returned, so they take copies of these two
    // references by value. `tabs` and `window` are captured by reference, so both components must
    // live as long as the buttons.
    const Ref<Object> propertiesTab = properties, rentalsTab = rentals;
    // The tab buttons switch the two containers themselves.
    const Node propertiesButton = Tab(strip, "properties_tab", Tr("PI.Properties.Tab"),
                                      {tabs,
                                       [&tabs, &window, propertiesTab, rentalsTab](bool on) {
                                           // A change of tab can reach both handlers, one with
                                           // true and one with false. The tab being turned off
                                           // does nothing, so the one being turned on alone
                                           // decides which container shows.
                                           if (!on) return;
                                           propertiesTab->SetActive(true);
                                           rentalsTab->SetActive(false);
                                           tabs.TabPressed(0);
                                           // Back from the rentals, the properties tab opens on the portfolio.
                                           if (!PropertyPanelOpen(window)) window.ShowInvestmentPortfolioPanel();
                                       }},
                                      "building");
    const Node rentalsButton = Tab(strip, "rentals_tab", Tr("PI.Rentals.Tab"),
                                   {tabs,
                                    [&tabs, &window, propertiesTab, rentalsTab](bool on) {
                                        if (!on) return;
                                        window.UnloadPanels();
                                        // Taking down a property panel can hide the window root:
                                        // CompleteDisablePanel of the options panel calls
                                        // HideWindowRoot. The root is therefore switched on again
                                        // after unloading, or the rentals could open inside a
                                        // hidden window.
                                        window.parent->SetActive(true);
                                        propertiesTab->SetActive(false);
                                        rentalsTab->SetActive(true);
                                        tabs.TabPressed(1);
                                    }},
                                   "car");
    // Keep this order in step with the numbers passed to TabPressed above: properties is 0 and
    // rentals is 1.
    tabs.tabs = {propertiesButton.As<ui::Toggle>(), rentalsButton.As<ui::Toggle>()};
    tabs.carRentalBlip =
        ui::Shape(rentalsButton, "rentals_blip", kRed).Size(16).Round().Float().At(ui::kTopRight, {-4, -4});
}

/// The window's close button: the open property panel hides and then closes, as its own close would.
void CloseWindow(InvestmentUIManager& window) {
    // The rentals are asked first. While their container is showing and the hook is set, the hook
    // does the closing and no property panel is looked at; without a hook, control falls through
    // to the checks below.
    if (window.carRentalPanel && window.carRentalPanel->IsActiveSelf() && InvestmentUIManager::closeCarRentalPanel)
        return InvestmentUIManager::closeCarRentalPanel();
    // At most one panel is closed for each tap, since every branch returns. Disable is needed
    // beside Close because PanelInvestmentOptions::Close brings back the HUD and logs the tap but
    // does not hide the panel.
    if (window.panelInvestmentOptions && window.panelInvestmentOptions->Self().IsActiveSelf()) {
        window.panelInvestmentOptions->Disable(false);
        return window.panelInvestmentOptions->Close("close");
    }
    if (window.panelInvestmentPortfolio && window.panelInvestmentPortfolio->Self().IsActiveSelf()) {
        window.panelInvestmentPortfolio->Disable(false);
        return window.panelInvestmentPortfolio->Close("close");
    }
    if (window.panelInvestmentDetails && window.panelInvestmentDetails->Self().IsActiveSelf()) {
        window.panelInvestmentDetails->Disable(false);
        return window.panelInvestmentDetails->Close("close");
    }
    // The congratulation gets no Disable here. Its Close leads on to the share popup, the same
    // path its continue button takes, so the cross cannot skip that step.
    if (window.panelInvestmentAcknowledgement && window.panelInvestmentAcknowledgement->Self().IsActiveSelf())
        return window.panelInvestmentAcknowledgement->Close("close");
    // Reached when no property panel is open and the rentals did not handle the tap, so that the
    // button still closes the window.
    window.Close();
}

}  // namespace

// Builds the up-sell sheet under `parent` and returns the component on it; the node tree holds the
// component, so the caller only keeps a reference. BuildPortfolio places it in the right-hand
// column.
InvestmentUpsellView& BuildInvestmentUpsellView(Node parent) {
    const Node sheet = Glass(parent, "investment_upsell").FillWidth().At(ui::kTop).Column(kTight, {kGap, kGap});
    InvestmentUpsellView& upsell = sheet->Add<InvestmentUpsellView>();
    upsell.rectTransform = sheet.As<ui::Frame>();
    upsell.investmentEntityUpsellViewPrefab = BuildUpsellRow;

    const Node open = ui::Row(sheet, kTight).FillWidth().Align({0, 0.5f}).Named("maximize_panel");
    Label(open, Tr("PI.MoreProperties.Text")).OneLine().Grow().Align(ui::kLeft);
    const Node sort = Dropdown(open, "sort_by_period", {}, {}).Size(150, 48);
    upsell.sortByPeriodDropDown = sort.As<ui::Dropdown>();
    IconButton(open, "minimize", "down", {upsell, &InvestmentUpsellView::Minimize}).Size(48);
    upsell.maximizePanel = open;

    // This header and the one above are alternatives with the same label and opposite arrows. This
    // one starts hidden, so the sheet begins in its open form.
    const Node closed = ui::Row(sheet, kTight).FillWidth().Align({0, 0.5f}).Named("minimize_panel").Hidden();
    Label(closed, Tr("PI.MoreProperties.Text")).OneLine().Grow().Align(ui::kLeft);
    IconButton(closed, "maximize", "up", {upsell, [&upsell] { upsell.Maximize(true); }}).Size(48);
    upsell.minimizePanel = closed;

    const ui::Scroller rows = ui::Scroll(sheet, "upsell_list", ui::ScrollView::Axis::Vertical, kTight, {0, 2});
    rows.view.FillWidth().Height(470);
    // These are two different nodes. Rows belong in the content, while the view is the 470-high
    // frame they scroll in; adding rows to the view would keep them from scrolling.
    upsell.Upsellcontainer = rows.view;
    upsell.upsellViewTransform = rows.content;
    return upsell;
}

void BuildPortfolioButton(Object& controls) {
    // The pivot is the centre, so the offset from the top right corner places the middle of the
    // button. With a size of 58, its right edge lies 174.8 - 29 = 145.8 in from that corner.
    // Changing the size therefore grows the button evenly around the same point.
    const Node button = Glass(Node(controls), "investments")
                            .Round()
                            .Rim(kWhite.WithAlpha(0.35f), 1.8f)
                            .Size(58)
                            .At(ui::kTopRight, {-174.8f, -109.3f})
                            .Pivot(ui::kCentre);
    PropertPortfolioButton& portfolio = button->Add<PropertPortfolioButton>();
    button.OnClick({portfolio, &PropertPortfolioButton::Tapped});
    Icon(button, "building", 32);
    portfolio.investmentImage = Icon(button, "coin", 20).Float().At(ui::kBottomLeft, {2, 2});
    portfolio.blip =
        ui::Shape(button, "blip", kRed).Size(16).Round().Rim(kWhite, 2).Float().At(ui::kTopRight, {-2, -2});
    portfolio.blip->SetActive(false);
    // The blip logic is a second component on the same object, linked to the first through
    // `button`. The red dot itself belongs to the portfolio component and starts switched off.
    PropertyBlip& dot = button->Add<PropertyBlip>();
    dot.button = portfolio;
}

void BuildInvestmentFtue(Node screen) {
    // The guide spans the screen and stays active, so it must let touches through or it would
    // block the HUD beneath. Only the card inside it is switched on and off, and both components
    // point at that same card.
    const Node guide = ui::Box(screen, "investment_ftue").Fill().BlockTouches(false);
    PanelInvestmentFtue& panel = guide->Add<PanelInvestmentFtue>();
    InvestmentFTUE& ftue = guide->Add<InvestmentFTUE>();
    const Node card = Scrim(guide, "ftue_card");
    panel.card = card;
    ftue.ftuePanel = card;
    // Below the HUD's button, with an arrow up to it.
    const Node message = Panel(card, "ftue_message").At(ui::kTopRight, {-150, -196}).Column(kGap, kMargin).Width(420);
    Icon(message, "up", 48).Tint(kAmber).Float().At(ui::kTopRight, {-34, 54}).Pulsing(1.15f);
    const Node title = ui::Row(message, kTight).Align({0.5f, 0.5f});
    Icon(title, "building", 36).Tint(kAmber);
    Title(title, Tr("PI.Ftue.Title")).UpperCase();
    Body(message, Tr("PI.Ftue.Text")).MaxWidth(360);
    // Hangs from the guide and not from the card, so the point stays active when the card is
    // hidden.
    panel.dollorRefPoint = ui::Box(guide, "dollor_ref").Size(1).At(ui::kCentre).Float().As<ui::Frame>();
    Primary(message, "ftue_ok", Tr("HUD.HowTo.Done"), {panel, [&panel] {
                                                           panel.OK();
                                                           panel.ShowDollorAnimation();
                                                       }});
    card->SetActive(false);
}

void BuildInvestmentWindow(Object& root) {
    // The initialiser of a local static runs once, so building the window again does not register
    // the templates a second time. It comes before the manager is added, so the panels are known
    // by path from the moment the manager exists. A new panel type needs its line here.
    static const bool templatesKnown = [] {
        RegisterTemplate(PanelInvestmentOptions::PanelPath, BuildOptions);
        RegisterTemplate(PanelInvestmentAcknowledgement::PanelPath, BuildAcknowledgement);
        RegisterTemplate(PanelInvestmentDetails::PanelPath, BuildDetails);
        RegisterTemplate(PanelInvestmentPortfolio::PanelPath, BuildPortfolio);
        RegisterTemplate(PropertyInvestmentGetnotified::PanelPath, BuildGetNotified);
        RegisterTemplate(PropertyInvestmentShare::PanelPath, BuildShare);
        RegisterTemplate(PropertyInvestmentSnapshot::PanelPath, BuildScreenShot);
        return true;
    }();
    (void)templatesKnown;

    Object& holder = root.AddChild("InvestmentUIManager");
    InvestmentUIManager& window = holder.Add<InvestmentUIManager>();
    const Node screen = Screen(holder, "InvestmentWindow", kOverlayOrder);
    window._canvas = Ref<Component>(screen->GetInParents<ui::Canvas>());

    const Node scrim = Scrim(screen, "investment_window");
    // The window root is the scrim, so a single switch hides the backdrop and the window together.
    // The share parent and the guide hang from the screen instead, and can show while the window
    // is hidden.
    window.parent = scrim;
    const Node panel = Panel(scrim, "window").Size(1180, 660).At(ui::kCentre, {0, -12});
    const Node body = ui::Box(panel, "body").Fill({0, 76, 0, 0});
    const Node properties = ui::Box(body, "PropertyInvestmentParentPanel").Fill();
    const Node rentals = ui::Box(body, "carRentalPanel").Fill().Hidden();
    window.PropertyInvestmentParentPanel = properties;
    window.carRentalPanel = rentals;
    // The rentals come from a hook, which must be set before the window is built. With none set,
    // the rentals tab opens on an empty container.
    if (InvestmentUIManager::buildCarRentalPanel) InvestmentUIManager::buildCarRentalPanel(rentals);
    BuildWindowTabs(panel, window, properties, rentals);
    // Goes through CloseWindow and not straight to window.Close, so that an open panel can do its
    // own closing work first.
    CloseButton(panel, {window, [&window] { CloseWindow(window); }}).At(ui::kTopRight, {-16, -16});
    // What became of damaged stored investments, when they were.
    window.statusText = Caption(panel, "").Tint(kRed).MaxWidth(900).At(ui::kBottom, {0, 10}).Hidden();
    scrim->SetActive(false);

    window.shareParent = ui::Box(screen, "share_parent").Fill().Hidden();
    BuildInvestmentFtue(screen);
}

}  // namespace PropertyInvestment::UI
