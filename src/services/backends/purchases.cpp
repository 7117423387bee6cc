#include "services/backends/purchases.h"

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/scene/frame.h"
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

/// A ledger entry must name its transaction and product; anything else in the file is damage.
std::string LedgerDamage(const Json& stored, const Json*) {
    if (!stored["purchases"].IsArray()) return "it has no list of purchases";
    for (const Json& entry : stored["purchases"].Items()) {
        if (!entry["transaction"].IsString() || !entry["product"].IsString()) return "a purchase lacks its names";
    }
    return "";
}

}  // namespace

Purchases::Purchases() {
    const Json& settings = Settings()["purchases"];
    for (const auto& [id, product] : settings["products"].Members()) {
        products.push_back({.id = id, .price = product["price"].String(), .kind = KindOf(product)});
    }
    for (const Json& prefix : settings["prefixes"].Items()) prefixes.push_back(prefix.String());
    Open();
}

Purchases::~Purchases() = default;

void Purchases::Open() {
    const std::string name = Settings()["purchases"]["ledger"].String(kDefaultLedger);
    ledger = std::make_unique<SaveFile>(
        name, [] { LogError("The purchase ledger could not be written"); },
        SaveRules{.maxBytes = kLedgerCap, .check = LedgerDamage});
    entries.clear();
    lastNumber = 0;
    const SaveFile::Loaded loaded = ledger->Load();
    for (const Json& stored : loaded.content["purchases"].Items()) {
        const Receipt receipt{.transaction = stored["transaction"].String(),
                              .productId = stored["product"].String(),
                              .kind = stored["kind"].String() == "one-time" ? Kind::OneTime : Kind::Consumable};
        entries.push_back(
            {.receipt = receipt, .number = stored["number"].Long(), .delivered = stored["delivered"].Bool()});
        lastNumber = std::max(lastNumber, entries.back().number);
    }
}

void Purchases::Reopen() {
    if (ledger) ledger->WaitUntilWritten();
    ledger.reset();
    Open();
}

void Purchases::WaitUntilWritten() {
    if (ledger) ledger->WaitUntilWritten();
}

void Purchases::Write() {
    Json list = Json::Array();
    for (const Entry& entry : entries) {
        list.Add(Json::Object({{"number", entry.number},
                               {"transaction", entry.receipt.transaction},
                               {"product", entry.receipt.productId},
                               {"kind", KindName(entry.receipt.kind)},
                               {"delivered", entry.delivered}}));
    }
    Json content = Json::Object({{"purchases", std::move(list)}});
    ledger->Write([content = std::move(content)] { return content; });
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
    if (!buy) return Finish(Outcome::Cancelled);
    if (answer == Answer::Fail) return Finish(Outcome::Failed);
    if (answer == Answer::Cancel) return Finish(Outcome::Cancelled);

    ++lastNumber;
    const Receipt receipt{
        .transaction = Format("T{0}", lastNumber), .productId = asking->product.id, .kind = asking->product.kind};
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
    std::vector<Receipt> waitingToDeliver;
    for (const Entry& entry : entries) {
        if (!entry.delivered) waitingToDeliver.push_back(entry.receipt);
    }
    return waitingToDeliver;
}

void Purchases::Delivered(const std::string& transaction) {
    for (Entry& entry : entries) {
        if (entry.receipt.transaction != transaction || entry.delivered) continue;
        entry.delivered = true;
        Write();
    }
}

std::vector<std::string> Purchases::Owned() const {
    std::vector<std::string> owned;
    for (const Entry& entry : entries) {
        if (entry.delivered && entry.receipt.kind == Kind::OneTime) owned.push_back(entry.receipt.productId);
    }
    return owned;
}

}  // namespace services
