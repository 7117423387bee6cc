#pragma once

#include "engine/scene/component.h"

class SpecialOfferHandler;
class Store;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// A store tile bound to a product id: it shows the price, buys the product through the pack service, and shows it
/// as purchased once it is owned. Only the coin packs, the all-in-one, the combo and the no-ads pack sell this way.
/// Until `init` binds it, a tap buys nothing. No screen hosts one yet: the store's tiles are `IAPButton`s.
class StoreIAPHandler : public Component {
public:
    Ref<ui::Text> IAPPriceText, descriptionText, bannerText;
    Ref<ui::Image> iapImage, bannerImage;
    std::string iapValue;
    std::string iapPackID;
    std::string source;
    bool _hideButtonOnPurchase = false;
    Ref<Store> storeRef;  ///< Redrawn after a purchase, when a screen sets it.

    int ID() const { return id; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void init(int index, const std::string& productId);
    void OnTapBuy();
    void IAPPurchased(const std::string& productId);
    void AnyIAPPurchased(const std::string& productId);
    void UpdateButtonStatus();
    void IapGetFirebaseEvents(const std::string& productId);
    void IapBuyFirebaseEvents(const std::string& productId);

private:
    Ref<ui::Button> _button;
    int id = 0;
};

/// Sells the regular pack behind a special offer at its full price. No screen hosts one yet: the offer panels show the
/// ordinary pack's price through a `PurchaseButton`.
class NormalIAPPackButton : public Component {
public:
    Ref<ui::Text> IAPPriceText;
    std::string source;
    Ref<SpecialOfferHandler> specialOfferHandler;
    std::string originalIAPValue;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void init(SpecialOfferHandler& panel, const std::string& sourcePara);
    void OnTapBuy();
    void IAPPurchased(const std::string& productId);
    void AnyIAPPurchased(const std::string& productId);
    void UpdateButtonStatus();
    void IapGetFirebaseEvents(const std::string& productId);
    /// Sends nothing: the pack service reports the purchase.
    void IapBuyFirebaseEvents(const std::string&) {}

private:
    Ref<ui::Button> _button;
};
