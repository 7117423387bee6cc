#pragma once

#include <span>

#include "engine/storage/stored.h"

class AnalyticsEvent;

/// A pack that the level-end screen can offer.
struct OfferPack {
    const char* slotName;
    const char* productId;
    const char* icon;
    const Stored<std::string>& price;
    const Stored<int>* coins = nullptr;  ///< Null unless it is a pack of coins.
    const char* textKey = nullptr;       ///< For the other packs; {0} is the number of cars.

    /// What the card says the pack holds.
    std::string Line() const;

    static std::span<const OfferPack> All();
    static const OfferPack* Find(std::string_view slotName);
};

namespace VNLGameConstants {
/// Packs of coins are never owned.
bool isIAPPurchased(std::string_view slotName);
}  // namespace VNLGameConstants

/// The start of every report of the offer slot: the mode and the place.
AnalyticsEvent OfferSlotEvent();
