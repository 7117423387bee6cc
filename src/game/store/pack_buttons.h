#pragma once

#include "engine/scene/component.h"
#include "game/analytics/firebase_event_source.h"
#include "game/core/constants/customise_options.h"
#include "game/store/currency_purchaser.h"
#include "game/store/iap_pack.h"

class CurrencyDiscountText;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// A button that shows an in-game price (coins, keys, blueprints or videos) and pays it when tapped.
class CurrencyPurchaseButton : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Image> icon;
    Ref<ui::Text> value;
    bool updateButtonStatus = false;  ///< After a payment, show the caption of the scene in place of the price.

    PriceOptions priceOption = PriceOptions::COINS;
    int price = 0;
    VideoPurchaser::VideoPlacement placement = VideoPurchaser::VideoPlacement::NONE;
    Callback<bool> OnPurchaseComplete;

    /// Adds the payment to the button's clicks; a caller that initialises it again removes the earlier ones first.
    void Init(PriceOptions option, int newPrice, VideoPurchaser::VideoPlacement newPlacement, Callback<bool> completed);
    void Disable();
    void Purchase();
    void PurchaseResult(bool isSuccess);
    /// A video pays 1; only a one-video price turns to the bought look.
    void VideoPurchaseResult(bool isSuccess, int pricePayed);

private:
    void ShowBought();
    std::string caption;  ///< The scene's caption, shown again after a payment.
    std::string captionKey;
};

/// Turns a price button into the green, inert look of something the player owns.
void ShowOwnedLook(ui::Button& button);

/// The display text of a reward amount: "20,000", "2 MILLION", "1.5 MILLION".
std::string GetFormattedValueInMillions(int value);

/// What every catalogue pack button shares: it shows a pack and buys it through the pack service, which grants it;
/// the button then marks the pack as bought, reports it and redraws. A button without a pack neither draws from one
/// nor buys. `IAPButton` and `IAPButtonColorSpectrumBase` are the two kinds.
class CataloguePackButton : public Component {
public:
    Signal<> OnIAPButtonUpdate;  ///< At the start of every redraw.
    bool showIAPValue = true;
    Ref<ui::Text> _IAPValue;    ///< The price.
    Ref<ui::Text> _buttonText;  ///< The caption.
    std::string SourceForGA;
    bool isTriggerEvent = true;  ///< Whether "iap_buy" is sent.
    bool _hideButtonOnPurchase = false;

    IAPPack* Get_IAPPack() const;
    bool isPackPurchased() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    virtual void UpdateButtonStatus();
    void BuyIAPPack();
    /// What runs once the pack service granted the pack, by whether it is consumable.
    virtual void PurchaseConsumableProductResult(const std::string& productId) = 0;
    virtual void PurchaseNonConsumableProductResult(const std::string& productId) = 0;

protected:
    void DynamicTextLocalisation();
    /// The price and the caption, each when set, read "Store.Purchased.Text".
    void ShowPurchasedCaptions();
    void Subscribe();
    void Unsubscribe();
    Ref<ui::Button> _button;
    IAP_StorePacks currentPack = IAP_StorePacks::Max;  ///< None until a pack is given.
};

/// The catalogue pack button of the store's tiles, the garage and the offers. It also hears every grant by product
/// id, and tells its scene once its own pack was granted.
class IAPButton : public CataloguePackButton {
public:
    Signal<> OnIAPButtonPurchased;  ///< After the pack was granted.

    void OnEnable() override;
    void OnDisable() override;
    void PurchaseConsumableProductResult(const std::string& productId) override;
    void PurchaseNonConsumableProductResult(const std::string& productId) override;

protected:
    void AnyProductPurchased(const std::string& productId);
    void Granted(const std::string& productId);
};

/// The catalogue pack button of the colour-spectrum pack. Once the pack is granted it marks the pack purchased, which
/// unlocks the spectrum, and reports the purchase with the car on show.
class IAPButtonColorSpectrumBase : public CataloguePackButton {
public:
    void PurchaseConsumableProductResult(const std::string& productId) override;
    void PurchaseNonConsumableProductResult(const std::string& productId) override;
};

