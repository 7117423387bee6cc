/*
 * Pays a fixed amount of coins, blueprints or keys for a watched rewarded video, and reports the
 * tap and the reward. Init sets the pack and the amounts, OnStart works out the placement and the
 * report words, and the button subscribes to the ad helper before it asks for a video. Once the
 * video is watched, the way it was served is counted and saved, then the balance is raised, then
 * the reports go out, because they read the saved count. Open screens are told apart by the static
 * instances they leave set, so the order of those tests decides which words win.
 */
#include "game/store/free_video_reward_pack.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/legacy/featured_car_manager.h"
#include "game/cars/links/customisation_link.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/session/game_manager.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/rewards/rewards_state.h"
#include "game/store/coin_fly_in.h"
#include "game/store/not_enough_popup.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/store_names.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;

namespace {

// Both ids go unchanged to the ad helper and into the reward report, so a corrected spelling would
// be a different placement.
constexpr char kCarPlacement[] = "insufficnt_currency_car";
constexpr char kOptionPlacement[] = "insufficnt_currency_custmztn";

bool IsStoreLoaded() {
    return scenes::IsLoaded(StoreSceneName) || scenes::IsLoaded(StoreSceneName_Android);
}

// The investment screen can be open with its rental panel hidden, and the reports name the two
// cases differently.
bool IsRentalPanelShown() {
    return InvestmentUIManager::instance && InvestmentUIManager::instance->carRentalPanel &&
           InvestmentUIManager::instance->carRentalPanel->IsActive();
}

bool UpsellSellsPoliceLivery() {
    return CarUpsellInGameOver::_inst && CarUpsellInGameOver::_inst->carCustomisationSelectedCarData.customiseOptions ==
                                             CustomiseOptions::POLICE_DECAL;
}

/// The option that a customisation shortage is for, as its reports name it.
void AddOption(UnlockedItem& item) {
    // The option is carried over by its number, so the event enum has to keep the same numbering.
    item.customise_option_type = static_cast<CustomiseOptionsForEvent>(currentcustomisation);
    // The number counts from 0 and is reported from 1: option 0 is sent as "1". Without a
    // customisation car the field stays empty.
    if (CarsCustomisation::hasCar()) item.customise_option_no = std::to_string(currentcustomisationnumber + 1);
}

bool IsFeaturedCarShown() {
    return BaseGarage::_inst && FeaturedCarManager::instance && FeaturedCarManager::instance->currentCarPopup;
}

// Blueprints are shortened to "bp" in placement names; any other currency uses its enum name in
// lower case.
std::string CurrencyWord(StorePreference currency) {
    if (currency == StorePreference::BLUEPRINTS) return "bp";
    return ToLower(EnumName(currency));
}

// Clears the shared marker of who asked for a video. It needs no member of the tile, so one
// function can serve the no-ads, no-internet and closed events alike.
void StopWaitingForVideo() {
    isWatchVideoSource = IsWatchVideoSource::None;
}

/// "video", "rv_to_interstitials" or "combine", by how the videos behind a reward were served.
std::string ActionWord(const std::vector<int>& fill) {
    // Slot 0 counts rewarded videos and slot 1 the other kinds: {3, 0} gives "video", {0, 2} gives
    // "rv_to_interstitials" and {3, 2} gives "combine". An array that is missing or too short
    // counts as "video".
    if (fill.size() < 2 || fill[1] < 1) return "video";
    return fill[0] < 1 ? "rv_to_interstitials" : "combine";
}

}  // namespace

// An id that is neither blueprints nor keys shares the coin counter. Watched writes under this key
// and the reward report reads under it, so both have to get it from here.
std::string FreeVideoRewardPack::AdFillKey(const std::string& packId) {
    if (packId == BlueprintPackId) return "rewardableBps_Unlock_AdFill";
    if (packId == KeyPackId) return "rewardableKeys_Unlock_AdFill";
    return "rewardableCoins_Unlock_AdFill";
}

