#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/analytics/store_preference.h"
#include "game/core/lib/answer.h"

/// The card of a special offer on the level end, which fills and reports it. The store makes it.
class SpecialOfferCard : public Component {
public:
    /// Shows the offer of that product id ("" for none).
    virtual void init(const std::string& offerId) = 0;
};

/// Shows a coin pack's discount and amount. The store makes it.
class CoinPackDiscount : public Component {
public:
    virtual void Init(const std::string& productId) = 0;
};

/// What the level's screens ask of the store and tell it, beside what the garage asks (`CarsStore`: whether the store
/// sells, and the buying of a pack). The store joins these when it registers; until it does no special offer shows and
/// no shortfall is told.
namespace LevelStore {

/// One of the timed special offers.
struct SpecialOffer {
    std::string name;
    std::string productId;
    int layout = 0;  ///< Which of the level end's views shows it.
};

/// The first special offer, if it may show now.
inline const Answer<std::optional<SpecialOffer>> starterOffer{[] { return std::optional<SpecialOffer>(); }};
/// The product id of the special offer of that name.
inline const Answer<std::optional<std::string>, const std::string&> offerProductId{
    [](const std::string&) { return std::optional<std::string>(); }};
/// The special offer of that product id may show now.
inline const Answer<bool, const std::string&> mayShowOffer{[](const std::string&) { return false; }};

/// The player is about to buy that coin pack.
inline Signal<const std::string&> coinPackChosen;
/// A product was granted, by its id.
inline Signal<const std::string&> productPurchased;

/// The template of the view of each offer layout, by layout number; empty without a store.
inline const Answer<std::vector<Builder>> offerViews{[] { return std::vector<Builder>(); }};
/// The level end made `view` for the first special offer, which it shows from `source`; `closed` runs when the view
/// asks to close, as it does once the offer is bought.
inline Signal<Object&, const std::string&, const Callback<>&> starterOfferShown;
/// Adds the card of a special offer to `holder`; null without one.
inline const Answer<SpecialOfferCard*, Object&> addSpecialOfferCard{
    [](Object&) -> SpecialOfferCard* { return nullptr; }};
/// Adds what shows a coin pack's discount to `panel`; null without one.
inline const Answer<CoinPackDiscount*, Object&> addCoinPackDiscount{
    [](Object&) -> CoinPackDiscount* { return nullptr; }};

/// The player cannot afford the price of leaving a police stop: the store offers the coins.
struct Shortfall {
    int price = 0;
    StorePreference currency = StorePreference::COINS;
    std::string carName;
};
inline Signal<const Shortfall&> policeStopUnaffordable;

}  // namespace LevelStore
