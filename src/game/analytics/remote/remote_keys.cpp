/*
 * Copies the values of the remote configuration into the game's settings, group by group, in the
 * fixed order of `GetRemoteValues`. The `Read` overloads parse a key by the type of its setting. A
 * number that cannot be had throws: inside `Optional` that ends one small set of reads, outside it
 * the whole fetch, with the settings read so far already changed and the ready flag not raised.
 * Other folders add reads of their own through `AddRead`, and these run inside `Optional`. The
 * order matters, since the store positions and the default wallet use values that earlier groups
 * have read.
 */
#include "game/analytics/remote/remote_keys.h"

#include <array>
#include <type_traits>

#include "engine/base/strings.h"
#include "engine/net/intake.h"
#include "game/analytics/remote/remote_state.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/rewards.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/upsell.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/openworld/event_result_parameters.h"
#include "game/openworld/open_world_variables.h"
#include "game/openworld/ride_registry.h"
#include "services/backends/remote_config.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace remote_keys {
namespace {

// A read that another folder supplies. `failure` follows the rules of `Optional`: empty logs
// nothing, a blank at the end asks for the reason.
struct FeatureRead {
    std::string key;
    std::string failure;
    std::function<void()> read;
};

// The list is built at the first call, so `AddRead` also works from the start-up code of another
// file, before the globals of this one exist.
std::vector<FeatureRead>& FeatureReads() {
    static std::vector<FeatureRead> reads;
    return reads;
}

/// The keys whose reads a folder above adds, each in its fixed place of the order.
constexpr std::array<std::string_view, 4> kPlacedFeatureKeys{"property_investment_data", "starter_pack",
                                                             "day_night_cycle_duration", "instagram_reward"};

// The built-in store orders, taken before the remote ones replace them.
const TextList kCoinPacks = Split(originalStoreOrderCoin, ',');
// `StorePositions` uses both lists as the names it may write; a pack that is new in a remote order
// therefore gets no position.
const TextList kCarPacks = Split(originalStoreOrderCar, ',');

// Turns a missing number into an exception that names its key, so that a setting is never
// overwritten with a made-up 0.
template <class Number>
Number Required(std::optional<Number> number, const std::string& key) {
    if (!number) throw std::runtime_error(key + " is not a number");
    return *number;
}

float FetchFloat(const std::string& key) {
    return static_cast<float>(Required(services::Remote().Number(key), key));
}

// The type of the field picks the overload, so changing the type of a setting also changes how its
// key is parsed.
void Read(const std::string& key, int& field) {
    field = FetchInt(key);
}

void Read(const std::string& key, float& field) {
    field = FetchFloat(key);
}

void Read(const std::string& key, std::string& field) {
    field = FetchString(key);
}

/// A list delivered empty is stored as no entries, so that a list with a built-in one falls back to it: split as it
/// stands, an empty text would be one entry without a name.
void Read(const std::string& key, TextList& field) {
    const std::string text = FetchString(key);
    field = text.empty() ? TextList() : Split(text, ',');
}

/// For a stored or computed setting. A text bound for the save keeps to the cap of the documents kept there.
template <template <class> class Setting, class Value>
void Read(const std::string& key, const Setting<Value>& setting) {
    // Filled before the setting is touched: when the number is missing, the inner `Read` throws
    // and the setting keeps what it had.
    Value value{};
    Read(key, value);
    if constexpr (std::is_same_v<Value, std::string>) {
        if (!intake::Fits("storedDocument", value)) return LogError(key + " is above the cap of the save's documents");
    }
    setting = value;
}

/// A document that the save keeps: taken once it parses as an object within the cap, else the stored one stays.
void ReadDocument(const std::string& key, const Computed<std::string>& setting) {
    const std::string text = FetchString(key);
    // An empty text skips the check and is handed to the setting, so the server can take a
    // document back; a refused one leaves the setting alone.
    if (!text.empty() && !intake::Document("storedDocument", text)) {
        return LogError("The server's document " + key + " was refused; the stored one stays");
    }
    setting = text;
}

/// The same for a stored one, which is dropped in its turn when it fails the same checks.
void ReadDocument(const std::string& key, const Stored<std::string>& setting) {
    KeepDocument(setting.Key(), FetchString(key));
}

/// A failure ends only these reads and logs `failure`, an empty one nothing. A message that ends in a blank is
/// followed by the reason.
/// A failure text that ends in a blank is followed by the error's message, unless `isWhole`.
void Optional(const std::string& failure, const std::function<void()>& reads, bool isWhole = false) {
    // The reads share one attempt: the first that throws skips those after it, while the settings
    // already written stay written. Keys that must not depend on each other need a call each.
    try {
        reads();
    } catch (const std::exception& error) {
        if (failure.empty()) return;
        LogError(failure.ends_with(' ') && !isWhole ? failure + error.what() : failure);
    }
}

void ReadOptional(const std::string& key, const Stored<int>& setting, const std::string& failure = "") {
    // With no failure text given, the default ends in a blank and so brings the reason: a missing
    // `free_video_reward_bps` logs "free_video_reward_bps fetch error free_video_reward_bps is not
    // a number".
    Optional(failure.empty() ? key + " fetch error " : failure, [&] { Read(key, setting); });
}

/// A coin pack gives at least one coin, or it would be paid for with nothing given: a smaller amount is refused and
/// the pack keeps the one in force.
void ReadCoinPack(const std::string& key, const Stored<int>& coins) {
    // An offer of 1 passes, 0 is refused with a message. A key without a number is another case:
    // `FetchInt` throws before the comparison, and no pack message is logged.
    if (const int offered = FetchInt(key); offered >= 1) {
        coins = offered;
    } else {
        LogError(Format("{0} is {1}, less than one coin: the pack keeps its {2}", key, offered, coins.Get()));
    }
}

// Keeps one key in three forms: the text as delivered, the list of its pieces, and that list again
// in the stored setting. An empty text makes both lists empty.
void ReadOrder(const std::string& key, std::string& text, TextList& order, const Computed<TextList>& stored) {
    Read(key, text);
    Read(key, order);
    stored = order;
}

/// Each position is stored under its pack's name, so only known names may pass: any other could be any preference.
void StorePositions(const std::string& order, const TextList& knownPacks) {
    int position = 0;
    for (const std::string& pack : Split(order, ',')) {
        if (std::ranges::count(knownPacks, pack) > 0) prefs::SetInt(pack, position);
        // An unknown name still uses up its place: in "a,x,b" with x unknown, a gets 0 and b gets
        // 2. A name listed twice keeps the later place, and a known pack that the order leaves out
        // keeps the position stored before.
        ++position;
    }
}

void ReadUpsellOptions() {
    const int options = FetchInt("game_over_upsell_buy_options");
    GameOverUpSellBuyOptions = options;
    // The number is stored as delivered, but only 1 up to `All` may become the enum; 0, a negative
    // or a larger number gives `None`, so no unnamed enum value gets about.
    const bool isKnown = options > 0 && options <= static_cast<int>(CarUpsellOption::All);
    carUpsellOption = isKnown ? static_cast<CarUpsellOption>(options) : CarUpsellOption::None;
    LogInfo("GameOverUpSellBuyOptions : " + std::to_string(GameOverUpSellBuyOptions.Get()));
}

void ReadSlideUpDuration() {
    Read("game_over_bpanelanim_duration", GameOverBottomSlideUpDuration);
    LogInfo("GameOverBottomSlideUpDuration : " + std::to_string(GameOverBottomSlideUpDuration.Get()));
}

/// The read that a folder above added for `key`, if any.
void ReadFeature(std::string_view key) {
    // `AddRead` keeps the keys unique, so at most one read runs; a key that nobody added does
    // nothing.
    for (const FeatureRead& read : FeatureReads()) {
        if (read.key == key) Optional(read.failure, read.read);
    }
}

// `given` holds the largest default handled so far, so the same default is not credited at each
// fetch. Example: with `given` 0, a default of 500 and an empty wallet, 500 are credited and
// `given` becomes 500; the next fetch of 500 returns at once. A default raised to 800 credits the
// full 800, again only to an empty wallet.
void GiveAway(const Stored<int>& given, int amount, int balance, void (*credit)(int, ConsumableChangeType)) {
    if (given >= amount) return;
    // Raised even when no credit follows: a player who holds coins now does not get this amount
    // later, once they are spent.
    given = amount;
    if (balance < 1) credit(amount, ConsumableChangeType::EarnedDefault);
}

// Runs first, so a required number that is missing here leaves the later groups unread.
// `InterstitialTimer` alone is optional.
void ReadPacksAndRuleCoins() {
    ReadOptional("interstitial_timer", InterstitialTimer, "interstitial_timer Exception ");
    ReadCoinPack("coin_pack_1", CoinPack_1);
    ReadCoinPack("coin_pack_2", CoinPack_2);
    ReadCoinPack("coin_pack_3", CoinPack_3);
    ReadCoinPack("coin_pack_4", CoinPack_4);
    ReadCoinPack("coin_pack_5", CoinPack_5);
    Read("latest_version", LatestAppVersion);
    Read("color_slider_unlock_coins", colorsliderunlock_coins);
    Read("roadsigns_reward_coins", RoadSignsCoinsReward);
    Read("roadsigns_penalty_coins", RoadSignsCoinsPenalty);
    Read("traffic_signal_reward_coins", TrafficSignalsCoinsReward);
    Read("traffic_signal_penalty_coins", TrafficSignalsCoinsPenalty);
    Read("blinkers_reward_coins", BlinkersCoinsReward);
    Read("blinkers_penalty_coins", BlinkersCoinsPenalty);
    Read("seat_belt_reward_coins", PutSeatBeltCoinsReward);
    Read("seat_belt_penalty_coins", PutSeatBeltCoinsPenalty);
    Read("ingame_banner", IsInGameBannerOn);
    Read("ingame_banner_free", IsInGameBannerFree);
    Read("ingame_banner_night", IsInGameBannerNight);
    Read("engine_start_reward_coins", EngineStartReward);
}

void ReadUnlocksAndFreeDrive() {
    Read("unlock_challenges_coins", UnlockChallenges_Coins);
    Read("unlock_free_drive_coins", UnlockFreeDrive_Coins);
    Read("assetbundle_download_car_count", AssetBundleDownloadCarCount);
    Read("grace_plays", Grace_plays);
    Read("grace_plays_star", Grace_plays_star);
    Read("grace_message", Grace_plays_message);
    Read("is_ingame_doubledamage_on", IsInGameDoubleDamageOn);
    Read("unlock_xp_challenges", unlockXPChallenges);
    Read("unlock_xp_free_drive", unlockXPFreeDrive);
    Read("unlock_on_retries", DynamicRetryCount);
    Read("xp_upgrade_multiplier", XPUpgradeMultiplyer);
    Read("free_drive_star_respawn_time", starRespawnTime);
    Read("free_drive_star_self_destruct_time", starSelfDestructTime);
    Read("free_drive_coins", FreeDriveCoinValue);
    Read("freedrive_start_coins", freeDriveStartCoins);
    Read("freedrive_end_coins", freeDriveEndCoins);
    Read("pause_ads_timer_end_screen", PauseAdsTimerEndScreen);
    Read("pause_ads_timer_interim_screen", PauseAdsTimerInterimScreen);
    Read("gift_interval_time", RewardIntervalTime);
    Read("pause_ads_bonus_coins", GoAdsFreeCoins);
    // Replaces the built-in order, whose names `kCoinPacks` took beforehand. `GetRemoteValues`
    // stores the positions from this text, so this group has to run before that.
    Read("store_order", originalStoreOrderCoin);
    Read("free_gift_interval_count", InterimScreenFreeGiftOrderCounter);
    Read("entry_pass_free_drive_coins", EntryPassFreeDrive_Coins);
    // Fetched as a whole number and then converted; `Read` would have chosen the float parser for
    // a float setting.
    OpenWorldVariables::OpenWorldInterstitialTimer = static_cast<float>(FetchInt("open_world_interstitial_ad_timer"));
    Read("open_world_interstitial_coin_reward", OpenWorldVariables::OpenWorldInterstitialRewardAmount);
    Read("openworld_force_unlock", OpenWorldForceUnlock);
    KeepDocument(OpenWorldEntryData.Key(), FetchString("openworld_entry_data"), EntryPassTimerHandler::TableFault);
    Read("show_interstitial_openworld_drive", EntryPassTimerHandler::show_interstitial_drive);
    Read("challenges_force_unlock", ChallengesForceUnlock);
    Read("unlock_challenges_after_event", UnlockChallengesAfterUnlockEvent);
}

void ReadCarsAndSales() {
    Read("car_dynamic_data_url", CarsDynamicData);
    // This failure text ends in a blank but is logged as it stands, because the last argument is
    // true.
    Optional(
        "Error, car_cus_price_data is not fetched ",
        [] { Read("car_cus_price_data", CarsCustomisationPricingDynamicData); }, true);
    Read("RewardVideo_coins", RewardVideo_Coins);
    Read("summer_sale_image_url", SummerSaleImageUrl);
    Read("summer_sale_start_time", SummerSaleStartTime);
    Read("percent_4_store", percent4);
    Read("percent_3_store", percent3);
    Read("percent_2_store", percent2);
    Read("percent_1_store", percent1);
    ReadDocument("more_games", More_games);
    ReadDocument("ingame_multi_promo", Ingame_multi_promo);
}

void ReadWalletAndPolice() {
    Read("default_coins_balance", DefaultCoinBalance);
    // One attempt for both keys, and a silent one: without a number for the keys balance, the
    // blueprints balance is not read either, and both defaults stay as they were.
    Optional("", [] {
        Read("default_keys_balance", DefaultKeyBalance);
        Read("default_blueprints_balance", DefaultBlueprintBalance);
    });
    Read("is_unlocking_car_unlock_colors", isUnlockingCarUnlockColors);
    Read("unlock_challenges_by_ads_count", chapterUnlockChallengesByAdsCount);
    Read("unlock_free_drive_by_ads_count", chapterUnlockFreeDriveByAdsCount);
    Read("unlock_no_ads_by_video_ads_count", unlockNoAdsByVideoAdsCount);
    Read("cop_busting_rule_break_count", copBustingRuleBreakCount);
    Read("cop_busting_scolvar_grace_play", copBustingScolvarGracePlay);
    Read("cop_busting_on", copBustingOn);
    // Without a coin price the video switch is not read either. The text has no blank at its end,
    // so the log omits the reason.
    Optional("cop_busting_revive_data is not avalible , cop_busting_revive_video_on", [] {
        Read("cop_busting_revive_coin", copBustingReviveCoinCount);
        Read("cop_busting_revive_video_on", CopBustingReviveVideoOn);
    });
    Read("all_car_pack_on", allCarPackOn);
    Read("all_car_chapter_pack_on", allCarChapterPackOn);
    Read("test_drive_show_in_garage", testDriveShowInGarage);
    // Not a remote value: each fetch sets it to 1, whatever it held.
    testDriveLevelsCount = 1;
    Read("speed_restriction_levels", speedRestrictionLevelNumber);
    Read("challenges_percent_2_star", percent2_Star);
    Read("challenges_percent_3_star", percent3_Star);
    Read("att_session_count", ATTSessionCount);
}

void ReadOffersAndCrates() {
    ReadDocument("special_offer", Special_Offer_Data);
    Read("not_enough_coin_special_offer_list", NotEnoughCoinSpecialOfferList);
    Read("not_enough_coin_iap_list", NotEnoughCoinIAPList);
    Read("not_enough_coin_iap_list_offline", NotEnoughCoinIAPListOffline);
    ReadDocument("loc_assets", LocalisationAssetData);
    Read("unlock_challenges_chapter_level", UnlockChallengeByLevelCompleteWithChapterDataString);
    Read("unlock_free_drive_chapter_level", UnlockFreeDriveByLevelCompleteWithChapterDataString);
    Read("popular_cars", PopularCars);
    Optional("", [] { Read("garage_iap_upsell", GarageIAPUpsell); });
    // If the VIP data throws, the free crate is not reached and keeps its data; the log then
    // carries the reason.
    Optional("VNLGameConstants Crate data failed : ", [] {
        SetVIPCrateData(FetchString("vip_crate"));
        SetFreeCrateData(FetchString("free_crate"));
    });
    SetSpinWheelUnlockData(FetchString("spin_wheel_unlock"));
}

void ReadEventsAndUpsells() {
    Read("gift_rewards", GiftRewardsData);
    ReadDocument("multiplier_data", MultiplierData);
    Read("sc_penalty_amount", EventResultParameters::SpeedControlPenaltyAmount);
    Read("vp_penalty_amount", EventResultParameters::ValetParkingPenaltyAmount);
    Read("vp_max_damage", EventResultParameters::ValetParkingMaxDamage);
    Read("property_investment_data", InvestmentData);
    // Runs after `InvestmentData` is filled, so the added read finds the new text there.
    ReadFeature("property_investment_data");
    LogInfo("Investment Data String : " + InvestmentData);
    ReadOrder("interim_screen_upsell_order", interimScreenUpsellOrderList, interimScreenUpsellOrder,
              GetInterimScreenUpsellOrder);
    ReadOrder("game_over_screen_upsell_order", gameOverScreenUpsellOrderList, gameOverScreenUpsellOrder,
              GetGameOverScreenUpsellOrder);
    ReadOrder("game_over_car_category_iap_order", GameOverCarCategoryIAPOrderList, GameOverCarCategoryIAPOrder,
              GetGameOverCarCategoryIAPOrder);
    Optional("GameOverBottomSlideUpDuration not available", ReadSlideUpDuration);
    Optional("GameOverUpSellBuyOptions are not available", ReadUpsellOptions);
    Optional("store_iap_price_data is not avalible",
             [] { ReadDocument("store_iap_price_data", StoreIAPsDiscountPriceData); });
    ReadFeature("starter_pack");
    ReadFeature("day_night_cycle_duration");
    ReadFeature("instagram_reward");
    // The remaining added reads, in the order in which they were added. The placed keys have had
    // their turn above and are passed over, so `kPlacedFeatureKeys` and the `ReadFeature` calls
    // must name the same keys: one missing from the array would run twice, one only in the array
    // not at all.
    for (const FeatureRead& read : FeatureReads()) {
        if (std::ranges::count(kPlacedFeatureKeys, read.key) == 0) Optional(read.failure, read.read);
    }
    ReadOptional("passenger_mission_fare_multiplier", MissionVariables::FareMultiplier, "FareMultiplier fetch error ");
}

// Each key here has an attempt of its own, so a failing one costs just itself and the fetch still
// reaches its end.
void ReadVideoRewardsAndPromotions() {
    ReadOptional("free_video_reward_coins", free_video_reward_coins);
    ReadOptional("free_video_reward_bps", free_video_reward_bps);
    ReadOptional("free_video_reward_keys", free_video_reward_keys);
    ReadOptional("ad_on_next_second_level", AdOnNextButton_SecondLevel);
    Optional("car_rental_rewards fetch error ", [] { Read("car_rental_rewards", CarRentalRewards); });
    Optional("feature_promo_levels fetch error ", [] { Read("feature_promo_levels", FeaturePromoLevels); });
    ReadOptional("feature_promo_levels_active", FeaturePromoLevelsON);
    ReadOptional("ad_on_next_second_level", AdOnNextButton_SecondLevel);
    ReadOptional("game_over_upsell_carcustomise_enable", GameOverUpsellCarCustomiseEnable);
    Optional("feature_promo_list fetch error ", [] {
        // An empty piece names no promotion: "1_2_" is the list 1, 2, and an empty text no list at all.
        TextList ids = Split(FetchString("feature_promos_to_show"), '_');
        std::erase(ids, std::string());
        FeaturePromoList = ids;
    });
}

}  // namespace

