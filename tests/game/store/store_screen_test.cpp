/*
 * Plays through the store's scenes and loose tiles, and compares what they show with coin and key
 * balances, saved values and logged events. The usual path is Launch, opening a store scene on top
 * of what runs, a click or a direct call on the store, some frames for the work to settle, and
 * then the checks. A purchase paid with money needs one more step, an answer from the purchasing
 * service, before anything is granted, while key packs are paid in coins at once. The tests share
 * static instances, saved preferences and a price table held as JSON text, so values that start-up
 * or an opening reads must be written before that point.
 */
#include "engine/base/json.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/score_manager.h"
#include "game/device/languages/localisation_listener.h"
#include "game/level/rewards_link.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/base_event.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/event_screens.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/store/deals.h"
#include "game/store/discount_labels.h"
#include "game/store/pack_buttons.h"
#include "game/store/store.h"
#include "game/store/store_counters.h"
#include "game/store/store_entry.h"
#include "game/store/store_names.h"
#include "game/store/store_state.h"
#include "game/store/vnl_iap_helper.h"
#include "game/theme/theme.h"
#include "services/backends/analytics_log.h"
#include "services/backends/purchases.h"
#include "services/services.h"
#include "support/game_test.h"

namespace {

using namespace VNLGameConstants;

// The helpers are static and the fixture holds no data of its own. What they return belongs to the
// running game, so a reference to the store or to one of its tiles is good only while that store's
// scene stays loaded.
class StoreScreenTest : public GameTest {
protected:
    // Dereferences the instance without a check, so it may be used only once the helper exists;
    // the tests call it after Launch().
    static VNLIAPHelper& Helper() { return *VNLIAPHelper::instance; }

    static Store& OpenStore(const char* scene = StoreSceneName) {
        // Additive loading leaves the scenes already running in place, which the hub and event
        // tests depend on. The frames after it give the scene time to load and its components time
        // to set themselves up.
        scenes::Load(scene, scenes::Mode::Additive);
        RunFrames(4);
        // An EXPECT and not an ASSERT, because GoogleTest's fatal checks return without a value
        // and so cannot stand in a function that returns a reference.
        EXPECT_TRUE(Store::instance);
        return *Store::instance;
    }

    // Completes a money purchase that a click or a call has just begun. The first frames let the
    // request reach the purchasing service, the answer follows, and the later frames let the grant
    // and the new captions arrive. Answering before the request is made would leave nothing to
    // confirm.
    static void Confirm() {
        RunFrames(2);
        services::Purchasing().Confirm(true);
        RunFrames(3);
    }

    // Keeps only three event names, in the order they were sent, so that a test can compare the
    // whole list without other analytics events upsetting it. The list covers everything sent so
    // far: a second opening adds to the first one's names.
    static std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const services::LoggedEvent& event : services::Analytics().Sent()) {
            if (event.name == "open_store" || event.name == "ftue_open_store" || event.name == "screen")
                names.push_back(event.name);
        }
        return names;
    }

    // The tile must have a button among its children, since the result is dereferenced at once;
    // tiles built by hand in these tests get a "button" child first.
    static ui::Button& ButtonOf(Object& tile) { return *tile.GetInChildren<ui::Button>(true); }
};

