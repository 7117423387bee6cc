/*
 * Sells products from two kinds of button, both going through the pack service. A tap hands the
 * product id to `Request`, which picks the service's call for it and passes along the button's own
 * method to be called once the product is granted. While enabled, both also listen for purchases
 * made elsewhere and redraw themselves. Each redraw asks first whether the product is owned and
 * shows either the purchased text or the current price. The price text is kept beside the label,
 * because the purchase request needs it too.
 */
#include "game/store/iap_handlers.h"

#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/lib/lasting.h"
#include "game/level/screens/level_end/offer_packs.h"
#include "game/store/special_offers.h"
#include "game/store/store.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"

using namespace VNLGameConstants;

namespace {

/// Whether the player owns what a tile sells; only the all-in-one, combo and no-ads tiles can be owned.
bool IsOwned(const std::string& productId) {
    // Ownership is kept by pack name, not by product id, so the id is translated first.
    return isIAPPurchased(GiveMeTheIAPNameFromTheIAPID(productId));
}

/// Asks the pack service for a product that sells by id; any other id buys nothing.
void Request(const std::string& productId, const std::string& price, const std::string& source,
             VNLIAPHelper::Granted granted) {
    // The instance is used without a test, so callers check it first, as both `OnTapBuy` methods
    // do. Each branch returns, so `granted` is moved from at most once.
    VNLIAPHelper& store = *VNLIAPHelper::instance;
    for (const char* coins : {IAP_PACK_1, IAP_PACK_2, IAP_PACK_3, IAP_PACK_4, IAP_PACK_5}) {
        if (productId == coins) return store.BuyCoinPack(productId, price, source, std::move(granted));
    }
    if (productId == IAP_All_In_One) return store.IAP_AllInOne(source, std::move(granted));
    if (productId == IAP_Combo_MegaPack) return store.IAP_Combo(source, std::move(granted));
    if (productId == IAP_No_Ads) return store.IAP_NoAds(source, std::move(granted));
}

void ShowPrice(const Ref<ui::Text>& label, const std::string& productId, std::string& kept) {
    if (!VNLIAPHelper::instance) return;
    // A product without a price clears the kept text as well, so the price of an earlier product
    // cannot be sent with this one. The text is kept even when there is no label.
    kept = VNLIAPHelper::instance->GetIAPValueOfThisID(productId).value_or("");
    if (label) label->text = kept;
}

/// "iap_get" with the purchase parameters; nothing for a product without an analytics name.
bool SendPurchaseEvent(const char* name, const std::string& productId, const std::string& source,
                       const std::string& price) {
    // With no pack service the name stays empty, and the event is dropped just as for an unnamed
    // product.
    const std::string packName =
        VNLIAPHelper::instance ? VNLIAPHelper::instance->GiveMeTheIAPNamefromOfferID(productId) : "";
    if (packName.empty()) return false;
    AnalyticsEvent(name)
        .Add("iap_name", packName)
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", DateMaster::DayNumber())
        .Mode()
        .Level()
        .Add("gameplays", GamePlayCounter.Get())
        .Add("source", source)
        .Add("iap_price", price)
        .Add("product_id", productId)
        .Send();
    return true;
}

}  // namespace

void StoreIAPHandler::OnCreate() {
    _button = Self().Get<ui::Button>();
    if (_button) _button->clicked.Add(*this, &StoreIAPHandler::OnTapBuy);
}

// Paired with `OnDisable`: the tile hears of purchases only while it is enabled.
void StoreIAPHandler::OnEnable() {
    VNLIAPHelper::onProductPurchased.Add(*this, &StoreIAPHandler::AnyIAPPurchased);
}

void StoreIAPHandler::OnDisable() {
    VNLIAPHelper::onProductPurchased.Remove(*this);
}

void StoreIAPHandler::init(int index, const std::string& productId) {
    iapPackID = productId;
    id = index;
    // The price comes before the look, since a product without a look returns early below and must
    // still show its price and be ready to buy.
    ShowPrice(IAPPriceText, iapPackID, iapValue);
    const StoreUIDataClass look = GiveMeTheStoreUIDataForThisID(productId);
    // An empty description marks a product without a look of its own; the banner and pictures then
    // stay as they are.
    if (look.iapDescriptionText.empty()) return;
    if (bannerText) bannerText->text = look.bannerText;
    if (bannerImage) bannerImage->sprite = look.bannerImage;
    if (iapImage) iapImage->sprite = look.iapImage;
}

void StoreIAPHandler::OnTapBuy() {
    if (!VNLIAPHelper::instance || iapPackID.empty()) return;
    // Sent before the request, so a tap is counted even when no purchase follows.
    IapGetFirebaseEvents(iapPackID);
    Request(iapPackID, iapValue, source, {*this, &StoreIAPHandler::IAPPurchased});
}

