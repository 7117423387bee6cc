#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/signal.h"

class Json;
class SaveFile;

namespace services {

/// The purchase back end: a store account kept in the data folder. It knows the products of the settings file and
/// sells any id under one of their prefixes, asks the player to confirm, and keeps every paid purchase in its ledger
/// until the game says it has delivered it. The ledger is written through before a payment is reported, so that a
/// purchase paid and never delivered, because the game was killed in between, is still there at the next start. No
/// money moves.
///
/// The ledger is read entry by entry: an entry that cannot be read is moved to a side file and logged, and the rest
/// still count. When both copies are damaged, every whole entry before the damage is taken back from them.
///
/// The ledger is read on a worker thread from the moment this is made, as a long one would hold a frame up: `IsRead`
/// tells when it is done, and whatever needs the ledger before then waits for it. On the virtual clock it is waited
/// for at once, so that runs repeat.
///
/// Answers come on a later frame than the call that caused them.
class Purchases {
public:
    enum class Kind { Consumable, OneTime };
    /// How the store answers a confirmed purchase: it pays, the payment fails, or the player backs out of it.
    /// `PayUnheard` pays and never tells, as when the game is killed between the payment and its answer.
    enum class Answer { Pay, Fail, Cancel, PayUnheard };
    enum class Outcome { Paid, Failed, Cancelled };

    struct Product {
        std::string id;
        std::string price;  ///< The display price; empty for one only the requester can name.
        Kind kind = Kind::Consumable;
    };

    /// One paid purchase. `transaction` is unique in the ledger.
    struct Receipt {
        std::string transaction;
        std::string productId;
        Kind kind = Kind::Consumable;
    };

    /// A purchase waiting for the player's answer; the game shows it and calls `Confirm`.
    struct Question {
        Product product;
    };

    using Done = Callback<Outcome, const Receipt&>;

    Purchases();
    ~Purchases();
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    /// Raised when a purchase needs the player's answer. Nobody listening means nobody can answer.
    Signal<const Question&> confirmationNeeded;

    void SetAnswer(Answer newAnswer) { answer = newAnswer; }
    Answer CurrentAnswer() const { return answer; }

    /// The product of the settings file, or one under a sold prefix with the kind and price the requester gives.
    std::optional<Product> Find(const std::string& productId, Kind kind = Kind::Consumable,
                                const std::string& price = {}) const;
    const std::vector<Product>& Products() const { return products; }

    /// Starts a purchase; `done` comes once, with the receipt when it was paid. One purchase at a time: a second
    /// while one waits fails, as does an unknown id or a one-time product already owned.
    void Buy(const std::string& productId, Kind kind, const std::string& price, Done done);
    /// The question of the purchase that waits, if any.
    const std::optional<Question>& Asking() const { return asking; }
    /// The player's answer to the question.
    void Confirm(bool buy);

    /// Whether the ledger has been read; what needs it waits for it until then.
    bool IsRead() const;

    /// The purchases paid and not yet delivered, oldest first.
    std::vector<Receipt> Undelivered() const;
    /// The game has delivered it; a one-time product stays owned.
    void Delivered(const std::string& transaction);
    /// The game has delivered all these: one write of the ledger for them all.
    void Delivered(const std::vector<std::string>& transactions);
    /// The one-time products owned and delivered, for the game to restore.
    std::vector<std::string> Owned() const;

    /// Reads the ledger of the data folder again, as a new start would. It is first read when this is made.
    void Reopen();
    /// Waits until the ledger is on the disk.
    void WaitUntilWritten();

    struct Entry {
        Receipt receipt;
        int64_t number = 0;  ///< Counts every purchase ever paid on this ledger.
        bool delivered = false;
    };
    /// Every purchase paid on this ledger, oldest first.
    const std::vector<Entry>& Ledger() const;

private:
    /// Where the entries that could not be read are kept, one JSON line each.
    std::string SetAsidePath() const;
    void Open();
    /// Waits until the ledger has been read, passing on what reading it threw.
    void Settle() const;
    /// Takes an entry as stored; false when it cannot be read or names a transaction already taken.
    bool Take(const Json& stored);
    /// Marks one entry; whether it changed.
    bool MarkDelivered(const std::string& transaction);
    /// Adds the entries to the side file; those it could not keep stay in the ledger as they were.
    void SetAside(const std::vector<Json>& unreadable);
    void Write();
    void Finish(Outcome outcome, Receipt receipt);
    void Finish(Outcome outcome) { Finish(outcome, Receipt{}); }

    std::vector<Product> products;
    std::vector<std::string> prefixes;
    std::string name;  ///< The ledger's name in the data folder.
    std::unique_ptr<SaveFile> ledger;
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> byTransaction;  ///< Index into `entries`.
    std::vector<Json> unplaced;  ///< Unreadable entries that the side file could not take, written back as they were.
    int64_t lastNumber = 0;
    Answer answer = Answer::Pay;
    std::optional<Question> asking;
    Done waiting;
    /// The reading of the ledger on its worker, until it is settled. Everything above but the products and the
    /// answers belongs to it until then.
    mutable std::future<void> reading;
};

}  // namespace services
