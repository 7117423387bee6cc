#include "services/backends/purchases.h"

#include "engine/base/ref.h"
#include "services/services.h"
#include "support/engine_test.h"

namespace {

using Purchases = services::Purchases;
using Outcome = Purchases::Outcome;
using Kind = Purchases::Kind;

constexpr const char* kCoins = "com.vornel.qmrt.pack2";
constexpr const char* kNoAds = "com.vornel.qmrt.noads";

class PurchasesTest : public EngineTest {
protected:
    /// Buys and answers the question; the outcome once it has come.
    std::optional<Outcome> Buy(const std::string& productId, std::optional<bool> confirm = true,
                               Kind kind = Kind::Consumable) {
        std::optional<Outcome> outcome;
        Purchases& store = services::Purchasing();
        store.Buy(productId, kind, "$ 1", {owner, [&](Outcome answered, const Purchases::Receipt& receipt) {
                                               outcome = answered;
                                               if (answered == Outcome::Paid) receipts.push_back(receipt);
                                           }});
        RunFrames(2);
        if (confirm) store.Confirm(*confirm);
        RunFrames(2);
        return outcome;
    }

    Owner owner;
    std::vector<Purchases::Receipt> receipts;
};

TEST_F(PurchasesTest, AConfirmedPaymentIsInTheLedgerBeforeItIsReportedAndOnlyThen) {
    struct Case {
        Purchases::Answer answer;
        bool confirmed;
        Outcome outcome;
    };
    const Case cases[] = {{Purchases::Answer::Pay, true, Outcome::Paid},
                          {Purchases::Answer::Fail, true, Outcome::Failed},
                          {Purchases::Answer::Cancel, true, Outcome::Cancelled},
                          {Purchases::Answer::Pay, false, Outcome::Cancelled}};
    Purchases& store = services::Purchasing();
    size_t paid = 0;
    for (const Case& tried : cases) {
        store.SetAnswer(tried.answer);
        EXPECT_EQ(Buy(kCoins, tried.confirmed), tried.outcome);
        paid += tried.outcome == Outcome::Paid;
        EXPECT_EQ(store.Ledger().size(), paid);
    }
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].productId, kCoins);

    // What a new start reads: the payment waits to be delivered until the game says it has.
    store.Reopen();
    ASSERT_EQ(store.Undelivered().size(), 1u);
    EXPECT_EQ(store.Undelivered()[0].transaction, receipts[0].transaction);
    store.Delivered(receipts[0].transaction);
    store.Reopen();
    EXPECT_TRUE(store.Undelivered().empty());
    EXPECT_TRUE(store.Owned().empty()) << "coins are not owned";
}

TEST_F(PurchasesTest, OnlyKnownProductsAndOnePurchaseAtATimeAreSoldAndOneTimeProductsOnce) {
    Purchases& store = services::Purchasing();
    EXPECT_EQ(Buy("org.elsewhere.coins"), Outcome::Failed);
    EXPECT_EQ(Buy("com.vornel."), Outcome::Failed) << "a prefix alone names nothing";
    // An offer outside the products of the settings, under their prefix, is sold with the requester's kind.
    EXPECT_EQ(Buy("com.vornel.qmrt.some_offer_spoffer"), Outcome::Paid);

    store.Buy(kCoins, Kind::Consumable, "", {});
    EXPECT_EQ(Buy(kCoins, std::nullopt), Outcome::Failed) << "a second purchase while one waits";
    store.Confirm(false);
    RunFrames(2);

    EXPECT_EQ(Buy(kNoAds, true, Kind::OneTime), Outcome::Paid);
    EXPECT_EQ(Buy(kNoAds, true, Kind::OneTime), Outcome::Failed) << "paid, even if not yet delivered";
    store.Delivered(receipts.back().transaction);
    store.Reopen();
    EXPECT_EQ(store.Owned(), std::vector<std::string>{kNoAds});
    EXPECT_EQ(Buy(kNoAds, true, Kind::OneTime), Outcome::Failed);
    EXPECT_EQ(store.Ledger().size(), 2u);

    // A new transaction never takes the name of one before, also across starts.
    std::set<std::string> names;
    for (const Purchases::Entry& entry : store.Ledger()) EXPECT_TRUE(names.insert(entry.receipt.transaction).second);
    EXPECT_EQ(Buy(kCoins), Outcome::Paid);
    EXPECT_FALSE(names.contains(receipts.back().transaction));
}

}  // namespace
