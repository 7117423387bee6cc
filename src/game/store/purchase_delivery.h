#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "services/backends/purchases.h"

/// Delivers every paid purchase exactly once. A transaction's grant and the note that it was granted reach the disk
/// in one write of the save, and only then does the back end hear of the delivery. Killed before that write, the
/// purchase waits for the next start as it did; killed after it, the note keeps it from being granted again while
/// the back end's ledger is marked.
namespace purchase_delivery {

/// Grants a paid product; false when nobody can grant it yet, which leaves it for the next start.
using Grant = std::function<bool(const std::string& productId)>;

/// How many purchases paid before this start are delivered a frame: a full ledger is delivered within seconds, and
/// no frame is held long by it.
inline constexpr size_t kDeliveriesAFrame = 100;

/// Grants the transaction unless it was granted already, and tells the back end; false when nobody could grant it.
bool Deliver(const std::string& transaction, const std::string& productId, const Grant& grant);
/// Delivers these in one write of the save and one of the ledger.
void DeliverShare(std::span<const services::Purchases::Receipt> share, const Grant& grant);
/// Forgets the notes of the transactions that the back end no longer holds as undelivered.
void ForgetDelivered(std::span<const services::Purchases::Receipt> undelivered);

/// Whether the one-time products of the ledger have been granted to this save.
bool Restored();
void MarkRestored();

}  // namespace purchase_delivery
