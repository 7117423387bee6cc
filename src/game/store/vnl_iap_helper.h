#pragma once

#include <deque>
#include <optional>

#include "engine/scene/component.h"
#include "game/core/constants/customise_options.h"
#include "game/core/constants/vehicle_category.h"
#include "game/store/iap_pack.h"
#include "services/backends/purchases.h"

/// The pack catalogue, the buying of products through the purchase back end, and what every product grants. One lasts
/// for the run. The built-in products are `iap_catalogue`'s, the exactly-once delivery `purchase_delivery`'s, and the
/// grants of cars, options and chapters `iap_grants`'.
///
/// A buy request names a product and, for the coin packs and the three one-time store packs, a callback that runs
/// with the product id once it is granted. Every paid purchase is delivered exactly once: its grant and the note that
/// it was granted reach the disk together, and the back end hears of the delivery only after that. A purchase paid
/// and never delivered, because the game was killed in between, is delivered at the next start, with nobody waiting.
class VNLIAPHelper : public Component {
public:
    /// Gets the granted product id.
    using Granted = Callback<const std::string&>;
    /// Whether the purchase was paid and granted.
    using Finished = Callback<bool>;

    static inline Ref<VNLIAPHelper> instance;
    /// A handler of `onProductPurchased`, which gets the product id.
    using ProductPurchased = void(const std::string& productId);
    /// Raised at the end of every grant by product id, with the id.
    static inline Signal<const std::string&> onProductPurchased;
    static inline std::string CurremtSKU;

    std::deque<IAPPack> Store_IAPPacks;
    std::string sourceOfIAP;           ///< Where the current request came from, for analytics.
    Granted normalIAPPurchasedAction;  ///< The current request's callback; it runs once.
    StoreIAPsDiscountPriceData originalStoreIAPsDiscountPriceData;
    StoreIAPsDiscountPriceData storeIAPsDiscountPriceData;  ///< The working copy.
    std::vector<std::string> restorableIAPList, coinsIAPList, blueprintsIAPList, keysIAPList;

    VNLIAPHelper();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // The catalogue.
    IAPPack* GetIAPPack(IAP_StorePacks pack);
    std::string GetProductID(IAP_StorePacks pack);
    const StoreIAPDiscountPriceData* GetIAPPackDiscountData(IAP_StorePacks pack) const;
    /// The price text of a product id; none without a catalogue.
    std::optional<std::string> GetIAPValueOfThisID(const std::string& productId);
    std::string GiveMeTheIAPNamefromOfferID(const std::string& productId) const;
    void LoadStoreIAPsDiscountPriceData();
    void SetStoreValues();
    void OnRemoteConfigReady();

    // Requests. Each replaces the callback of the one before.
    void BuyCoinPack(const std::string& productId, const std::string& price, const std::string& source,
                     Granted granted);
    void IAP_AllInOne(const std::string& source, Granted granted);
    void IAP_Combo(const std::string& source, Granted granted);
    void IAP_NoAds(const std::string& source, Granted granted);
    /// Any product of the catalogue or the car catalogue, granted here; `granted` follows the grant.
    void BuyPack(const std::string& productId, const std::string& source, Granted granted = {});
    /// A product that the requester grants itself in `finished`, such as a special offer; nothing is granted here
    /// beyond the entitlements of its id.
    void BuyProduct(const std::string& productId, bool isConsumable, const std::string& price,
                    const std::string& source, Finished finished);
    /// Grants the one-time products that the back end's ledger holds.
    void RestorePurchases();

    // Grants.
    void GiveCoins(int coinsToGive, const std::string& offerIAPIDPara, const std::string& IAPValuePara,
                   bool events = true);
    void GiveCoins(const std::string& offerIAPIDPara);
    void GiveBlueprints(int amounttoGive);
    void GiveKeys(int amounttoGive);
    void GiveStarterPackReward(int amounttoGive);
    /// The result handler of coin pack `number`, 1 to 5.
    void IAP_PACKPurchaseConsumableProductResult(int number, const std::string& productId);
    void IAP_PACK_1PurchaseConsumableProductResult(const std::string& id) {
        IAP_PACKPurchaseConsumableProductResult(1, id);
    }
    void IAP_PACK_2PurchaseConsumableProductResult(const std::string& id) {
        IAP_PACKPurchaseConsumableProductResult(2, id);
    }
    void IAP_PACK_3PurchaseConsumableProductResult(const std::string& id) {
        IAP_PACKPurchaseConsumableProductResult(3, id);
    }
    void IAP_PACK_4PurchaseConsumableProductResult(const std::string& id) {
        IAP_PACKPurchaseConsumableProductResult(4, id);
    }
    void IAP_PACK_5PurchaseConsumableProductResult(const std::string& id) {
        IAP_PACKPurchaseConsumableProductResult(5, id);
    }
    void IAP_All_In_OnePurchaseNonConsumableProductResult(const std::string& productId);
    void IAP_Combo_MegaPackPurchaseNonConsumableProductResult(const std::string& productId);
    void IAP_No_AdsPurchaseNonConsumableProductResult(const std::string& productId);
    void IAP_VIPPack();
    void ColorSpectrumPurchased();
    void RestoreIAPWithThisID(const std::string& productId);
    void RestoreIAPWithThisIDForConsumable(const std::string& productId);
    void UnlockCustomisationOption(const std::string& carName, int number, CustomiseOptions option,
                                   CarPaintFinish::Type finishType = CarPaintFinish::Type::GLOSSY);
    void BuyCarCategory(VehicleCategory carCategory);

    // Entitlements.
    bool IsPurchasedStore(IAP_StorePacks pack);
    bool isThisNonConsumableItem(const std::string& productId) const;
    bool isNonConsumablePurchased(const std::string& productId);

    /// Who grants a product that nobody waits for, such as an offer paid before a kill; the special offers join it.
    /// False when it knows no such product, which then waits for the next start.
    static inline std::function<bool(const std::string& productId)> grantUnclaimed;

private:
    struct Request {
        std::string productId;
        Finished finished;
        bool requesterGrants = false;
    };

    void AddCatalogue();
    void BindCatalogue();
    void Ask(const std::string& productId, bool isConsumable, const std::string& price, const std::string& source,
             Request request);
    void Answered(int outcome, const std::string& transaction, const std::string& productId);
    /// Grants a paid purchase through whoever grants it, the requester or this; false when nobody can yet.
    bool GrantPaid(const std::string& productId, const Request* request);
    /// Once the ledger is read, restores what a new save has not yet, and delivers what was paid before this start,
    /// some each frame.
    Routine DeliverUndelivered();
    /// Whether this grants the product by itself, with nobody waiting for it.
    bool KnowsGrantOf(const std::string& productId) const;
    void Grant(const std::string& productId);
    void RunWaitingCallback(const std::string& productId);
    void ReportBuy(const std::string& packName, const std::string& price, const std::string& productId,
                   const std::string& positionKey, bool isCoinGrant);
    void Refresh();

    std::optional<Request> request;
    bool storeDocumentLoaded = false;  ///< The store document is loaded when the service first becomes active.
};
