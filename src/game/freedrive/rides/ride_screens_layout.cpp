#include "engine/ui/graphics.h"
#include "game/freedrive/damage/ride_damage_screen.h"
#include "game/freedrive/rides/ride_reward_offer.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/freedrive/top_pill.h"
#include "game/level/screens/confirmation_popup.h"
#include "game/rewards/results/star_display.h"
#include "game/rewards/results/star_display_layout.h"
#include "game/theme/theme.h"

namespace {

using ui::Node;

constexpr float kOfferWidth = 560;
constexpr float kResultWidth = 640;
constexpr float kRowHeight = 44;
constexpr float kCountWidth = 72;
constexpr float kStarSize = 64;

Ref<ui::Text> TextOf(Node node) {
    return Ref<ui::Text>(&node.As<ui::Text>());
}

/// A line of the result: what it is on the left, how many in the middle, the coins on the right.
Ref<ui::Text> AddAmountRow(Node column, std::string_view name, std::string_view words, Color color,
                           Ref<ui::Text>* count = nullptr) {
    const Node row = ui::Row(column, theme::kGap).Named(name).FillWidth().Height(kRowHeight);
    theme::Body(row, words).Tint(theme::kMuted).Align(ui::kLeft).Grow();
    if (count) *count = TextOf(theme::Body(row, "").Tint(theme::kMuted).OneLine().Width(kCountWidth));
    const Node amount = theme::Title(row, "0").Tint(color).OneLine();
    theme::Icon(row, "coin", 28);
    return TextOf(amount);
}

void BuildOffer(Node screen, MissionUIManager& hub) {
    MissionIntroScreen& intro = screen->Add<MissionIntroScreen>();
    hub.missionIntroScreen = intro;
    // In the lower left corner: the car stands in the middle, and the passenger at its right, on the kerb.
    const Node panel = theme::Panel(screen, "ride_offer")
                           .At(ui::kBottomLeft, {theme::kWide, theme::kWide})
                           .Width(kOfferWidth)
                           .Column(theme::kGap, {theme::kMargin, theme::kWide})
                           .SlideIn({-160, 0})
                           .Hidden();
    intro.ThisPanal = panel;
    theme::Caption(panel, Tr("Ride.Offer.Title"))
        .Tint(theme::kAmber)
        .Align(ui::kLeft)
        .FillWidth()
        .UpperCase()
        .OneLine();
    const Node who = ui::Row(panel, theme::kGap).FillWidth();
    theme::Icon(who, "person", 40);
    intro.passengerText = TextOf(theme::Heading(who, "").Align(ui::kLeft).OneLine().Grow());
    intro.DebugStartingPointText = TextOf(theme::Caption(who, "").OneLine());

    const Node where = ui::Row(panel, theme::kTight).FillWidth();
    theme::Icon(where, "pin", 28).Tint(theme::kAmber);
    intro.destinationValueText = TextOf(theme::Title(where, "").Align(ui::kLeft).OneLine().Grow());

    const Node facts = ui::Row(panel, theme::kGap).FillWidth();
    intro.distanceValueText = TextOf(theme::Chip(facts, "ride_miles", "road", ""));
    intro.MaximumFareValue = TextOf(theme::Chip(facts, "ride_fare", "coin", ""));
    ui::Spacer(facts);

    // Both answers keep to one line in every language: the accept button takes the room the decline leaves, and
    // words longer than that shrink rather than wrap.
    const Node buttons = ui::Row(panel, theme::kGap).FillWidth();
    intro.RejectBtn =
        theme::Secondary(buttons, "ride_reject", Tr("Ride.Offer.Reject"), {intro, &MissionIntroScreen::RejectMission});
    const Node accept = theme::Primary(buttons, "ride_accept", Tr("Ride.Offer.Accept"),
                                       {intro, &MissionIntroScreen::AcceptMission}, "check")
                            .Grow();
    intro.AcceptBtn = accept;
    for (const Node button : {Node(*intro.RejectBtn), accept}) Node(button->Child(button->ChildCount() - 1)).OneLine();
}

void BuildResult(Node screen, MissionUIManager& hub) {
    // The screen's component sits on the object that is shown and hidden, so that its enable hook reports the view.
    const Node scrim = theme::Scrim(screen, "ride_result").Hidden();
    MissionRewardsScreen& reward = scrim->Add<MissionRewardsScreen>();
    hub.missionRewardsScreen = reward;
    reward.thisPanel = scrim;
    reward.penaltyColor = theme::kRed;
    reward.titleTextForStars = {"InterimScreen.GoodJob.Text", "InterimScreen.Great.Text", "InterimScreen.Superb.Text"};
    const Node panel =
        theme::Panel(scrim, "panel").Width(kResultWidth).Column(theme::kGap, {theme::kWide, theme::kWide}).PopIn();
    const Node head = ui::Row(panel, theme::kGap).FillWidth();
    reward.titleText = TextOf(theme::Heading(head, "").Align(ui::kLeft).OneLine().Grow());
    reward.destinationText = TextOf(theme::Body(panel, "").Tint(theme::kMuted));
    reward.starDisplay = BuildStarDisplay(panel, kStarSize);
    theme::Divider(panel);
    reward.totalFaretext = AddAmountRow(panel, "fare", Tr("Ride.Result.Fare"), theme::kText);
    reward.damagePenaltyText =
        AddAmountRow(panel, "damage", Tr("Ride.Result.Damage"), theme::kRed, &reward.damagesNoText);
    reward.rulesPenaltyText =
        AddAmountRow(panel, "rules", Tr("Ride.Result.Rules"), theme::kRed, &reward.rulesBrokenText);
    theme::Divider(panel);
    reward.totalEarningstext = AddAmountRow(panel, "earned", Tr("InterimScreen.TotalEarned.Text"), theme::kAmber);

    const Node next = ui::Row(panel, theme::kGap).Named("next_passenger_panel").FillWidth();
    reward.nextPassengerPanel = next;
    theme::IconButton(next, "learn_road_signs", "sign", {hub, &MissionUIManager::OpenScolvarChapter});
    theme::IconButton(next, "garage", "garage", {reward, &MissionRewardsScreen::GoToGarage});
    // The short "drive on" leaves its room to the call to the next passenger, whose words keep to one line.
    theme::Secondary(next, "open_world", Tr("Ride.Result.DriveOn"), {reward, &MissionRewardsScreen::BackToOpenWorld})
        .MinSize(0, 0)
        .Height(theme::kButtonHeight);
    const Node call = theme::Primary(next, "next_passenger", Tr("Ride.Result.Next"),
                                     {reward, &MissionRewardsScreen::NextMission}, "next")
                          .Grow();
    Node(call->Child(call->ChildCount() - 1)).OneLine();
    BuildRideRewardOffer(scrim, panel, reward);
    // Last, so that it opens over the result and its offer.
    OpenWorldStarsInfo& info = BuildStarsInfo(scrim, panel);
    theme::IconButton(head, "stars_info", "info", {info, [&info] { info.ShowInfoPanel(true); }});
}

void BuildBanner(Node screen, MissionUIManager& hub) {
    const Node banner = TopPill(screen, "ride_banner");
    hub.rideBanner = banner;
    theme::Icon(banner, "pin", 28).Tint(theme::kAmber);
    hub.rideBannerText = TextOf(theme::Label(banner, "").OneLine());
}

}  // namespace

void BuildRideScreens(Object& root) {
    MissionUIManager& hub = root.AddChild("MissionUIManager").Add<MissionUIManager>();
    // Between the HUD and its popups: the offer and the result stand over the driving controls.
    const Node screen = theme::Screen(hub.Self(), "RideScreens", theme::kHudOrder + 1);
    BuildBanner(screen, hub);
    BuildOffer(screen, hub);
    BuildResult(screen, hub);
    // The ride's own revive panel stands hidden beside them; a crash during a ride goes to the HUD's revive popup.
    BuildMissionDamageScreen(screen);
    hub.exitConfirmation = BuildConfirmationPopup(screen, ExitGameFrom::passenger);
    hub.Self().Add<DrivePassengerEventUI>();
}
