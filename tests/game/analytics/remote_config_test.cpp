/*
 * Launches the game services with chosen remote configuration values and checks the settings,
 * preferences and wallet that result. The tests prepare global state, call LaunchAndRead, which
 * returns once the fetch has settled in success or failure, and then compare. With replaces single
 * keys of the delivered document, while the tests that write files run their own GameServer over a
 * folder and point the launch at it. Starting values must be set before the launch, since the read
 * happens during it.
 */
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/analytics/remote/remote_state.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/upsell.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/promotion/instagram_share.h"
#include "game/property/investment_entity_dynamic_data.h"
#include "game/weather/day_night_cycle_duration.h"
#include "services/server/game_server.h"
#include "support/services_test.h"

using namespace VNLGameConstants;
using enum VNLFirebaseRemoteConfig::FirebaseRemoteConfigState;

namespace {

class RemoteConfigTest : public ServicesTest {
protected:
    // A fatal assertion leaves only this helper, so after a launch that never settles the calling
    // test still runs its own checks.
    static void LaunchAndRead(const ApplicationOptions& options) {
        Launch(options);
        ASSERT_TRUE(RunUntil(VNLFirebaseRemoteConfig::IsSettled, 5));
    }

    static ApplicationOptions With(std::map<std::string, std::string> overrides) {
        return {"", false, std::move(overrides)};
    }

    static void ExpectFailureAndTheDefaultWallet() {
        EXPECT_EQ(VNLFirebaseRemoteConfig::CurrentState, FetchedOfflineValueOnlineFailed);
        EXPECT_FALSE(isRemoteConfigDataReady);
        ExpectTheDefaultWallet();
    }