void FreeVideoRewardPack::Init(const std::string& originalPackIDPara, const std::string& sourceFirebaseEvent,
                               FirebaseEventSource sourceForEventPara) {
    originalPackID = originalPackIDPara;
    source = sourceFirebaseEvent;
    sourceForEvent = sourceForEventPara;
    // Set before the look is checked, so the tile pays these amounts even if its text and picture
    // are not replaced. They override the defaults in the class.
    rewardableCoins = free_video_reward_coins;
    rewardableBps = free_video_reward_bps;
    rewardableKeys = free_video_reward_keys;
    const StoreUIDataClass look = GiveMeTheStoreUIDataForThisID(originalPackID);
    // An empty description means the store has no look for this id; the tile then keeps what the
    // scene gave it.
    if (look.iapDescriptionText.empty()) return;
    if (descriptionText) descriptionText->text = GetDescription();
    if (packImage) packImage->sprite = look.iapImage;
}

std::string FreeVideoRewardPack::GetDescription() const {
    // Blueprints and keys put the amount into a localised sentence, while coins join the number to
    // coinReward, which has to be set before Init for the word to appear.
    if (originalPackID == BlueprintPackId) return Tr("IAP.BluePrintsReward", rewardableBps);
    if (originalPackID == KeyPackId) return Tr("IAP.KeysReward", rewardableKeys);
    return std::to_string(rewardableCoins) + " " + text::Upper(coinReward);
}

void FreeVideoRewardPack::OnStart() {
    try {
        // A failure ends only this step: it is logged, and the fields filled before it keep their
        // values.
        WorkOutContext();
    } catch (const std::exception& failure) {
        LogError(std::string("FreeVideoRewardPack Start ERROR: ") + failure.what());
    }
}

void FreeVideoRewardPack::WorkOutContext() {
    const NotEnoughPopup::Request& request = NotEnoughPopup::notEnoughPopupData;
    if (!request) return LogError("popup data null");
    const NotEnoughPopup::NotEnoughPopupData& data = *request;
    // Option 0 means that no customisation is being bought, so the request is for the car itself.
    isCar = static_cast<int>(data.customiseOptions) == 0;
    type = isCar ? "car" : ToLower(EnumName(data.customiseOptions));
    const std::string currency = CurrencyWord(data.storePreference);
    // The record may be missing, for instance when the request names no car, so it is tested
    // before each use.
    car = CarDynamicData::Find(data.carName);

    // With both store scenes loaded, a garage or level end underneath is passed over and the later
    // branches decide. The reward report makes the same test, so that both judge the screens
    // alike.
    const bool bothStores = scenes::IsLoaded(StoreSceneName) && scenes::IsLoaded(StoreSceneName_Android);
    if ((BaseGarage::_inst || GameOver::_inst) && !bothStores) {
        item_type = isCar ? "car" : "customisation";
        // A car short of blueprints in the garage gives "car_video_catlog_no_bp"; at level end the
        // same request gives "car_video_lvlend_no_bp".
        placementName = type + "_video_" + (BaseGarage::_inst ? "catlog" : "lvlend") + "_no_" + currency;
        placementID = isCar ? kCarPlacement : kOptionPlacement;
        if (car) item_nameEvent = car->_CarName;
        // The general words are already set; a police livery offered at level end replaces all
        // four of them.
        if (GameOver::_inst && UpsellSellsPoliceLivery()) {
            item_type = "police_decal";
            placementName = "rv_policedecal_levelend_nocoin";
            placementID = kOptionPlacement;
            item_nameEvent = "police_decale";
        }
        // Tested last so that it wins over the names above. It replaces only the placement, and
        // the item type and name stay.
        if (IsFeaturedCarShown()) placementName = "rv_nocoins_catalog_feature_car", placementID = kCarPlacement;
    } else if (InvestmentUIManager::instance) {
        item_type = "car_rentals";
        placementName = "rv_no_coins_car_investment";
        placementID = kCarPlacement;
        if (car) item_nameEvent = car->_CarName;
    } else if (IsStoreLoaded()) {
        // The store is one screen for two uses, so this flag alone tells a spin wheel shortage
        // from a coin shortage.
        const bool spinWheel = insufficientSpinWheel;
        item_type = spinWheel ? "spinwheel" : "coins";
        placementName = placementID = spinWheel ? "insufficnt_currency_spinwheel" : "insufficnt_currency_store";
    } else if (ChapterSelect::_inst) {
        const std::string mode = GetTheModeNameStringForFirebaseEvents(data.chapterMode);
        item_type = "chapter";
        // Free drive has a name of its own; any other mode word is set into the pattern, so "abc"
        // would give "rv_abc_home_no_coins".
        placementName = mode == "free_drive" ? "rv_entrypass_home_no_coins" : "rv_" + mode + "_home_no_coins";
        placementID = "insufficnt_currency_chapter";
        item_nameEvent = "challenges";
    } else if (GameManager::gameManager && isCopBustingStarted) {
        item_type = "police_decal";
        placementName = "rv_policedecal_ingame_nocoin";
        placementID = kOptionPlacement;
        item_nameEvent = "police_decale";
    } else {
        // No known screen is open: only the item name is set, and the placement is chosen just
        // below by whether a car is wanted.
        item_nameEvent = "police_decale";
    }
    // A video asked for without a placement is never reported as watched, and so would pay nothing.
    if (placementID.empty()) placementID = isCar ? kCarPlacement : kOptionPlacement;
}

