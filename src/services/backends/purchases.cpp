#include "services/backends/purchases.h"

#include <set>

#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/scene/frame.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "services/services.h"

namespace services {
namespace {

constexpr const char* kDefaultLedger = "purchases";
constexpr int64_t kLedgerCap = 4 * 1024 * 1024;

Purchases::Kind KindOf(const Json& product) {
    return product["consumable"].Bool(true) ? Purchases::Kind::Consumable : Purchases::Kind::OneTime;
}

const char* KindName(Purchases::Kind kind) {
    return kind == Purchases::Kind::OneTime ? "one-time" : "consumable";
}

/// Only a ledger without its list is damaged as a whole; its entries are read one by one.
std::string LedgerDamage(const Json& stored, const Json*) {
    return stored["purchases"].IsArray() ? "" : "it has no list of purchases";
}

/// An entry as the ledger writes it, or none for one that cannot be read as one.
std::optional<Purchases::Entry> EntryOf(const Json& stored) {
    const Json &transaction = stored["transaction"], &product = stored["product"], &number = stored["number"],
               &delivered = stored["delivered"];
    const std::string kind = stored["kind"].String();
    const bool readable = transaction.IsString() && product.IsString() && number.IsInteger() && delivered.IsBool() &&
                          (kind == "one-time" || kind == "consumable");
    if (!readable || transaction.String().empty() || product.String().empty()) return std::nullopt;
    return Purchases::Entry{
        .receipt = {.transaction = transaction.String(),
                    .productId = product.String(),
                    .kind = kind == "one-time" ? Purchases::Kind::OneTime : Purchases::Kind::Consumable},
        .number = number.Long(),
        .delivered = delivered.Bool()};
}

constexpr std::string_view kBlanks = " \t\r\n";

/// Where the object that opens at `start` closes, one past its brace; none when the text ends first.
std::optional<size_t> EndOfObject(std::string_view text, size_t start) {
    int depth = 0;
    bool inString = false;
    for (size_t at = start; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return std::nullopt;
}

/// The whole entries of a ledger's text that come before it breaks off or goes wrong, as a file cut short holds
/// them. The ledger is written with its list first, so the list's name is not searched for inside an entry.
std::vector<Json> EntriesBeforeTheDamage(std::string_view text) {
    std::vector<Json> found;
    const auto next = [&](size_t from) { return std::min(text.find_first_not_of(kBlanks, from), text.size()); };
    const std::string_view key = "\"purchases\"";
    size_t at = text.find(key);
    if (at == std::string_view::npos) return found;
    at = next(at + key.size());
    if (at >= text.size() || text[at] != ':') return found;
    at = next(at + 1);
    if (at >= text.size() || text[at] != '[') return found;
    for (at = next(at + 1); at < text.size() && text[at] == '{';) {
        const std::optional<size_t> end = EndOfObject(text, at);
        if (!end) break;
        std::optional<Json> entry = Json::Parse(text.substr(at, *end - at));
        if (!entry) break;
        found.push_back(std::move(*entry));
        at = next(*end);
        if (at >= text.size() || text[at] != ',') break;
        at = next(at + 1);
    }
    return found;
}

}  // namespace

Purchases::Purchases() {
    const Json& settings = Settings()["purchases"];
    for (const auto& [id, product] : settings["products"].Members()) {
        products.push_back({.id = id, .price = product["price"].String(), .kind = KindOf(product)});
    }
    for (const Json& prefix : settings["prefixes"].Items()) prefixes.push_back(prefix.String());
    reading = std::async(std::launch::async, [this] { Open(); });
}

Purchases::~Purchases() {
    try {
        Settle();
    } catch (...) {
        // Nothing was read, and nothing is left to write.
    }
}

bool Purchases::IsRead() const {
    if (reading.valid() && !clocks::IsVirtual() &&
        reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    Settle();
    return true;
}

void Purchases::Settle() const {
    if (reading.valid()) reading.get();
}

const std::vector<Purchases::Entry>& Purchases::Ledger() const {
    Settle();
    return entries;
}

void Purchases::Open() {
    name = Settings()["purchases"]["ledger"].String(kDefaultLedger);
    ledger = std::make_unique<SaveFile>(
        name, [] { LogError("The purchase ledger could not be written"); },
        SaveRules{.maxBytes = kLedgerCap, .check = LedgerDamage});
    entries.clear();
    byTransaction.clear();
    unplaced.clear();
    lastNumber = 0;
    const SaveFile::Loaded loaded = ledger->Load();
    std::vector<Json> unreadable;
    for (const Json& stored : loaded.content["purchases"].Items()) {
        if (!Take(stored)) unreadable.push_back(stored);
    }
    // A damaged copy may still hold paid purchases, all of them when both are damaged: each whole entry before the
    // damage is taken back. The same purchase in the file read counts once, delivered if either says so. A file over
    // the cap was never written by this ledger, which refuses to write one.
    const size_t readable = entries.size();
    for (const std::string& path : loaded.setAside) {
        if (files::Size(path) > kLedgerCap) continue;
        for (const Json& stored : EntriesBeforeTheDamage(files::Read(path).value_or(""))) {
            if (!Take(stored)) unreadable.push_back(stored);
        }
    }
    if (entries.size() > readable) {
        LogError(Format("PURCHASES: {0} purchases were taken back from the damaged ledger", entries.size() - readable));
    }
    if (!unreadable.empty()) SetAside(unreadable);
    // The ledger is made whole again at once, so that what was taken back does not hang on the damaged files.
    if (!loaded.setAside.empty() || !unreadable.empty()) {
        Write();
        ledger->WaitUntilWritten();
    }
}

bool Purchases::Take(const Json& stored) {
    std::optional<Entry> entry = EntryOf(stored);
    if (!entry) return false;
    const auto [held, added] = byTransaction.try_emplace(entry->receipt.transaction, entries.size());
    if (added) {
        lastNumber = std::max(lastNumber, entry->number);
        entries.push_back(std::move(*entry));
        return true;
    }
    // Another purchase under a name already taken cannot be told from damage.
    Entry& same = entries[held->second];
    if (same.receipt.productId != entry->receipt.productId || same.receipt.kind != entry->receipt.kind) return false;
    same.delivered = same.delivered || entry->delivered;
    return true;
}

std::string Purchases::SetAsidePath() const {
    return files::DataPath(name + ".unreadable.jsonl");
}

void Purchases::SetAside(const std::vector<Json>& unreadable) {
    const std::string path = SetAsidePath();
    std::string kept = files::Read(path).value_or("");
    if (!kept.empty() && !kept.ends_with('\n')) kept += '\n';
    const std::vector<std::string> lines = Split(kept, '\n');
    std::set<std::string> known(lines.begin(), lines.end());
    for (const Json& stored : unreadable) {
        // An entry set aside at an earlier start that was killed before the ledger was written again.
        if (std::string line = stored.Dump(); known.insert(line).second) kept += line + "\n";
    }
    if (files::Write(path, kept)) {
        LogError(
            Format("PURCHASES: {0} ledger entries could not be read and were moved to {1}", unreadable.size(), path));
    } else {
        LogError(Format("PURCHASES: {0} ledger entries could not be read, and stay in the ledger as they were",
                        unreadable.size()));
        unplaced = unreadable;
    }
}

void Purchases::Reopen() {
    Settle();
    if (ledger) ledger->WaitUntilWritten();
    ledger.reset();
    Open();
}

void Purchases::WaitUntilWritten() {
    Settle();
    if (ledger) ledger->WaitUntilWritten();
}

void Purchases::Write() {
    // The text is made on the writing thread, from a copy of the entries as they are now.
    ledger->Write([stored = entries, unplaced = unplaced] {
        Json list = Json::Array();
        for (const Entry& entry : stored) {
            list.Add(Json::Object({{"number", entry.number},
                                   {"transaction", entry.receipt.transaction},
                                   {"product", entry.receipt.productId},
                                   {"kind", KindName(entry.receipt.kind)},
                                   {"delivered", entry.delivered}}));
        }
        for (const Json& kept : unplaced) list.Add(kept);
        return Json::Object({{"purchases", std::move(list)}});
    });
}

std::optional<Purchases::Product> Purchases::Find(const std::string& productId, Kind kind,
                                                  const std::string& price) const {
    for (const Product& product : products) {
        if (product.id == productId) return product;
    }
    for (const std::string& prefix : prefixes) {
        if (productId.size() > prefix.size() && productId.starts_with(prefix))
            return Product{.id = productId, .price = price, .kind = kind};
    }
    return std::nullopt;
}

void Purchases::Buy(const std::string& productId, Kind kind, const std::string& price, Done done) {
    Settle();
    const std::optional<Product> product = Find(productId, kind, price);
    const auto refuse = [&](const std::string& why) {
        LogInfo(Format("PURCHASES: {0} refused: {1}", productId, why));
        frame::Post([done] { done(Outcome::Failed, Receipt{}); });
    };
    if (asking) return refuse("another purchase waits for its answer");
    if (!product) return refuse("no such product");
    for (const Entry& entry : entries) {
        // A one-time product is sold once, whether or not it has been delivered yet.
        if (product->kind == Kind::OneTime && entry.receipt.productId == productId)
            return refuse("it is owned already");
    }
    asking = Question{*product};
    waiting = std::move(done);
    frame::Post([this] {
        if (asking) confirmationNeeded(*asking);
    });
}

void Purchases::Confirm(bool buy) {
    if (!asking) return;
    Settle();
    if (!buy) return Finish(Outcome::Cancelled);
    if (answer == Answer::Fail) return Finish(Outcome::Failed);
    if (answer == Answer::Cancel) return Finish(Outcome::Cancelled);

    std::string transaction;
    do {
        transaction = Format("T{0}", ++lastNumber);
    } while (byTransaction.contains(transaction));
    const Receipt receipt{.transaction = transaction, .productId = asking->product.id, .kind = asking->product.kind};
    byTransaction.emplace(transaction, entries.size());
    entries.push_back({.receipt = receipt, .number = lastNumber, .delivered = false});
    Write();
    // Paid means on the disk: a kill from here on leaves the purchase to be delivered at the next start.
    ledger->WaitUntilWritten();
    if (answer == Answer::PayUnheard) {
        asking.reset();
        waiting = {};
        return;
    }
    Finish(Outcome::Paid, receipt);
}

void Purchases::Finish(Outcome outcome, Receipt receipt) {
    asking.reset();
    const Done done = std::exchange(waiting, {});
    frame::Post([done, outcome, receipt = std::move(receipt)] { done(outcome, receipt); });
}

std::vector<Purchases::Receipt> Purchases::Undelivered() const {
    Settle();
    std::vector<Receipt> waitingToDeliver;
    for (const Entry& entry : entries) {
        if (!entry.delivered) waitingToDeliver.push_back(entry.receipt);
    }
    return waitingToDeliver;
}

bool Purchases::MarkDelivered(const std::string& transaction) {
    const auto found = byTransaction.find(transaction);
    if (found == byTransaction.end() || entries[found->second].delivered) return false;
    entries[found->second].delivered = true;
    return true;
}

void Purchases::Delivered(const std::string& transaction) {
    Settle();
    if (MarkDelivered(transaction)) Write();
}

void Purchases::Delivered(const std::vector<std::string>& transactions) {
    Settle();
    bool changed = false;
    for (const std::string& transaction : transactions) changed = MarkDelivered(transaction) || changed;
    if (changed) Write();
}

std::vector<std::string> Purchases::Owned() const {
    Settle();
    std::vector<std::string> owned;
    for (const Entry& entry : entries) {
        if (entry.delivered && entry.receipt.kind == Kind::OneTime) owned.push_back(entry.receipt.productId);
    }
    return owned;
}

}  // namespace services