    static void ExpectTheDefaultWallet() {
        EXPECT_EQ(ScoreManager::GetCoinBalance(), 300);
        EXPECT_EQ(ScoreManager::GetBluePrintsBalance(), 3);
        EXPECT_EQ(ScoreManager::GetKeysBalance(), 3);
    }
};

TEST_F(RemoteConfigTest, TheShippedDocumentIsCompleteAndGrantsTheWallet) {
    // Copied before the launch, because the read may replace PopularCars and the comparison below
    // needs the earlier list.
    const TextList builtInCars = PopularCars;
    LaunchAndRead({});
    EXPECT_EQ(VNLFirebaseRemoteConfig::CurrentState, FetchedOnlineValue);
    EXPECT_EQ(assets::ReadJson("server/remote_config.json").Size(), 118u);
    ExpectTheDefaultWallet();
    // The boot step has not parsed the installed version yet, so compare with the installed version itself.
    EXPECT_EQ(LatestAppVersion.Get(), ParseFloat(InstalledVersion).value());
    EXPECT_EQ(PopularCars.Get(), builtInCars);
    EXPECT_EQ(percent3_Star, 100);
    EXPECT_EQ(carUpsellOption, CarUpsellOption::All);
}

TEST_F(RemoteConfigTest, ValuesReachTheirSettingsInOrderAndAnOptionalKeyMayBeBad) {
    int rewardSeenByListener = 0;
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(
        Forever(), [&] { rewardSeenByListener = free_video_reward_coins; });
    // "soon" is no number, so InterstitialTimer is 60 afterwards, and the other keys are still
    // applied.
    LaunchAndRead(With({{"interstitial_timer", "soon"},
                        {"open_world_interstitial_ad_timer", "90"},
                        {"free_video_reward_coins", "7"},
                        {"feature_promos_to_show", "a,b_c"},
                        {"game_over_upsell_buy_options", "9"}}));
    EXPECT_TRUE(isRemoteConfigDataReady);
    EXPECT_EQ(InterstitialTimer, 60);
    EXPECT_EQ(prefs::GetFloat("OpenWorldInterstitialTimer"), 90);
    // The listener still found 1000 although the setting ends at 7, so the event is raised before
    // this key is applied.
    EXPECT_EQ(rewardSeenByListener, 1000);
    EXPECT_EQ(free_video_reward_coins, 7);
    EXPECT_EQ(FeaturePromoList.Get(), (TextList{"a,b", "c"}));
    EXPECT_EQ(carUpsellOption, CarUpsellOption::None);
}

// Split as it stands, an empty text is one entry without a name: the popular cars would be one nameless car and the
// garage would look for a pack called "".
TEST_F(RemoteConfigTest, AListDeliveredEmptyHoldsNoEntryWithoutAName) {
    const TextList builtInCars = PopularCars;
    LaunchAndRead(With({{"popular_cars", ""}, {"garage_iap_upsell", ""}, {"game_over_screen_upsell_order", ""}}));
    EXPECT_TRUE(isRemoteConfigDataReady);
    EXPECT_EQ(PopularCars.Get(), builtInCars);
    EXPECT_EQ(GarageIAPUpsell.Get(), TextList{"mustHave"});
    EXPECT_TRUE(GetGameOverScreenUpsellOrder.Get().empty()) << "an order replaces its built-in one too, so it is empty";
    EXPECT_TRUE(FeaturePromoList.Get().empty());
}

TEST_F(RemoteConfigTest, AnEmptyPieceOfThePromotionListNamesNoPromotion) {
    // Splitting at the underscores gives five pieces, "", "1", "", "2" and ""; the three empty
    // ones are dropped and the order stays.
    LaunchAndRead(With({{"feature_promos_to_show", "_1__2_"}}));
    EXPECT_EQ(FeaturePromoList.Get(), (TextList{"1", "2"}));
}

TEST_F(RemoteConfigTest, TheKeysOfTheFoldersAboveReachTheirSettingsAndABadOneSpoilsOnlyItself) {
    // Set to a value of its own first, so the check below shows that the unreadable "lots" leaves
    // the setting as it was.
    InstagramShare::rewardAmount = 5;
    LaunchAndRead(With({{"day_night_cycle_duration", "300"},
                        {"instagram_reward", "lots"},
                        {"property_investment_data", R"({"plans": []})"},
                        {"free_video_reward_coins", "7"}}));
    EXPECT_TRUE(isRemoteConfigDataReady);
    EXPECT_EQ(DayNightCycleDuration, 300);
    EXPECT_EQ(InstagramShare::rewardAmount, 5);
    EXPECT_EQ(InvestmentEntityDynamicData::JsonString, R"({"plans": []})");
    EXPECT_EQ(free_video_reward_coins, 7) << "the reads after them went on";
}

TEST_F(RemoteConfigTest, AStoreOrderCannotOverwriteOtherPreferences) {
    LaunchAndRead(With({{"store_order", "bargain,coinbalance,steal"}, {"store_order_car", "keybalance"}}));
    // The names in an order serve as preference keys that receive their zero-based place. Here
    // coinbalance at 1 is not written, or the coin balance would no longer be 300, yet it keeps
    // its place, so steal gets 2.
    EXPECT_EQ(prefs::GetInt("steal"), 2);
    ExpectTheDefaultWallet();
}

TEST_F(RemoteConfigTest, AnEmptyWalletIsRefilledOnlyWhenItsDefaultRises) {
    prefs::SetBool("YouAreOld", true);
    // These stand for the defaults granted last. Coins rise from 300 to 500, so the empty balance
    // becomes the full 500, not the difference of 200; the default for keys stays at 3, so their
    // balance stays 0.
    AdditionalGiveAwayCoins = 300;
    AdditionalGiveAwayKeys = 3;
    LaunchAndRead(With({{"default_coins_balance", "500"}}));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 500);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 0);
}

