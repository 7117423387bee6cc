/*
 * Takes purchases through question, answer and receipt, and checks what the store's ledger holds
 * afterwards. The fixture's helper starts a purchase, runs frames, answers the question and runs
 * frames again, while paid receipts pile up in the fixture for the tests to compare. Reopen makes
 * the store read its ledger afresh, as at a new start. The last test writes ledger files by hand,
 * whole and damaged, and checks what is recovered from them.
 */
#include "services/backends/purchases.h"

#include "engine/base/json.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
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
        // The callback writes to this local by reference, so a purchase made here has to be
        // answered before the helper returns.
        std::optional<Outcome> outcome;
        Purchases& store = services::Purchasing();
        store.Buy(productId, kind, "$ 1", {owner, [&](Outcome answered, const Purchases::Receipt& receipt) {
                                               outcome = answered;
                                               // Only paid receipts are kept, so receipts.back() is
                                               // the latest payment, whatever was refused after it.
                                               if (answered == Outcome::Paid) receipts.push_back(receipt);
                                           }});
        RunFrames(2);
        // Without a value no answer is given: confirming here would answer whichever purchase is
        // waiting, even one that another call started.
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
    // The last case would pay if asked, but the question is declined, so it has to end as
    // cancelled without an entry.
    const Case cases[] = {{Purchases::Answer::Pay, true, Outcome::Paid},
                          {Purchases::Answer::Fail, true, Outcome::Failed},
                          {Purchases::Answer::Cancel, true, Outcome::Cancelled},
                          {Purchases::Answer::Pay, false, Outcome::Cancelled}};
    Purchases& store = services::Purchasing();
    size_t paid = 0;
    for (const Case& tried : cases) {
        store.SetAnswer(tried.answer);
        EXPECT_EQ(Buy(kCoins, tried.confirmed), tried.outcome);
        // The flag adds 1 for a paid case and 0 otherwise: the count is 1 after the first case and
        // stays 1, so an entry written for a failed or cancelled purchase shows at once.
        paid += tried.outcome == Outcome::Paid;
        EXPECT_EQ(store.Ledger().size(), paid);
    }
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].productId, kCoins);

    // What a new start reads: the payment waits to be delivered until the game says it has.
    store.Reopen();
    ASSERT_EQ(store.Undelivered().size(), 1u);
    EXPECT_EQ(store.Undelivered()[0].transaction, receipts[0].transaction);
    // Reopening after the mark shows that the delivery reached the disk and not just the memory of
    // the store.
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

    // Started directly, not through the helper, so that it stays unanswered and blocks the next
    // purchase.
    store.Buy(kCoins, Kind::Consumable, "", {});
    EXPECT_EQ(Buy(kCoins, std::nullopt), Outcome::Failed) << "a second purchase while one waits";
    // Declining the waiting purchase frees the store for the ones below.
    store.Confirm(false);
    RunFrames(2);

    EXPECT_EQ(Buy(kNoAds, true, Kind::OneTime), Outcome::Paid);
    EXPECT_EQ(Buy(kNoAds, true, Kind::OneTime), Outcome::Failed) << "paid, even if not yet delivered";
    store.Delivered(receipts.back().transaction);
    store.Reopen();
    // The product is listed as owned after its delivery and a new start, and is still refused a
    // second time below.
    EXPECT_EQ(store.Owned(), std::vector<std::string>{kNoAds});
    EXPECT_EQ(Buy(kNoAds, true, Kind::OneTime), Outcome::Failed);
    // Two entries: the offer and the one-time product. The refused and the declined purchases left
    // none.
    EXPECT_EQ(store.Ledger().size(), 2u);

    // A new transaction never takes the name of one before, also across starts.
    std::set<std::string> names;
    // insert reports false in its second value for a name already in the set, so a repeated
    // transaction fails here.
    for (const Purchases::Entry& entry : store.Ledger()) EXPECT_TRUE(names.insert(entry.receipt.transaction).second);
    EXPECT_EQ(Buy(kCoins), Outcome::Paid);
    EXPECT_FALSE(names.contains(receipts.back().transaction));
}

/// One entry as the ledger writes it.
Json Entry(int number, bool delivered, const char* product = kCoins) {
    // Number 2 gives the transaction "T2". The kind stays consumable whichever product is named.
    return Json::Object({{"number", number},
                         {"transaction", Format("T{0}", number)},
                         {"product", product},
                         {"kind", "consumable"},
                         {"delivered", delivered}});
}

std::string Ledger(std::vector<Json> entries) {
    return Json::Object({{"purchases", Json::Array(std::move(entries))}}).Dump(1) + "\n";
}