// An id that is none of the three asks for no video and reports no tap.
void FreeVideoRewardPack::WatchVideoToGetReward() {
    if (originalPackID == CoinPackId) return WatchVideoForFreeCoins();
    if (originalPackID == BlueprintPackId) return WatchVideoForBluePrints();
    if (originalPackID == KeyPackId) return WatchVideoForKeys();
}

void FreeVideoRewardPack::WatchVideo(const char* buttonName) {
    // No check for a desktop editor: this build runs as a device does, and pays.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // The old subscribers were dropped just above, so a second tap does not leave two Watched
    // handlers that would pay twice. All handlers are added before the video is asked for, so an
    // answer given at once is still heard.
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, StopWaitingForVideo);
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, StopWaitingForVideo);
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, StopWaitingForVideo);
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, &FreeVideoRewardPack::Watched);
    VNLAdHelper::ShowRewardedVideo(placementID);
    // Reports the tap, whether or not a video is then shown.
    FireEventsOnClick(buttonName);
}

void FreeVideoRewardPack::Watched(AdType adType) {
    const std::string key = AdFillKey(originalPackID);
    std::vector<int> fill = prefs::GetIntArray(key);
    // A first video finds no stored counts, so the array is brought to two slots with zeros before
    // one is raised.
    fill.resize(2, 0);
    // With {3, 1} stored, a rewarded video makes it {4, 1} and any other kind {3, 2}.
    ++fill[adType == AdType::Rewarded_Video ? 0 : 1];
    // Must be saved before UpdateReward, whose report reads the counts back from storage.
    prefs::SetIntArray(key, fill);
    UpdateReward();
}

void FreeVideoRewardPack::UpdateReward() {
    constexpr ConsumableChangeType kWhy = ConsumableChangeType::EarnedFreeCrate;
    if (originalPackID == CoinPackId) {
        ScoreManager::UpdateCoinBalance(rewardableCoins, kWhy);
        // The total earned is kept apart from the balance, because spending lowers the balance but
        // not what was earned.
        CoinsEarned += rewardableCoins;
        VNLFirebaseHelper::UserProperty("total_coins_earned", std::to_string(CoinsEarned));
        FireEventsOnRewardSuccess(0);
        // The tile's own popup: under a second popup, another one's coins would fly unseen.
        NotEnoughPopup* popup = Self().GetInParents<NotEnoughPopup>();
        // The coins are already paid by now. Without a popup, a collector or a handler, only the
        // flight and its refreshes are left out.
        if (popup && popup->coinCollector && NotEnoughUIHandler::Instance) {
            popup->coinCollector->Collect(popup->coinCollectionPoint, popup->reachPoint, NotEnoughUIHandler::Refresh);
            Start(RefreshCoinCollection());
        }
        // Coins skip the refresh at the end, which would update the popup before the coins have
        // landed.
        return;
    }
    if (originalPackID == BlueprintPackId) {
        ScoreManager::UpdateBluePrintBalance(rewardableBps, kWhy);
        TotalBlueprintsEarned += rewardableBps;
        VNLFirebaseHelper::UserProperty("total_blueprint_earned", std::to_string(TotalBlueprintsEarned));
        FireEventsOnRewardSuccess(1);
    } else if (originalPackID == KeyPackId) {
        ScoreManager::UpdateKeysBalance(rewardableKeys, kWhy);
        TotalKeysEarned += rewardableKeys;
        VNLFirebaseHelper::UserProperty("total_keys_earned", std::to_string(TotalKeysEarned));
        FireEventsOnRewardSuccess(2);
    }
    // The popup must not go on stating a shortage that is smaller, or gone.
    NotEnoughUIHandler::Refresh();
}