TEST_F(RemoteConfigTest, ABadRequiredKeyEndsTheReadButKeepsWhatCameBefore) {
    // The read stops at coin_pack_2: coin_pack_1 has already become 5, while coin_pack_3 keeps
    // 200000 although 5 was delivered for it.
    LaunchAndRead(With({{"coin_pack_1", "5"}, {"coin_pack_2", ""}, {"coin_pack_3", "5"}}));
    EXPECT_EQ(CoinPack_1, 5);
    EXPECT_EQ(CoinPack_3, 200000);
    EXPECT_EQ(VNLFirebaseRemoteConfig::CurrentState, FetchedOnlineValue) << "the values before the bad key count";
    RunFor(1);  // The attempts that follow fetch and fail again.
    EXPECT_EQ(VNLFirebaseRemoteConfig::CurrentState, FetchedOnlineValue);
    EXPECT_FALSE(isRemoteConfigDataReady);
    ExpectTheDefaultWallet();
}

TEST_F(RemoteConfigTest, OfflineTheStoredValuesStay) {
    // A default written during the offline launch would replace this 5 and show up in the check.
    InterstitialTimer = 5;
    LaunchAndRead({"", true, {}});
    EXPECT_EQ(InterstitialTimer, 5);
    ExpectFailureAndTheDefaultWallet();
}

TEST_F(RemoteConfigTest, ASlowServerDoesNotCostTheWallet) {
    network::SetThrottle(10);
    LaunchAndRead({});
    ExpectFailureAndTheDefaultWallet();
}

TEST_F(RemoteConfigTest, AnAbsentServerMeansOffline) {
    // Nothing normally listens on port 1 of the local machine, so the connection fails although
    // the options do not ask for offline.
    LaunchAndRead({"http://127.0.0.1:1", false, {}});
    EXPECT_FALSE(IsInternetAvailable());
    ExpectFailureAndTheDefaultWallet();
}

TEST_F(RemoteConfigTest, AServerThatAnswersGarbageDoesNotCostTheWallet) {
    // Neither answer is usable: this one is not JSON and its last byte cannot occur in UTF-8,
    // while the init document is valid JSON whose result is an array instead of an object.
    files::Write(files::DataPath("root/garbage/remote-config"), "<html>\xff");
    files::Write(files::DataPath("root/garbage/games/init"), R"({"result": [1]})");
    const services::GameServer server({.root = files::DataPath("root")});
    LaunchAndRead({server.BaseUrl() + "/garbage", false, {}});
    ExpectFailureAndTheDefaultWallet();
}

TEST_F(RemoteConfigTest, TheGameInitDocumentSetsTheCacheTimeOfTheNextFetch) {
    files::Write(files::DataPath("root/maker/games/init"),
                 R"({"result": {"extras": {"remote_config_cache_seconds": "120"}}})");
    const services::GameServer server({.root = files::DataPath("root")});
    LaunchAndRead({server.BaseUrl() + "/maker", false, {}});
    // LaunchAndRead waits only for the remote configuration, so the init document gets extra time
    // to arrive. Its text "120" counts as the number 120.
    RunFor(1);
    EXPECT_EQ(RemoteConfigCacheSeconds, 120);
}

TEST_F(RemoteConfigTest, TheGameInitDocumentIsAskedForOnceTheDownloadCacheCanBeWritten) {
    files::Write(files::DataPath("root/maker/games/init"),
                 R"({"result": {"extras": {"remote_config_cache_seconds": 120}}})");
    // A file where the cache folder belongs: the cache cannot be set up.
    files::Write(files::DataPath("VNL"), "");
    const services::GameServer server({.root = files::DataPath("root")});
    LaunchAndRead({server.BaseUrl() + "/maker", false, {}});
    RunFor(1);
    EXPECT_EQ(RemoteConfigCacheSeconds, 30);

    // Once the blocking file is gone, the request is tried again within the same run and needs no
    // new launch.
    files::Remove(files::DataPath("VNL"));
    RunFor(1);
    EXPECT_EQ(RemoteConfigCacheSeconds, 120);
}

}  // namespace
