#pragma once

#include <optional>

#include "game/level/store_link.h"
#include "game/store/discount_labels.h"

/// The remotely configured, timed offers.
struct SpecialOfferDataModel {
    struct SpecialOffer {
        std::string name;
        std::string offer_iap_id;
        std::string original_iap_id;  ///< The regular pack behind the offer, at its full price.
        int layout = 0;
    };
    std::vector<SpecialOffer> offers;
};

/// TODO(store): reading the offer document. No scene holds it yet, and no offer can show.
class SpecialOfferManager : public Component {
public:
    static inline Ref<SpecialOfferManager> Instance;
    /// Raised when an offer has been bought.
    static inline Signal<> SpecialOfferPurchased;
    SpecialOfferDataModel dataModel;

    bool CanShowSpecialOffer(int /*index*/) const { return false; }
    bool CanShowSpecialOffer(const std::string& /*offerId*/) const { return false; }
    std::optional<std::string> GetIAPIDFromName(const std::string& /*name*/) const { return std::nullopt; }
};

/// TODO(store): draws one offer.
class SpecialOfferView : public Component {
public:
    SpecialOfferDataModel::SpecialOffer OfferData;

    void PopulateView(const SpecialOfferDataModel::SpecialOffer& offer, const std::string& /*source*/) {
        OfferData = offer;
    }
};

/// TODO(store): fills and reports the card of a special offer.
class SpecialOfferHandler : public SpecialOfferCard {
public:
    SpecialOfferDataModel::SpecialOffer offer;

    void init(const std::string& /*offerId*/) override {}
};

/// Tells the offers' panels that the regular pack behind an offer was bought at its full price. One lasts for the run.
class VNLSpecialOfferManager : public Component {
public:
    static inline Ref<VNLSpecialOfferManager> instance;
    static inline Signal<> OnNormalOfferPurchaseEvent;

    void OnCreate() override;
    void NormalIAPPurchased() { OnNormalOfferPurchaseEvent(); }
};
