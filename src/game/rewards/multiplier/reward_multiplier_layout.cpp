/*
 * Builds the multiplier card from top to bottom: a header with the live coin counter, then a body
 * in which the double and triple panel and the wheel's panel share one place, both hidden at
 * first. The builders add components to the nodes and store references to images, texts and
 * objects in them, so those components can change what is shown without searching for it. The
 * order counts: the sprite names are set before the boost panel reads them, and the counter and
 * the coin flyer exist before the wheel's panel, which keeps references to both.
 */
#include "game/rewards/multiplier/reward_multiplier_layout.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/score_manager.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/multiplier/multiplier_upsell.h"
#include "game/rewards/multiplier/multiplier_wheel.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"
#include "game/theme/theme.h"

namespace {

using ui::Node;

constexpr float kCardWidth = 400;
constexpr float kBodyHeight = 452;
constexpr float kDial = 320;  ///< Across the wheel.
constexpr float kHub = 128;   ///< Across its middle, which the sectors leave free.
constexpr float kLabelRadius = 116;

/// The authored wheel: five sectors, the middle one the richest.
constexpr int kSectorCounts[] = {2, 3, 5, 3, 2};
constexpr const char* kCharacters[] = {"ui/multiplier/character", "ui/multiplier/character_cap"};
// One colour for each entry of `kSectorCounts`, mirrored like the counts so that equal multipliers
// look alike. The dial indexes this array by the sectors of the other, so the two must grow
// together.
constexpr Color kSectorColors[] = {Color::Hex(0x2f8bf5), Color::Hex(0x25c06d), Color::Hex(0xffb81f),
                                   Color::Hex(0x25c06d), Color::Hex(0x2f8bf5)};

template <class T>
Ref<T> RefOf(Node node) {
    return Ref<T>(&node.As<T>());
}

/// A point of the dial at that angle from straight up, anticlockwise, in degrees.
Vec2 OnDial(float degrees, float radius) {
    const float radians = glm::radians(degrees);
    // Zero degrees gives (0, radius), straight up; 90 gives (-radius, 0), the left end of the half
    // circle; -90 gives the right end.
    return {-std::sin(radians) * radius, std::cos(radians) * radius};
}

Node CoinAmount(Node parent, std::string_view name, Ref<Object>* coin = nullptr) {
    const Node row = ui::Row(parent, theme::kTight).Named(name);
    const Node icon = theme::Icon(row, "coin", 44);
    if (coin) *coin = icon;
    return theme::Heading(row, "0").Tint(theme::kAmber).OneLine();
}

void BuildBoostPanel(Node body, OpenWorldRewarMultiplierManager& offer) {
    const Node panel = ui::Box(body, "multiplier_boost").Fill().Hidden();
    offer.rewards[1] = panel;
    // One panel serves the double and the triple offer. It is built in the double's look, and the
    // references stored from here on let the manager put other sprites and texts into the same
    // nodes.
    const Node background = ui::Picture(panel, "background", offer.twoXMultiplyData.panelSprite).Fill().Round(20);
    background.As<ui::Image>().fit = ui::Image::Fit::Cover;
    offer.bgImage = RefOf<ui::Image>(background);
    const Node column = ui::Column(panel, theme::kTight, {theme::kGap, theme::kGap}).Fill().Align({0.5f, 0.5f});
    offer.titleImage =
        RefOf<ui::Image>(ui::Picture(column, "title", offer.twoXMultiplyData.titleSprite).Size(240, 100));
    const Node character = ui::Picture(column, "character", "ui/multiplier/character").Size(132);
    ui::Image& picture = character.As<ui::Image>();
    picture.fillFrom = ui::Image::FillFrom::Bottom;
    ImageFillerAnimation& filler = character->Add<ImageFillerAnimation>();
    filler._imgRef = Ref<ui::Image>(&picture);
    offer.charImageFiller = Ref<ImageFillerAnimation>(&filler);
    offer.rewardTxt = RefOf<ui::Text>(CoinAmount(column, "multiplied").Outline(2));
    ui::Spacer(column);
    const Node claim = theme::VideoButton(column, "multiplier_claim", Tr("InterimScreen.Claim2XRewards.Text"),
                                          {offer, &OpenWorldRewarMultiplierManager::WatchToRewardMultiply});
    offer.claimVideoButton = claim;
    offer.multiplyButtonText = RefOf<ui::Text>(claim);
    const Node collected = ui::Shape(column, "multiplier_collected", theme::kGreen)
                               .Round(theme::kRadius)
                               .Height(theme::kButtonHeight)
                               .MinSize(theme::kButtonWidth)
                               .Row(theme::kTight, {theme::kGap, 0})
                               .Hidden();
    theme::Icon(collected, "check", 32);
    theme::Label(collected, Tr("InterimScreen.Collected.Text")).OneLine();
    offer.collectedStatus = collected;
}

/// The half circle of sectors, its dividers, highlights and labels, and the pointer.
void BuildDial(Node parent, MultiplierWheel& wheel, MultiplierUIHandler& marks) {
    // Moved down by half its height, 160, so that the dial's centre lies on the lower edge of the
    // box and only the upper half circle falls inside it.
    const Node dial = ui::Box(parent, "dial").Size(kDial).At(ui::kBottom, {0, -kDial / 2}).Float();
    const Node arc = ui::Shape(dial, "arc", theme::kNight).Fill().Round();
    // A radial fill of half the circle, turned by 90 degrees, leaves the upper half; the hub below
    // is cut the same way.
    arc.As<ui::Image>().fillFrom = ui::Image::FillFrom::Radial;
    arc.As<ui::Image>().fillAmount = 0.5f;
    arc->SetLocalEuler({0, 0, 90});
    marks.bar = RefOf<ui::Image>(arc);
    float start = 0;
    for (size_t i = 0; i < std::size(kSectorCounts); ++i) {
        // A sector's share of the half circle in whole degrees: 0.2 gives 36. Face, highlight,
        // label and divider are all placed by this rounded value, so their edges meet.
        const float span = static_cast<float>(RoundToInt(wheel.sectorSize.at(i) * 180));
        const auto sector = [&](std::string_view name, Color color, float inset) {
            const Node part = ui::Shape(dial, name, color).Fill({inset, inset, inset, inset}).Round();
            part.As<ui::Image>().fillFrom = ui::Image::FillFrom::Radial;
            // `fillAmount` is a share of the full circle, so a span of 36 degrees fills 0.1.
            part.As<ui::Image>().fillAmount = span / 360;
            // Sectors run from the left end to the right: with five spans of 36 they begin at 90,
            // 54, 18, -18 and -54 degrees.
            part->SetLocalEuler({0, 0, 90 - start});
            return part;
        };
        const Node face = sector(Format("sector{0}", i), kSectorColors[i], 6);
        face.As<ui::Image>().bottomColor = Lerp(kSectorColors[i], theme::kNavy, 0.35f);
        const Node lit = sector(Format("highlight{0}", i), kWhite.WithAlpha(0.35f), 0).Hidden();
        lit.As<ui::Image>().additive = true;
        // Highlights and labels are appended in sector order, so index i means the same sector in
        // `highlights`, `rewards` and `kSectorCounts`.
        marks.highlights.emplace_back(lit);
        const Node label = theme::Title(dial, Format("x{0}", kSectorCounts[i])).Outline(2).Float();
        // Half a span past the sector's start puts the label in its middle: the third of five
        // equal sectors gets 90 - 72 - 18 = 0, straight up.
        label->SetLocalPosition({OnDial(90 - start - span / 2, kLabelRadius), 0});
        marks.rewards.push_back(RefOf<ui::Text>(label));
        start += span;
        // Dividers stand between sectors, so there is one fewer than there are sectors; `start`
        // already points at the next sector here.
        if (i + 1 < std::size(kSectorCounts)) {
            const Node divider = ui::Shape(dial, "divider", kWhite).Size(4, kDial / 2 - 4).Pivot({0.5f, 0}).Float();
            divider->SetLocalEuler({0, 0, 90 - start});
            marks.dividers.push_back(RefOf<ui::Image>(divider));
        }
    }
    const Node hub = ui::Shape(dial, "hub", theme::kNavy).Size(kHub).Round();
    hub.As<ui::Image>().fillFrom = ui::Image::FillFrom::Radial;
    hub.As<ui::Image>().fillAmount = 0.5f;
    hub->SetLocalEuler({0, 0, 90});
    // The pivot at the lower end lets a turn of this box swing the needle about the dial's centre.
    const Node pointer = ui::Box(dial, "pointer").Size(28, kDial / 2 + 6).Pivot({0.5f, 0}).Float();
    ui::Shape(pointer, "needle", kWhite).Size(10, kDial / 2 - 8).At(ui::kBottom).Round().Shadow(6);
    ui::Shape(dial, "cap", theme::kAmber).Size(36).Round().Rim(kWhite, 3);
    wheel.pointer = pointer;
}

void BuildWheelPanel(Node body, OpenWorldRewarMultiplierManager& offer, Object& counter, ItemCollector& flyer) {
    const Node panel = ui::Box(body, "multiplier_wheel").Fill().Hidden();
    offer.rewards[0] = panel;
    MultiplierUpsell& upsell = panel->Add<MultiplierUpsell>();
    offer.multiplierUpsell = Ref<MultiplierUpsell>(&upsell);
    ui::Shape(panel, "background", theme::kNavyLight).Fill().Round(20).Gradient(theme::kNavyLight, theme::kNavy);
    const Node column = ui::Column(panel, theme::kTight, {theme::kGap, theme::kGap}).Fill();
    upsell.titleEnglish = theme::Heading(column, Tr("Multiplier.Wheel.Title")).UpperCase().OneLine().FillWidth();
    upsell.title = theme::Title(column, Tr("Multiplier.Wheel.Title")).FillWidth();

    const Node wheelBox = ui::Box(column, "wheel").Size(kDial + 24, kDial / 2 + 16);
    MultiplierWheel& wheel = wheelBox->Add<MultiplierWheel>();
    // The wheel's rewards come from the same array as the printed labels, so the number on a
    // sector is the count configured for it. Five shares of 0.2 make up 1.
    for (const int count : kSectorCounts) wheel.rewardConfig.rewards.push_back({1000, 0, count, 0.2f});
    MultiplierUIHandler& marks = wheelBox->Add<MultiplierUIHandler>();
    BuildDial(wheelBox, wheel, marks);
    upsell.wheel = Ref<MultiplierWheel>(&wheel);

    // The driver who cheers the player on, in the lower corner, a new one at each showing.
    const Node character = ui::Picture(panel, "character", kCharacters[0]).Size(92).At(ui::kBottomLeft, {4, 4});
    upsell.character = character;
    upsell.charsSprites.assign(std::begin(kCharacters), std::end(kCharacters));

    Ref<Object> coin;
    upsell.currentReward = RefOf<ui::Text>(CoinAmount(column, "wheel_amount", &coin));
    upsell.rewardIcon = coin;
    upsell.rewardIconHUD = counter;
    upsell.itemCollector = Ref<ItemCollector>(&flyer);

    // The stop button and the waiting row fill the same box and take turns; its fixed height keeps
    // the column from moving when they change.
    const Node states = ui::Box(column, "wheel_states").FillWidth().Height(theme::kButtonHeight + 28);
    const Node collect = ui::Column(states, 4).Fill().Align({0.5f, 1});
    upsell.retryPanel = theme::Caption(collect, Tr("Multiplier.Wheel.Again")).Tint(theme::kGreen).Hidden();
    theme::Primary(collect, "wheel_stop", Tr("Multiplier.Wheel.Stop"), {upsell, &MultiplierUpsell::Collect}, "hand");
    upsell.collectPanel = collect;
    const Node waiting = ui::Row(states, theme::kTight).Fill().Align({0.5f, 0.5f}).Hidden();
    theme::Spinner(waiting, 40);
    upsell.earnedReward = RefOf<ui::Text>(theme::Title(waiting, "0").Tint(theme::kAmber).OneLine());
    theme::Icon(waiting, "video", 32);
    upsell.rewardPanel = waiting;
}

}  // namespace

