/*
 * Builds the node tree of the level-won screen and ties it to one InterimScreen. The component is
 * created first; each region's builder then stores its nodes, texts and animators in the
 * component's fields and binds the buttons to its methods. Build order is also drawing order, with
 * later siblings in front, and the stars, the tutorial's dim and the popup depend on it. Several
 * parts are built hidden or with empty texts, which the running screen shows and fills.
 */
#include "engine/animation/animator.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/level/rewards_link.h"
#include "game/level/screens/level_won/interim_animators.h"
#include "game/level/screens/level_won/interim_highlighter.h"
#include "game/level/screens/level_won/interim_screen.h"
#include "game/level/screens/result_stage.h"
#include "game/level/screens/screen_flow.h"
#include "game/level/screens/screen_parts.h"

using namespace theme;

namespace {

constexpr Vec2 kResultSize{384, 408}, kMultiplierSize{304, 408};
// With widths of 384 and 304, the panels reach from -616 to -232 and from 312 to 616, so their
// outer edges lie equally far from the middle.
constexpr float kResultOffset = -424, kMultiplierOffset = 464, kPanelDrop = -24;  // From the middle of the screen.
constexpr float kStarRoom = 64;  // The part of the result panel that its stars cover.
constexpr float kBadgeSize = 152, kRaysSize = 300, kEarnedHeight = 104;

struct StarPlace {
    Vec2 position;
    float size, tilt;
};

Animator& BuildStar(Node panel, const StarPlace& place) {
    // Floating keeps the star out of the panel's column. The centred pivot makes the position that
    // of the star's middle, so stars of different sizes line up by their centres and tilt in
    // place.
    const Node slot = ui::Box(panel, "star").Float().Size(place.size).At(ui::kTop, place.position).Pivot(ui::kCentre);
    slot->SetLocalEuler({0, 0, place.tilt});
    // Twice the star's size, 216 for a star of 108, so that the rays show around it. Built first,
    // it lies behind the socket and the gold.
    const Node flash = ui::Picture(slot, "flash", "ui/rays").Size(place.size * 2).Tint(kAmber);
    flash->Add<ui::Spin>().speed = 20;
    ui::Picture(slot, "empty", "results/star_socket").Fill();
    const Node gold = ui::Picture(slot, "gold", "results/star").Fill();
    // The socket is not handed to the animator: it stays as the empty place when the gold star is
    // not earned.
    return interim_animators::Star(slot, gold, flash);
}

// The stars fill from the left: the first, the big second in the middle, the third on the right. The middle one is
// built last, so that it stands in front of the two beside it.
void BuildStars(Node panel, InterimScreen& won) {
    won.star1Animator = BuildStar(panel, {{-120, -4}, 108, 14});
    won.star3Animator = BuildStar(panel, {{120, -4}, 108, -14});
    won.star2Animator = BuildStar(panel, {{0, 20}, 140, 0});
}

// Returns the label, not the row, so the caller can keep it as the text to fill. It stays empty
// until ShowResultTexts writes it.
Node Reason(Node column, std::string_view icon, Color color) {
    const Node row = Card(column, "reason").FillWidth().Row(kGap, {kGap, kTight});
    Icon(row, icon, kLabelSize + 4).Tint(color);
    return Label(row, "").FontSize(kCaptionSize + 1).Grow().Align(ui::kLeft).OneLine();
}

InterimScreen::EarnedRewardUIClass RewardRows(Node parent) {
    const Node row = ui::Row(parent, kGap);
    const auto amount = [&](std::string_view icon, float size) {
        const Node group = ui::Row(row, kTight).Named(icon);
        Icon(group, icon, size + kTight);
        Title(group, "0").FontSize(size).OneLine();
        return group;
    };
    const Node coins = amount("coin", kTitleSize + 4);
    const Node blueprints = amount("blueprint", kLabelSize);
    const Node keys = amount("key", kLabelSize);
    // The same three nodes fill both halves of the struct, in its field order: first as the
    // objects to show or hide, then as the texts. Hiding an amount therefore hides its icon too.
    return {coins, blueprints, keys, coins, blueprints, keys};
}

void BuildEarnings(Node panel, InterimScreen& won) {
    // The fixed height keeps the panel's layout still while the amounts are hidden, before the
    // reveal shows them.
    const Node well = Well(panel, "earnings").FillWidth().Height(kEarnedHeight).Column(kTight / 2);
    won.youEarnedCoinsText = Caption(well, "");
    const Node amounts = ui::Column(well).PopIn();
    // Only the amounts are switched on and off; the caption above them stays.
    won.earnedCoinParentGO = amounts;
    won.earnedRewardUIClass = RewardRows(amounts);
    // The same text under a second name: what ShowEarnedCoins writes appears as the coin amount of
    // this row.
    won.earnedCoins = won.earnedRewardUIClass.coinValueText;
}

void BuildResultPanel(Node screen, InterimScreen& won) {
    const Node panel =
        Panel(screen, "result").Size(kResultSize.x, kResultSize.y).At(ui::kCentre, {kResultOffset, kPanelDrop}).PopIn();
    // The larger top padding keeps the caption clear of the stars, which float over the panel's
    // upper part.
    panel.Column(kTight, {kMargin, kStarRoom, kMargin, kMargin});
    won.captionText = Heading(panel, Tr("InterimScreen.Passed.Text")).FillWidth().OneLine();
    won.starDeductionReasonText = Caption(panel, "").FillWidth().Grow().Tint(kAmber);
    won.ruleFollowedText = Reason(panel, "sign", kGreen);
    won.carHealthText = Reason(panel, "heart", kRed);
    BuildEarnings(panel, won);
    // Built after the panel's other contents, so that the stars stand in front of them.
    BuildStars(panel, won);
    // Passes 424, the distance from the panel's place to the middle of the screen.
    won.leftPanelLevelScroreStatusAnimator = interim_animators::LeftPanel(panel, -kResultOffset);
}

void BuildMultiplierOffer(Node panel, InterimScreen& won) {
    const Node offer = Panel(panel, "multiplier").Fill().Gradient(kPurple, kNavy).Column(kGap, kMargin).Hidden();
    won.DoubleCoinPopUp = offer;
    const Node backdrop =
        ui::Picture(offer, "backdrop", "results/multiplier_3x_backdrop").Float().Fill().Stretch().Round(kPanelRadius);
    // Index 0 puts the backdrop behind the rest of the offer, whatever Panel itself has added
    // included.
    backdrop->SetSiblingIndex(0);
    won.rightSideBG = backdrop;
    // No font colour is given, so the struct's default, white, holds for x2; x3 sets amber.
    won.rightSideBGData2X = {.bgSprite = "results/multiplier_2x_backdrop"};
    won.rightSideBGData3X = {.colorOfFont = kAmber, .bgSprite = "results/multiplier_3x_backdrop"};
    won.image2X = "results/times_2";
    won.image3X = "results/times_3";

    won.coinMultiplierTitleText = Label(offer, "").FillWidth().UpperCase().OneLine();
    const Node art = ui::Box(offer, "art").FillWidth().Grow();
    ui::Picture(art, "rays", "ui/rays").Size(kRaysSize).Tint(kText.WithAlpha(0.5f))->Add<ui::Spin>().speed = 15;
    won.multiplierCountImage =
        ui::Picture(art, "badge", "results/times_3").Size(kBadgeSize * 1.5f, kBadgeSize).Pulsing(1.04f);
    won.coinMultiplierEarnedRewardUIClass = RewardRows(offer);

    const Node video = VideoButton(offer, "multiplier_video", " ", {won, &InterimScreen::DoubleCoins}).FillWidth();
    // One node serves as both the button to show or hide and, on the next line, the text on it.
    // The blank label is a placeholder.
    won.RewardVideoButton = video;
    won.claimNowMultiplierButtonMessageText = video;

    const Node collected = ui::Row(offer, kTight).Height(kButtonHeight).Hidden();
    Icon(collected, "check").Tint(kGreen);
    Label(collected, Tr("InterimScreen.Collected.Text")).Tint(kGreen);
    won.coinCollectedGO = collected;
}

void BuildRightPanel(Node screen, InterimScreen& won) {
    // Two layers: the holder fixes the place on the screen and carries the crate handlers, while
    // the inner box holds what the player sees. The animator gets both.
    const Node holder = ui::Box(screen, "right")
                            .Size(kMultiplierSize.x, kMultiplierSize.y)
                            .At(ui::kCentre, {kMultiplierOffset, kPanelDrop});
    const Node panel = ui::Box(holder, "slider").Fill();
    BuildMultiplierOffer(panel, won);
    // The rewards put their crate cards into these; the pointer wheel stands in its own.
    won.freeCratePanel = ui::Box(panel, "free_crate").Fill().Hidden();
    won.vipCratePanel = ui::Box(panel, "vip_crate").Fill().Hidden();
    won.crateRewardPanel = ui::Box(panel, "crate_reward").Fill().Hidden();
    won.rewardWheelMultiplierPanel = ui::Box(panel, "wheel").Fill().Hidden();
    // OnStart tests this for null; without a handler no crate is considered and the multiplier is
    // offered.
    won.crateSystemUIHandler = LevelRewards::addCratePanel(holder);
    won.crateFTUEHandler = holder->Add<CrateFTUEHandler>();
    won.rightPanelCoinMultiplerAnimator = interim_animators::RightPanel(holder, panel);
}

void BuildButtons(Node screen, InterimScreen& won) {
    const Node holder = ui::Box(screen, "buttons").Fill();
    const Node row = ui::Row(holder, kGap, kMargin).At(ui::kBottom).FillWidth().SlideIn({0, -kButtonHeight});
    won.adFreeButton =
        VideoButton(row, "ad_free", Tr("InterimScreen.AdFree.Text", VNLGameConstants::GoAdsFreeCoins.Get()),
                    {won, &InterimScreen::PauseAds});
    // Checked once, while building: the button is absent when ad-free time is running or a pack
    // has removed the ads. Later ShowAdFreeBonus hides it.
    won.adFreeButton->SetActive(!VNLAdHelper::IsAdFreePause() && !VNLAdHelper::AreAdsRemovedByPack());
    // Takes up the free width, so replay and next stay on the right even when the ad-free button
    // is hidden.
    ui::Spacer(row);
    const Node replay = Secondary(row, "replay", Tr("LevelScreens.Replay"), {won, &InterimScreen::Replay}, "restart");
    Primary(row, "next", Tr("LevelScreens.Next"), {won, &InterimScreen::NextButtonPressed}, "play")
        .MinSize(kMultiplierSize.x, kButtonHeight)
        .Keys({Key::Enter});
    won.nextReplayPanelLeftPanelAnimator = interim_animators::Buttons(holder, row, replay);
}

void BuildTopRow(Node screen, InterimScreen& won) {
    using namespace VNLGameConstants;
    const Node tools = screen_parts::Toolbar(screen);
    // OpenGarage needs an argument, so it is wrapped; false says that the tap did not come from a
    // popup.
    screen_parts::SceneButton(tools, sceneNameGarage, "garage", "garage", {won, [&won] { won.OpenGarage(false); }});
    screen_parts::SceneButton(tools, StoreSceneName, "store", "store", {won, &InterimScreen::OpenStore});
    Label(Glass(tools, "level").Row(0, {kMargin, 0}).Height(kButtonHeight),
          VNLGameConstants::LevelTitle(screen_flow::LastLevel().number))
        .OneLine();
    won.coinBalanceText = screen_parts::Wallet(screen);
}

}  // namespace

void BuildInterimScreen(Object& root) {
    BuildResultStage(root, {.mood = StageMood::Celebration, .shift = 0.06f, .distance = 1.12f});
    // OnStart and Update use many of the component's references without a test, coinBalanceText on
    // every frame, so the builders below must have filled them before the screen runs.
    auto& won = root.AddChild("InterimScreen").Add<InterimScreen>();
    const Node screen = screen_parts::Screen(root, "level_won");
    BuildTopRow(screen, won);
    BuildResultPanel(screen, won);
    BuildButtons(screen, won);

    // The crate tutorial's dim covers everything but the right panel, the buttons below it included.
    won.highlighter = screen->Add<InterimHighlighter>();
    won.highlighter->leftPanelFader = screen_parts::Fader(screen, "fader");
    BuildRightPanel(screen, won);
    // Built last, so that it lies over the whole screen, the dim and the right panel included.
    // NextButtonPressed hands it to the gate that may refuse to go on.
    const Node noInternet = screen_parts::NoInternetPopup(screen);
    noInternet.Find("ok").Keys({Key::Escape});
    won.noInternetPopup = noInternet;
}
