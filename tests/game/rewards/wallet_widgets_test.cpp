/*
 * Checks how wallet balances reach the screen, how payments leave the wallet and how a key placed
 * in a scene is collected. Balance changes go through static ScoreManager functions, and the
 * results are read back from label text, spent totals, stored preferences and loaded scenes.
 * Because the wallet is shared static state, a test first sets the balance it needs or measures
 * from the value it finds. Widgets get their text reference by hand or from the objects around
 * them, and some cases leave it empty on purpose.
 */
#include "game/rewards/wallet_widgets.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/store/currency_purchaser.h"
#include "game/theme/theme.h"
#include "game/widgets/balance_labels.h"
#include "support/engine_test.h"
#include "support/services_test.h"

namespace {

using namespace VNLGameConstants;

class WalletWidgetsTest : public EngineTest {
protected:
    /// A label component on its own object, with a text beside it.
    template <class Label>
    Label& Place(const char* name, Ref<ui::Text> Label::*field) {
        Object& object = Object::Create(name);
        ui::Text& text = object.AddChild("Value").Add<ui::Text>();
        Label& label = object.Add<Label>();
        label.*field = Ref<ui::Text>(&text);
        // The label was added before its text was assigned, so switching the object off and on
        // makes it show the balance again, now with the text in place.
        object.SetActive(false).SetActive(true);
        return label;
    }
    static std::string Shown(const Ref<ui::Text>& text) { return text->text; }
};

TEST_F(WalletWidgetsTest, LabelsFollowOnlyTheirOwnBalanceWhileActive) {
    ScoreManager::SetBluePrintsBalance(0);
    ScoreManager::SetKeysBalance(0);
    // Coins are changed by an amount, not set, so the current balance is subtracted first: from
    // 200 the change is 1234367, which lands on 1234567 whatever was there before.
    ScoreManager::UpdateCoinBalance(1234567 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
    auto& coins = Place<CoinBalanceUpdate>("Coins", &CoinBalanceUpdate::coinValueText);
    auto& blueprints = Place<BluePrintBalanceUpdate>("Blueprints", &BluePrintBalanceUpdate::bpValueText);
    auto& keys = Place<KayBalanceUpdate>("Keys", &KayBalanceUpdate::keyValueText);
    EXPECT_EQ(Shown(coins.coinValueText), "1,234,567");  // Grouped, as every other amount of the game.

    ScoreManager::UpdateKeysBalance(4, ConsumableChangeType::None);
    EXPECT_EQ(Shown(keys.keyValueText), "4");
    EXPECT_EQ(Shown(blueprints.bpValueText), "0");
    ScoreManager::UpdateBluePrintBalance(3, ConsumableChangeType::None);
    EXPECT_EQ(Shown(blueprints.bpValueText), "3");
    EXPECT_EQ(Shown(keys.keyValueText), "4");

    // A hidden label misses the change and is right again when it shows.
    blueprints.Self().SetActive(false);
    ScoreManager::UpdateBluePrintBalance(5, ConsumableChangeType::None);
    // The wallet already holds 3 + 5 = 8 here, while the hidden label keeps its old 3.
    EXPECT_EQ(Shown(blueprints.bpValueText), "3");
    blueprints.Self().SetActive(true);
    EXPECT_EQ(Shown(blueprints.bpValueText), "8");

    // Without its text a label does nothing.
    Object& bare = Object::Create("Bare");
    bare.Add<CoinBalanceUpdate>();
    ScoreManager::UpdateCoinBalance(1, ConsumableChangeType::None);
    EXPECT_EQ(Shown(coins.coinValueText), "1,234,568");  // The change is grouped too.
}

TEST_F(WalletWidgetsTest, PurchasersPayTheWholePriceOrNothing) {
    struct Case {
        std::unique_ptr<ICurrencyPurchaser> purchaser;
        int (*balance)();
        void (*set)(int);
        // A reference to the live total, so Get() after a purchase sees the new value and not a
        // copy taken when the table was built.
        const Computed<int>& spent;
    };
    Case cases[] = {
        {std::make_unique<KeyPurchaser>(), ScoreManager::GetKeysBalance, ScoreManager::SetKeysBalance, KeysSpent},
        {std::make_unique<BlueprintPurchaser>(), ScoreManager::GetBluePrintsBalance, ScoreManager::SetBluePrintsBalance,
         BlueprintsSpent}};
    for (Case& test : cases) {
        test.set(10);
        // Taken after the balance is set and compared as a difference, because the total need not
        // start at zero.
        const int spentBefore = test.spent.Get();
        // One more than the balance is refused and leaves both balance and total alone; a price
        // equal to the balance is the limit that still goes through, leaving 0.
        EXPECT_FALSE(test.purchaser->Purchase(11));
        EXPECT_EQ(test.balance(), 10);
        EXPECT_EQ(test.spent.Get(), spentBefore);
        EXPECT_TRUE(test.purchaser->Purchase(10));
        EXPECT_EQ(test.balance(), 0);
        EXPECT_EQ(test.spent.Get(), spentBefore + 10);
    }
}

}  // namespace

namespace {

using namespace VNLGameConstants;

class CoinBalanceTest : public ServicesTest {};

TEST_F(CoinBalanceTest, ThePlusOpensTheStoreFromTheGiftScreen) {
    LaunchToEmptyScene();
    ScoreManager::UpdateCoinBalance(400 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
    CoinBalance* balance = nullptr;
    // The callback fills the pointer while the scene is built, so it must have run before the
    // checks below dereference it.
    LoadScene([&balance](Object& root) { balance = &BuildCoinBalance(theme::Screen(root, "screen")); });
    ASSERT_TRUE(balance->CoinValue && balance->PlusStoreButton);
    EXPECT_EQ(balance->CoinValue->text, "400");
    ScoreManager::UpdateCoinBalance(1000, ConsumableChangeType::None);
    // 400 + 1000 is shown without a separator, unlike the grouped text of CoinBalanceUpdate.
    EXPECT_EQ(balance->CoinValue->text, "1400");  // The pill's view is bound to the wallet's changes.
    ASSERT_TRUE(balance->Self().Get<CoinBalanceView>());
    EXPECT_EQ(balance->Self().Get<CoinBalanceView>()->coinValue, balance->CoinValue);

    Tap("coin_balance");
    EXPECT_TRUE(scenes::IsLoaded(StoreSceneName));
    EXPECT_EQ(storeComingFrom, "gift_screen_store_button");
    AnalyticsEvent("next").Send();
    // The event carries the shorter source, without the "_store_button" ending that
    // storeComingFrom has.
    EXPECT_NE(LastSent("open_store").find("source='gift_screen'"), std::string::npos) << LastSent("open_store");
}

TEST_F(CoinBalanceTest, ACounterThatIsNoStoreButtonOpensNothingAndShowsTheBalanceWhenAsked) {
    LaunchToEmptyScene();
    Object& chip = Object::Create("chip");
    chip.AddChild("amount").Add<ui::Text>();
    ui::Button& button = chip.Add<ui::Button>();
    Build([&chip] { chip.Add<CoinBalance>().isStoreButton = false; });
    CoinBalance& balance = *chip.Get<CoinBalance>();
    // Nothing assigned this text: the counter found it on the child by itself.
    ASSERT_TRUE(balance.CoinValue);
    EXPECT_FALSE(balance.PlusStoreButton);
    // Alone, the counter shows the balance only when asked.
    ScoreManager::UpdateCoinBalance(25 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
    // The chip has no CoinBalanceView yet, so the change to 25 does not reach the text.
    EXPECT_EQ(balance.CoinValue->text, "");
    balance.UpdateDisplayCoins();
    EXPECT_EQ(balance.CoinValue->text, "25");
    button.Click();
    // Gives a scene load time to happen, so that the check below cannot pass merely by looking too
    // early.
    RunFrames(3);
    EXPECT_FALSE(scenes::IsLoaded(StoreSceneName));

    CoinBalanceView& view = chip.Add<CoinBalanceView>();
    view.UpdateCoinBalance(5);  // Without its text it does nothing.
    view.coinValue = Ref<ui::Text>(chip.GetInChildren<ui::Text>());
    view.UpdateCoinBalance(1234567);
    // The view shows exactly the number it is given, ungrouped, and does not read the wallet,
    // which holds 25.
    EXPECT_EQ(view.coinValue->text, "1234567");
}

class KeyPickupTest : public EngineTest {
protected:
    /// A key numbered `number` with a trigger, in a loaded scene.
    static VNL::Key* PlaceKey(int number) {
        VNL::Key* key = nullptr;
        LoadScene([&key, number](Object& root) {
            Object& object = root.AddChild("key");
            object.Add<SphereCollider>(1).SetTrigger();
            key = &object.Add<VNL::Key>();
            key->myNumber = number;
        });
        // A key collected earlier disappears during these frames, so the returned pointer is of
        // use only for a number not yet collected.
        RunFrames(2);
        return key;
    }
};

TEST_F(KeyPickupTest, ACarCollectsTheKeyForGoodUnderItsNumberAndNothingElseDoes) {
    // A stored 1 under "key" plus the number marks that key as collected.
    prefs::SetInt("key4", 1);
    EXPECT_EQ(FindObject("key"), nullptr);
    PlaceKey(4);
    EXPECT_EQ(FindObject("key"), nullptr) << "collected before, gone at once";

    VNL::Key* key = PlaceKey(3);
    ASSERT_TRUE(key);
    Object& keyObject = key->Self();
    const float before = keyObject.EulerAngles().y;
    RunFor(1);
    // The key turns about 10 degrees a second around y, with half a degree of tolerance. The plain
    // difference holds only if the angle does not wrap round during that second.
    EXPECT_NEAR(keyObject.EulerAngles().y - before, 10, 0.5f);

    const int keys = ScoreManager::GetKeysBalance();
    struct Case {
        const char* tag;
        bool collects;
    };
    // The order matters: the untagged object must leave the key in place for the car, and after
    // the car the key must not be used again.
    for (const Case& one : {Case{"Untagged", false}, Case{"Car", true}}) {
        Object& other = Object::Create("other");
        other.tag = one.tag;
        Collider& collider = other.Add<SphereCollider>(1);
        // The handler is called directly, so the result depends on the tag and not on the objects
        // touching.
        key->OnTriggerEnter(collider);
        RunFrames(2);
        EXPECT_EQ(prefs::GetInt("key3"), one.collects ? 1 : 0) << one.tag;
        EXPECT_EQ(FindObject("key") == nullptr, one.collects) << one.tag;
        Destroy(other);
    }
    // Picking up a key records its number but adds nothing to the spendable keys balance.
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys);
    EXPECT_EQ(prefs::GetInt("key33"), 0);
}

}  // namespace
