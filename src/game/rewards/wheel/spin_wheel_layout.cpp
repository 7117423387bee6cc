// The wheel's entry card in the store and its popup.

#include "game/rewards/wheel/spin_wheel_layout.h"

#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/core/lib/ui/timer.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/wheel/free_gift_blip.h"
#include "game/rewards/wheel/random_image_change_of_gift.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/rewards/wheel/spin_wheel_popup.h"
#include "game/rewards/wheel/spin_wheel_reward_handler.h"
#include "game/rewards/wheel/spin_wheel_status_handler.h"
#include "game/rewards/wheel/spin_wheel_ui_handler.h"
#include "game/theme/theme.h"

using namespace theme;
using ui::Node;
using VNL::SpinWheel::Sector;
using VNL::SpinWheel::SpinWheelController;

namespace {

constexpr const char* kGiftImages[] = {"ui/gifts/gift_1", "ui/gifts/gift_2", "ui/gifts/gift_3", "ui/gifts/gift_4"};

constexpr Color kSectorColours[] = {Color::Hex(0xffc23d), Color::Hex(0x2f8bf5), Color::Hex(0xff6f61),
                                    Color::Hex(0x25c06d)};

template <class T>
Ref<T> RefOf(Node node) {
    return Ref<T>(&node.As<T>());
}

std::vector<VNL::Reward::RewardData> WheelRewards() {
    VNL::Reward::RewardCollectionSO collection;
    collection.Init(assets::ReadJson("ScriptableObjects/SpinWheelRewards.json").Dump());
    return collection.rewards;
}

/// A sector of a face `size` across: a radial fill in the colour of its place on the wheel, and an arm that holds the
/// prize's icon and, where `counts`, its count.
Builder SectorTemplate(float size, bool counts) {
    return [size, counts](Object& root) {
        const float inner = size * 0.9f;
        const int place = root.Parent() ? static_cast<int>(root.Parent()->Children().size()) - 1 : 0;
        const Color colour = kSectorColours[place % 4];
        root.Add<ui::Frame>();
        ui::Image& fill = root.Add<ui::Image>();
        fill.color = colour;
        fill.fillFrom = ui::Image::FillFrom::Radial;
        const Node node(root);
        node.Size(inner).Round().Float();
        Sector& sector = root.Add<Sector>();
        sector.normalColor = colour;
        sector.selectedColor = Lerp(colour, kWhite, 0.55f);
        const Node arm = ui::Box(node, "arm").Size(inner).Float();
        sector.container = arm;
        sector.icon = RefOf<ui::Image>(
            ui::Picture(arm, "icon", "").Size(size * 0.13f).Float().At(ui::kCentre, {0, inner * 0.33f}));
        if (counts) {
            sector.count = RefOf<ui::Text>(Label(arm, "0")
                                               .FontSize(size * 0.06f)
                                               .Font(text::Font::Heavy)
                                               .Outline(2)
                                               .OneLine()
                                               .Float()
                                               .At(ui::kCentre, {0, inner * 0.2f}));
        }
    };
}

/// A divider of a face `size` across: a line from the hub to the rim on the edge between two sectors.
Builder DividerTemplate(float size) {
    return [size](Object& root) {
        const float inner = size * 0.9f;
        root.Add<ui::Frame>();
        Node(root).Size(inner).Float();
        ui::Shape(root, "divider_line", kText.WithAlpha(0.85f))
            .Size(size * 0.012f, inner / 2)
            .Float()
            .At(ui::kCentre, {0, inner / 4});
    };
}

/// The face of a wheel: a rim, the wheel with its sectors and dividers, and a hub. The wheel's controller, on the
/// face, builds the sectors from the rewards. Returns the controller; its `spinWheel` is the part that turns.
SpinWheelController& WheelFace(Node parent, const std::vector<VNL::Reward::RewardData>& rewards, float size,
                               bool counts) {
    const Node holder = ui::Box(parent, "wheel_face").Size(size);
    ui::Shape(holder, "wheel_rim", Color::Hex(0xffd257))
        .Size(size)
        .Round()
        .Rim(Color::Hex(0xb8740a), size * 0.02f)
        .Shadow(18)
        .Float();
    const float inner = size * 0.9f;
    const Node turning = ui::Box(holder, "wheel_turning").Size(inner).Float();
    const Node sectors = ui::Box(turning, "wheel_sectors").Size(inner).Float();
    const Node dividers = ui::Box(turning, "wheel_dividers").Size(inner).Float();
    ui::Shape(holder, "wheel_hub", Color::Hex(0xffd257))
        .Size(size * 0.18f)
        .Round()
        .Rim(Color::Hex(0xb8740a), 4)
        .Shadow(8)
        .Float();
    Icon(holder, "star", size * 0.09f).Float().Tint(Color::Hex(0xb8740a));
    SpinWheelController& wheel = holder->Add<SpinWheelController>();
    wheel.spinWheel = turning;
    wheel.sectorParent = sectors;
    wheel.dividerParent = dividers;
    wheel.sectorPrefab = SectorTemplate(size, counts);
    wheel.dividerPrefab = DividerTemplate(size);
    wheel.CreateWheelWithData(rewards);
    return wheel;
}

/// The wait on `status`, which it hides once the wheel is free: the countdown on `clock`, and the key and video buttons
/// in `buttons`, named after `prefix`.
SpinWheelStatusHandler& StatusView(Node status, Node clock, Node buttons, const std::string& prefix,
                                   Ref<ui::Text> countdown, Action keys = {}, Action cut = {}) {
    SpinWheelStatusHandler& handler = status->Add<SpinWheelStatusHandler>();
    handler.statusPanel = status;
    handler.timerPanel = clock;
    ::Timer& timer = clock->Add<::Timer>();
    timer.time = countdown;
    handler.timer = timer;
    Secondary(buttons, prefix + "_keys", Tr("SpinWheel.Unlock.Button", SpinWheelStatus::KeyPrice()),
              keys ? std::move(keys) : Action{handler, &SpinWheelStatusHandler::UnlockWithKeys}, "key");
    const Node video =
        VideoButton(buttons, prefix + "_video", " ",
                    cut ? std::move(cut) : Action{handler, &SpinWheelStatusHandler::WatchVideoToDeductTimer});
    handler.timerText = RefOf<ui::Text>(video);
    handler.timerTextMins =
        RefOf<ui::Text>(ui::Words(video, " ", text::Font::Bold, kLabelSize, handler.timerText->color));
    return handler;
}

}  // namespace

