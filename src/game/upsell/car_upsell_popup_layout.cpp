/*
 * Builds the popup's objects in code and connects them to the two components that run it. The root
 * gets the popup component, and each card gets a handler that is appended to the popup's list in
 * card order. Names, prices, speeds and the balance start as placeholders, which `Init` of the
 * popup replaces, so building must come before `Init`.
 */
#include "game/upsell/car_upsell_popup_layout.h"

#include <algorithm>

#include "game/cars/car_dynamic_data.h"
#include "game/theme/theme.h"
#include "game/upsell/car_upsell_popup.h"

using namespace theme;
using namespace VNL::CarUpsellDecisionTree;

namespace {

// `Init` of the popup fills as many cards as both the layout and the result have, so a result with
// more than three cards shows its first three.
constexpr int kCards = 3;
constexpr float kCardWidth = 344, kCardHeight = 424;
// The picture is narrower than the card by one gap on either side.
constexpr float kPictureWidth = kCardWidth - 2 * kGap, kPictureHeight = 176;
constexpr int kUsualHealthBars = 5;

/// As many bars as the sturdiest car of the catalogue has lives, so that every car's health shows whole.
int HealthBarCount() {
    // Healths of 3, 5 and 4 give 5 bars. With no catalogue, or with none above 0, `most` stays 0
    // and the usual count is used, so the meter is never left without bars.
    int most = 0;
    if (const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get()) {
        for (const CarRecord& car : catalogue->SortedDynamicCars) {
            if (car) most = std::max(most, car->_Health);
        }
    }
    return most > 0 ? most : kUsualHealthBars;
}

// Builds the health meter and the speed line and leaves their changing parts with the handler. The
// two bar colours must be set before the loop, which draws each bar unlit; `Init` of the handler
// lights them later.
void BuildStats(Node card, UpsellHandler& handler) {
    const Node stats = Well(card, "stats").FillWidth().Column(kTight, {kGap, kTight});
    const Node health = ui::Row(stats, kTight).Named("health").FillWidth();
    Icon(health, "heart", 24).Tint(kRed);
    const Node bars = ui::Row(health, 4).Named("health_bars").Grow();
    handler.barON = kGreen;
    handler.barOFF = kNavyLight;
    for (int bar = 0, count = HealthBarCount(); bar < count; ++bar)
        handler.healthBars.push_back(ui::Shape(bars, "bar", handler.barOFF).Height(12).Grow().Round(4));

    const Node speed = ui::Row(stats, kTight).Named("speed").FillWidth();
    Icon(speed, "speed", 24).Tint(kBlue);
    Caption(speed, Tr("CarUpsell.Popup.TopSpeed")).Tint(kMuted).OneLine();
    ui::Spacer(speed);
    handler.carSpeedText = Label(speed, "0mph").OneLine();
}

void BuildCard(Node row, int index, CarUpsellPopupUIHandler& popup) {
    const Node card = Card(row, Format("card_{0}", index)).Size(kCardWidth, kCardHeight).Column(kTight, kGap);
    // The index staggers the entrance: the cards are given 0, 0.08 and 0.16.
    card.Gradient(kNavyLight, kNavy).Shadow(16).PopIn(0.08f * static_cast<float>(index));
    // The first card is the best buy: a car of the step above what the player can afford, at the price below.
    if (index == 0) card.Rim(kAmber, 3);
    UpsellHandler& handler = card->Add<UpsellHandler>();
    // The order of this list matters: handler 0 receives the first card of the result, which is
    // the one given the amber rim and the badge.
    popup.upsellHandlers.push_back(handler);

    const Node stage = Well(card, "picture").Size(kPictureWidth, kPictureHeight);
    stage.Gradient(kSlate, kNight);
    // A car still to be downloaded keeps this outline.
    handler.carImage =
        ui::Picture(stage, "car", IconSprite("car")).Size(kPictureWidth - kGap, kPictureHeight - kTight).Tint(kMuted);
    if (index == 0) Badge(stage, Tr("CarUpsell.Popup.BestDeal"), kAmber).At(ui::kTopLeft, {kTight, -kTight});

    handler.carNameText = Title(card, "").FillWidth().OneLine();
    BuildStats(card, handler);
    ui::Spacer(card);

    const Node price = ui::Row(card, kTight).Named("price").FillWidth();
    // The old price and its red strike sit in a node of their own, so the handler can hide both at
    // once for a card without a discount.
    const Node slashed = ui::Row(price, 4).Named("slash_price");
    handler.slashPriceParentGO = slashed;
    const Node usual = Label(slashed, "0").Tint(kMuted).OneLine();
    handler.slashPriceText = usual;
    // The strike is a child of the price text and fills its width, so it follows the length of the
    // number.
    ui::Shape(usual, "strike", kRed).FillWidth().Height(3);
    ui::Spacer(price);
    // The button's own caption is the price text, so the price that `Init` writes appears on the
    // button. The press goes to this card's handler, which knows its car.
    const Node buy = Primary(price, Format("buy_{0}", index), "0", {handler, &UpsellHandler::BuyButtonPressed}, "coin");
    handler.priceText = buy;
}

}  // namespace

void BuildCarUpsellPopup(Object& root) {
    auto& popup = root.Add<CarUpsellPopupUIHandler>();
    // Set while building because `Init` of the popup passes this sprite on to each card.
    popup.coinSprite = IconSprite("coin");
    const Node screen = Screen(root, "CarUpsellCanvas", kPopupOrder);
    const Node panel = Panel(Scrim(screen, "car_upsell_popup"), "panel").Column(kGap, kWide).FadeIn();
    CloseButton(panel, {popup, &CarUpsellPopupUIHandler::CloseButtonPressed});

    const Node header = ui::Row(panel, kGap).Named("header");
    const Node titles = ui::Column(header, 2).Named("titles");
    Caption(titles, Tr("CarUpsell.Popup.Kicker")).Tint(kAmber).UpperCase().OneLine();
    Heading(titles, Tr("CarUpsell.Popup.Title")).OneLine();
    const Node balance = Chip(header, "balance", "coin", "0");
    popup.CurrentBalanceText = balance;
    // The screen the popup belongs to, which names it to analytics and to the level it leads to.
    popup.source = Caption(panel, "level_end_popup").Hidden();

    const Node cards = ui::Row(panel, kGap).Named("cards");
    for (int index = 0; index < kCards; ++index) BuildCard(cards, index, popup);
}