TEST_F(StoreScreenTest, RewardAmountsReadInMillionsFromAMillionOn) {
    // The limit is tested on the value itself and the rounding comes after it: 999,999 stays a
    // grouped number although it would round to a million. From there on the number is rounded,
    // not cut, so 2,999,999 reads as 3 and 1,000,001 as 1 without a decimal.
    const std::pair<int, const char*> cases[] = {{999'999, "999,999"},       {1'000'000, "1 MILLION"},
                                                 {1'000'001, "1 MILLION"},   {2'999'999, "3 MILLION"},
                                                 {2'500'000, "2.5 MILLION"}, {20'000, "20,000"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(GetFormattedValueInMillions(value), shown) << value;
}

TEST_F(StoreScreenTest, TheStarterPackReadsInItsOrderOnEachButton) {
    Launch();
    // Three different amounts, so that each placeholder in the result can be traced back to its
    // reward. The list order is coins, blueprints, keys, which only one of the two buttons keeps.
    Helper()
        .GetIAPPack(IAP_StorePacks::STARTER_PACK)
        ->SetTheRewards(
            {{IAPRewardOptions::COINS, 12345}, {IAPRewardOptions::BLUEPRINT, 7}, {IAPRewardOptions::KEY, 3}});
    // Generic because the two button types are set up through the same members. With
    // isDescriptionKey off, the format is used as written instead of as a localisation key. The
    // pack comes last but one, as UpdateButtonStatus writes the text from everything set before
    // it.
    const auto described = [](auto& button, const Ref<ui::Text>& text) {
        button.DescriptionFormat = "{0}|{1}|{2}";
        button.isDescriptionKey = false;
        button._descriptionText = text;
        button.SetPackToPurchase(IAP_StorePacks::STARTER_PACK);
        button.UpdateButtonStatus();
    };
    Object& store = Object::Create("store_tile");
    store.AddChild("button").Add<ui::Button>();
    Ref<ui::Text> storeText = store.AddChild("text").Add<ui::Text>();
    Object& spectrum = Object::Create("spectrum_tile");
    spectrum.AddChild("button").Add<ui::Button>();
    Ref<ui::Text> spectrumText = spectrum.AddChild("text").Add<ui::Text>();
    described(store.Add<IAPStorePackButton>(), storeText);
    described(spectrum.Add<IAPColorSpectrum>(), spectrumText);
    // From the list 12345, 7, 3 the store tile puts the third reward in {1} and the second in {2};
    // the spectrum tile below fills its places in list order. A format string written for one
    // button would therefore swap keys and blueprints on the other.
    EXPECT_EQ(storeText->text, "12,345|3|7") << "coins grouped, keys, blueprints";
    EXPECT_EQ(spectrumText->text, "12345|7|3") << "coins plain, blueprints, keys";
}

TEST_F(StoreScreenTest, TheFirstOpeningReportsItselfOnceAndTheTilesFollowTheSwitchesAndTheTable) {
    Launch();
    Object& shop = Object::Create("shop_button");
    shop.Add<ui::Button>();
    OpenShop& open = shop.Add<OpenShop>();
    // The wanted tab has to be set before LoadShopState, which carries it to the store that opens.
    open._storepreference = StorePreference::KEYS;
    open.LoadShopState();
    RunFrames(4);
    ASSERT_TRUE(Store::instance);
    EXPECT_TRUE(scenes::IsLoaded(StoreSceneName_Android));
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ((SentNames()), (std::vector<std::string>{"open_store", "ftue_open_store", "screen"}));
    Store& store = *Store::instance;
    EXPECT_EQ(store.currentStorePreference, StorePreference::KEYS) << "it opens on the tab asked for";
    // The tab data is indexed in tab order: 0 is coins, 1 keys, 2 blueprints and 3 the free
    // section. The other tests rely on the same indices.
    EXPECT_TRUE(store.storeCategoryTabData.at(1).storeCategory->Toggle().IsOn());
    EXPECT_FALSE(store.storeCategoryTabData.at(0).storeCategory->Toggle().IsOn());

    // The all-in-one tile waits for its switch; the combo shows by default.
    EXPECT_FALSE(store.allinone->IsActive());
    EXPECT_TRUE(store.mustHave->IsActive());
    EXPECT_EQ(store.coinPack_1->text, Tr("Store.AmountCoins.Text", "20,000"));
    EXPECT_EQ(store.coinPack_3->text, Tr("Store.AmountCoins.Text", "200,000"));
    EXPECT_EQ(store.LocalizedCoinPack4->text, Coin_Pack_4_IAP.Get());

    store.BackButton();
    RunFrames(3);
    EXPECT_FALSE(scenes::IsLoaded(StoreSceneName_Android));
    EXPECT_FALSE(isStoreOpen);
    EXPECT_EQ(storepreference, StorePreference::COINS) << "the tab is chosen for one opening";
    open._storepreference = StorePreference::COINS;
    open.LoadShopState();
    RunFrames(4);
    // The list still holds the first opening's three names. The second opening adds "open_store"
    // and "screen" but no "ftue_open_store", which is sent for the first opening alone.
    EXPECT_EQ((SentNames()),
              (std::vector<std::string>{"open_store", "ftue_open_store", "screen", "open_store", "screen"}));
}

TEST_F(StoreScreenTest, TabsMoveTheStripAndTheStripPicksTheTab) {
    Launch();
    Store& store = OpenStore();
    ui::ScrollView& strip = *store.scrollViewTransformOfIAP;
    // The offsets below are worked out by subtracting this half width, so a zero, as before the
    // strip is laid out, would make those checks meaningless.
    ASSERT_GT(store.halfScreenScrollSize, 0);
    const auto& categories = store.storeCategoryTabData;
    ASSERT_EQ(categories.size(), 4u);
    // The starts must rise strictly: if two sections shared a position, an offset could not tell
    // which of their tabs to light.
    for (size_t i = 1; i < categories.size(); ++i)
        EXPECT_GT(categories[i].scrollBarPosition, categories[i - 1].scrollBarPosition) << i;

    store.SetTab(StorePreference::BLUEPRINTS);
    RunFrames(2);
    EXPECT_GT(strip.Offset(), 0);
    EXPECT_TRUE(categories.at(2).storeCategory->Toggle().IsOn());
    const float atBlueprints = strip.Offset();

    // A tab puts its section's start at the strip's left end, where the strip's own notice finds that tab again.
    store.SetTab(StorePreference::KEYS);
    // Section positions are stored half a screen further along than the offset that puts them at
    // the left edge. With a half width of 500, a stored position of 1700 would give an offset of
    // 1200.
    EXPECT_FLOAT_EQ(strip.Offset(), categories.at(1).scrollBarPosition - store.halfScreenScrollSize);
    // Called directly, with the strip standing exactly on the section's start. The keys' tab must
    // be found here, so a start that equals the offset counts as reached; a strict comparison
    // would fall back to coins.
    store.CategoryScrollChanged();
    EXPECT_EQ(store.currentStorePreference, StorePreference::KEYS);
    store.SetTab(StorePreference::BLUEPRINTS);

    // Scrolled back past the keys' start, the keys' tab lights up; the strip stays where it was put.
    strip.SetOffset(categories.at(1).scrollBarPosition - store.halfScreenScrollSize + 1);
    // The tab was moved to blueprints first, so that keys lighting up can only come from the new
    // offset. One unit past the start lies inside the keys' section, and the frames let the
    // strip's own notice run.
    RunFrames(2);
    EXPECT_EQ(store.currentStorePreference, StorePreference::KEYS);
    EXPECT_TRUE(categories.at(1).storeCategory->Toggle().IsOn());
    EXPECT_FALSE(categories.at(2).storeCategory->Toggle().IsOn());
    // Lighting another tab must not pull the strip back to where the blueprints tab had put it.
    EXPECT_LT(strip.Offset(), atBlueprints);
    strip.SetOffset(0);
    RunFrames(2);
    EXPECT_EQ(store.currentStorePreference, StorePreference::COINS);

    // The crates and the wheel take more than the screen: their tab, put with its start at the left edge before the
    // strip's end, stays lit as the strip's notice reads where it stands.
    store.SetTab(StorePreference::FREE);
    RunFrames(2);
    // Makes sure that the check after it covers a strip standing short of its end, where the tab
    // has to be found from the section's position.
    EXPECT_LT(strip.Progress(), 0.99f) << "the strip is not at its end";
    store.CategoryScrollChanged();
    EXPECT_EQ(store.currentStorePreference, StorePreference::FREE);
    EXPECT_TRUE(categories.at(3).storeCategory->Toggle().IsOn());

    // A tab without a section moves nothing.
    const float before = strip.Offset();
    // ChangeTab leaves the strip alone even for coins, which has a section; SetTab is the call
    // that scrolls. The value 9 matches no entry of the tab data, so SetTab has no position to go
    // to. The offsets are compared exactly because neither call should touch them.
    store.ChangeTab(StorePreference::COINS);
    store.SetTab(static_cast<StorePreference>(9));
    EXPECT_EQ(strip.Offset(), before);
}

TEST_F(StoreScreenTest, OwningTheComboShowsItAndTheNoAdsTileAsPurchasedAndTheTwentyFifthVideoRemovesAds) {
    Launch();
    Store& store = OpenStore();
    EXPECT_EQ(store.LocalizedCombo->text, Combo_Pack_IAP.Get());
    store.IAP_Combo();
    Confirm();
    EXPECT_TRUE(ComboPurchased);
    EXPECT_TRUE(NoAdsPurchased);
    // The combo includes the removal of ads, so one payment changes both captions and turns off
    // both buttons. The all-in-one offer is still for sale.
    for (const Ref<ui::Text>& text : {store.LocalizedCombo, store.LocalizedRemoveAds})
        EXPECT_EQ(text->text, Tr("Store.Purchased.Text"));
    EXPECT_FALSE(store.ComboButton->interactable);
    EXPECT_FALSE(store.removeAdsButton->interactable);
    EXPECT_TRUE(store.AllInOneButton->interactable);
    // An entry left here would mean a payment whose goods were not handed over.
    EXPECT_TRUE(services::Purchasing().Undelivered().empty());

    // The videos count down on a store of their own.
    NoAdsPurchased = false;
    // The combo bought above has already set NoAdsPurchased, so the flag and the saved count both
    // go back to the start. Otherwise the check for the first video would find the ads already
    // removed.
    prefs::Delete("unlockNoAdsByVideoAdsCountCurrent");
    for (int video = 1; video <= 25; ++video) {
        store.UnlockNoAdsByWatchAd();
        // Expects false for videos 1 to 24 and true exactly at 25, so that removing the ads one
        // video early or late fails with the number of that video.
        EXPECT_EQ(NoAdsPurchased.Get(), video == 25) << video;
    }
    const std::vector<services::LoggedEvent> watched = services::Analytics().Sent("no_ads_video_watch");
    // Fatal on purpose, as front() and back() on an empty vector are undefined.
    ASSERT_EQ(watched.size(), 25u);
    EXPECT_EQ(watched.front().Params()["video_count"].Int(), 1);
    EXPECT_EQ(watched.back().Params()["video_count"].Int(), 25);
    ASSERT_EQ(services::Analytics().Sent("no_ads_video_cumulative").size(), 1u);
    // A twenty-sixth call, made once the ads are gone, must neither count nor log.
    store.UnlockNoAdsByWatchAd();
    EXPECT_EQ(services::Analytics().Sent("no_ads_video_watch").size(), 25u) << "nothing after the last";
}

TEST_F(StoreScreenTest, TheRemoveAdsNoteShowsWhileAdsShowAndGoesWithAnyGrant) {
    Launch();
    OpenStore();
    Object* note = FindObject("remove_ads_note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Get<ui::Text>()->text, Tr("Store.RemoveAdsNote.Text"));
    // Every grant by product id ends with its notice, a key pack's as well as a coin pack's.
    Helper().RestoreIAPWithThisID(IAP_Keys_Pack1);
    // The note is switched off and not destroyed, so the pointer taken before the grant can still
    // be read. A key pack does not remove ads, which is why the note is back at the next opening.
    EXPECT_FALSE(note->IsActiveSelf());

    // The frames after unloading let the old store's objects go, so that the search by name finds
    // the note of the new opening and not the last one's.
    scenes::Unload(StoreSceneName);
    RunFrames(2);
    OpenStore();
    ASSERT_TRUE(FindObject("remove_ads_note")) << "ads still show";
    NoAdsPurchased = true;
    scenes::Unload(StoreSceneName);
    RunFrames(2);
    OpenStore();
    // Finding the screen first shows that the store did load, so the missing note below is the
    // result of owning no-ads and not of a failed opening.
    EXPECT_TRUE(FindObject("store_screen"));
    EXPECT_FALSE(FindObject("remove_ads_note")) << "without ads there is nothing to tell";
}

TEST_F(StoreScreenTest, CataloguePackTilesGrantOnceAndShowWhatIsOwned) {
    Launch();
    OpenStore();
    Object* vip = FindObject("vip_pack");
    Object* starter = FindObject("starter_pack");
    ASSERT_TRUE(vip && starter);
    IAPPack& starterPack = *Helper().GetIAPPack(IAP_StorePacks::STARTER_PACK);
    // A reference to the pack's own list, where index 0 holds the coins and index 2 the keys.
    // SetTheRewards at the end of the test changes that list, so nothing may be read through this
    // name after it.
    const auto& rewards = starterPack.rewards;
    ASSERT_EQ(rewards.size(), 3u);
    auto& starterTile = *starter->Get<IAPStorePackButton>();
    starterTile.UpdateButtonStatus();  // The remote configuration may have changed the rewards since it started.
    EXPECT_NE(starterTile._descriptionText->text.find(ConvertNumber(rewards.at(0).rewardValue)), std::string::npos)
        << starterTile._descriptionText->text;

    // A consumable pack is granted once a payment and stays for sale.
    const int coins = ScoreManager::GetCoinBalance(), keys = ScoreManager::GetKeysBalance();
    ButtonOf(*starter).Click();
    Confirm();
    // An exact sum, not just a larger balance: a grant delivered twice for one payment would fail
    // here.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + rewards.at(0).rewardValue);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys + rewards.at(2).rewardValue);
    EXPECT_TRUE(ButtonOf(*starter).interactable);
    EXPECT_EQ(starterTile._IAPValue->text, starterPack.IAPValue());

    // A one-time pack shows as purchased, on a button that buys no more.
    ButtonOf(*vip).Click();
    Confirm();
    EXPECT_TRUE(Helper().IsPurchasedStore(IAP_StorePacks::VIP_PACK));
    // Buying this pack also sets the flag of the combo, which was not bought in this test.
    EXPECT_TRUE(ComboPurchased);
    EXPECT_EQ(vip->Get<IAPStorePackButton>()->_IAPValue->text, Tr("Store.Purchased.Text"));
    EXPECT_FALSE(ButtonOf(*vip).interactable);
    // One event for each of the two confirmed payments.
    EXPECT_EQ(services::Analytics().Sent("iap_buy").size(), 2u);

    // A starter pack of another size is described with nothing.
    starterPack.SetTheRewards({{IAPRewardOptions::COINS, 5}, {IAPRewardOptions::KEY, 2}});
    // The starter description expects three rewards. With the two set here the text is built from
    // zeros, so a shorter list is not read past its end.
    starterTile.UpdateButtonStatus();
    EXPECT_EQ(starterTile._descriptionText->text, Tr("Store.StarterPack.Details", "0", 0, 0));
}

/// A catalogue button of no screen of its own, given a pack as a screen would.
class PlainPackButton : public IAPButton {
public:
    // Writes the member directly and redraws nothing. The test calls it before the button's first
    // frame, so that the first drawing already knows the pack.
    void Show(IAP_StorePacks pack) { currentPack = pack; }
};

// A new language writes "Store.Purchased.Text" again on an owned one-time pack and leaves every other button as it
// stands; only a store tile redraws whole, since its description is written in the language's words.
TEST_F(StoreScreenTest, ALanguageChangeRewritesOnlyTheCaptionOfAnOwnedOneTimePackAndTheTilesDescriptions) {
    Launch();
    struct Case {
        IAP_StorePacks pack;
        bool owned;
        const char* shown;  ///< After the change; empty for the text left as it was.
    };
    for (const Case& c :
         {Case{IAP_StorePacks::STARTER_PACK, false, ""}, Case{IAP_StorePacks::STARTER_PACK, true, ""},
          Case{IAP_StorePacks::VIP_PACK, false, ""}, Case{IAP_StorePacks::VIP_PACK, true, "Store.Purchased.Text"}}) {
        // Ownership belongs to the pack and outlasts the tile, so each case clears it before
        // building its own.
        Helper().GetIAPPack(c.pack)->IsPurchased(false);
        Object& tile = Object::Create("plain_tile");
        tile.AddChild("button").Add<ui::Button>();
        auto& button = tile.Add<PlainPackButton>();
        button._IAPValue = tile.AddChild("price").Add<ui::Text>();
        button.Show(c.pack);
        RunFrames();
        // Saved only after the button has drawn itself as not owned, so the purchased caption can
        // only come from the language change. The key is the pack's name followed by "Purchased".
        if (c.owned) prefs::SetBool(Helper().GetIAPPack(c.pack)->Name() + "Purchased", true);
        int redraws = 0;
        // Added after the first frames, so the button's first drawing is not counted.
        button.OnIAPButtonUpdate.Add(button, [&redraws] { ++redraws; });
        button._IAPValue->text = "as it stood";
        LocalisationListener::localisationChanged.Raise();
        const std::string expected = *c.shown ? Tr(c.shown) : "as it stood";
        EXPECT_EQ(button._IAPValue->text, expected) << EnumName(c.pack) << " owned " << c.owned;
        EXPECT_EQ(redraws, 0) << EnumName(c.pack) << " owned " << c.owned;
        // The tile has to go before this pass of the loop ends: its handler holds a reference to
        // the local counter, and a tile left alive would also hear the next case's language
        // change.
        Destroy(tile);
        RunFrames();
    }

    Object& store = Object::Create("store_tile");
    store.AddChild("button").Add<ui::Button>();
    auto& tile = store.Add<IAPStorePackButton>();
    tile._descriptionText = store.AddChild("text").Add<ui::Text>();
    tile.DescriptionFormat = "{0}";
    tile.isDescriptionKey = false;
    tile.SetPackToPurchase(IAP_StorePacks::STARTER_PACK);
    RunFrames();
    // Any text that the tile would not write itself will do; the check only asks that the language
    // change replaces it.
    tile._descriptionText->text = "as it stood";
    LocalisationListener::localisationChanged.Raise();
    EXPECT_NE(tile._descriptionText->text, "as it stood");
}

TEST_F(StoreScreenTest, AKeyPackIsPaidInCoinsAtItsTablePriceAndTooFewCoinsChangeNothing) {
    // The middle key pack costs 25,000 coins and shows 20 %; one of under 1 % shows no label.
    VNLGameConstants::StoreIAPsDiscountPriceData =
        R"({"iapsData":[{"iapStorePacks":23,"value":10000,"discountValue":12000,"discountPercentage":0.9},)"
        R"({"iapStorePacks":24,"value":25000,"discountValue":30000,"discountPercentage":20}]})";
    // The price table and the balance are both in place before Launch, so start-up already finds
    // them. 30,000 coins pay for the 25,000 pack once and leave too little for a second.
    prefs::SetInt("coinbalance", 30000);
    Launch();
    OpenStore();
    Object* cheap = FindObject("key_pack_1");
    Object* middle = FindObject("key_pack_2");
    Object* dear = FindObject("key_pack_3");
    ASSERT_TRUE(cheap && middle && dear);
    // The table row of the first pack has 0.9 %, which is under the limit of 1. The third pack has
    // no row at all, so its button is off.
    EXPECT_FALSE(cheap->Get<StorePack>()->discountBanner->Self().IsActive());
    EXPECT_TRUE(middle->Get<StorePack>()->discountBanner->Self().IsActive());
    EXPECT_FALSE(ButtonOf(*dear).interactable) << "a pack without a price row is not offered";
    // A price and a more-value amount in numbers are the number as it is; only the wallet groups its digits.
    const StorePack& offered = *middle->Get<StorePack>();
    EXPECT_EQ(offered.purchaseButton->value->text, "25000");
    EXPECT_EQ(offered.discountBanner->discountedValue->text, "30000");
    EXPECT_EQ(offered.discountBanner->bannerMoreValueText->text, "20%");

    const int keys = ScoreManager::GetKeysBalance();
    // Read from the pack instead of written as a number, so the test keeps working when the size
    // of the pack changes.
    const int amount = Helper().GetIAPPack(IAP_StorePacks::KEY_PACK_2)->rewards.at(0).rewardValue;
    ButtonOf(*middle).Click();
    RunFrames(2);
    // 30,000 less 25,000. No Confirm() is needed, since coin payments do not go through the
    // purchasing service.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 5000);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys + amount);
    ASSERT_EQ(services::Analytics().Sent("unlock_item").size(), 1u);
    EXPECT_EQ(services::Analytics().Sent("unlock_item").front().Params()["item_type"].String(), "keys");

    // The same button again, now with 5,000 coins against a price of 25,000. Both balances must
    // stay as they are, since taking coins without giving keys would be as wrong as the reverse.
    ButtonOf(*middle).Click();
    RunFrames(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 5000) << "too few coins take nothing";
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys + amount);
    EXPECT_TRUE(services::Purchasing().Ledger().empty()) << "coins pay; no money is asked";
}

}  // namespace

TEST_F(StoreScreenTest, TheDealsShowEveryCarOfTheirPacksAlsoOneThatIsDownloaded) {
    Launch();
    RunFor(10);
    scenes::Load("Deals", scenes::Mode::Additive);
    RunFrames(4);
    ASSERT_TRUE(Deals::_inst);
    const Deals& deals = *Deals::_inst;
    // Gives null when the holder, the card or its image is not there, so it can be asked before
    // the screen is complete. The picture is taken from a child named "car" if the card has one,
    // and from the card itself if not.
    const auto pictureOf = [](const Ref<Object>& holder, std::string_view car) -> ui::Image* {
        Object* card = holder ? holder->FindDescendant(car) : nullptr;
        if (!card) return nullptr;
        Object* picture = card->FindDescendant("car");
        return (picture ? picture : card)->Get<ui::Image>();
    };
    // Detention's model comes with a download; its card waits for its picture instead of keeping a silhouette.
    ASSERT_TRUE(RunUntil([&] {
        // The card is looked up afresh on every try, as it may appear later than the screen. The
        // wait ends once its sprite is no longer the placeholder icon.
        const ui::Image* bus = pictureOf(deals.FourCarPackScreen, "Monster_Bus");
        return bus && bus->sprite != theme::IconSprite("car");
    }));
    // Each pack's tile shows its own cars, not one picture for all.
    for (const char* car : {"Minibird_Bus", "Monster_Bus", "GMC_Yukov", "Lamborghini_PoliceCar"}) {
        // There is no further waiting here: once the bus picture has arrived on the four-car
        // screen, the tiles of the main screen must have theirs too.
        const ui::Image* picture = pictureOf(deals.DealsMainScreen, car);
        ASSERT_TRUE(picture) << "no tile shows " << car;
        EXPECT_NE(picture->sprite, theme::IconSprite("car")) << car;
    }
}

namespace {

/// Result screens of a challenge event, as the event screens give them up to a cover.
class EventScreensUnderTest : public ChallengeEventScreens {
public:
    Ref<Object> reward, next;
    // The pointers are in a fixed order and do not own the screens. They are null until the test
    // fills in both references, which it does before the store opens.
    std::vector<Object*> CoveredScreens() const override { return {reward.Get(), next.Get()}; }
};

TEST_F(StoreScreenTest, OverARunningEventTheResultScreensAreHiddenAndInertUntilTheStoreGoes) {
    Launch();
    // The object is made inactive before the manager is added to it, so the manager is not added
    // to an active object.
    GameManager::gameManager = Object::Create("Level").SetActive(false).Add<GameManager>();
    Object& city = Object::Create("City");
    EventHandler::instance = city.Add<EventHandler>();
    // The handler and the active event together stand for a running event, and both must be set
    // before the store opens over it.
    EventHandler::_activeEvent = city.Add<ValetParkingEvent>();
    EventScreensUnderTest& screens = city.AddChild("EventScreens").Add<EventScreensUnderTest>();
    screens.reward = screens.Self().AddChild("reward");
    screens.next = screens.Self().AddChild("next");
    for (Object* screen : screens.CoveredScreens()) screen->Add<ui::Frame>();

    OpenStore(StoreSceneName_Android);
    for (Object* screen : screens.CoveredScreens()) {
        const ui::Group* group = screen->Get<ui::Group>();
        ASSERT_TRUE(group) << screen->name;
        EXPECT_EQ(group->alpha, 0) << screen->name;
        // Zero alpha only makes a screen invisible, so the two touch flags are checked as well;
        // with either still on, the hidden screens would not be inert.
        EXPECT_FALSE(group->interactable || group->blocksTouches) << screen->name;
    }
    Store::instance->BackButton();
    RunFrames(3);
    ASSERT_FALSE(scenes::IsLoaded(StoreSceneName_Android));
    for (Object* screen : screens.CoveredScreens()) {
        // The groups remain after the store has closed, with all three values back to normal.
        const ui::Group& group = *screen->Get<ui::Group>();
        EXPECT_EQ(group.alpha, 1) << screen->name;
        EXPECT_TRUE(group.interactable && group.blocksTouches) << screen->name;
    }
}

TEST_F(StoreScreenTest, TheHubsCanvasGoesWhileItsStoreButtonsStoreIsOpenAndItsCoinsReadAgainAfter) {
    Launch();
    scenes::Load(sceneNameChapterSelect);
    // Waits for the instance and for the end of loading, since the instance may be set while the
    // scene is still coming in.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ChapterSelect::_inst) && !scenes::IsLoading(); }, 10));
    RunFrames(2);
    Object* hub = FindObject("HubScreen");
    ASSERT_TRUE(hub);
    // The reference is kept across the store's opening and closing. That works because the store
    // loads on top of the hub: only the canvas is switched off, and the object stays.
    const ui::Canvas& canvas = *hub->Get<ui::Canvas>();
    ASSERT_TRUE(canvas.IsEnabled());
    ChapterSelect::_inst->OpenStore();
    RunFrames(4);
    EXPECT_TRUE(scenes::IsLoaded(StoreSceneName_Android));
    EXPECT_FALSE(canvas.IsEnabled());
    Store::instance->BackButton();
    RunFrames(3);
    EXPECT_FALSE(scenes::IsLoaded(StoreSceneName_Android));
    EXPECT_TRUE(canvas.IsEnabled());
    // The coin counter of the hub carries the check that redraws it whenever it shows.
    ASSERT_TRUE(ChapterSelect::_inst->coinBalance);
    // The check sits on the coin text's object or on one above it, and it must have found its
    // counter to be able to redraw it.
    StoreCoinsCounterCheck* check = ChapterSelect::_inst->coinBalance->Self().GetInParents<StoreCoinsCounterCheck>();
    ASSERT_TRUE(check && check->_counter);
}

TEST_F(StoreScreenTest, TheWalletCountsOnlyWhileItsCounterIsEnabled) {
    Launch();
    Object& wallet = Object::Create("wallet");
    StoreCurrencyCounter& counter = wallet.Add<StoreCurrencyCounter>();
    counter.coinText = wallet.AddChild("coins").Add<ui::Text>();
    counter.keysText = wallet.AddChild("keys").Add<ui::Text>();
    prefs::SetInt("coinbalance", 1234);
    // The counter does not have to write at once, so it gets some time before its first value is
    // read.
    RunFor(1.5f);
    EXPECT_EQ(counter.coinText->text, "1,234");
    EXPECT_EQ(counter.keysText->text, ConvertNumber(ScoreManager::GetKeysBalance()));

    counter.SetEnabled(false);
    prefs::SetInt("coinbalance", 99);
    // Longer than the wait that was enough for the first update, so an unchanged text shows that
    // the counter has stopped and is not merely late.
    RunFor(2.5f);
    EXPECT_EQ(counter.coinText->text, "1,234") << "a disabled counter writes nothing";
    counter.SetEnabled(true);
    // A single frame is enough here: enabling the counter redraws it straight away, without the
    // longer wait used above.
    RunFrames(1);
    EXPECT_EQ(counter.coinText->text, "99");
}

TEST_F(StoreScreenTest, ACarLeftForLaterTakesTheStoresCarStageWithTheRewardPanels) {
    Launch();
    Store& store = OpenStore();
    ASSERT_TRUE(store.crateSystemUIHandler && store.crateSystemUIHandler->CarSpawnScriptRef);
    Object& stage = store.crateSystemUIHandler->CarSpawnScriptRef->Self();
    // Switched on first, so that finding it off afterwards can only be the work of the event.
    stage.SetActive(true);
    // Raises the event with the store's own crate handler as its argument, in place of a press on
    // the panel's button.
    CratePanel::OnDriveLaterButtonPressedEvent(*store.crateSystemUIHandler);
    EXPECT_FALSE(stage.IsActiveSelf());
}

}  // namespace
