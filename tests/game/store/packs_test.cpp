/*
 * Drives the shop from payment to grant and checks what reaches the save, the ledger of purchases
 * and the screen. A purchase is asked for through VNLIAPHelper or a tile, confirmed at
 * services::Purchasing(), granted some frames later, and then marked delivered in the ledger. The
 * stored list purchasesGranted ties the two together, so that a payment cut off between grant and
 * mark is not granted twice. Prices and amounts come from a store document that has to be set
 * before Launch(), or be read again by hand. Later tests cover coin spending, videos, car options,
 * car deals, chapters and tiles.
 */
#include "game/core/constants/packs.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/score_manager.h"
#include "game/store/currency_purchaser.h"
#include "game/store/discount_labels.h"
#include "game/store/iap_handlers.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"
#include "services/backends/analytics_log.h"
#include "services/backends/purchases.h"
#include "services/services.h"
#include "support/game_test.h"

namespace {

using namespace VNLGameConstants;
using Purchases = services::Purchases;

// Holds no state of its own: the helpers are static and work on the one running game and the one
// ledger. Tests that need a payment older than the game call PayWithoutDelivery before Launch(),
// while BuyAndConfirm needs a launched game.
class PacksTest : public GameTest {
protected:
    // Dereferences the instance, so Launch() has to come first.
    static VNLIAPHelper& Helper() { return *VNLIAPHelper::instance; }

    /// Pays a product in the ledger and leaves it undelivered, as a kill between payment and grant would.
    static std::string PayWithoutDelivery(const std::string& productId, Purchases::Kind kind) {
        // Works on the purchase service directly, without the game's helper, so no grant follows
        // the payment.
        Purchases& store = services::Purchasing();
        store.Buy(productId, kind, "", {});
        store.Confirm(true);
        RunFrames(2);
        // The entry just paid is the last undelivered one, so several calls in a row each answer
        // their own transaction.
        return store.Undelivered().back().transaction;
    }

