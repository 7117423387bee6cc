#include "game/store/purchase_delivery.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/storage/prefs.h"
#include "engine/storage/stored.h"
#include "services/services.h"

namespace purchase_delivery {

namespace {

/// The transactions granted whose delivery the back end may not have heard of yet. They reach the disk in the same
/// write as their grant; the next start forgets those the back end has marked delivered.
constexpr Stored<std::vector<std::string>> kGrantedTransactions{"purchasesGranted"};
/// Set once the one-time products of the ledger have been granted to this save.
constexpr Stored<bool> kRestored{"purchasesRestored", false};

}  // namespace

bool Deliver(const std::string& transaction, const std::string& productId, const Grant& grant) {
    if (std::vector<std::string> granted = kGrantedTransactions;
        std::ranges::find(granted, transaction) == granted.end()) {
        if (!grant(productId)) return false;
        granted.push_back(transaction);
        kGrantedTransactions = granted;
        // The grant and its note are on the disk before the back end hears of the delivery.
        prefs::Flush();
    }
    services::Purchasing().Delivered(transaction);
    return true;
}

void DeliverShare(std::span<const services::Purchases::Receipt> share, const Grant& grant) {
    // Read again for each share: a purchase delivered in between has added its own note.
    std::vector<std::string> notes = kGrantedTransactions;
    std::unordered_set<std::string> granted(notes.begin(), notes.end());
    std::vector<std::string> delivered;
    const size_t noted = notes.size();
    for (const services::Purchases::Receipt& receipt : share) {
        if (!granted.contains(receipt.transaction)) {
            if (!grant(receipt.productId)) continue;
            notes.push_back(receipt.transaction);
            granted.insert(receipt.transaction);
        }
        delivered.push_back(receipt.transaction);
    }
    if (notes.size() > noted) kGrantedTransactions = notes;
    if (delivered.empty()) return;
    // One write of the save holds every grant of the share with its note, and only then does the back end hear of
    // the deliveries, in one write of its ledger. Killed before the save is written, they all wait for the next start
    // as they did; killed after it, the notes keep each from being granted again while the ledger is marked.
    prefs::Flush();
    services::Purchasing().Delivered(delivered);
}

void ForgetDelivered(std::span<const services::Purchases::Receipt> undelivered) {
    std::unordered_set<std::string> waiting;
    for (const services::Purchases::Receipt& receipt : undelivered) waiting.insert(receipt.transaction);
    // A note of a transaction that the back end no longer holds as undelivered has done its work.
    std::vector<std::string> notes = kGrantedTransactions;
    if (std::erase_if(notes, [&](const std::string& note) { return !waiting.contains(note); }) > 0)
        kGrantedTransactions = notes;
}

bool Restored() {
    return kRestored;
}

void MarkRestored() {
    kRestored = true;
}

}  // namespace purchase_delivery