/// The popup over the whole screen: the wheel, its wait with the key and video buttons, and the prize.
void BuildSpinWheelPopup(Object& root) {
    const std::vector<VNL::Reward::RewardData> rewards = WheelRewards();
    SpinWheelPopup& wheelPopup = root.Add<SpinWheelPopup>();
    const Node popup = Screen(root, "wheel_popup", kPopupOrder);
    ui::Shape(popup, "wheel_scrim", kNight.WithAlpha(0.86f)).Fill().Float().BlockTouches();
    const Node rays = ui::Picture(popup, "wheel_rays", "ui/rays").Size(900).Float().Tint(kAmber.WithAlpha(0.25f));
    rays->Add<ui::Spin>().speed = 10;
    const Node column = ui::Column(popup, kGap).Named("wheel_column").Float().At(ui::kCentre);
    wheelPopup.wheelColumn = column;
    Heading(column, Tr("SpinWheel.Title")).OneLine();
    const Node stage = ui::Box(column, "wheel_stage").Size(440, 452);
    // The light behind the wheel when it stops.
    const Node win = ui::Picture(stage, "wheel_win", "Crate/glow").Size(620).Float().Hidden();
    SpinWheelController& wheel = WheelFace(stage, rewards, 420, true);
    ui::Picture(stage, "wheel_pointer", IconSprite("down")).Size(64).Float().At(ui::kTop, {0, -6}).Tint(kRed);
    const Node spinRow = ui::Column(column, kTight);
    // Both show once the popup is set up and finds the wheel free. The button spins while the wheel is unlocked: the
    // wheel puts its spin on the button as it unlocks and takes it off as it locks.
    const Node spin = Primary(spinRow, "spin_wheel", Tr("SpinWheel.TapToSpin.Button"), {}, "play").Width(300).Hidden();
    // Its words keep to one line in every language, shrinking rather than wrapping out of the button.
    Node(spin->Child(spin->ChildCount() - 1)).OneLine();
    wheelPopup.spinButton = spin;
    wheel.spinButton = RefOf<ui::Button>(spin);
    // The wheel's wait and its price in keys, under the stored value of its last unlock.
    wheel.Self().Add<VNL::Reward::RewardUnlocker>().rewardUnlockConfig = SpinWheelStatus::Table();
    wheelPopup.tapPointer = Icon(spinRow, "hand", 44).Pulsing(1.12f).Hidden();
    const Node status = ui::Column(column, kTight).Named("wheel_popup_status");
    const Node clock = ui::Row(status, kTight).Named("wheel_popup_timer");
    // The words before the clock, which the countdown beside them fills in.
    std::string lead = Tr("SpinWheel.NextSpin.Text", "");
    while (!lead.empty() && lead.back() == ' ') lead.pop_back();
    Caption(clock, lead).Tint(kMuted).OneLine();
    const Ref<ui::Text> countdown = RefOf<ui::Text>(Caption(clock, "00:00:00").Tint(kMuted).OneLine());
    const Node buttons = ui::Row(status, kGap);
    // The popup's key and video buttons act through the wait it is handed; its key button makes way for the offer of
    // missing keys before it pays.
    SpinWheelStatusHandler& statusHandler =
        StatusView(status, clock, buttons, "popup_wheel", countdown, {wheelPopup, &SpinWheelPopup::UnlockWithKeys},
                   {wheelPopup, &SpinWheelPopup::WatchVideoToDeductTimer});
    statusHandler.spinAgainButtonName = "in_popup";
    statusHandler.partOfPopup = true;
    wheelPopup.statusHandler = statusHandler;
    wheelPopup.statusView = statusHandler;
    // The counters the prize's icons fly to.
    const Node wallet = ui::Row(popup, kTight).Named("wheel_wallet").Float().At(ui::kTopLeft, {kMargin, -kMargin});
    const Node coins = Chip(wallet, "wallet_coins", "coin", "0");
    const Node keys = Chip(wallet, "wallet_keys", "key", "0");
    const Node blueprints = Chip(wallet, "wallet_blueprints", "blueprint", "0");
    wheelPopup.closeButton =
        CloseButton(popup, {wheelPopup, &SpinWheelPopup::Close}).At(ui::kTopRight, {-kMargin, -kMargin});

    wheel.wheelContainer = stage;
    wheel.winVFXParent = win;
    wheelPopup.wheelController = wheel;

    // The prize.
    const Node prize = Card(popup, "wheel_prize").Size(520, 440).Float().At(ui::kCentre).Column(kGap, kWide).Hidden();
    prize.Gradient(kNavyLight, kNavy).Rim(kAmber.WithAlpha(0.6f), 2).Shadow(24);
    SpinWheelRewardHandler& prizeHandler = prize->Add<SpinWheelRewardHandler>();
    wheelPopup.rewardHandler = prizeHandler;
    prizeHandler.wheelController = wheel;
    prizeHandler.rewardPanel = prize;
    Heading(prize, Tr("Crate.Result.Title")).OneLine();
    const Node art = ui::Box(prize, "prize_art").Size(240, 150);
    ui::Picture(art, "prize_rays", "ui/rays").Size(320).Float().Tint(kAmber.WithAlpha(0.5f))->Add<ui::Spin>().speed =
        18;
    prizeHandler.rewardIcon = RefOf<ui::Image>(ui::Picture(art, "prize_image", "Store/coins_3").Size(170).Float());
    prizeHandler.rewardCount = RefOf<ui::Text>(Heading(prize, "0").Tint(kAmber).OneLine());
    const Node prizeButtons = ui::Row(prize, kGap);
    prizeHandler.ClaimedButton =
        Primary(prizeButtons, "claim", Tr("SpinWheel.Claim.Button"), {wheelPopup, &SpinWheelPopup::ClaimReward});
    const Node twice =
        VideoButton(prizeButtons, "double_wheel", " ", {prizeHandler, &SpinWheelRewardHandler::MultiplyReward});
    prizeHandler.multiplierButton = twice;
    prizeHandler.multiplierRewardCount = RefOf<ui::Text>(twice);
    prizeHandler.multiplierRewardIcon = RefOf<ui::Image>(Icon(twice, "coin", 30));
    prizeHandler.claimTransform = prizeHandler.rewardIcon->Self();
    prizeHandler.claimMultiplierTransform = prizeHandler.multiplierRewardIcon->Self();
    prizeHandler.coinItemTransform = coins;
    prizeHandler.keyItemTransform = keys;
    prizeHandler.bpItemTransform = blueprints;
    const Node claimed = ui::Row(prize, kTight).Height(kButtonHeight).Hidden();
    Icon(claimed, "check").Tint(kGreen);
    Label(claimed, Tr("InterimScreen.Collected.Text")).Tint(kGreen).OneLine();
    prizeHandler.rewardClaimedPanel = claimed;

    const Node fly = ui::Box(popup, "wheel_fly").Fill().Float();
    ItemCollector& flight = fly->Add<ItemCollector>();
    UseClaimFlight(flight);
    prizeHandler.itemController = flight;
    wheelPopup.flyLayer = fly;
}