    /// Buys through the game as a screen would, and confirms.
    static void BuyAndConfirm(const std::function<void()>& ask) {
        // The frames between the request and the answer let the question be put before it is
        // confirmed, and those after it let the grant and its callbacks run before the test looks.
        ask();
        RunFrames(2);
        services::Purchasing().Confirm(true);
        RunFrames(3);
    }
};

TEST_F(PacksTest, TheCatalogueHasItsPacksInOrderAndTheNameTablesMatchExactly) {
    Launch();
    ASSERT_TRUE(VNLIAPHelper::instance);
    // Asserted rather than expected, because the loop below indexes into the list.
    ASSERT_EQ(Helper().Store_IAPPacks.size(), 25u);
    for (int number = 0; number < 8; ++number)
        EXPECT_EQ(Helper().Store_IAPPacks.at(number).iap_StorePacks, static_cast<IAP_StorePacks>(number));
    EXPECT_EQ(Helper().GetProductID(IAP_StorePacks::SPECIAL_OFFER_8), "com.vornel.qmrt.specialoffe8");
    EXPECT_EQ(Helper().GetIAPPack(IAP_StorePacks::STARTER_PACK)->rewards.size(), 3u);

    // Both spellings of the combo's name lead to one product, and an unknown name gives an empty
    // id instead of some default product.
    const std::pair<std::string, std::string> idsOfNames[] = {{"mustHave", IAP_Combo_MegaPack},
                                                              {"musthave", IAP_Combo_MegaPack},
                                                              {"vip_pack", IAP_VIP_Pack},
                                                              {"starterPack", IAP_STARTER_Pack},
                                                              {"nothing", ""}};
    for (const auto& [name, id] : idsOfNames) EXPECT_EQ(GiveMeTheIAPIDFromTheName(name), id) << name;
    // The two lookups are not inverses: "starterPack" leads to this id above, yet the id leads to
    // no name. Code that goes from name to id and back can't count on getting the name again.
    EXPECT_EQ(GiveMeTheIAPNameFromTheIAPID(IAP_STARTER_Pack), "");
    EXPECT_EQ(GiveMeTheIAPNameFromTheIAPID(IAP_Keys_Pack2), "KEY_PACK_2");
    EXPECT_EQ(GiveMeTheIAPNameFromTheIAPID("com.vornel.qmrt.specialoffer8"), "") << "only the id without the r";
    EXPECT_EQ(GetLocalisationKeyAccordingToIAPID(IAP_ColorSpectrum), "");
    // The helper has a name table of its own for offers, in which the third coin pack is called
    // "best_buy" while key packs keep the names of the other table.
    EXPECT_EQ(Helper().GiveMeTheIAPNamefromOfferID(IAP_PACK_3), "best_buy");
    EXPECT_EQ(Helper().GiveMeTheIAPNamefromOfferID(IAP_Keys_Pack1), "KEY_PACK_1");

    // An unknown id, or a known one in other letters, looks like the first coin pack.
    EXPECT_EQ(GiveMeTheStoreUIDataForThisID("com.vornel.qmrt.PACK2").iapImage, "Store/coins_1");
    EXPECT_EQ(GiveMeTheStoreUIDataForThisID(IAP_PACK_2).iapImage, "Store/coins_2");
    // The text changes exactly at one million: 999,999 is written out with separators, and one
    // coin more switches to the million text with the number 1.
    EXPECT_EQ(GiveMeTheLocaliseCoinTextAccordingToPara(999'999), Tr("Store.AmountCoins.Text", "999,999"));
    EXPECT_EQ(GiveMeTheLocaliseCoinTextAccordingToPara(1'000'000), Tr("Store.AmountMillionCoins.Text", "1"));
    EXPECT_EQ(ConvertNumber(150000), "150,000");
}

TEST_F(PacksTest, AStoreDocumentReplacesEveryRowAndOneThatIsNoDocumentOfRowsLeavesTheBuiltInOnes) {
    // Set before Launch() so that the start already reads it. Row 14 is the second coin pack, and
    // row 23 is the first key pack.
    VNLGameConstants::StoreIAPsDiscountPriceData =
        R"({"iapsData":[{"iapStorePacks":14,"value":30000},{"iapStorePacks":23,"value":7}]})";
    Launch();
    EXPECT_EQ(CoinPack_2, 30000);
    // The document has no row for this pack, so its amount stays the built-in 20000.
    EXPECT_EQ(CoinPack_1, 20000);
    // The amount has to reach three places: the constant, the reward the pack grants, and the
    // stored value. If one lagged behind, the shop could promise one amount and grant another.
    const IAPPack& pack2 = *Helper().GetIAPPack(IAP_StorePacks::IAP_PACK_2);
    ASSERT_EQ(pack2.rewards.size(), 1u);
    EXPECT_EQ(pack2.rewards[0].rewardValue, 30000);
    EXPECT_EQ(prefs::GetInt("IAP_PACK_2COINS"), 30000);
    EXPECT_EQ(Helper().GetIAPPack(IAP_StorePacks::KEY_PACK_1)->rewards.at(0).rewardValue, 5) << "keys keep theirs";
    // A key pack's row is kept as discount data, but its value of 7 does not become the reward,
    // which is still 5 keys.
    EXPECT_EQ(Helper().GetIAPPackDiscountData(IAP_StorePacks::KEY_PACK_1)->value, 7);
    EXPECT_FALSE(Helper().GetIAPPackDiscountData(IAP_StorePacks::KEY_PACK_2)) << "all rows are replaced";

    // A coin pack of less than one coin would be paid for with nothing given, a key pack for less than one given away.
    for (const char* spoilt :
         {"not json", R"({"iapsWrong":[]})", R"({"iapsData":5})", R"({"iapsData":[{"value":"x"}]})", "[]",
          R"({"iapsData":[{"iapStorePacks":14,"value":0}]})", R"({"iapsData":[{"iapStorePacks":14,"value":-5000}]})",
          R"({"iapsData":[{"iapStorePacks":14}]})",
          R"({"iapsData":[{"iapStorePacks":14,"value":30000},{"iapStorePacks":24,"value":0}]})"}) {
        SCOPED_TRACE(spoilt);
        VNLGameConstants::StoreIAPsDiscountPriceData = spoilt;
        // Has the new text read within the same run, as happens when remote values arrive.
        Helper().OnRemoteConfigReady();
        // One bad row rejects the whole document. In the last case row 14 is a good one with
        // 30000, but row 24 has the value 0, so the second coin pack still goes back to 20000.
        EXPECT_EQ(CoinPack_2, 20000) << "the built-in rows apply";
        // The lookup answers null for a pack without a row, and the next line dereferences it.
        ASSERT_TRUE(Helper().GetIAPPackDiscountData(IAP_StorePacks::KEY_PACK_2));
        EXPECT_EQ(Helper().GetIAPPackDiscountData(IAP_StorePacks::KEY_PACK_2)->value, 25000);
    }
}

TEST_F(PacksTest, ACoinPackGrantsItsCoinsOnceAndItsCallbackRunsOnceForItsOwnRequestOnly) {
    Launch();
    RunFor(3);  // Past the gift of a new player's wallet.
    // Both balances are compared as differences, since the wallet is not empty at this point.
    const int before = ScoreManager::GetCoinBalance(), purchasedBefore = ScoreManager::GetCoinBalancePurchased();
    std::vector<std::string> granted;
    Owner owner;
    BuyAndConfirm([&] {
        Helper().BuyCoinPack(IAP_PACK_2, "$ 4.99", "test",
                             {owner, [&](const std::string& id) { granted.push_back(id); }});
    });
    // One purchase raises the balance, the purchased part of it and the running total of bought
    // coins by the same amount. Buying coins also turns the ads off.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + CoinPack_2);
    EXPECT_EQ(ScoreManager::GetCoinBalancePurchased(), purchasedBefore + CoinPack_2);
    EXPECT_EQ(CoinsBought, CoinPack_2.Get());
    EXPECT_TRUE(NoAdsPurchased);
    // The callback gets the product id and has run exactly once.
    EXPECT_EQ(granted, std::vector<std::string>{IAP_PACK_2});
    // A granted purchase must leave the undelivered list, or the next start would find it there
    // again.
    EXPECT_EQ(services::Purchasing().Undelivered().size(), 0u);

    // A grant of an offer's coins later runs no earlier callback; nor does the combo's, once it has run (mended).
    Helper().GiveCoins(IAP_Special_Offer_4);
    // The combo's callback writes to the same list, so one call too many from either product would
    // show up as an extra entry.
    BuyAndConfirm([&] { Helper().IAP_Combo("test", {owner, [&](const std::string& id) { granted.push_back(id); }}); });
    EXPECT_TRUE(ComboPurchased);
    Helper().GiveCoins(1000, IAP_Special_Offer_5, "", false);
    EXPECT_EQ(granted, (std::vector<std::string>{IAP_PACK_2, IAP_Combo_MegaPack}));

    // A failed payment grants nothing and forgets its callback.
    services::Purchasing().SetAnswer(Purchases::Answer::Fail);
    const int coins = ScoreManager::GetCoinBalance();
    BuyAndConfirm([&] {
        Helper().BuyCoinPack(IAP_PACK_1, "", "test", {owner, [&](const std::string& id) { granted.push_back(id); }});
    });
    // Giving coins by hand would wake a callback left over from the failed purchase. The balance
    // grows by just these 1000, so the failed pack added nothing, and the list stays at two
    // entries.
    Helper().GiveCoins(1000, IAP_Special_Offer_5, "", false);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 1000);
    EXPECT_EQ(granted.size(), 2u);
}

// The flag is read after each purchase and nothing here clears it, so the third pack has to be
// bought last. Placed earlier, it would leave the flag set for the packs expected to show false.
TEST_F(PacksTest, OnlyTheThirdCoinPackMarksTheBestBuy) {
    Launch();
    RunFor(3);
    Owner owner;
    const struct {
        const char* productId;
        bool bestBuy;
    } kCases[] = {
        {IAP_PACK_1, false}, {IAP_PACK_2, false}, {IAP_PACK_4, false}, {IAP_PACK_5, false}, {IAP_PACK_3, true}};
    for (const auto& pack : kCases) {
        BuyAndConfirm([&] { Helper().BuyCoinPack(pack.productId, "", "test", {owner, [](const std::string&) {}}); });
        EXPECT_EQ(BestBuyPurchased.Get(), pack.bestBuy) << pack.productId;
    }
}

TEST_F(PacksTest, APaymentThatWasNeverDeliveredIsGrantedAtTheNextStartAndOneAlreadyGrantedIsNot) {
    // All three payments are made before Launch(), so the ledger holds them as undelivered when
    // the game first looks at it.
    const std::string keys = PayWithoutDelivery(IAP_Keys_Pack2, Purchases::Kind::Consumable);
    const std::string noAds = PayWithoutDelivery(IAP_No_Ads, Purchases::Kind::OneTime);
    const std::string coins = PayWithoutDelivery(IAP_PACK_1, Purchases::Kind::Consumable);
    // The coins reached the save before the kill; only the back end did not hear of it.
    prefs::SetStringArray("purchasesGranted", {coins});
    Launch();
    RunFrames(2);
    // The second key pack gives 15 keys, and the one-time product below is granted in the same
    // pass.
    EXPECT_EQ(TotalKeysBought, 15);
    EXPECT_TRUE(NoAdsPurchased);
    EXPECT_EQ(CoinsBought, 0) << "the coins of before are not given again";
    // The coins' transaction is marked delivered as well, although nothing was granted for it in
    // this run. Otherwise it would come up again at every start.
    EXPECT_TRUE(services::Purchasing().Undelivered().empty());
    // The list keeps its old entry first and gains the new transactions in the order they were
    // paid.
    EXPECT_EQ(prefs::GetStringArray("purchasesGranted"), (std::vector<std::string>{coins, keys, noAds}));
}

TEST_F(PacksTest, AStoredCoinPackOfLessThanOneCoinGivesWayToTheBuiltInAmount) {
    // Left by an older game that took such amounts, under a table without that pack's row.
    CoinPack_2 = 0;
    // The document is valid but has no row for pack 14, so nothing in it overwrites the stored
    // zero. The start itself has to notice that the amount is below one coin.
    VNLGameConstants::StoreIAPsDiscountPriceData = R"({"iapsData":[{"iapStorePacks":23,"value":7}]})";
    Launch();
    EXPECT_EQ(CoinPack_2, 20000);
}

TEST_F(PacksTest, TwoThousandPurchasesWaitingAtTheStartAreEachGrantedOnceInAFewWritesOfTheSave) {
    constexpr int kWaiting = 2000;
    std::string entries;
    // Writes the ledger's entries as text, numbered from 1 to 2000. The first placeholder is the
    // separator: empty for number 1 and a comma for each later one, which keeps the array valid
    // JSON.
    for (int number = 1; number <= kWaiting; ++number) {
        entries +=
            Format(R"({0}{"number":{1},"transaction":"T{1}","product":"{2}","kind":"consumable","delivered":false})",
                   number > 1 ? "," : "", number, IAP_PACK_2);
    }
    const std::string ledger = R"({"purchases":[)" + entries + "]}";
    // The ledger and its copy get the same text, so that it makes no difference which of the two
    // is read.
    files::Write(files::DataPath("purchases.json"), ledger);
    files::Write(files::DataPath("purchases.copy.json"), ledger);
    // Makes the service take up the files just written in place of what it held before.
    services::Purchasing().Reopen();
    // The first reached the save before the kill; only the ledger did not hear of it.
    prefs::SetStringArray("purchasesGranted", {"T1"});
    // Taken after the set-up, so that only the writes of the launch and the grants are counted.
    const int writes = prefs::WriteCount();
    Launch();
    ASSERT_TRUE(RunUntil([] { return services::Purchasing().Undelivered().empty(); }, 10));
    // T1 was granted earlier, which leaves 1999 grants. At 20000 coins each that is 39,980,000,
    // well within an int.
    EXPECT_EQ(CoinsBought, (kWaiting - 1) * CoinPack_2);
    // The old T1 and the 1999 new transactions make 2000, with no duplicate among them.
    EXPECT_EQ(prefs::GetStringArray("purchasesGranted").size(), static_cast<size_t>(kWaiting));
    // The limit works out at 2 * 2000 / 100 + 5 = 45 writes, so grants have to be saved in batches
    // and not one by one.
    EXPECT_LE(prefs::WriteCount() - writes, 2 * kWaiting / 100 + 5) << "a write of the save for each purchase";
    // Reads the ledger from the disk again, because the list in memory could be empty while the
    // files still said undelivered.
    services::Purchasing().Reopen();
    EXPECT_TRUE(services::Purchasing().Undelivered().empty()) << "the ledger on the disk was not marked";
}

TEST_F(PacksTest, ANewSaveGetsBackTheOneTimeProductsOfTheLedger) {
    PayWithoutDelivery(IAP_No_Ads, Purchases::Kind::OneTime);
    // Marks the payment as delivered, so the path for undelivered purchases has nothing to grant.
    // The save is still empty, and only a restore of one-time products can bring the purchase
    // back.
    services::Purchasing().Delivered(services::Purchasing().Undelivered().front().transaction);
    Launch();
    RunFrames(2);
    EXPECT_TRUE(NoAdsPurchased);
    // The restore leaves this mark in the save.
    EXPECT_TRUE(prefs::GetBool("purchasesRestored"));
}

TEST_F(PacksTest, CoinsPayUpToTheBalanceAndAVideoIsCountedBeforeItsPaymentIsTold) {
    Launch();
    // Adds the difference, positive or negative, that brings the balance to exactly 700 whatever
    // the wallet held.
    ScoreManager::UpdateCoinBalance(700 - ScoreManager::GetCoinBalance(), ConsumableChangeType::EarnedCheat);
    // One coin too many is refused as a whole: the balance stays at 700, with no part payment. A
    // price equal to the balance goes through.
    EXPECT_FALSE(CurrencyPurchaser::Purchase(PriceOptions::COINS, 701));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 700);
    EXPECT_TRUE(CurrencyPurchaser::Purchase(PriceOptions::COINS, 700));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    // Only the successful purchase counts as spent; with the refused one it would be 1401.
    EXPECT_EQ(CoinsSpent, 700);

    // The counters are indexed by the kind of video served: a rewarded one raises the first, an
    // interstitial the second.
    struct Case {
        AdType served;
        std::vector<int> counted;
    };
    for (const Case& video : {Case{AdType::Rewarded_Video, {1, 0}}, Case{AdType::Interstitial, {0, 1}}}) {
        // Clears the counters, so the second case does not start from the first one's count.
        VideoPurchaser::videoAdFill.Delete();
        std::vector<int> seen;
        Owner owner;
        CurrencyPurchaser::PurchaseByVideo(1, VideoPurchaser::VideoPlacement::CUSTOMISE_RIM,
                                           {owner, [&](bool paid, int videos) {
                                                EXPECT_TRUE(paid);
                                                EXPECT_EQ(videos, 1);
                                                // Copied inside the callback, which shows the
                                                // counters at the moment the payment is told. Read
                                                // after the call, they would look right even if the
                                                // count came too late.
                                                seen = VideoPurchaser::videoAdFill;
                                            }});
        // Reports a watched video without playing one. The kind served may differ from the
        // rewarded one, and the payment still goes through.
        VNLAdHelper::OnRewardedVideoWatched(video.served);
        EXPECT_EQ(seen, video.counted) << "a video never watched counted, or this one not yet";
        EXPECT_FALSE(VNLGameConstants::isWatchVideoFormCarRim);
    }
}

TEST_F(PacksTest, ACoinPackLabelShowsItsRowsAmountAndPercentage) {
    // Gives the row different numbers for the granted value and the discounted one, so the label
    // shows which of them it reads.
    VNLGameConstants::StoreIAPsDiscountPriceData =
        R"({"iapsData":[{"iapStorePacks":13,"value":20000,"discountValue":250000,"discountPercentage":20.7}]})";
    Launch();
    Object& tile = Object::Create("tile");
    CurrencyDiscountText& label = tile.AddChild("label").Add<CurrencyDiscountText>();
    // Starts hidden, so that being active later can only come from Init.
    label.Self().SetActive(false);
    label.discountedValue = label.Self().AddChild("amount").Add<ui::Text>();
    label.bannerMoreValueText = label.Self().AddChild("percent").Add<ui::Text>();
    CurrencyDiscountAutoHandler& handler = tile.Add<CurrencyDiscountAutoHandler>();
    handler.isCoin = true;
    handler.currencyDiscountText = label;
    handler.Init(IAP_PACK_1);
    EXPECT_TRUE(label.Self().IsActiveSelf());
    // Shows discountValue, 250,000, and not the 20000 of value.
    EXPECT_EQ(label.discountedValue->text, Tr("Store.AmountCoins.Text", "250,000"));
    // The fraction is cut off and not rounded: 20.7 would otherwise read 21%.
    EXPECT_EQ(label.bannerMoreValueText->text, "20%");
}

TEST_F(PacksTest, AGrantByIdUnlocksTheFirstOptionSoldUnderItAndMarksItBoughtForMoney) {
    Launch();
    ASSERT_TRUE(CarDynamicData::carDynamicData);
    // What is written through this record is what the helper reads later on, so the options can be
    // put on sale here without saving anything.
    const CarRecord car = CarDynamicData::carDynamicData->DynamicCars.at(1);
    // These sizes cover the highest index used below: colour 2, decal 0 and rim 1.
    ASSERT_GE(car->_ColorPricing.size(), 3u);
    ASSERT_GE(car->_DecalsPricing.size(), 1u);
    ASSERT_GE(car->_RimPricing.size(), 2u);
    const std::string paint = "com.vornel.qmrt.paint", rim = "com.vornel.qmrt.rim";
    // An option counts as a product only with both parts set, the flag and the id.
    const auto sell = [](CustomOptionPricing& price, const std::string& id) {
        price.unlockByIAP = true;
        price.iapId = id;
    };
    // A colour comes before a decal under the same id; an id on an option not sold for money is no product.
    sell(car->_ColorPricing[2].metalPricing, paint);
    sell(car->_DecalsPricing[0], paint);
    sell(car->_RimPricing[1], rim);
    car->_RimPricing[0].iapId = "com.vornel.qmrt.notsold";
    EXPECT_TRUE(Helper().isThisNonConsumableItem(paint));
    EXPECT_FALSE(Helper().isThisNonConsumableItem("com.vornel.qmrt.notsold"));
    EXPECT_FALSE(Helper().isNonConsumablePurchased(paint));

    const bool carWasUnlocked = car->_IsCarUnlocked;
    std::vector<std::string> raised;
    Owner owner;
    VNLIAPHelper::onProductPurchased.Add(owner, [&](const std::string& id) { raised.push_back(id); });
    // Grants by id alone, with no payment in the ledger.
    Helper().RestoreIAPWithThisID(paint);
    const std::string& name = car->_CarName;
    // A grant leaves two marks, one for being bought with money and one for being unlocked. Both
    // keys end with the option's place in its list, here 2.
    EXPECT_TRUE(prefs::GetBool(name + "_IAP_COLORSMETALLIC2"));
    EXPECT_TRUE(prefs::GetBool(name + "_colorUnlocked_METALLIC2"));
    EXPECT_FALSE(prefs::GetBool(name + "_IAP_DECALS0")) << "the first match alone";
    EXPECT_TRUE(Helper().isNonConsumablePurchased(paint));
    EXPECT_EQ(car->_IsCarUnlocked, carWasUnlocked) << "the car is left as it was";

    Helper().RestoreIAPWithThisID(rim);
    EXPECT_TRUE(prefs::GetBool(name + "_IAP_RIMS1"));
    EXPECT_TRUE(prefs::GetBool(name + "_RIMS_1"));
    // Each grant raises the event once, with its own product id.
    EXPECT_EQ(raised, (std::vector<std::string>{paint, rim}));
}

// A car deal grants the cars its showcase shows, the catalogue's, and no name the catalogue lacks.
TEST_F(PacksTest, ACarDealGrantsTheCatalogueCarsItsShowcaseShows) {
    Launch();
    const std::pair<const char*, std::vector<const char*>> deals[] = {
        {IAP_Pack_Of_4_Cars, {"Minibird_Bus", "Topsy_Turvy_Bus", "Monster_Bus"}},
        {IAP_SUV_Pack_old, {"GMC_Yukov", "Raptor", "Gaz_Tiger"}}};
    for (const auto& [productId, cars] : deals) {
        // The restore path grants the deal directly, so no purchase has to be confirmed.
        Helper().RestoreIAPWithThisID(productId);
        for (const char* car : cars) EXPECT_EQ(prefs::GetInt("CarIsUnlock_" + std::string(car)), 1) << car;
    }
    EXPECT_TRUE(Deal1Purchased);
    EXPECT_TRUE(SUV_DealPurchased);
    // Checked on its own, since the expectation below means something only while the catalogue
    // lacks this car.
    EXPECT_FALSE(CarDynamicData::Find("Jeep_Compass")) << "the fourth SUV is not in this catalogue";
    EXPECT_FALSE(prefs::Has("CarIsUnlock_Jeep_Compass")) << "so nothing is stored for it";
}

TEST_F(PacksTest, TheAllInOneReportsOnlyTheChaptersThatWereStillLockedAndOpensThemAll) {
    Launch();
    RunFor(3);
    // One chapter is open beforehand and two are locked, which separates reporting the newly
    // opened chapters from reporting all three.
    NightUnlocked = true;
    ChallengesUnlocked = false;
    FreeDriveUnlocked = false;
    Helper().IAP_All_In_OnePurchaseNonConsumableProductResult(IAP_All_In_One);
    RunFrames(2);
    std::vector<std::string> chapters, items;
    for (const services::LoggedEvent& event : services::Analytics().Sent("chapter_unlock"))
        chapters.push_back(event.Params()["chapter_unlocked"].String());
    // The same event also carries other kinds of items, so the chapters are picked out by
    // item_type.
    for (const services::LoggedEvent& event : services::Analytics().Sent("unlock_item")) {
        const Json params = event.Params();
        if (params["item_type"].String() == "chapter") items.push_back(params["item_name"].String());
    }
    // The night chapter was open already and is not reported, and both events list the other two
    // in the same order.
    EXPECT_EQ(chapters, (std::vector<std::string>{"challenges", "free_drive"}));
    EXPECT_EQ(items, chapters);
    EXPECT_TRUE(NightUnlocked && ChallengesUnlocked && FreeDriveUnlocked);
    EXPECT_TRUE(ComboPurchased && NoAdsPurchased && AllInOnePurchased);
}

}  // namespace