// Safe to call repeatedly, as everything is worked out from the current ownership and price. The
// owned branch must return early, or the price would replace the purchased text.
void StoreIAPHandler::UpdateButtonStatus() {
    if (IsOwned(iapPackID)) {
        if (IAPPriceText) IAPPriceText->text = Tr("Store.Purchased.Text");
        if (_button) {
            _button->interactable = false;
            if (_hideButtonOnPurchase) _button->Self().SetActive(false);
        }
        return;
    }
    if (_button) _button->interactable = true;
    ShowPrice(IAPPriceText, iapPackID, iapValue);
}

void StoreIAPHandler::IAPPurchased(const std::string& productId) {
    // Reported first, while `iapValue` still holds the price sent with the request; the redraw
    // below may fetch a new one.
    IapBuyFirebaseEvents(productId);
    UpdateButtonStatus();
    if (storeRef) storeRef->UpdateTextAfterLocalization();
}

void StoreIAPHandler::AnyIAPPurchased(const std::string&) {
    // The id is not compared, since ownership is looked up afresh whatever was bought.
    UpdateButtonStatus();
}

void StoreIAPHandler::IapGetFirebaseEvents(const std::string& productId) {
    SendPurchaseEvent("iap_get", productId, source, iapValue);
}

void StoreIAPHandler::IapBuyFirebaseEvents(const std::string& productId) {
    // Tested before the counter goes up, so a product that sends no event does not count as a
    // purchase either.
    if (!VNLIAPHelper::instance || VNLIAPHelper::instance->GiveMeTheIAPNamefromOfferID(productId).empty()) return;
    // Raised before it is reported, so the property includes this purchase: a count of 2 is sent
    // as "3".
    fb_bought_iap += 1;
    VNLFirebaseHelper::UserProperty("bought_iap", std::to_string(fb_bought_iap.Get()));
    VNLFirebaseHelper::UserProperty("intent_iap", "1");
    SendPurchaseEvent("iap_buy", productId, source, iapValue);
}

void NormalIAPPackButton::OnCreate() {
    _button = Self().GetInChildren<ui::Button>();
    if (!_button) return;
    // Earlier listeners are removed, so a tap on this button starts this purchase alone.
    _button->clicked.Clear();
    _button->clicked.Add(*this, &NormalIAPPackButton::OnTapBuy);
}

// Three signals lead to the same redraw. The last one passes a product id, so it needs a method of
// its own that takes one.
void NormalIAPPackButton::OnEnable() {
    SpecialOfferManager::SpecialOfferPurchased.Add(*this, &NormalIAPPackButton::UpdateButtonStatus);
    VNLSpecialOfferManager::OnNormalOfferPurchaseEvent.Add(*this, &NormalIAPPackButton::UpdateButtonStatus);
    VNLIAPHelper::onProductPurchased.Add(*this, &NormalIAPPackButton::AnyIAPPurchased);
}

void NormalIAPPackButton::OnDisable() {
    SpecialOfferManager::SpecialOfferPurchased.Remove(*this);
    VNLSpecialOfferManager::OnNormalOfferPurchaseEvent.Remove(*this);
    VNLIAPHelper::onProductPurchased.Remove(*this);
}

void NormalIAPPackButton::init(SpecialOfferHandler& panel, const std::string& sourcePara) {
    // The panel must be set before the redraw, which returns at once without one.
    specialOfferHandler = panel;
    UpdateButtonStatus();
    source = sourcePara;
}

void NormalIAPPackButton::OnTapBuy() {
    if (!VNLIAPHelper::instance || !specialOfferHandler) return;
    // The id is read from the panel at each tap, not kept, so the button follows a change of
    // offer.
    const std::string& productId = specialOfferHandler->offer.original_iap_id;
    if (!productId.empty()) Request(productId, originalIAPValue, source, {*this, &NormalIAPPackButton::IAPPurchased});
}

void NormalIAPPackButton::UpdateButtonStatus() {
    if (!specialOfferHandler) return;
    const std::string& productId = specialOfferHandler->offer.original_iap_id;
    if (IsOwned(productId)) {
        if (IAPPriceText) IAPPriceText->text = Tr("Store.Purchased.Text");
        if (_button) _button->interactable = false;
        return;
    }
    if (_button) _button->interactable = true;
    ShowPrice(IAPPriceText, productId, originalIAPValue);
}

void NormalIAPPackButton::IAPPurchased(const std::string& productId) {
    UpdateButtonStatus();
    // The panel may show another offer by the time the purchase is granted, so the manager is told
    // only if the bought id is still the one on the panel.
    if (specialOfferHandler && productId == specialOfferHandler->offer.original_iap_id &&
        VNLSpecialOfferManager::instance)
        VNLSpecialOfferManager::instance->NormalIAPPurchased();
}

void NormalIAPPackButton::AnyIAPPurchased(const std::string&) {
    UpdateButtonStatus();
}

void NormalIAPPackButton::IapGetFirebaseEvents(const std::string& productId) {
    SendPurchaseEvent("iap_get", productId, source, originalIAPValue);
}

void VNLSpecialOfferManager::OnCreate() {
    // Until `instance` is set, `NormalIAPPackButton::IAPPurchased` skips its call to the manager.
    KeepFirstInstance(instance, *this);
}
