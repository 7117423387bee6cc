#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "game/analytics/firebase_event_source.h"
#include "game/analytics/store_preference.h"
#include "game/core/lib/answer.h"

/// What the catalogue and the garage ask of the store and tell it. The store joins these when it registers; until it
/// does it sells nothing and no shortfall is shown.
namespace CarsStore {

/// A car that the player could not afford.
struct Shortfall {
    int price = 0;
    StorePreference currency = StorePreference::COINS;
    std::string carName;
    FirebaseEventSource source = FirebaseEventSource::None;
    std::function<void()> closed;  ///< Runs when the store's popup closes, whichever way.
};

/// Gets the granted product id.
using Granted = Callback<const std::string&>;

/// The store is there to sell packs.
inline const Answer<bool> isOpen{[] { return false; }};
/// The player owns the colour spectrum pack.
inline const Answer<bool> ownsColorSpectrum{[] { return false; }};
/// Some special offer may show now.
inline const Answer<bool> mayShowSpecialOffer{[] { return false; }};

/// The player asks to buy a product, from a source named for analytics; `granted` follows when it is granted.
inline Signal<const std::string&, const std::string&, const Granted&> buyPack;
/// The colour spectrum pack was bought: the open customisation screen takes it as bought and opens its spectrum.
inline Signal<> colorSpectrumPurchased;
/// The colour spectrum was restored for every car: the car on show redraws its spectrum card.
inline Signal<> colorSpectrumUnlocked;
/// The player cannot afford a car: the store offers the currency.
inline Signal<const Shortfall&> cannotAfford;

}  // namespace CarsStore