namespace {

// Binds real tiles to product ids and reads their texts and buttons after each grant. The handlers
// redraw themselves, since the test never refreshes one.
TEST_F(PacksTest, TilesBoundToProductIdsShowWhatTheirProductHasBecomeAfterEachGrant) {
    Launch();
    struct Tile {
        const char* productId;
        StoreIAPHandler* handler;
    };
    std::vector<Tile> tiles;
    for (const char* productId : {IAP_No_Ads, IAP_Combo_MegaPack, IAP_PACK_3}) {
        Object& tile = Object::Create(productId);
        // The handler's button sits on the same object, where the check for an owned product reads
        // it.
        tile.Add<ui::Button>();
        StoreIAPHandler& handler = tile.Add<StoreIAPHandler>();
        handler.IAPPriceText = tile.AddChild("price").Add<ui::Text>();
        handler.source = "test";
        // The tile's place is the number of tiles made so far, which gives 0, 1 and 2.
        handler.init(static_cast<int>(tiles.size()), productId);
        tiles.push_back({productId, &handler});
    }
    EXPECT_EQ(tiles[0].handler->IAPPriceText->text, NOADS.Get());
    // An owned product needs both signs: the text says purchased and the button can't be pressed.
    const auto owned = [](const Tile& tile) {
        return tile.handler->IAPPriceText->text == Tr("Store.Purchased.Text") &&
               !tile.handler->Self().Get<ui::Button>()->interactable;
    };

    // A tap on an unbound tile buys nothing.
    Object& unbound = Object::Create("unbound");
    unbound.Add<StoreIAPHandler>().OnTapBuy();
    RunFrames(2);
    EXPECT_FALSE(services::Purchasing().Asking());

    BuyAndConfirm([&] { tiles[0].handler->OnTapBuy(); });
    EXPECT_TRUE(NoAdsPurchased);
    EXPECT_TRUE(owned(tiles[0]));
    EXPECT_FALSE(owned(tiles[1])) << "the combo still sells";
    BuyAndConfirm([&] { tiles[2].handler->OnTapBuy(); });
    EXPECT_FALSE(owned(tiles[2])) << "coins are bought again and again";
    EXPECT_TRUE(services::Purchasing().Undelivered().empty());

    // Any grant redraws every tile: the all-in-one covers the combo too.
    Helper().RestoreIAPWithThisID(IAP_All_In_One);
    // Only the coin pack still sells after the all-in-one. The id is compared as a std::string,
    // which compares the letters and not the addresses of two literals.
    for (const Tile& tile : tiles) EXPECT_EQ(owned(tile), tile.productId != std::string(IAP_PACK_3)) << tile.productId;
}

}  // namespace
