#pragma once

#include "engine/scene/component.h"
#include "game/level/store_link.h"
#include "game/store/iap_pack.h"

struct StoreIAPDiscountPriceData;
namespace ui {
class Text;
}

/// The more-value label of a pack tile: the amount it is compared with and the percentage. It stays as the scene
/// set it until it is filled.
class CurrencyDiscountText : public Component {
public:
    Ref<ui::Text> discountedValue, bannerMoreValueText;

    /// Nothing for an empty amount or a percentage below 1.
    void Init(const std::string& price, int discountPercentage);
    /// Nothing for an amount or a percentage below 1.
    void Init(int price, int discountPercentage);
};

/// Fills a pack tile's label from the pack's row of the store price table.
class CurrencyDiscountAutoHandler : public CoinPackDiscount {
public:
    bool isAutoInit = false;
    bool isCoin = false;  ///< The pack gives coins, so the amount is a coin text.
    IAP_StorePacks pack = IAP_StorePacks::IAP_PACK_1;
    Ref<CurrencyDiscountText> currencyDiscountText;
    const StoreIAPDiscountPriceData* storeIAPDiscountPriceData = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Init(IAP_StorePacks shown);
    /// Only the five coin packs have a label by product id.
    void Init(const std::string& productId) override;
};
