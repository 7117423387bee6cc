/*
 * Carries prices from the purchase back end to the stored price texts, the catalogue's packs and
 * the offers of a document. Each path asks `Listed`, which answers nothing for a product without a
 * price, so the text already in place stands.
 */
#include "game/store/store_prices.h"

#include <optional>

#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/store/offers/special_offer_data.h"
#include "game/store/vnl_iap_helper.h"
#include "services/backends/purchases.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace store_prices {
namespace {

/// The price texts kept apart from the catalogue's entries, by their product. The category packs' texts are not
/// among them: no screen shows them, so they keep their defaults.
struct PriceText {
    const char* productId;
    // Refers to the stored text itself, so an assignment through the table changes the stored
    // value.
    const Stored<std::string>& text;
};
// clang-format off
const PriceText kPriceTexts[] = {
    {IAP_PACK_1, Coin_Pack_1_IAP},
    {IAP_PACK_2, Coin_Pack_2_IAP},
    {IAP_PACK_3, Coin_Pack_3_IAP},
    {IAP_PACK_4, Coin_Pack_4_IAP},
    {IAP_PACK_5, Coin_Pack_5_IAP},
    {IAP_Combo_MegaPack, Combo_Pack_IAP},
    {IAP_All_In_One, AllInOne_Pack_IAP},
    {IAP_No_Ads, NOADS},
    {IAP_Pack_Of_4_Cars, Pack_of_4_cars_IAP},
    {IAP_SUV_Pack_old, Pack_of_4_SUVs_IAP},
};
// clang-format on

std::optional<std::string> Listed(const std::string& productId) {
    for (const services::Purchases::Product& product : services::Purchasing().Products()) {
        // A listed product with an empty price counts as not listed; otherwise it would blank a
        // price known from before.
        if (product.id == productId && !product.price.empty()) return product.price;
    }
    return std::nullopt;
}

}  // namespace

std::string Of(const std::string& productId, const std::string& named) {
    return Listed(productId).value_or(named);
}

void Receive(VNLIAPHelper& catalogue) {
    for (const PriceText& entry : kPriceTexts) {
        // Written only when the price differs, which spares a write for each unchanged text.
        if (const auto price = Listed(entry.productId); price && entry.text.Get() != *price) entry.text = *price;
    }
    for (IAPPack& pack : catalogue.Store_IAPPacks) {
        if (const auto price = Listed(pack._productID); price && pack.IAPValue() != *price) pack.SetIAPValue(*price);
    }
}

void Apply(SpecialOfferDataModel& document) {
    for (SpecialOfferDataModel::SpecialOffer& offer : document.offers) {
        // The present text goes in as the fallback, so an offer whose product is not listed keeps
        // the document's price.
        offer.offer_value = Of(offer.offer_iap_id, offer.offer_value);
        offer.original_value = Of(offer.original_iap_id, offer.original_value);
    }
}

}  // namespace store_prices