/// A pack's tile on either kind of button, with its picture, banner and reward description.
template <class Base>
class PackTile : public Base {
public:
    IAP_StorePacks _packToPurchase = IAP_StorePacks::Max;
    bool autoInit = false;  ///< Take the pack from `_packToPurchase` when created.
    Ref<ui::Image> iapImage, bannerImage;
    Ref<ui::Text> bannerText, _descriptionText;
    /// A text key, or with `isDescriptionKey` off the format itself.
    std::string DescriptionFormat;
    bool isDescriptionKey = true;

    IAP_StorePacks PackToPurchase() const { return _packToPurchase; }
    void SetPackToPurchase(IAP_StorePacks pack);
    /// Binds the tile to a product id and takes its look.
    void init(int index, const std::string& productId, const std::string& source);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void UpdateButtonStatus() override;

protected:
    void WriteDescription();
    /// The starter pack's description, from its three amounts: coins grouped, then keys, then blueprints.
    virtual std::string StarterDescription(const std::string& format, int coins, int keys, int blueprints) const;
};

/// A store tile of one catalogue pack.
class IAPStorePackButton : public PackTile<IAPButton> {};

/// The garage's button of a car category's pack. No screen gives it a pack, so it shows and sells nothing.
class IAPCategoryPackButton : public IAPButton {};

/// The colour-spectrum pack's tile of the customisation screen.
class IAPColorSpectrum : public PackTile<IAPButtonColorSpectrumBase> {
protected:
    /// Coins ungrouped, then blueprints, then keys.
    std::string StarterDescription(const std::string& format, int coins, int keys, int blueprints) const override;
};

/// Buys a product by id, for the panels that grant it themselves.
class PurchaseButton : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Text> value;
    bool updateButtonStatus = false;
    bool isConsumable = true;
    std::string productID;
    std::string source = "store";  ///< Names the request in the purchase reports.
    Callback<bool> OnPurchaseComplete;

    void Init(bool consumable, const std::string& productId, const std::string& iapValue, Callback<bool> completed);
    void Purchase();
    void PurchaseResult(bool isSuccess);

private:
    std::string captionKey;
};

/// A tile that sells a key or blueprint pack for coins, at its row's price in the store's price table.
class StorePack : public Component {
public:
    bool isStoreButton = false;
    IAP_StorePacks pack = IAP_StorePacks::KEY_PACK_1;
    PriceOptions priceOption = PriceOptions::COINS;
    Ref<ui::Text> reward, bannerText;
    Ref<CurrencyPurchaseButton> purchaseButton;
    Ref<ui::Image> bannerImage, packImage;
    Ref<::CurrencyDiscountText> discountBanner;  ///< Optional.
    std::string source = "store";
    FirebaseEventSource sourceForEvent = FirebaseEventSource::store;
    std::string packID;
    CustomiseOptions customiseOptions{};  ///< Carried for the shortfall popup; nothing reads it.
    const StoreIAPDiscountPriceData* storeIAPDiscountPriceData = nullptr;

    /// The price key of each key and blueprint pack.
    static std::string PackKey(IAP_StorePacks pack);

    /// For a tile made from a template, before it starts.
    void Init(const std::string& productId, const std::string& sourcePara, FirebaseEventSource eventSource);
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Localise();
    void SetPackPrice(IAP_StorePacks shown, int price);

    /// Whether the tile has something to sell: a catalogue pack with a price row.
    bool IsOffered() const;

private:
    void Paid(bool isSuccess);
    std::vector<IAPPack::IAPReward> rewards;
};

/// A line that advertises removing the ads: it shows while the ads are on, and hides at the first grant.
class InappRemoveAdsNote : public Component {
public:
    Ref<ui::Text> _thisText;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide(const std::string&);
};
