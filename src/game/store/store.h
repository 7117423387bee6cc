#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/analytics/screen_triggers.h"
#include "game/analytics/store_preference.h"

class ChallengeEventScreens;
class CrateSystemUIHandler;
class Store;
namespace ui {
class Arrangement;
class Button;
class ScrollView;
class Text;
class Toggle;
}  // namespace ui

/// One tab of the store: it lights up while its section of the strip shows, and a tap scrolls there.
class StoreCategory : public Component {
public:
    StorePreference storePreference = StorePreference::COINS;
    Ref<Store> storeRef;
    Color SelectedTextColor, OriginalColor;

    void OnCreate() override;
    void OnStart() override;
    void SelectCategory();
    ui::Toggle& Toggle() const { return *toggle; }

private:
    Ref<ui::Toggle> toggle;
    Ref<ui::Text> caption;
};

/// The store, over whatever screen opened it: coin packs, the one-time packs, key and blueprint packs for coins, the
/// free crate, and the special offers, on one strip under four tabs. Buying asks the pack service, which grants; the
/// store only redraws.
class Store : public Component {
public:
    struct StoreCategoryData {
        StorePreference storePreference = StorePreference::COINS;
        Ref<StoreCategory> storeCategory;
        std::vector<Ref<Object>> storeItemsTransform;  ///< Its tiles; some may be missing.
        float scrollBarPosition = 0;                   ///< Where the strip stands to show it.
    };

    static inline Ref<Store> instance;

    Ref<ui::Text> coinPack_1, coinPack_2, coinPack_3, coinPack_4, coinPack_5;  ///< The coins of each coin pack.
    Ref<ui::Text> LocalizedCoinPack1, LocalizedCoinPack2, LocalizedCoinPack3, LocalizedCoinPack4,
        LocalizedCoinPack5;  ///< Their prices.
    /// The amount and price texts of coin pack 1 to 5, in order.
    static constexpr std::array<Ref<ui::Text> Store::*, 5> kCoinPackAmounts{
        &Store::coinPack_1, &Store::coinPack_2, &Store::coinPack_3, &Store::coinPack_4, &Store::coinPack_5};
    static constexpr std::array<Ref<ui::Text> Store::*, 5> kCoinPackPrices{
        &Store::LocalizedCoinPack1, &Store::LocalizedCoinPack2, &Store::LocalizedCoinPack3, &Store::LocalizedCoinPack4,
        &Store::LocalizedCoinPack5};
    Ref<ui::Text> LocalizedCombo, LocalizedAllInOne, LocalizedRemoveAds;
    Ref<ui::Button> ComboButton, AllInOneButton, removeAdsButton;
    Ref<ui::Button> noAdsVideoButton;  ///< Gives the ads up for videos; its caption counts those left.
    Ref<ui::Text> TotalCoins, carCountText, AllInOneCarCountText;
    Ref<ui::Text> wheelKeys;  ///< The caption of the wheel's unlock for keys.
    Ref<Object> starterPack;  ///< The catalogue's starter pack, which gives way to a starter pack on offer.
    Ref<Object> mustHave, allinone, essential;  ///< The combo, all-in-one and no-ads tiles.
    Ref<Object> coinPackPanel, carPackPanel, coinPanelButton, carPanelButton;
    Ref<Object> scrollViewTransformContainerOfIAP;
    Ref<ui::ScrollView> scrollViewTransformOfIAP;
    Ref<ui::Arrangement> horizontalLayoutGroup;  ///< The strip's row: its padding and spacing place the tabs.
    std::vector<StoreCategoryData> storeCategoryTabData;
    Ref<CrateSystemUIHandler> crateSystemUIHandler;

    StorePreference currentStorePreference = StorePreference::COINS;
    float halfScreenScrollSize = 0;
    /// The challenge-event screens, while the store covers a running event: their result screens are hidden under it.
    Ref<ChallengeEventScreens> uIManager;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    // The buttons of the screen.
    void BuyCoinPack(int number);  ///< 1 to 5.
    void BuyCoinPack_1() { BuyCoinPack(1); }
    void BuyCoinPack_2() { BuyCoinPack(2); }
    void BuyCoinPack_3() { BuyCoinPack(3); }
    void BuyCoinPack_4() { BuyCoinPack(4); }
    void BuyCoinPack_5() { BuyCoinPack(5); }
    void IAP_Combo();
    void IAP_AllInOne();
    void IAP_NoAds();
    void IAP_NoAds_WatchVideo();
    void OpenCoinsTab();
    void OpenCarsTab();
    void OpenDeals();
    void ShowFreeGift();
    void GarageBtn();
    void SettingsBtn();
    void BackButton();
    void CategoryScrollChanged();
    /// The car categories are sold only by id.
    void IAP_CarCategory(const std::string&) {}
    void BuyCarCategory(const std::string&) {}

    /// Redraws the amounts, the car counts and the purchased states.
    void UpdateTextAfterLocalization();
    /// The offer area shows a starter pack of its own, or no longer does.
    void StarterOfferShown(bool shown);
    /// One more video watched towards removing the ads.
    void UnlockNoAdsByWatchAd();
    void ResetSpinWheelClickStatus();
    void CategoryButtonPressed(StorePreference preference) { SetTab(preference); }
    void SetTab(StorePreference preference);
    void ChangeTab(StorePreference preference);
    void SetTheScrollBarPositionsForTabs();

private:
    Routine SelectFirstTab(StorePreference preference);
    Routine UnloadAtEndOfFrame();
    void AmountTexts();
    void CarCountTexts();
    void PurchasedStates();
    void NoAdsVideoCount();
    void ShowPurchased(const Ref<ui::Text>& text, const Ref<ui::Button>& button);
    void CoinsGranted(const std::string& productId);
    void ComboGranted(const std::string& productId);
    void AllInOneGranted(const std::string& productId);
    void NoAdsGranted(const std::string& productId);
    void CrateDriveLater();
    /// Makes the challenge-event screens' result screens invisible and inert under the store, or gives them back.
    void CoverEventScreens(bool covered);
};

/// Builds the store scene; "Store" and "Store_Android" are the same screen.
void BuildStoreScene(Object& root);
