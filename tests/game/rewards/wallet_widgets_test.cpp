#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/score_manager.h"
#include "game/store/currency_purchaser.h"
#include "game/widgets/balance_labels.h"
#include "support/engine_test.h"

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
        object.SetActive(false).SetActive(true);
        return label;
    }
    static std::string Shown(const Ref<ui::Text>& text) { return text->text; }
};

TEST_F(WalletWidgetsTest, LabelsFollowOnlyTheirOwnBalanceWhileActive) {
    ScoreManager::SetBluePrintsBalance(0);
    ScoreManager::SetKeysBalance(0);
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
        const Computed<int>& spent;
    };
    Case cases[] = {
        {std::make_unique<KeyPurchaser>(), ScoreManager::GetKeysBalance, ScoreManager::SetKeysBalance, KeysSpent},
        {std::make_unique<BlueprintPurchaser>(), ScoreManager::GetBluePrintsBalance, ScoreManager::SetBluePrintsBalance,
         BlueprintsSpent}};
    for (Case& test : cases) {
        test.set(10);
        const int spentBefore = test.spent.Get();
        EXPECT_FALSE(test.purchaser->Purchase(11));
        EXPECT_EQ(test.balance(), 10);
        EXPECT_EQ(test.spent.Get(), spentBefore);
        EXPECT_TRUE(test.purchaser->Purchase(10));
        EXPECT_EQ(test.balance(), 0);
        EXPECT_EQ(test.spent.Get(), spentBefore + 10);
    }
}

}  // namespace