SpinWheelUIHandler& BuildSpinWheel(Object& host) {
    const std::vector<VNL::Reward::RewardData> rewards = WheelRewards();
    const Node card = Card(host, "lucky_wheel").Size(480, 424).Column(kTight, kGap);
    card.Gradient(kNavyLight, kNavy).Rim(kAmber.WithAlpha(0.55f), 2).Shadow(12);
    SpinWheelUIHandler& handler = card->Add<SpinWheelUIHandler>();
    Title(card, Tr("SpinWheel.Title")).FillWidth(kGap).Height(44);
    // The wheel itself opens the popup too, also while it waits: the popup shows the wait with its key and video
    // buttons.
    const Node faceRow = ui::Box(card, "wheel_entry").Size(440, 190);
    faceRow->Add<ui::Button>().clicked.Add(handler, &SpinWheelUIHandler::Spin);
    WheelFace(faceRow, rewards, 190, false);
    // A gift by the wheel, a different one each time the screen opens.
    const Node gift = ui::Picture(faceRow, "wheel_gift", kGiftImages[0]).Size(96).Float().At(ui::kBottomRight, {-8, 4});
    gift->Add<RandomImageChangeOfGift>().giftImages.assign(std::begin(kGiftImages), std::end(kGiftImages));
    gift.Pulsing(1.06f);
    // The gift's blip keeps itself clear: the gift alone draws the eye.
    ui::Shape(gift, "wheel_gift_blip", kRed).Size(18).Round().Float().At(ui::kTopRight, {-6, -6})->Add<FreeGiftBlip>();
    const Node status = ui::Column(card, kTight).Named("wheel_status");
    const Node timer = Glass(status, "wheel_timer").Round().Row(kTight, {kGap, kTight}).Height(40);
    Icon(timer, "clock", 26).Tint(kMuted);
    const Ref<ui::Text> countdown = RefOf<ui::Text>(Label(timer, "00:00:00").Font(text::Font::Bold).OneLine());
    handler.statusHandler = StatusView(status, timer, ui::Row(status, kGap), "wheel", countdown);
    handler.spinEntryButton =
        Primary(card, "wheel_open", Tr("SpinWheel.Spin.Button"), {handler, &SpinWheelUIHandler::Spin}, "play")
            .Width(320)
            .Pulsing(1.04f);

    return handler;
}

