/*
 * Builds the parts of the offer slot and hands OfferSlot references to them. The panels made here
 * start hidden, and the slot's loaders turn on the one they need. Pack cards are built once and
 * matched by name later, while the starter pack's box stays empty until an offer view is placed in
 * it.
 */
#include "game/level/screens/level_end/cross_promotion_card.h"
#include "game/level/screens/level_end/offer_packs.h"
#include "game/level/screens/level_end/offer_slot.h"
#include "game/level/store_link.h"
#include "game/promotion/feature/game_over_promo_upsell_layout.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

constexpr float kPackArtSize = 160, kRaysSize = 340;

// The returned name is the key by which ShowComboUpsellPopupOrder finds the card. The title starts
// empty and gets the pack's line when shown.
OfferSlot::UpsellDataClass BuildPackCard(Node parent, const OfferPack& pack) {
    const Node card = ui::Column(parent, kGap).Named(pack.slotName).FillWidth().Grow().Hidden();
    const Node art = ui::Box(card, "art").FillWidth().Grow();
    ui::Picture(art, "rays", "ui/rays").Size(kRaysSize).Tint(kAmber.WithAlpha(0.5f))->Add<ui::Spin>().speed = 15;
    Icon(art, pack.icon, kPackArtSize);
    return {pack.slotName, card, Title(card, "").FillWidth()};
}

// One panel holds a card for each pack, and all of them share the row with the buy and next
// buttons.
void BuildPackCards(Node area, OfferSlot& slot) {
    const Node panel = Panel(area, "packs").Fill().Column(kGap, kMargin).Hidden();
    slot.leftIAPComboGOParent = panel;
    slot.currencyDiscountAutoHandler = LevelStore::addCoinPackDiscount(panel);
    for (const OfferPack& pack : OfferPack::All())
        slot.leftIAPComboPromoUpsellData.push_back(BuildPackCard(panel, pack));

    const Node buttons = ui::Row(panel, kTight).FillWidth();
    const Node buy = Button(buttons, Tone::Positive, "buy", " ", {slot, &OfferSlot::BuyIAPGameOverScreen}).Grow();
    // The same node provides both the button and its label.
    slot.leftSideIAPButton = buy;
    slot.leftSideIAPButtonText = buy;
    IconButton(buttons, "next_offer", "next", {slot, &OfferSlot::NextLeftUpsell});
}

CrossPromotionCard& BuildCrossPromotion(Node area) {
    // The component sits on the area rather than on the card, which starts hidden.
    auto& promotion = area->Add<CrossPromotionCard>();
    const Node card = Panel(area, "cross_promotion").Fill().OnClick({promotion, &CrossPromotionCard::Yoyo}).Hidden();
    promotion.card = card;
    promotion.yoyoRawImage = ui::Picture(card, "picture", "").Fill(kTight).Round(kRadius);
    promotion.loadingCircleVideoYoyo = Spinner(card);
    return promotion;
}

}  // namespace

OfferSlot& BuildOfferSlot(ui::Node area) {
    auto& slot = area->Add<OfferSlot>();
    BuildPackCards(area, slot);
    slot.crossPromotion = BuildCrossPromotion(area);
    slot.offerViews = LevelStore::offerViews();
    slot.startersPackPanel = ui::Box(area, "starter_pack").Fill().Hidden();
    slot.specialOfferHolder = ui::Box(area, "special_offer").Fill().Hidden();
    // Needs specialOfferHolder to be set already, since it is dereferenced here.
    slot.leftSpecialOfferHandler = LevelStore::addSpecialOfferCard(*slot.specialOfferHolder);
    slot.promoPanel = BuildGameOverPromoUpsell(area);
    return slot;
}
