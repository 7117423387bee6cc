#pragma once

#include "game/store/discount_labels.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/store/offers/special_offer_panels.h"
#include "game/store/offers/special_offer_popup.h"

/// Tells the offers' panels that the regular pack behind an offer was bought at its full price. One lasts for the run.
class VNLSpecialOfferManager : public Component {
public:
    static inline Ref<VNLSpecialOfferManager> instance;
    static inline Signal<> OnNormalOfferPurchaseEvent;

    void OnCreate() override;
    void NormalIAPPurchased() { OnNormalOfferPurchaseEvent(); }
};