Routine FreeVideoRewardPack::RefreshCoinCollection() {
    // Game time: the refresh when the coins land has already run in real time.
    co_await Seconds(3);
    NotEnoughUIHandler::Refresh();
}

// The underscore joins the name to the popup's prefix, as in "not_eough_popup_garage". The garage
// is tested first, so it wins if both scenes are loaded.
std::string FreeVideoRewardPack::GetSourceName() {
    if (scenes::IsLoaded(sceneNameGarage)) return "_garage";
    if (scenes::IsLoaded(sceneNameGameOver)) return "_levelend";
    return scenes::Active();
}

void FreeVideoRewardPack::FireEventsOnClick(const std::string& buttonName) {
    std::string from = "store";
    // Investment is tested before the garage here, unlike in the reward report, so with both open
    // the tap is put down to investment.
    if (InvestmentUIManager::instance) {
        from = IsRentalPanelShown() ? "not_eough_popup_car_property_investment" : "not_eough_popup_property_investment";
    } else if (BaseGarage::_inst) {
        from = IsFeaturedCarShown() ? "catalog_feature_car" : "catalog";
    } else if (ChapterSelect::_inst) {
        from = "home";
    } else if (GameManager::gameManager) {
        from = "ingame";
    } else if (GameOver::_inst) {
        from = "levelend";
    }
    AnalyticsEvent("display_not_enough_popup")
        .Add("button_name", buttonName)
        .Add("item_name", item_nameEvent)
        .Add("source", from)
        .Add("action", "tap")
        .Send();
}

// The number indexes both arrays below, so their order has to stay coins, blueprints, keys, and a
// value outside 0 to 2 would read past their ends.
void FreeVideoRewardPack::FireEventsOnRewardSuccess(int currency) {
    static constexpr const char* kIds[] = {CoinPackId, BlueprintPackId, KeyPackId};
    const int amounts[] = {rewardableCoins, rewardableBps, rewardableKeys};
    UnlockedItem item{.item_type = item_type,
                      .type = placementID,
                      .type_old = placementName,
                      .count = std::to_string(amounts[currency]),
                      .action = ActionWord(prefs::GetIntArray(AdFillKey(kIds[currency])))};
    const bool bothStores = scenes::IsLoaded(StoreSceneName) && scenes::IsLoaded(StoreSceneName_Android);
    if ((BaseGarage::_inst || GameOver::_inst) && !bothStores) {
        item.source = "not_eough_popup" + (IsFeaturedCarShown() ? std::string("_feature_car") : GetSourceName());
        CarRecord shown = car;
        // The car reported is the request's unless a screen shows another. An upsell comes before
        // the garage, and if its car has no record the request's car stays, without asking the
        // garage.
        if (CarUpsellInGameOver::_inst) {
            if (CarRecord offered = CarDynamicData::Find(CarUpsellInGameOver::_inst->ShownCarName())) shown = offered;
        } else if (BaseGarage::_inst && BaseGarage::_inst->CarOnShow()) {
            shown = BaseGarage::_inst->CarOnShow().record;
        }
        // With no car known, the category, name and number stay empty but the report is still
        // sent.
        if (shown) {
            item.item_category = ToLower(EnumName(shown->_CarCategory));
            item.item_name = shown->_CarName;
            item.item_no = std::to_string(shown->_CarNumbInGarage);
        }
        AddOption(item);
    } else if (InvestmentUIManager::instance) {
        const bool rentals = IsRentalPanelShown();
        item.source = rentals ? "not_eough_popup_car_property_investment" : "not_eough_popup_property_investment";
        // The request's car is named only while the rental panel is shown, as other investment
        // purchases are not about a car.
        if (rentals && car) {
            item.item_category = ToLower(EnumName(car->_CarCategory));
            item.item_name = car->_CarName;
            item.item_no = std::to_string(car->_CarNumbInGarage);
        }
        AddOption(item);
    } else {
        item.source = "not_eough_popup";
        item.item_name = content;
    }
    // Each paid reward sends the attempt and then the unlock from the same item, so the two
    // reports agree in every field.
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(item);
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
}