// Throws when the backend has no whole number for the key. Inside an added read `Optional` catches
// that; a caller elsewhere must be ready for it.
int FetchInt(const std::string& key) {
    return static_cast<int>(Required(services::Remote().Integer(key), key));
}

// Unlike the numbers, a text is not checked here: an empty one goes back to the caller, who
// decides what it means.
std::string FetchString(const std::string& key) {
    return services::Remote().Text(key);
}

// Adding a key again replaces its read and keeps its place; a new key goes to the end and so runs
// after the earlier ones. Do not call this from inside a read: the loops over the list are then
// still running, and a growing vector would invalidate them.
void AddRead(const std::string& key, std::string failure, std::function<void()> read) {
    std::vector<FeatureRead>& reads = FeatureReads();
    const auto same = std::ranges::find(reads, key, &FeatureRead::key);
    FeatureRead added{key, std::move(failure), std::move(read)};
    // The search gives the place to overwrite, which is what keeps the keys unique for
    // `ReadFeature`.
    if (same == reads.end()) {
        reads.push_back(std::move(added));
    } else {
        *same = std::move(added);
    }
}

void GetRemoteValues() {
    ReadPacksAndRuleCoins();
    ReadUnlocksAndFreeDrive();
    ReadCarsAndSales();
    ReadWalletAndPolice();
    ReadOffersAndCrates();
    // Needs the default balances that `ReadWalletAndPolice` has just read; any earlier it would
    // work with the old ones.
    GiveAwayDefaultWallet();
    StorePositions(originalStoreOrderCoin, kCoinPacks);
    // Read right before its positions are stored, as `StorePositions` takes the text and not the
    // key.
    Read("store_order_car", originalStoreOrderCar);
    StorePositions(originalStoreOrderCar, kCarPacks);
    ReadEventsAndUpsells();
    // Called before the last group and before the flag: whatever it runs at once still sees the
    // video rewards and promotions from before this fetch.
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched();
    ReadVideoRewardsAndPromotions();
    // Reached only when no read outside `Optional` has thrown, so the flag stands for a fetch that
    // went through all groups.
    isRemoteConfigDataReady = true;
}

// Handles each currency by itself, with its own record of what was given and its own balance: a
// player with coins but no keys can still get the default keys. Calling it again with unchanged
// defaults credits nothing.
void GiveAwayDefaultWallet() {
    GiveAway(AdditionalGiveAwayCoins, DefaultCoinBalance, ScoreManager::GetCoinBalance(),
             ScoreManager::UpdateCoinBalance);
    GiveAway(AdditionalGiveAwayBlueprints, DefaultBlueprintBalance, ScoreManager::GetBluePrintsBalance(),
             ScoreManager::UpdateBluePrintBalance);
    GiveAway(AdditionalGiveAwayKeys, DefaultKeyBalance, ScoreManager::GetKeysBalance(),
             ScoreManager::UpdateKeysBalance);
}

}  // namespace remote_keys