OpenWorldRewarMultiplierManager& BuildRewardMultiplier(Node parent) {
    const Node card =
        theme::Panel(parent, "multiplier").Width(kCardWidth).Column(theme::kGap, {theme::kMargin, theme::kMargin});
    OpenWorldRewarMultiplierManager& offer = card->Add<OpenWorldRewarMultiplierManager>();
    offer.twoXMultiplyData = {"ui/multiplier/panel_2x", "ui/multiplier/title_2x"};
    offer.threeXMultiplyData = {"ui/multiplier/panel_3x", "ui/multiplier/title_3x"};

    const Node header = ui::Row(card, theme::kTight).FillWidth();
    theme::Icon(header, "gift", 32).Tint(theme::kAmber);
    theme::Label(header, Tr("Multiplier.Title")).Tint(theme::kAmber).UpperCase().OneLine().Grow().Align(ui::kLeft);
    const Node counter = theme::Chip(header, "wallet_coins", "coin", Format("{0:N0}", ScoreManager::GetCoinBalance()));
    ui::Text& balance = counter.As<ui::Text>();
    // The lambda holds a bare reference to the text, so the listener must not outlive it.
    ScoreManager::OnCoinValueUpdate.Add(balance, [&balance](int coins) { balance.text = Format("{0:N0}", coins); });

    const Node body = ui::Box(card, "offer").FillWidth().Height(kBodyHeight);
    BuildBoostPanel(body, offer);
    // Covers the card and comes after the body, so it must let touches through to the buttons
    // beneath.
    const Node flight = ui::Box(card, "coin_flight").Fill().Float().BlockTouches(false);
    ItemCollector& flyer = flight->Add<ItemCollector>();
    BuildWheelPanel(body, offer, counter, flyer);
    return offer;
}
