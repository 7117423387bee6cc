/*
 * Builds the ride widgets of a free-drive scene in code and wires them to the components that run
 * them. BuildRideScreens makes one MissionUIManager with a screen under it, and the three builders
 * hang the banner, the offer and the result there, storing references in the hub and in the two
 * screen components. Texts that depend on the ride start out empty or at "0" and the panels start
 * hidden; the components fill and show them later. Button presses go straight to methods of
 * RideIntroScreen and RideRewardScreen.
 */
#include "engine/ui/graphics.h"
#include "game/freedrive/rides/mission_ui_manager.h"
#include "game/freedrive/rides/ride_reward_offer.h"
#include "game/theme/theme.h"

namespace {

using ui::Node;

constexpr float kOfferWidth = 560;
constexpr float kResultWidth = 640;
constexpr float kRowHeight = 44;

/// A line of the result: what it is on the left, the amount on the right.
Ref<ui::Text> AddAmountRow(Node column, std::string_view name, std::string_view words, Color color,
                           std::string_view icon = "coin") {
    // The label grows to take the spare width, which pushes the amount and its icon to the right
    // edge, so amounts line up from row to row.
    const Node row = ui::Row(column, theme::kGap).Named(name).FillWidth().Height(kRowHeight);
    theme::Body(row, words).Tint(theme::kMuted).Align(ui::kLeft).Grow();
    const Node amount = theme::Title(row, "0").Tint(color).OneLine();
    theme::Icon(row, icon, 28);
    // The caller keeps this reference to the amount, not the row, because the number is all that
    // changes from ride to ride.
    return Ref<ui::Text>(&amount.As<ui::Text>());
}

void BuildOffer(Node screen, MissionUIManager& hub) {
    // The component sits on the screen node, not on the panel, so hiding the panel leaves the
    // component itself active.
    RideIntroScreen& intro = screen->Add<RideIntroScreen>();
    hub.missionIntroScreen = intro;
    // In the lower left corner: the car stands in the middle, and the passenger at its right, on the kerb.
    const Node panel = theme::Panel(screen, "ride_offer")
                           .At(ui::kBottomLeft, {theme::kWide, theme::kWide})
                           .Width(kOfferWidth)
                           .Column(theme::kGap, {theme::kMargin, theme::kWide})
                           .SlideIn({-160, 0})
                           .Hidden();
    // RideIntroScreen shows and hides this node, and its IsShowing reads the node's active state,
    // so it has to be the outermost node of the offer.
    intro.panel = panel;
    theme::Caption(panel, Tr("Ride.Offer.Title")).Tint(theme::kAmber).Align(ui::kLeft).FillWidth().UpperCase();
    const Node who = ui::Row(panel, theme::kGap).FillWidth();
    theme::Icon(who, "person", 40);
    intro.passengerText = Ref<ui::Text>(&theme::Heading(who, "").Align(ui::kLeft).OneLine().Grow().As<ui::Text>());

    const Node where = ui::Row(panel, theme::kTight).FillWidth();
    theme::Icon(where, "pin", 28).Tint(theme::kAmber);
    intro.destinationText = Ref<ui::Text>(&theme::Title(where, "").Align(ui::kLeft).OneLine().Grow().As<ui::Text>());

    const Node facts = ui::Row(panel, theme::kGap).FillWidth();
    const Node miles = theme::Chip(facts, "ride_miles", "road", "");
    // Miles and fare are kept apart from the other facts because they are known only once the
    // route has been measured; until then Show leaves both blank.
    intro.milesText = Ref<ui::Text>(&miles.As<ui::Text>());
    const Node fare = theme::Chip(facts, "ride_fare", "coin", "");
    intro.fareText = Ref<ui::Text>(&fare.As<ui::Text>());
    ui::Spacer(facts);

    const Node buttons = ui::Row(panel, theme::kGap).FillWidth();
    // Both buttons end in RideIntroScreen::Answer, with false here and true for the accept button.
    theme::Secondary(buttons, "ride_reject", Tr("Ride.Offer.Reject"), {intro, &RideIntroScreen::Reject});
    ui::Spacer(buttons);
    intro.acceptButton =
        theme::Primary(buttons, "ride_accept", Tr("Ride.Offer.Accept"), {intro, &RideIntroScreen::Accept}, "check");
}

void BuildResult(Node screen, MissionUIManager& hub) {
    RideRewardScreen& reward = screen->Add<RideRewardScreen>();
    hub.missionRewardsScreen = reward;
    const Node scrim = theme::Scrim(screen, "ride_result").Hidden();
    // The reference goes to the scrim, not the inner panel, so one SetActive hides the dimmed
    // backdrop and the panel together.
    reward.panel = scrim;
    const Node panel =
        theme::Panel(scrim, "panel").Width(kResultWidth).Column(theme::kGap, {theme::kWide, theme::kWide}).PopIn();
    reward.titleText = Ref<ui::Text>(&theme::Heading(panel, "").Align({0.5f, 0.5f}).As<ui::Text>());
    reward.destinationText = Ref<ui::Text>(&theme::Body(panel, "").Tint(theme::kMuted).As<ui::Text>());
    // Built with no stars won; RideRewardScreen::Show sets the real number through
    // theme::SetStars.
    const Node stars = theme::Stars(panel, 0, 64);
    reward.stars = stars;
    theme::Divider(panel);
    reward.fareText = AddAmountRow(panel, "fare", Tr("Ride.Result.Fare"), theme::kText);
    reward.damageText = AddAmountRow(panel, "damage", Tr("Ride.Result.Damage"), theme::kRed);
    reward.rulesText = AddAmountRow(panel, "rules", Tr("Ride.Result.Rules"), theme::kRed);
    theme::Divider(panel);
    reward.earnedText = AddAmountRow(panel, "earned", Tr("InterimScreen.TotalEarned.Text"), theme::kAmber);

    const Node buttons = ui::Row(panel, theme::kGap).FillWidth();
    // Both buttons leave the result the same way, but only "next_passenger" goes on to move the
    // car to another pick-up.
    theme::Secondary(buttons, "open_world", Tr("Ride.Result.DriveOn"), {reward, &RideRewardScreen::BackToOpenWorld});
    ui::Spacer(buttons);
    theme::Primary(buttons, "next_passenger", Tr("Ride.Result.Next"), {reward, &RideRewardScreen::NextPassenger},
                   "next");
    BuildRideRewardOffer(scrim, panel, reward);
}

void BuildBanner(Node screen, MissionUIManager& hub) {
    const Node banner = theme::Glass(screen, "ride_banner")
                            .At(ui::kTop, {0, -theme::kGap})
                            .Round()
                            .Row(theme::kTight, {theme::kGap, theme::kTight})
                            .Hidden();
    // MissionUIManager::Update switches this node on and off, and does nothing while the reference
    // is empty.
    hub.rideBanner = banner;
    theme::Icon(banner, "pin", 28).Tint(theme::kAmber);
    hub.rideBannerText = Ref<ui::Text>(&theme::Label(banner, "").OneLine().As<ui::Text>());
}

}  // namespace

void BuildRideScreens(Object& root) {
    MissionUIManager& hub = root.AddChild("MissionUIManager").Add<MissionUIManager>();
    // Between the HUD and its popups: the offer and the result stand over the driving controls.
    const Node screen = theme::Screen(hub.Self(), "RideScreens", theme::kHudOrder + 1);
    // All three run in this one call. The hub's static queries, IsIntroScreenShowing and
    // IsRewardScreenShowing, dereference both screens without a check, so neither may be left out
    // while the hub exists.
    BuildBanner(screen, hub);
    BuildOffer(screen, hub);
    BuildResult(screen, hub);
}
