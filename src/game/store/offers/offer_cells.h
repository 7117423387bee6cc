#pragma once

#include "game/analytics/firebase_event_source.h"
#include "game/store/offers/special_offer_panels.h"
#include "game/store/pack_buttons.h"

class CurrencyDiscountAutoHandler;

/// The starter pack's panel of the not-enough popup: an offer panel for the document's first starter pack, filled
/// whether or not it still has time left, and silent until it is bought. A document without a starter pack leaves
/// the catalogue's starter pack to sell in its place.
class StarterPackHandler : public SpecialOfferHandler {
public:
    Ref<Object> offerFace;      ///< What shows the offer.
    Ref<Object> catalogueFace;  ///< Sells the catalogue's starter pack when there is no offer; optional.

    /// `source` names the popup and its screen for analytics.
    void init(const std::string& specialOfferPackID, const std::string& source);

private:
    void Fill(const std::string& specialOfferPackID);
    void TapReport() override;
    void PurchaseResult(bool succeeded) override;
    void Report(const std::string& eventName) const;

    std::string analyticsSource;
};

/// One catalogue pack inside the not-enough popup: a coin pack, the all-in-one, the combo or the no-ads pack.
class OfferHandler : public Component {
public:
    Ref<ui::Text> IAPPriceText, descriptionText, bannerText;
    Ref<ui::Image> offerImage, bannerImage;
    std::string originalPackID;
    std::string originalIAPValue;
    std::string source;
    FirebaseEventSource sourceForEvent = FirebaseEventSource::None;
    Ref<ui::Button> _button;
    bool _hideButtonOnPurchase = false;
    Ref<CurrencyDiscountAutoHandler> currencyDiscountAutoHandler;

    int ID() const { return id; }

    void OnCreate() override;
    void init(int i, const std::string& originalPackIDPara, const std::string& sourceFirebaseEvent,
              FirebaseEventSource sourceForEventPara);
    void OnTapBuy();
    void IAPPurchased(const std::string& purchasedIAPIDPara);
    void UpdateButtonStatus();
    void HideBanner();

private:
    std::string FullSource() const;
    void Report(const std::string& eventName, const std::string& name) const;

    int id = 0;
};

/// A store pack button for a catalogue pack that describes the pack by its rewards. Its pack is found by value, so
/// that the starter and VIP packs, whose values lie past the catalogue's length, are found too.
class IAPSpecialOfferPackButton : public IAPButton {
public:
    IAP_StorePacks _packToPurchase = IAP_StorePacks::SPECIAL_OFFER_1;
    Ref<ui::Text> _descriptionText;
    std::string DescriptionFormat;  ///< A format or a text key, by the pack.
    bool useDescriptionFormat = false;

    IAPSpecialOfferPackButton() {
        isTriggerEvent = true;
        showIAPValue = true;
    }

    IAP_StorePacks PackToPurchase() const { return _packToPurchase; }
    void SetPackToPurchase(IAP_StorePacks pack);
    /// Below a million with thousands separators, else whole millions: "2 million".
    static std::string GetDescriptionMillionFormat(int coinValue);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void UpdateButtonStatus() override;
    /// A language change: the description of a status update, in the new words.
    void DynamicTextLocalisation();

private:
    enum class Moment { Start, Update };
    void Describe(Moment moment);
};

/// A scene may carry it beside the offers; it holds nothing and does nothing.
class DateMasterSpecialOffer : public Component {};