/// The text cut short inside the entry of that transaction, as a disk that filled mid-write leaves it.
std::string CutInside(const std::string& text, const char* transaction) {
    // The search includes the quotes, so T1 would not match T10. For T4 the text ends in "T after
    // the opening quote. The transaction has to be present: npos plus 2 wraps round to 1 and would
    // keep a single character.
    return text.substr(0, text.find(Format("\"{0}\"", transaction)) + 2);
}

TEST_F(PurchasesTest, TheLedgerIsReadEntryByEntryAndWhatIsUnreadableIsSetAsideOnce) {
    // T1 was delivered; T2 to T4 were paid and wait.
    const std::string whole = Ledger({Entry(1, true), Entry(2, false), Entry(3, false), Entry(4, false)});
    // The entry is undelivered before its one field is replaced, so it would turn up among the
    // waiting ones if the store accepted it.
    const auto changed = [](int number, const char* key, Json value, const char* product = kCoins) {
        Json entry = Entry(number, false, product);
        entry.Set(key, std::move(value));
        return entry;
    };
    struct Case {
        const char* what;
        std::string main, copy;
        std::vector<std::string> waiting;
        // Lines expected in the file of unreadable entries. An entry lost to a cut counts as 0,
        // while a complete but unusable one counts as 1.
        size_t setAside;
    };
    // In the first case T1 is delivered and T4 is cut, which leaves T2 and T3 waiting. In the case
    // of the older copy, T2 is delivered in the main file but not in the copy; only T3 may wait,
    // so the main file's entry has to win.
    const Case cases[] = {
        {"both copies cut short", CutInside(whole, "T4"), CutInside(whole, "T4"), {"T2", "T3"}, 0},
        {"a transaction that is a number",
         Ledger({Entry(1, true), changed(2, "transaction", Json(2)), Entry(3, false), Entry(4, false)}),
         "",
         {"T3", "T4"},
         1},
        {"a delivered mark that is no flag",
         Ledger({Entry(1, true), changed(2, "delivered", Json("no")), Entry(3, false), Entry(4, false)}),
         "",
         {"T3", "T4"},
         1},
        {"an entry that is no object",
         Ledger({Entry(1, true), Json(7), Entry(3, false), Entry(4, false)}),
         "",
         {"T3", "T4"},
         1},
        {"another purchase under a name already taken",
         Ledger({Entry(1, true), Entry(2, false), changed(3, "transaction", Json("T2"), kNoAds), Entry(4, false)}),
         "",
         {"T2", "T4"},
         1},
        // The main file is written first: the copy may lag behind it by a payment and a delivery.
        {"the main file cut short and the copy older",
         CutInside(Ledger({Entry(1, true), Entry(2, true), Entry(3, false), Entry(4, false)}), "T4"),
         Ledger({Entry(1, true), Entry(2, false)}),
         {"T3"},
         0},
        {"the copy damaged", whole, "{\"purchases\": [", {"T2", "T3", "T4"}, 0},
    };
    Purchases& store = services::Purchasing();
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        // Lines set aside in the case before would otherwise be counted again in this one.
        files::Remove(files::DataPath("purchases.unreadable.jsonl"));
        files::Write(files::DataPath("purchases.json"), tried.main);
        // An empty copy in the table means that both files hold the same text.
        files::Write(files::DataPath("purchases.copy.json"), tried.copy.empty() ? tried.main : tried.copy);
        // Read at two starts: the second finds the ledger made whole, and sets nothing aside again.
        for (int start = 0; start < 2; ++start) {
            store.Reopen();
            std::vector<std::string> waiting;
            for (const Purchases::Receipt& receipt : store.Undelivered()) waiting.push_back(receipt.transaction);
            EXPECT_EQ(waiting, tried.waiting) << "start " << start;
            const std::string aside = files::Read(files::DataPath("purchases.unreadable.jsonl")).value_or("");
            // One line per entry set aside. The count has to be the same at the second start, so
            // nothing may be added then.
            EXPECT_EQ(static_cast<size_t>(std::ranges::count(aside, '\n')), tried.setAside) << aside;
            const std::optional<Json> rewritten =
                Json::Parse(files::Read(files::DataPath("purchases.json")).value_or(""));
            EXPECT_TRUE(rewritten) << "the ledger was not made whole again";
            // The size is read only if the file parsed; otherwise 0 is compared and the check
            // above gives the reason.
            EXPECT_EQ(rewritten ? (*rewritten)["purchases"].Size() : 0, store.Ledger().size());
        }
        // A new payment never takes a name the ledger held.
        EXPECT_EQ(Buy(kCoins), Outcome::Paid);
        // The new payment itself is the one match; a second would be an older entry under the same
        // name.
        EXPECT_EQ(std::ranges::count_if(store.Ledger(),
                                        [&](const Purchases::Entry& entry) {
                                            return entry.receipt.transaction == receipts.back().transaction;
                                        }),
                  1);
    }
}

}  // namespace
