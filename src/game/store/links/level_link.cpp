/*
 * Connects the LevelStore hooks to the special offers, the purchase helper and the shortfall
 * popup. The joined functions supply offer data, view builders and components that the level asks
 * for; the added ones react to what happens in the level. One link runs the other way: a purchase
 * reported by VNLIAPHelper is passed on to the level.
 */
#include "game/store/links/level_link.h"

#include "engine/base/ref.h"
#include "game/level/store_link.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/pack_buttons.h"
#include "game/store/special_offers.h"
#include "game/store/starter_upsell_report.h"
#include "game/store/vnl_iap_helper.h"

namespace {

// Returns a reference to the shared instance, so each use sees its present value; callers test it
// before asking it anything.
const Ref<SpecialOfferManager>& Offers() {
    return SpecialOfferManager::Instance;
}

}  // namespace

void JoinStoreToLevel() {
    LevelStore::starterOffer.Join([]() -> std::optional<LevelStore::SpecialOffer> {
        // Offer 0 is the starter offer of the level end. The check comes before the access below,
        // and an empty result tells the level there is nothing to show.
        if (!Offers() || !Offers()->CanShowSpecialOffer(0)) return std::nullopt;
        const SpecialOfferDataModel::SpecialOffer& offer = Offers()->DataModel.offers.at(0);
        return LevelStore::SpecialOffer{.name = offer.name, .productId = offer.offer_iap_id, .layout = offer.layout};
    });
    LevelStore::offerProductId.Join([](const std::string& name) -> std::optional<std::string> {
        return Offers() ? Offers()->GetIAPIDFromName(name) : std::nullopt;
    });
    // This asks by product id, where starterOffer above asks by position in the list.
    LevelStore::mayShowOffer.Join(
        [](const std::string& productId) { return Offers() && Offers()->CanShowSpecialOffer(productId); });
    LevelStore::offerViews.Join([] {
        std::vector<Builder> views;
        // One builder per layout, so a view's position in the list equals its layout number.
        for (int layout = 0; layout < SpecialOfferPopup::kLayouts; ++layout) {
            // The layout is captured by value because the builders outlive this loop; a reference
            // would point at a dead variable.
            views.push_back([layout](Object& root) {
                BuildSpecialOfferView(root, layout);
                // The level end reports a tap on the offer's buy button beside the purchase's own reports.
                auto& report = root.Add<StarterUpsellGameoverFirebaseEvent>();
                // The view must already be built, since the report takes the component and its buy
                // button from the same root.
                report._specialOffer = root.Get<SpecialOfferView>();
                report.button = report._specialOffer->iapButton->button;
            });
        }
        return views;
    });
    LevelStore::addSpecialOfferCard.Join(
        [](Object& holder) -> SpecialOfferCard* { return &BuildOfferPanel(holder, "level_offer", "levelend"); });
    LevelStore::addCoinPackDiscount.Join(
        [](Object& panel) -> CoinPackDiscount* { return &panel.Add<CurrencyDiscountAutoHandler>(); });

    LevelStore::coinPackChosen.Add(Forever(),
                                   [](const std::string& productId) { VNLIAPHelper::CurremtSKU = productId; });
    // Forwards the product id unchanged, so the level learns of a purchase without knowing the
    // helper.
    VNLIAPHelper::onProductPurchased.Add(Forever(),
                                         [](const std::string& productId) { LevelStore::productPurchased(productId); });
    LevelStore::starterOfferShown.Add(Forever(), [](Object& view, const std::string& source, const Callback<>& closed) {
        SpecialOfferView& offer = view.Require<SpecialOfferView>();
        // The closed callback is attached before the view is filled from offer 0, the same offer
        // that starterOffer describes.
        offer.close.Add(closed);
        offer.PopulateView(Offers()->DataModel.offers.at(0), source);
    });
    LevelStore::policeStopUnaffordable.Add(Forever(), [](const LevelStore::Shortfall& wanted) {
        NotEnoughUIHandler::ShowNotEnoughPopup({.priceValue = wanted.price,
                                                .storePreference = wanted.currency,
                                                .carName = wanted.carName,
                                                .offerTarget = NotEnoughPopup::OfferTarget::COPBUSTING,
                                                .sourceForEvent = FirebaseEventSource::copbusting});
    });
}
