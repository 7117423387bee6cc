#pragma once

#include "engine/ui/graphics.h"
#include "game/analytics/firebase_event_source.h"
#include "game/store/iap_pack.h"

// The pack tiles of the not-enough popup. Each is given its product when the popup lays out its offers, before the
// tile starts.

/// A coin pack for money.
class NotEnoughOfferTile : public Component {
public:
    Ref<ui::Text> amountText, priceText, bannerText;
    Ref<ui::Image> packImage;
    Ref<Object> banner, buyButton;

    int index = 0;
    std::string productId, source;
    FirebaseEventSource sourceForEvent = FirebaseEventSource::None;

    void Init(int indexPara, const std::string& productIdPara, const std::string& sourcePara,
              FirebaseEventSource sourceForEventPara);
    void HideBanner();
    /// Redraws the price and whether the pack can still be bought.
    void UpdateButtonStatus();
    void Buy();
};

/// The starter pack: coins, keys and blueprints for money, once.
class NotEnoughStarterTile : public Component {
public:
    Ref<ui::Text> coinsText, keysText, blueprintsText, priceText;
    Ref<ui::Image> packImage;

    std::string productId, source;

    /// Without an offer's product id it sells the catalogue's starter pack.
    void Init(const std::string& specialOfferPackID, const std::string& sourcePara);
    void Buy();
};
