#pragma once

#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "engine/ui/node.h"
#include "game/level/screens/level_end/game_over.h"

class CrossPromotionCard;
class CoinPackDiscount;
class SpecialOfferCard;

/// The one offer on the left of the level-end screen after a win. Its kind rotates from one level end to the next.
class OfferSlot : public Component {
public:
    enum class LeftPanelFeatureOrder { StarterPack, Pack, CoinsPack, Promo, Yoyo };

    /// The card of one pack.
    using UpsellDataClass = GameOver::UpsellDataClass;

    /// The kind to show next. A number outside the kinds hands the choice to the remote order list.
    static constexpr Stored<int> LeftPanelFeature{"LeftPanelFeature", 0};

    Ref<Object> leftIAPComboGOParent;
    std::vector<UpsellDataClass> leftIAPComboPromoUpsellData;
    Ref<ui::Button> leftSideIAPButton;
    Ref<ui::Text> leftSideIAPButtonText;
    Ref<CoinPackDiscount> currencyDiscountAutoHandler;
    Ref<Object> specialOfferHolder;
    Ref<SpecialOfferCard> leftSpecialOfferHandler;  ///< On `specialOfferHolder`; null without a store.
    Ref<Object> startersPackPanel, promoPanel;
    std::vector<Builder> offerViews;  ///< By an offer's layout.
    Ref<CrossPromotionCard> crossPromotion;

    static LeftPanelFeatureOrder GetNextFeatureOrder(LeftPanelFeatureOrder kind);
    static void Advance();
    /// Moves past kinds that cannot show, in one pass.
    static void ValidateLeftPanelFeature();
    /// The index of the next entry of the order list that can be offered, or -1.
    static int GetIAPUpsellPopupOrderToShow();

    bool IsShowing() const;
    /// Fills the slot with the current kind.
    void LeftUpsell();
    void NextLeftUpsell();
    void Retranslate();

    void BuyIAPGameOverScreen();
    void IAP_NoAds();
    void IAP_Combo();
    void IAP_AllInOne();

    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAll();
    void ShowFromOrderList();
    void LoadStarterPack();
    void CloseStarterPack();
    void LoadYoYo();
    void LoadOpenWorldPromo();
    void ShowComboUpsellPopupOrder(std::string slotName);
    void ShowSpecialOfferUpsellPopupOrder(std::string offerName);
    void OnPackGranted(const std::string& productId);
    void OnCoinPackGranted(const std::string& productId);
    void BuyShownPack();
    void OnProductPurchased(const std::string& productId);
    void RefreshLeftsideIfPossible(const std::string& productId);
    void MarkBought();

    std::string leftSideSelectedIAPname;
};

OfferSlot& BuildOfferSlot(ui::Node area);
