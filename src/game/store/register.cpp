#include "game/store/register.h"
#include "game/store/links/analytics_link.h"

#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/back_key.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/scene_names.h"
#include "game/core/store_overlay_place.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/store/deals.h"
#include "game/store/links/ads_link.h"
#include "game/store/links/cars_link.h"
#include "game/store/links/chapters_link.h"
#include "game/store/links/level_link.h"
#include "game/store/links/property_link.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/purchase_dialogs.h"
#include "game/store/special_offers.h"
#include "game/store/store.h"
#include "game/store/store_counters.h"
#include "game/store/store_entry.h"
#include "game/store/store_state.h"
#include "game/store/vnl_iap_helper.h"
#include "game/widgets/balance_labels.h"

using namespace VNLGameConstants;

namespace {

bool LeaveDeals() {
    // A car shown on its own goes back to its pack, as its back arrow does.
    if (DealsCarsView* view = FindComponent<DealsCarsView>()) {
        view->Back();
        return true;
    }
    Deals* deals = FindComponent<Deals>();
    if (deals) deals->BackFromDeals();
    return deals;
}

/// Behind the store the banner shows again, except over the menus, in a level of a time of day and in an ad's pause.
void RestoreBannerBehindStore() {
    const bool isMenu = scenes::Active() == sceneNameChapterSelect || scenes::Active() == sceneNameGarage;
    if (isMenu || LevelDataManager::isDay() || LevelDataManager::isDusk() || LevelDataManager::isNight()) {
        VNLAdHelper::ToggleBanner(false);
    } else if (!isAdPauseEndScreen && !isAdPauseInterimScreen && !isAdPauseFreeDrive) {
        VNLAdHelper::ToggleBanner(true);
    }
}

bool LeaveStore() {
    if (!isStoreLoaded) return false;
    RestoreBannerBehindStore();
    // The store's crate panel may take the press itself.
    if (Store::instance && Store::instance->crateSystemUIHandler &&
        Store::instance->crateSystemUIHandler->DeviceBackButtonPressed())
        return true;
    isStoreLoaded = isStoreOpen = false;
    scenes::Unload(scenes::IsLoaded(StoreSceneName) ? StoreSceneName : StoreSceneName_Android);
    return true;
}

}  // namespace

void RegisterStore() {
    // One screen under both names: the hub's buttons open the one, the deals screen the other.
    scenes::Register(StoreSceneName, BuildStoreScene);
    scenes::Register(StoreSceneName_Android, BuildStoreScene);
    scenes::Register("Deals", BuildDealsScene);
    scenes::Register("DealsCarsView", BuildDealsCarsViewScene);
    BackKeyChain::Join(BackKeyChain::Row::Purchase, purchase_dialogs::CloseByBackKey);
    // The hub, the level grids and the garage open the store over them: their canvas goes while it is open, and their
    // coin counter reads again as it shows.
    StoreOverlayPlace::add.Join([](Object& screen, Object& coins) {
        screen.Add<StoreSceneOverlayHandler>()._canvas = screen.Get<ui::Canvas>();
        if (CoinBalanceUpdate* counter = coins.GetInParents<CoinBalanceUpdate>())
            counter->Self().Add<StoreCoinsCounterCheck>()._counter = *counter;
    });
    JoinStoreToCars();
    JoinStoreToLevel();
    JoinStoreToAnalytics();
    vipPackInStore.Join(
        [] { return VNLIAPHelper::instance && VNLIAPHelper::instance->IsPurchasedStore(IAP_StorePacks::VIP_PACK); });
    BackKeyChain::Join(BackKeyChain::Row::Deals, LeaveDeals);
    BackKeyChain::Join(BackKeyChain::Row::Store, LeaveStore);
    JoinStoreToAds();
    JoinStoreToChapters();
    JoinStoreToProperty();
    RegisterPopup<NotEnoughPopup>(NotEnoughUIHandler::PopupPath, BuildNotEnoughPopup);
    RegisterPopup<NotEnoughPopup>(NotEnoughUIHandler::PopupPathOpenWorld, BuildNotEnoughPopupOpenWorld);
    RegisterSpecialOfferTemplates();
    SpinWheelStatus::showNotEnoughKeys.Join([](int price, FirebaseEventSource source) {
        NotEnoughUIHandler::ShowNotEnoughPopup({.priceValue = price,
                                                .storePreference = StorePreference::KEYS,
                                                .offerTarget = NotEnoughPopup::OfferTarget::SPINWHEEL,
                                                .sourceForEvent = source});
    });
}

void AddStoreServices(Object& root) {
    root.AddChild("Purchases").Add<VNLIAPHelper>();
    Object& offers = root.AddChild("SpecialOffers");
    offers.Add<VNLSpecialOfferManager>();
    offers.Add<SpecialOfferManager>();
    root.AddChild("NotEnoughUIHandler").Add<NotEnoughUIHandler>();
}