SpinWheelUIHandler& BuildSpinWheelButton(Object& host, FirebaseEventSource source) {
    const std::vector<VNL::Reward::RewardData> rewards = WheelRewards();
    const Node entry = ui::Box(host, "lucky_wheel").Size(kButtonHeight);
    SpinWheelUIHandler& handler = entry->Add<SpinWheelUIHandler>();
    handler.source = source;
    const Node button = IconButton(entry, "wheel_entry", "star", {handler, &SpinWheelUIHandler::Spin});
    // A small wheel takes the icon's place.
    button.Find("icon")->SetActive(false);
    WheelFace(button, rewards, kButtonHeight * 0.72f, false);
    button.Find("wheel_face").Float();
    // The wait over the button's lower edge, and a blip on its corner while the wheel is free.
    const Node wait = Glass(entry, "wheel_entry_wait").Round().Row(0, {8, 2}).Float().At(ui::kBottom, {0, -10});
    SpinWheelStatusHandler& status = wait->Add<SpinWheelStatusHandler>();
    status.statusPanel = wait;
    status.timerPanel = wait;
    ::Timer& timer = wait->Add<::Timer>();
    timer.time = RefOf<ui::Text>(Caption(wait, "00:00:00").Tint(kText).OneLine());
    status.timer = timer;
    handler.statusHandler = status;
    handler.spinEntryButton = ui::Shape(entry, "wheel_entry_blip", kRed)
                                  .Size(16)
                                  .Round()
                                  .Rim(kText, 2)
                                  .Float()
                                  .At(ui::kTopRight, {4, 4})
                                  .Pulsing(1.2f);
    return handler;
}
