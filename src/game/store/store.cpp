/*
 * Runs the store screen from its opening to its unloading. On start it writes amounts, prices and
 * owned states into the texts it was given, then waits a frame to measure the strip and scroll to
 * the tab held in storepreference. Tabs and strip drive each other: a tap goes through SetTab,
 * which scrolls and lights a tab, while a scroll goes through CategoryScrollChanged, which lights
 * a tab without moving the strip. Purchases go to VNLIAPHelper with a callback that redraws the
 * tiles concerned. Leaving unloads the scene at the end of the frame, or loads a level select if
 * the store is not enabled.
 */
#include "game/store/store.h"

#include "engine/base/clocks.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/garage_entry.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/device/languages/localisation_listener.h"
#include "game/device/settings/settings_state.h"
#include "game/level/rewards_link.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/event_screens.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/rewards_state.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/store/pack_buttons.h"
#include "game/store/store_names.h"
#include "game/store/store_state.h"
#include "game/store/vnl_iap_helper.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;

namespace {

constexpr char kDealsScene[] = "Deals";

// These three lists share one index with kCoinPackAmounts and kCoinPackPrices in Store, so a new
// order in one has to be made in all. Entry 0 belongs to pack 1. Amounts and prices are held as
// pointers, so their values are read when they are drawn or bought.
const std::array<const Stored<int>*, 5> kCoinAmounts{&CoinPack_1, &CoinPack_2, &CoinPack_3, &CoinPack_4, &CoinPack_5};
const std::array<const Stored<std::string>*, 5> kCoinPrices{&Coin_Pack_1_IAP, &Coin_Pack_2_IAP, &Coin_Pack_3_IAP,
                                                            &Coin_Pack_4_IAP, &Coin_Pack_5_IAP};
const std::array<const char*, 5> kCoinIds{IAP_PACK_1, IAP_PACK_2, IAP_PACK_3, IAP_PACK_4, IAP_PACK_5};

// Writes fixed words. With its key cleared the text no longer names a translation, so words that
// depend on the language have to be written again after a change, as UpdateTextAfterLocalization
// does. A missing text is skipped.
void Show(const Ref<ui::Text>& text, const std::string& words) {
    if (!text) return;
    text->text = words;
    text->key.clear();
    SetLineSpaceIfItIsArabic(text.Get());
}

void Interactable(const Ref<ui::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

/// Where the strip's content stands, with its left edge held at the viewport's centre as the tabs measure it.
float ContentX(const Store& store) {
    const float offset = store.scrollViewTransformOfIAP ? store.scrollViewTransformOfIAP->Offset() : 0;
    // With half a viewport of 500 and an offset of 300 this gives -800.
    return -(store.halfScreenScrollSize + offset);
}

}  // namespace

// StoreCategory ----------------------------------------------------------------------------------------------------

void StoreCategory::OnCreate() {
    toggle = Self().GetInChildren<ui::Toggle>(true);
    caption = Self().GetInChildren<ui::Text>(true);
    if (toggle) {
        // A change of the toggle does no more than recolour the caption. Scrolling hangs on the
        // tap below, because ChangeTab also switches toggles while the player drags the strip, and
        // a jump to the section's start would fight the drag.
        toggle->valueChanged.Add(*this, [this](bool on) {
            if (caption) caption->color = on ? SelectedTextColor : OriginalColor;
        });
        toggle->clicked.Add(*this, &StoreCategory::SelectCategory);
    }
}

void StoreCategory::OnStart() {
    // Compares the tab's own section with the global storepreference, which whoever opens the
    // store sets beforehand. SelectFirstTab lights the same tab again once the strip is measured.
    if (toggle) toggle->SetOn(storePreference == storepreference);
}

void StoreCategory::SelectCategory() {
    if (storeRef) storeRef->SetTab(storePreference);
}

// Store ------------------------------------------------------------------------------------------------------------

void Store::OnEnable() {
    isStoreLoaded = true;
    VNLAdHelper::ToggleBanner(false);
    // The event is shared by all crate panels, so the handler answers only for the store's own
    // one. It looks that panel up when the event comes, not when it subscribes.
    CratePanel::OnDriveLaterButtonPressedEvent.Add(*this, [this](CratePanel& panel) {
        if (crateSystemUIHandler && &panel == crateSystemUIHandler.Get()) CrateDriveLater();
    });
    LocalisationListener::localisationChanged.Add(*this, &Store::UpdateTextAfterLocalization);
}

void Store::OnDisable() {
    isStoreLoaded = false;
    CratePanel::OnDriveLaterButtonPressedEvent.Remove(*this);
    LocalisationListener::localisationChanged.Remove(*this);
    VNLAdHelper::ToggleBanner(true);
}

void Store::CrateDriveLater() {
    // A car won and left for later leaves the store's stage with the crate's other reward panels.
    if (crateSystemUIHandler) crateSystemUIHandler->CloseAllCrateRewardPanel();
}

// Works through a group on each screen, added on first use, so the screens stay active while they
// are invisible and let touches through. Uncovering writes full alpha and touch rather than
// earlier values. Without a running event at the start uIManager is empty and both calls do
// nothing.
void Store::CoverEventScreens(bool covered) {
    if (!uIManager) return;
    for (Object* screen : uIManager->CoveredScreens()) {
        ui::Group& group = screen->GetOrAdd<ui::Group>();
        group.alpha = covered ? 0.0f : 1.0f;
        group.interactable = group.blocksTouches = !covered;
    }
}

void Store::OnStart() {
    instance = this;
    // Opened over a running challenge event, the store hides the event's result screens, which would otherwise take
    // the touches meant for it. Canvases draw above every camera by their order, the store's above the event's, so
    // there is no camera of the store's to put in front.
    if (GameManager::gameManager && EventHandler::IsEventActive()) {
        uIManager = Ref<ChallengeEventScreens>(FindComponent<ChallengeEventScreens>());
        CoverEventScreens(true);
    }
    // The mere existence of the key marks the first opening; its value is not read here. It is
    // written before the event is built, so later openings skip the block.
    if (!Stored<std::string>{"FTUE_open_store", ""}.Exists()) {
        Stored<std::string>{"FTUE_open_store", ""}.Set("oneTime");
        AnalyticsEvent("ftue_open_store").Add("shown", "shown").LeaveOpen();
    }
    OpenCoinsTab();
    fb_iap_viewed += 1;
    VNLFirebaseHelper::UserProperty("IAP_viewed", std::to_string(fb_iap_viewed.Get()));
    VNLAdHelper::ToggleBanner(false);
    isStoreOpen = true;
    if (allinone) allinone->SetActive(allCarChapterPackOn == 1);
    if (mustHave) mustHave->SetActive(allCarPackOn == 1);

    CarCountTexts();
    Show(TotalCoins, ConvertNumber(ScoreManager::GetCoinBalance()));
    // The price goes in first and the purchased caption may replace it below. PurchasedStates
    // never writes this price, so it has to be set here.
    Show(LocalizedRemoveAds, NOADS.Get());
    AmountTexts();
    for (size_t i = 0; i < kCoinPackPrices.size(); ++i) Show(this->*kCoinPackPrices[i], kCoinPrices[i]->Get());
    // Deal1Purchased counts as owning no ads too. PurchasedStates does not look at it, so this is
    // where that case is drawn.
    const bool noAds = NoAdsPurchased || Deal1Purchased;
    if (noAds) Show(LocalizedRemoveAds, Tr("Store.Purchased.Text"));
    Interactable(removeAdsButton, !noAds);
    PurchasedStates();
    AnalyticsEvent("screen").Add("shown", "store").Send();
    // The wanted tab is passed by value, so a later change of storepreference does not alter the
    // one selected a frame from now.
    Start(SelectFirstTab(storepreference));
    clocks::SetTimeScale(1);
}

Routine Store::SelectFirstTab(StorePreference preference) {
    // The tiles get their laid-out sizes only after a layout pass, hence the frame's wait.
    // Measuring must come before SetTab, which scrolls to the positions it fills in; until then
    // they are all 0.
    co_await NextFrame();
    SetTheScrollBarPositionsForTabs();
    SetTab(preference);
}

void Store::Update() {
    // The balance is read again each frame, so coins won or spent by any route show up without a
    // signal to the store.
    Show(TotalCoins, ConvertNumber(ScoreManager::GetCoinBalance()));
}

void Store::OnDestroy() {
    // This preference outlives the scene. Without the reset, a later opening that chooses no tab
    // would start on the one chosen before.
    storepreference = StorePreference::COINS;
    currentStorePreference = StorePreference::COINS;
    CoverEventScreens(false);
}

void Store::AmountTexts() {
    for (size_t i = 0; i < kCoinPackAmounts.size(); ++i)
        Show(this->*kCoinPackAmounts[i], GiveMeTheLocaliseCoinTextAccordingToPara(*kCoinAmounts[i]));
}

void Store::CarCountTexts() {
    // Counts 0 cars while the car data is not there.
    const size_t cars = CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->SortedDynamicCars.size() : 0;
    Show(carCountText, Tr("Store.CarsAndNoAds.Text", cars));
    Show(AllInOneCarCountText, Tr("Store.CarsAndChaptersAndNoAds.Text", cars));
}

// Reads both NoAdsPurchased and the number of videos left, so call it after changing either. It
// hides the button's parent, which takes the line of details above the button along with it.
void Store::NoAdsVideoCount() {
    if (!noAdsVideoButton) return;
    noAdsVideoButton->Self().GetInChildren<ui::Text>(true)->text =
        Tr("Text.Videos", unlockNoAdsByVideoAdsCountCurrent.Get());
    // Once the ads are gone there is nothing left to watch for.
    noAdsVideoButton->Self().Parent()->SetActive(!NoAdsPurchased && unlockNoAdsByVideoAdsCountCurrent >= 1);
}

void Store::ShowPurchased(const Ref<ui::Text>& text, const Ref<ui::Button>& button) {
    Show(text, Tr("Store.Purchased.Text"));
    if (button) ShowOwnedLook(*button);
}

// The order matters, as all-in-one includes the combo. With only all-in-one bought, the first part
// writes the combo's price and enables its button, and the second then marks it purchased. The
// other way round, an owned combo would end up with its price back and its button enabled.
void Store::PurchasedStates() {
    if (ComboPurchased) {
        ShowPurchased(LocalizedCombo, ComboButton);
        ShowPurchased(LocalizedRemoveAds, removeAdsButton);
    } else {
        Show(LocalizedCombo, Combo_Pack_IAP.Get());
        Interactable(ComboButton, true);
    }
    if (AllInOnePurchased) {
        ShowPurchased(LocalizedCombo, ComboButton);
        ShowPurchased(LocalizedRemoveAds, removeAdsButton);
        ShowPurchased(LocalizedAllInOne, AllInOneButton);
    } else {
        Show(LocalizedAllInOne, AllInOne_Pack_IAP.Get());
        Interactable(AllInOneButton, true);
    }
    if (NoAdsPurchased) ShowPurchased(LocalizedRemoveAds, removeAdsButton);
    NoAdsVideoCount();
}

// The coin packs' prices are stored strings, not translations, so they are left as they are.
void Store::UpdateTextAfterLocalization() {
    AmountTexts();
    CarCountTexts();
    PurchasedStates();
    // The wheel's key price is a text with a number in it, which a change of language leaves as it was.
    if (wheelKeys) Show(wheelKeys, Tr("SpinWheel.Unlock.Button", SpinWheelStatus::KeyPrice()));
}

void Store::StarterOfferShown(bool shown) {
    if (starterPack) starterPack->SetActive(!shown);
}

// Buying -----------------------------------------------------------------------------------------------------------

void Store::BuyCoinPack(int number) {
    // The range is checked before the number is turned into an index: pack 3 reads entry 2 of both
    // lists, while 0 or 6 is ignored.
    if (!VNLIAPHelper::instance || number < 1 || number > 5) return;
    const size_t at = static_cast<size_t>(number - 1);
    VNLIAPHelper::instance->BuyCoinPack(kCoinIds.at(at), kCoinPrices.at(at)->Get(), "store",
                                        {*this, &Store::CoinsGranted});
}

void Store::IAP_Combo() {
    if (VNLIAPHelper::instance) VNLIAPHelper::instance->IAP_Combo("store", {*this, &Store::ComboGranted});
}

void Store::IAP_AllInOne() {
    if (VNLIAPHelper::instance) VNLIAPHelper::instance->IAP_AllInOne("store", {*this, &Store::AllInOneGranted});
}

void Store::IAP_NoAds() {
    if (VNLIAPHelper::instance) VNLIAPHelper::instance->IAP_NoAds("store", {*this, &Store::NoAdsGranted});
}

void Store::CoinsGranted(const std::string& productId) {
    if (!productId.empty()) Show(TotalCoins, ConvertNumber(ScoreManager::GetCoinBalance()));
}

void Store::ComboGranted(const std::string& productId) {
    // An answer with any other id redraws nothing.
    if (productId != IAP_Combo_MegaPack) return;
    ShowPurchased(LocalizedCombo, ComboButton);
    ShowPurchased(LocalizedRemoveAds, removeAdsButton);
    // Has to be set before NoAdsVideoCount, which hides the offer of videos on the strength of it.
    NoAdsPurchased = true;
    NoAdsVideoCount();
    if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
}

void Store::AllInOneGranted(const std::string& productId) {
    if (productId != IAP_All_In_One) return;
    ShowPurchased(LocalizedCombo, ComboButton);
    ShowPurchased(LocalizedRemoveAds, removeAdsButton);
    ShowPurchased(LocalizedAllInOne, AllInOneButton);
    // All-in-one covers the other two packs, so all three are marked; the remove-ads button is
    // then taken away altogether rather than left with its purchased caption.
    if (removeAdsButton) removeAdsButton->Self().SetActive(false);
    if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
}

void Store::NoAdsGranted(const std::string& productId) {
    if (productId != IAP_No_Ads) return;
    ShowPurchased(LocalizedRemoveAds, removeAdsButton);
    NoAdsVideoCount();
}

void Store::IAP_NoAds_WatchVideo() {
    // The flag is up before the video is asked for, so it already stands when the video reports
    // back. Nothing is counted here: UnlockNoAdsByWatchAd does that.
    isWatchVideoForNoAdsUnlock = true;
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::ShowRewardedVideo("No_Ads");
}

void Store::UnlockNoAdsByWatchAd() {
    // The stored counter holds the videos still to watch. At 0 the call ends here, so the reward
    // is not given, nor reported, a second time.
    if (unlockNoAdsByVideoAdsCountCurrent < 1) return;
    const int left = unlockNoAdsByVideoAdsCountCurrent - 1;
    unlockNoAdsByVideoAdsCountCurrent.Set(left);
    // Of 5 videos with 3 left before this one, left is 2 and watched is 3, and only the caption
    // changes. With 1 left before it, left is 0 and watched is 5, and the ads are removed below.
    const int watched = unlockNoAdsByVideoAdsCount - left;
    AnalyticsEvent("no_ads_video_watch").Add("source", "store").Add("video_count", watched).Send();
    NoAdsVideoCount();
    if (left >= 1) return;
    VNLAdHelper::DestroyBannerAd();
    NoAdsPurchased = true;
    AnalyticsEvent("no_ads_video_cumulative").Add("source", "store").Add("video_count", watched).Send();
    ShowPurchased(LocalizedRemoveAds, removeAdsButton);
    NoAdsVideoCount();
    // Saved last, when the counter and the purchase flag both have their new values.
    prefs::Save();
}

void Store::ResetSpinWheelClickStatus() {
    insufficientSpinWheel = false;
}

// Tabs -------------------------------------------------------------------------------------------------------------

void Store::SetTheScrollBarPositionsForTabs() {
    const float paddingLeft = horizontalLayoutGroup ? horizontalLayoutGroup->padding.left : 0;
    const float paddingRight = horizontalLayoutGroup ? horizontalLayoutGroup->padding.right : 0;
    const float spacing = horizontalLayoutGroup ? horizontalLayoutGroup->gap : 0;
    std::vector<float> widths;
    for (size_t i = 0; i < storeCategoryTabData.size(); ++i) {
        // The row's left padding belongs to the first section, so showing that section means an
        // offset of 0.
        float width = i == 0 ? paddingLeft : 0;
        for (const Ref<Object>& tile : storeCategoryTabData[i].storeItemsTransform) {
            // A tile takes its whole width here: the row does not overlap its tiles.
            if (tile && tile->IsActive()) width += tile->Get<ui::Frame>()->LaidOutSize().x + spacing;
        }
        widths.push_back(width);
    }
    if (!widths.empty()) widths.back() += paddingRight - spacing;
    halfScreenScrollSize =
        scrollViewTransformOfIAP ? scrollViewTransformOfIAP->Self().Get<ui::Frame>()->LaidOutSize().x / 2 : 0;
    // Positions start at half a viewport and grow by each section's width. With a half of 500, a
    // padding of 20, a spacing of 10 and two active tiles of 232, the first section is 20 + 2 *
    // 242 = 504 wide. It gets position 500 and the next one 1004, for which SetTab scrolls to 1004
    // - 500 = 504, the left edge of its first tile.
    float position = halfScreenScrollSize;
    for (size_t i = 0; i < storeCategoryTabData.size(); ++i) {
        storeCategoryTabData[i].scrollBarPosition = position;
        position += widths[i];
    }
}

void Store::SetTab(StorePreference preference) {
    // Set before scrolling, so that a scroll callback which finds this section finds it already
    // current and switches nothing.
    currentStorePreference = preference;
    for (const StoreCategoryData& category : storeCategoryTabData) {
        if (category.storePreference != preference) continue;
        // The content stands at minus the category's position from the viewport's centre, which is the category's
        // position less that half from the strip's left end.
        if (scrollViewTransformOfIAP)
            scrollViewTransformOfIAP->SetOffset(category.scrollBarPosition - halfScreenScrollSize);
        // Comes after the scroll, so the tab asked for is the one lit in the end, whichever
        // section the scroll itself may have picked.
        ChangeTab(preference);
        return;
    }
}

// Lights one tab and puts out the others without moving the strip, which lets both a tap and a
// scroll end here.
void Store::ChangeTab(StorePreference preference) {
    currentStorePreference = preference;
    for (const StoreCategoryData& category : storeCategoryTabData) {
        if (category.storeCategory) category.storeCategory->Toggle().SetOn(category.storePreference == preference);
    }
}

void Store::CategoryScrollChanged() {
    // Half a viewport is 0 until SelectFirstTab has measured the strip. Scrolls before that are
    // ignored, since every position would still be 0 and the last section would win.
    if (halfScreenScrollSize == 0 || !scrollViewTransformContainerOfIAP) return;
    const float x = ContentX(*this);
    const float spacing = horizontalLayoutGroup ? horizontalLayoutGroup->gap : 0;
    const float width = scrollViewTransformContainerOfIAP->Get<ui::Frame>()->LaidOutSize().x;
    // Goes from the last section back, so the first match is the furthest one whose start has been
    // reached. With a half of 500, an offset of 500 and a spacing of 10, the limit is 1010: a
    // section at 1004 is current, one at 1730 is not. The spacing lets a tab light up one gap
    // early.
    for (size_t i = storeCategoryTabData.size(); i-- > 0;) {
        const StoreCategoryData& category = storeCategoryTabData[i];
        // The last section is current at the strip's end, and also once its start has reached the left edge: it is
        // wider than the screen, so the end comes later, and until then its own tab would give way to the one before.
        const bool atEnd = i + 1 == storeCategoryTabData.size() && width <= spacing - x + halfScreenScrollSize;
        if (atEnd || category.scrollBarPosition <= spacing - x) {
            if (category.storePreference != currentStorePreference) ChangeTab(category.storePreference);
            return;
        }
    }
}

// Panels and leaving -----------------------------------------------------------------------------------------------

void Store::OpenCoinsTab() {
    if (coinPackPanel) coinPackPanel->SetActive(true);
}

void Store::OpenCarsTab() {
    if (coinPackPanel) coinPackPanel->SetActive(false);
    if (carPackPanel) carPackPanel->SetActive(true);
    if (coinPanelButton) coinPanelButton->SetActive(true);
    if (carPanelButton) carPanelButton->SetActive(false);
}

void Store::OpenDeals() {
    // Additive, so the store stays loaded beneath the deals.
    scenes::Load(kDealsScene, scenes::Mode::Additive);
}

void Store::ShowFreeGift() {
    VNLAdHelper::ToggleBanner(false);
    isRewardedScreenOpen = true;
}

void Store::GarageBtn() {
    isStoreOpen = false;
    garage_entry::Open({.source = "store", .comingFrom = "Store", .reportedAs = "Store"});
}

void Store::SettingsBtn() {
    settingClickedFrom = "Store";
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
}

void Store::BackButton() {
    isStoreOpen = false;
    // The flag is up between OnEnable and OnDisable. When it is down, a level select scene is
    // loaded in place of unloading the store, the missions' one in mission mode.
    if (!isStoreLoaded) {
        gameState = GameStates::LEVEL_SELECT;
        scenes::Load(isMissionMode ? sceneNameLevelSelectMissions : sceneNameLevelSelectScolvar);
        return;
    }
    const bool isMenu = scenes::Active() == sceneNameChapterSelect || scenes::Active() == sceneNameGarage;
    if (isMenu || LevelDataManager::isDay() || LevelDataManager::isDusk()) {
        VNLAdHelper::ToggleBanner(false);
    } else if (!isAdPauseEndScreen && !isAdPauseInterimScreen && !isAdPauseFreeDrive) {
        VNLAdHelper::ToggleBanner(true);
    }
    // Stopping first keeps a second tap in the same frame from leaving two unloads waiting.
    Stop(&Store::UnloadAtEndOfFrame);
    Start(&Store::UnloadAtEndOfFrame);
    if (scenes::Active() == sceneNameChapterSelect) {
        curMode = ChapterMode::OTHER;
        if (ChapterSelect::_inst) ChapterSelect::_inst->ShowUpdatePopup();
    }
}

Routine Store::UnloadAtEndOfFrame() {
    // Lets the tap that asked for the unloading finish before the scene with its button goes away.
    co_await EndOfFrame();
    // The scene may be loaded under either name, so the unload goes to the one that is there.
    if (scenes::IsLoaded(StoreSceneName)) {
        scenes::Unload(StoreSceneName);
    } else if (scenes::IsLoaded(StoreSceneName_Android)) {
        scenes::Unload(StoreSceneName_Android);
    }
}
