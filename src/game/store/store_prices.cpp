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

/// The price texts kept apart from the catalogue's entries, by their product.
struct PriceText {
    const char* productId;
    const Stored<std::string>& text;
};
const PriceText kPriceTexts[] = {
    {IAP_PACK_1, Coin_Pack_1_IAP},
    {IAP_PACK_2, Coin_Pack_2_IAP},
    {IAP_PACK_3, Coin_Pack_3_IAP},
    {IAP_PACK_4, Coin_Pack_4_IAP},
    {IAP_PACK_5, Coin_Pack_5_IAP},
    {IAP_Combo_MegaPack, Combo_Pack_IAP},
    {IAP_All_In_One, AllInOne_Pack_IAP},
    {IAP_No_Ads, NOADS},
    {IAP_SPORTS_Pack, SPORTS_Pack_IAP},
    {IAP_CONCEPT_Pack, CONCEPT_Pack_IAP},
    {IAP_SUV_Pack, SUV_Pack_IAP},
    {IAP_VINTAGE_Pack, VINTAGE_Pack_IAP},
    {IAP_TRUCKS_Pack, TRUCKS_Pack_IAP},
    {IAP_MUSCLE_Pack, MUSCLE_Pack_IAP},
    {IAP_SEDAN_Pack, SEDAN_Pack_IAP},
    {IAP_911_Pack, _911_Pack_IAP},
    {IAP_HATCH_Pack, HATCH_Pack_IAP},
    {IAP_CRAZY_Pack, CRAZY_Pack_IAP},
    {IAP_BUS_Pack, BUS_Pack_IAP},
    {IAP_DESIGNER_Pack, DESIGNER_Pack_IAP},
    {IAP_Pack_Of_4_Cars, Pack_of_4_cars_IAP},
    {IAP_SUV_Pack_old, Pack_of_4_SUVs_IAP},
};

std::optional<std::string> Listed(const std::string& productId) {
    for (const services::Purchases::Product& product : services::Purchasing().Products()) {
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
        if (const auto price = Listed(entry.productId); price && entry.text.Get() != *price) entry.text = *price;
    }
    for (IAPPack& pack : catalogue.Store_IAPPacks) {
        if (const auto price = Listed(pack._productID); price && pack.IAPValue() != *price) pack.SetIAPValue(*price);
    }
}

void Apply(SpecialOfferDataModel& document) {
    for (SpecialOfferDataModel::SpecialOffer& offer : document.offers) {
        offer.offer_value = Of(offer.offer_iap_id, offer.offer_value);
        offer.original_value = Of(offer.original_iap_id, offer.original_value);
    }
}

}  // namespace store_prices
