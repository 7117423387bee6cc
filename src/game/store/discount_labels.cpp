/*
 * Fills the more-value label of a pack tile from the pack's discount row, and fills it again when
 * the language changes. The handler looks up the row, turns its amount into text and hands that to
 * the label, which shows itself only for a usable amount and a percentage of at least 1. Refused
 * input leaves the label as it was, since nothing here hides it.
 */
#include "game/store/discount_labels.h"

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/product_ids.h"
#include "game/device/languages/localisation_listener.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"

using namespace VNLGameConstants;

void CurrencyDiscountText::Init(const std::string& price, int discountPercentage) {
    // Checked before anything is written, so a refusal touches neither the texts nor the active
    // state.
    if (discountPercentage < 1 || price.empty()) return;
    if (discountedValue) discountedValue->text = price;
    if (bannerMoreValueText) bannerMoreValueText->text = std::to_string(discountPercentage) + "%";
    Self().SetActive(true);
}

// Numbers below 1 must be stopped here: as the texts "0" or "-5" they would pass the other
// overload's test for empty.
void CurrencyDiscountText::Init(int price, int discountPercentage) {
    if (price < 1 || discountPercentage < 1) return;
    // An amount given as a number reads as it is; a coin amount comes here as its localised text.
    Init(std::to_string(price), discountPercentage);
}

void CurrencyDiscountAutoHandler::OnEnable() {
    // The amount compared with is a coin text, written in the words of the language.
    LocalisationListener::localisationChanged.Add(*this, [this] {
        // The row is set only by an earlier Init that found one, so a language change never fills
        // a tile that was not filled before.
        if (storeIAPDiscountPriceData) Init(pack);
    });
}

void CurrencyDiscountAutoHandler::OnDisable() {
    LocalisationListener::localisationChanged.Remove(*this);
}

void CurrencyDiscountAutoHandler::OnStart() {
    if (isAutoInit) Init(pack);
}

void CurrencyDiscountAutoHandler::Init(IAP_StorePacks shown) {
    pack = shown;
    // The row is borrowed, not owned. It becomes null when the helper is absent, which also stops
    // the refill on a language change.
    storeIAPDiscountPriceData = VNLIAPHelper::instance ? VNLIAPHelper::instance->GetIAPPackDiscountData(pack) : nullptr;
    if (!currencyDiscountText || !storeIAPDiscountPriceData) return;
    const StoreIAPDiscountPriceData& row = *storeIAPDiscountPriceData;
    // Any fraction is cut off, so 12.9 shows as 12%, and 0.9 becomes 0, which the label refuses.
    const int percentage = static_cast<int>(row.discountPercentage);
    // A plain amount takes the number overload. Below, CoinPack_1 alone picks the wording: if it
    // is 1,000,000 or more, a row of 500,000 is written as 0.5 in the million form.
    if (!isCoin) return currencyDiscountText->Init(row.discountValue, percentage);
    // The million form follows the first pack's amount, as the store's tiles do.
    const std::string amount = static_cast<float>(CoinPack_1) / 1'000'000.f >= 1
                                   ? Tr("Store.AmountMillionCoins.Text", Format("{0}", row.discountValue / 1'000'000.f))
                                   : Tr("Store.AmountCoins.Text", ConvertNumber(row.discountValue));
    currencyDiscountText->Init(amount, percentage);
}

// An id outside this table changes nothing: pack, row and label keep their last state.
void CurrencyDiscountAutoHandler::Init(const std::string& productId) {
    const std::pair<const char*, IAP_StorePacks> packs[] = {{IAP_PACK_1, IAP_StorePacks::IAP_PACK_1},
                                                            {IAP_PACK_2, IAP_StorePacks::IAP_PACK_2},
                                                            {IAP_PACK_3, IAP_StorePacks::IAP_PACK_3},
                                                            {IAP_PACK_4, IAP_StorePacks::IAP_PACK_4},
                                                            {IAP_PACK_5, IAP_StorePacks::IAP_PACK_5}};
    for (const auto& [id, coinPack] : packs) {
        if (productId == id) return Init(coinPack);
    }
}
