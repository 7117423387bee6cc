#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "game/analytics/firebase_event_source.h"

/// What the properties ask of the store. The store joins it when it registers; until it does no shortfall is shown.
namespace PropertyStore {

/// Coins that the player lacks for a property's plan or a rental car.
struct Shortfall {
    int price = 0;
    std::string propertyName;  ///< For the offer's report; empty for a rental car or a re-investment.
    FirebaseEventSource source = FirebaseEventSource::property_investment;
    std::function<void()> closed;  ///< Runs when the popup closes.
};

/// The store offers the coins in the open world's not-enough popup.
inline Signal<const Shortfall&> cannotAfford;

}  // namespace PropertyStore
