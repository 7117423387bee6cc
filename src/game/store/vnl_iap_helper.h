#pragma once

#include "engine/scene/component.h"

enum class IAP_StorePacks { STARTER_PACK, COLOR_SPECTRUM, VIP_PACK };
enum class IAPRewardOptions { NONE, KEY, COINS, BLUEPRINT };

/// One pack of the store's catalogue.
struct IAPPack {
    struct IAPReward {
        IAPRewardOptions option;
        int count;
    };
    std::vector<IAPReward> rewards;

    bool IsPurchased() const { return false; }
    void SetTheRewards(std::vector<IAPReward> newRewards) { rewards = std::move(newRewards); }
};

/// The pack catalogue, and the buying of packs.
/// TODO(store): the packs and their granting. No scene holds it yet, and screens hide their offers while it is absent.
class VNLIAPHelper : public Component {
public:
    /// Gets the granted product id.
    using Granted = Callback<const std::string&>;

    static inline Ref<VNLIAPHelper> instance;
    static inline Signal<const std::string&> onProductPurchased;
    static inline std::string CurremtSKU;

    bool IsPurchasedStore(IAP_StorePacks) const { return false; }
    IAPPack* GetIAPPack(IAP_StorePacks) { return nullptr; }
    void BuyPack(const std::string& /*productId*/, const std::string& /*source*/, Granted = {}) {}
};
