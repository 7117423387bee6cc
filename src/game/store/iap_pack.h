#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/signal.h"

/// The packs of the catalogue. The names are part of stored keys, and documents give the numbers.
NAMED_ENUM(IAP_StorePacks, SPECIAL_OFFER_1 = 0, SPECIAL_OFFER_2 = 1, SPECIAL_OFFER_3 = 2, SPECIAL_OFFER_4 = 3,
           SPECIAL_OFFER_5 = 4, SPECIAL_OFFER_6 = 5, SPECIAL_OFFER_7 = 6, SPECIAL_OFFER_8 = 7, IAP_All_In_One = 10,
           IAP_Combo_MegaPack = 11, IAP_No_Ads = 12, IAP_PACK_1 = 13, IAP_PACK_2 = 14, IAP_PACK_3 = 15, IAP_PACK_4 = 16,
           IAP_PACK_5 = 17, BLUEPRINT_PACK_1 = 20, BLUEPRINT_PACK_2 = 21, BLUEPRINT_PACK_3 = 22, KEY_PACK_1 = 23,
           KEY_PACK_2 = 24, KEY_PACK_3 = 25, COLOR_SPECTRUM = 26, STARTER_PACK = 27, VIP_PACK = 28, Max = 29)

NAMED_ENUM(IAPRewardOptions, CARS, KEY, COINS, BLUEPRINT)

/// One entry of the catalogue. Its state lives in the preference store under keys made of its pack's name, so two
/// entries of one pack share it.
class IAPPack {
public:
    NAMED_ENUM(PackDiscountType, None, NotDiscount, MoreValue, PriceDiscount, Max)

    struct IAPReward {
        IAPRewardOptions rewardOption = IAPRewardOptions::COINS;
        int rewardValue = 0;
    };

    std::string IAP;  ///< A label.
    IAP_StorePacks iap_StorePacks = IAP_StorePacks::Max;
    std::string _productID;
    bool _isConsumable = false;  ///< It can be bought again and again.
    std::string _IAPValue;       ///< The price text until one is stored.
    int _storePosition = 0;      ///< The store position until one is stored.
    std::vector<IAPReward> rewards;
    PackDiscountType packDiscountType = PackDiscountType::None;
    float discount = 0;
    float discountPercentage = 0;

    /// Raised when the pack becomes purchased, with its first reward's amount for a consumable pack and 0 otherwise.
    Signal<int> OnPurchase;
    /// Raised when it becomes unlocked. Whatever answers it must not set it purchased again.
    Signal<> OnUnlock;

    IAPPack(std::string label, IAP_StorePacks pack, std::string productId, bool isConsumable, std::string price,
            int storePosition, std::vector<IAPReward> rewards = {});
    IAPPack(const IAPPack&) = delete;
    IAPPack& operator=(const IAPPack&) = delete;

    std::string Name() const { return EnumName(iap_StorePacks); }

    bool IsPurchased() const;
    /// Stores the flag; set, it raises `OnPurchase` and then unlocks the pack.
    void IsPurchased(bool purchased);
    /// Stores the same flag; set, it raises `OnUnlock`.
    void _isUnlocked(bool unlocked);
    std::string IAPValue() const;
    void SetIAPValue(const std::string& price);
    int StorePosition() const;

    /// Makes `option` the one reward and stores its amount.
    void SetSingleRewards(IAPRewardOptions option, int value);
    /// Stores each amount, then makes these the rewards.
    void SetTheRewards(std::vector<IAPReward> newRewards);
};

/// The store's price and discount table: one row a pack.
struct StoreIAPDiscountPriceData {
    IAP_StorePacks iapStorePacks = IAP_StorePacks::SPECIAL_OFFER_1;
    int value = 0;          ///< The coins of a coin pack, or the coin price of a key or blueprint pack.
    int discountValue = 0;  ///< The amount shown beside the price on its discount banner.
    float discountPercentage = 0;
    IAPPack::PackDiscountType packDiscountType = IAPPack::PackDiscountType::None;

    void SetStoreIAPDiscountPriceData(int newValue, int newDiscountValue, float newPercentage,
                                      IAPPack::PackDiscountType newType);
};

struct StoreIAPsDiscountPriceData {
    static constexpr char ResourcePath[] = "GameData/StoreIAPsDiscountPriceData";

    std::vector<StoreIAPDiscountPriceData> iapsData;

    /// Replaces the rows with those of a store price document. Throws, leaving the rows as they were, for a text that
    /// is no such document: also for one without an "iapsData" list, which would leave nothing to apply, and for one
    /// whose coin pack gives, or whose key or blueprint pack costs, less than one coin.
    void Init(const std::string& text);
};

/// The built-in table: the coins of the five coin packs and the coin prices of the key and blueprint packs.
StoreIAPsDiscountPriceData BuiltInStorePrices();
