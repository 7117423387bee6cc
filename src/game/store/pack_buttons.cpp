/*
 * Runs the buttons and tiles that sell packs for store money, for in-game currency or for watched
 * videos. A tap goes to a purchaser together with a callback, and the callback updates the
 * caption, reports the sale or gives out the rewards. CataloguePackButton finds its pack through
 * currentPack, which therefore has to name the right pack whenever events are subscribed or
 * removed; PackTile adds a written description on top of either of two such buttons. StorePack
 * works differently: it sells a catalogue pack through a CurrencyPurchaseButton and hands over the
 * keys and blueprints itself. Texts that depend on the language are rewritten when
 * LocalisationListener reports a change.
 */
#include "game/store/pack_buttons.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/date_master.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/device/languages/localisation_listener.h"
#include "game/store/discount_labels.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/store.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"
#include "game/theme/palette.h"

using namespace VNLGameConstants;

namespace {

/// The caption a text shows for its key, or its words when it has none.
void ShowCaption(ui::Text& text, const std::string& key, const std::string& words) {
    // The key is stored even when it is empty, so a text that goes back to plain words does not
    // keep the key of an earlier caption.
    text.key = key;
    text.text = key.empty() ? words : Tr(key);
}

std::string CountOfCarsBut(int but) {
    const int cars =
        CarDynamicData::carDynamicData ? static_cast<int>(CarDynamicData::carDynamicData->DynamicCars.size()) : 0;
    return std::to_string(cars - but);
}

}  // namespace

void ShowOwnedLook(ui::Button& button) {
    button.interactable = false;
    // The button is disabled but must not look it: with greying left on, the green set below would
    // not show as intended.
    button.greysWhenDisabled = false;
    if (auto* face = button.Self().Get<ui::Image>()) {
        face->color = Lerp(theme::kGreen, kWhite, 0.12f);
        face->bottomColor = theme::kGreen * Color{0.85f, 0.85f, 0.85f, 1};
    }
    for (ui::Text* text : button.Self().GetAllInChildren<ui::Text>(true)) text->color = theme::kText;
}

// The reward amount ------------------------------------------------------------------------------------------------

std::string GetFormattedValueInMillions(int value) {
    const float millions = static_cast<float>(value) / 1'000'000.f;
    // Amounts below a million are left to ConvertNumber; 3,000,000 becomes "3 MILLION" and
    // 2,500,000 becomes "2.5 MILLION".
    if (millions < 1) return ConvertNumber(value);
    const float whole = std::round(millions);
    // The tolerance grows with the value, as float error does, so an amount that is whole but for
    // rounding loses its decimal. 1,999,999 is within it and reads "2 MILLION".
    if (std::abs(millions - whole) <= 0.000001f * std::max(std::abs(millions), std::abs(whole)))
        return Format("{0} MILLION", static_cast<int>(whole));
    return Format("{0:F1} MILLION", millions);
}

// CurrencyPurchaseButton -------------------------------------------------------------------------------------------

void CurrencyPurchaseButton::Init(PriceOptions option, int newPrice, VideoPurchaser::VideoPlacement newPlacement,
                                  Callback<bool> completed) {
    priceOption = option;
    price = newPrice;
    placement = newPlacement;
    OnPurchaseComplete = std::move(completed);
    if (value && updateButtonStatus) {
        // The price replaces the scene's caption until a payment brings it back.
        caption = value->text;
        // The key is taken off the text so that the price stands as plain words. ShowBought needs
        // both saved values to restore the caption, with the key going before the words.
        captionKey = std::exchange(value->key, "");
        if (icon) icon->Self().SetActive(true);
    }
    if (value) {
        if (option != PriceOptions::VIDEO) {
            // A price reads as the number it is; only the wallet's counters group their digits.
            value->text = std::to_string(price);
        } else {
            // The count appears only from two videos on: a price of 1 uses the singular text, a
            // price of 3 passes 3 to the plural one.
            value->text = price < 2 ? Tr("Text.Video") : Tr("Text.Videos", price);
        }
    }
    if (button) {
        button->clicked.Add(*this, &CurrencyPurchaseButton::Purchase);
        button->interactable = true;
    }
}

void CurrencyPurchaseButton::Disable() {
    if (button) button->interactable = false;
}

void CurrencyPurchaseButton::Purchase() {
    // Currency is settled within this call, so its result is handled at once. Videos take time,
    // and their result arrives later through VideoPurchaseResult.
    if (priceOption != PriceOptions::VIDEO) return PurchaseResult(CurrencyPurchaser::Purchase(priceOption, price));
    CurrencyPurchaser::PurchaseByVideo(price, placement, {*this, &CurrencyPurchaseButton::VideoPurchaseResult});
}

void CurrencyPurchaseButton::ShowBought() {
    if (value) ShowCaption(*value, captionKey, caption);
    if (icon) icon->Self().SetActive(false);
    Disable();
}

void CurrencyPurchaseButton::PurchaseResult(bool isSuccess) {
    if (isSuccess && updateButtonStatus) ShowBought();
    OnPurchaseComplete(isSuccess);
}

void CurrencyPurchaseButton::VideoPurchaseResult(bool isSuccess, int pricePayed) {
    // The bought look needs the full count: with a price of 3, a success that reports 1 leaves the
    // price and the button as they are. The owner's callback is told of the success either way.
    if (isSuccess && updateButtonStatus && pricePayed == price) ShowBought();
    OnPurchaseComplete(isSuccess);
}

// CataloguePackButton ----------------------------------------------------------------------------------------------

IAPPack* CataloguePackButton::Get_IAPPack() const {
    // Max stands for "no pack chosen". Callers have to expect null, both for that and for a helper
    // that does not exist yet.
    if (currentPack == IAP_StorePacks::Max || !VNLIAPHelper::instance) return nullptr;
    return VNLIAPHelper::instance->GetIAPPack(currentPack);
}

bool CataloguePackButton::isPackPurchased() const {
    const IAPPack* pack = Get_IAPPack();
    return pack && pack->IsPurchased();
}

void CataloguePackButton::OnCreate() {
    _button = Self().GetInChildren<ui::Button>(true);
}

void CataloguePackButton::Subscribe() {
    if (_button) {
        // Clear drops every handler of the button, not just this object's, so nothing else should
        // rely on a handler of its own here. It also keeps a repeated Subscribe from buying twice
        // on one tap.
        _button->clicked.Clear();
        _button->clicked.Add(*this, &CataloguePackButton::BuyIAPPack);
    }
    if (IAPPack* pack = Get_IAPPack()) {
        // Removed before it is added, so subscribing again for the same pack does not leave two
        // handlers.
        pack->OnUnlock.Remove(*this);
        pack->OnUnlock.Add(*this, [this] { UpdateButtonStatus(); });
    }
    LocalisationListener::localisationChanged.Add(*this, &CataloguePackButton::DynamicTextLocalisation);
}

void CataloguePackButton::Unsubscribe() {
    if (_button) _button->clicked.Clear();
    // This reaches only the pack that currentPack names now. Code that changes currentPack while
    // subscribed has to move the OnUnlock handler itself, as SetPackToPurchase does.
    if (IAPPack* pack = Get_IAPPack()) pack->OnUnlock.Remove(*this);
    LocalisationListener::localisationChanged.Remove(*this);
}

void CataloguePackButton::OnEnable() {
    Subscribe();
}

void CataloguePackButton::OnDisable() {
    Unsubscribe();
}

void CataloguePackButton::OnStart() {
    if (!Get_IAPPack()) return;
    if (_IAPValue && showIAPValue) _IAPValue->text = Get_IAPPack()->IAPValue();
    UpdateButtonStatus();
}

void CataloguePackButton::UpdateButtonStatus() {
    // Called before the pack is looked up, so the hook runs even for a button that has no pack.
    OnIAPButtonUpdate();
    const IAPPack* pack = Get_IAPPack();
    if (!pack) return;
    // A consumable can be bought again, so it keeps its price and stays tappable even when it is
    // marked purchased. Only an owned one-time pack goes on to the purchased look.
    if (!pack->IsPurchased() || pack->_isConsumable) {
        if (_button) _button->interactable = true;
        if (_IAPValue && showIAPValue) _IAPValue->text = pack->IAPValue();
        return;
    }
    ShowPurchasedCaptions();
    if (_button) {
        ShowOwnedLook(*_button);
        if (_hideButtonOnPurchase) _button->Self().SetActive(false);
    }
}

void CataloguePackButton::ShowPurchasedCaptions() {
    for (const Ref<ui::Text>& text : {_IAPValue, _buttonText}) {
        if (text) ShowCaption(*text, "Store.Purchased.Text", "");
    }
}

void CataloguePackButton::DynamicTextLocalisation() {
    // Only the caption of an owned one-time pack is a text of the language; a price stays as the store gave it.
    const IAPPack* pack = Get_IAPPack();
    if (!pack || !pack->IsPurchased() || pack->_isConsumable) return;
    ShowPurchasedCaptions();
}

void CataloguePackButton::BuyIAPPack() {
    const IAPPack* pack = Get_IAPPack();
    if (!pack) return;
    // The kind is copied here and captured by value, so the answer goes to the handler that fits
    // the pack as it was at the tap. The handlers look the pack up again and compare the product
    // id, because the button may have been given another pack meanwhile.
    const bool consumable = pack->_isConsumable;
    VNLIAPHelper::instance->BuyPack(pack->_productID, SourceForGA, {*this, [this, consumable](const std::string& id) {
                                                                        if (consumable) {
                                                                            PurchaseConsumableProductResult(id);
                                                                        } else {
                                                                            PurchaseNonConsumableProductResult(id);
                                                                        }
                                                                    }});
}

// IAPButton --------------------------------------------------------------------------------------------------------

void IAPButton::OnEnable() {
    CataloguePackButton::OnEnable();
    VNLIAPHelper::onProductPurchased.Add(*this, &IAPButton::AnyProductPurchased);
}

void IAPButton::OnDisable() {
    CataloguePackButton::OnDisable();
    VNLIAPHelper::onProductPurchased.Remove(*this);
}

void IAPButton::AnyProductPurchased(const std::string& productId) {
    const IAPPack* pack = Get_IAPPack();
    // This hears of purchases made anywhere, so a second button for the same product changes its
    // caption too. For a consumable the call does nothing.
    if (pack && productId == pack->_productID) DynamicTextLocalisation();
}

namespace {

void SendBuy(const IAPPack& pack, const std::string& source) {
    AnalyticsEvent("iap_buy")
        .Add("iap_name", pack.Name())
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", DateMaster::DayNumber())
        .Mode()
        .Level()
        .Add("gameplays", GamePlayCounter.Get())
        .Add("source", source)
        .Add("iap_price", pack.IAPValue())
        .Add("product_id", pack._productID)
        .Send();
}

}  // namespace

// The pack service has set the pack purchased as it granted it, which raised the pack's events: setting it again
// here would grant a second time. So a consumable and a one-time pack end alike.
void IAPButton::PurchaseConsumableProductResult(const std::string& productId) {
    Granted(productId);
}

void IAPButton::PurchaseNonConsumableProductResult(const std::string& productId) {
    Granted(productId);
}

void IAPButton::Granted(const std::string& productId) {
    const IAPPack* pack = Get_IAPPack();
    // An answer for another product is dropped before anything is reported or redrawn.
    if (!pack || productId != pack->_productID) return;
    if (isTriggerEvent) SendBuy(*pack, SourceForGA);
    // The hook runs before the redraw, so whatever it changes on the button is overlaid by the
    // purchased look or the price.
    OnIAPButtonPurchased();
    UpdateButtonStatus();
}

// IAPButtonColorSpectrumBase ---------------------------------------------------------------------------------------

void IAPButtonColorSpectrumBase::PurchaseConsumableProductResult(const std::string& productId) {
    IAPPack* pack = Get_IAPPack();
    if (!pack || productId != pack->_productID) return;
    pack->IsPurchased(true);
    prefs::Save();
}

void IAPButtonColorSpectrumBase::PurchaseNonConsumableProductResult(const std::string& productId) {
    IAPPack* pack = Get_IAPPack();
    if (!pack || productId != pack->_productID) return;
    if (isTriggerEvent && BaseGarage::_inst) {
        const std::vector<CarRecord>& order = BaseGarage::_inst->LocalGarageOrder;
        // Copied once, so the value that passes the range test is the one used as the index. The
        // record itself may also be empty, which the same condition checks before the car is read.
        const int index = Last_Current_Index;
        if (index >= 0 && index < static_cast<int>(order.size()) && order.at(static_cast<size_t>(index))) {
            const CarRecord& car = order.at(static_cast<size_t>(index));
            AnalyticsEvent("iap_buy")
                .Add("iap_name", pack->Name())
                .Add("session", SessionCounter.Get())
                .Add("days_since_install", DateMaster::DayNumber())
                .Mode()
                .Level()
                .Add("gameplays", GamePlayCounter.Get())
                .Add("source", SourceForGA)
                .Add("item_category", EnumName(car->_CarCategory))
                .Add("item_name", car->_CarName)
                .Add("item_no", car->_CarNumbInGarage + 1)
                .Add("iap_price", pack->IAPValue())
                .Add("product_id", pack->_productID)
                .Send();
        } else {
            // A missing car costs only the analytics event; the pack is still marked purchased
            // below.
            LogError("color_get is not triggered because car is not avalible : the garage shows no car there");
        }
    }
    pack->IsPurchased(true);
}

// PackTile ---------------------------------------------------------------------------------------------------------

template <class Base>
void PackTile<Base>::OnCreate() {
    Base::OnCreate();
    // Without autoInit or a filled catalogue the tile's pack is not taken from _packToPurchase
    // here, and SetPackToPurchase or init has to supply it. The base is a template parameter, so
    // its members are reached through this-> all through this class.
    if (autoInit && VNLIAPHelper::instance && !VNLIAPHelper::instance->Store_IAPPacks.empty())
        this->currentPack = _packToPurchase;
}

template <class Base>
void PackTile<Base>::OnEnable() {
    Base::OnEnable();
    // A tile's description is written with its amounts in the words of the language.
    LocalisationListener::localisationChanged.Add(*this, &PackTile::UpdateButtonStatus);
}

template <class Base>
void PackTile<Base>::SetPackToPurchase(IAP_StorePacks pack) {
    // Get_IAPPack reads currentPack, so the old pack has to be released before the field changes;
    // afterwards it could no longer be found, and its unlock would still redraw this tile.
    if (IAPPack* old = this->Get_IAPPack()) old->OnUnlock.Remove(*this);
    _packToPurchase = pack;
    this->currentPack = pack;
    if (IAPPack* given = this->Get_IAPPack()) given->OnUnlock.Add(*this, [this] { UpdateButtonStatus(); });
    // The tap handler is set again here so that the tile also works when its pack is chosen after
    // it was enabled.
    if (this->_button) {
        this->_button->clicked.Clear();
        this->_button->clicked.Add(*this, &CataloguePackButton::BuyIAPPack);
    }
}

template <class Base>
void PackTile<Base>::init(int, const std::string& productId, const std::string& source) {
    this->SourceForGA = source;
    const std::optional<IAP_StorePacks> named = ParseEnum<IAP_StorePacks>(GiveMeTheIAPNameFromTheIAPID(productId));
    // A product id whose name matches no pack falls back to SPECIAL_OFFER_1, so the tile always
    // ends up with some pack chosen.
    SetPackToPurchase(named.value_or(IAP_StorePacks::SPECIAL_OFFER_1));
    const StoreUIDataClass look = GiveMeTheStoreUIDataForThisID(productId);
    // An empty description means there is no look for this id, and the tile keeps its own texts
    // and pictures. A description found here is finished text rather than a key, so
    // isDescriptionKey is cleared to keep WriteDescription from translating it.
    if (!look.iapDescriptionText.empty()) {
        DescriptionFormat = look.iapDescriptionText;
        isDescriptionKey = false;
        if (bannerText) bannerText->text = look.bannerText;
        if (bannerImage) bannerImage->sprite = look.bannerImage;
        if (iapImage) iapImage->sprite = look.iapImage;
    }
    WriteDescription();
}

template <class Base>
void PackTile<Base>::OnStart() {
    if (!this->Get_IAPPack()) return;
    Base::OnStart();
    WriteDescription();
}

template <class Base>
void PackTile<Base>::UpdateButtonStatus() {
    WriteDescription();
    Base::UpdateButtonStatus();
}

template <class Base>
void PackTile<Base>::WriteDescription() {
    const IAPPack* pack = this->Get_IAPPack();
    if (!_descriptionText || !pack) return;
    const std::string format = isDescriptionKey ? Tr(DescriptionFormat) : DescriptionFormat;
    if (_packToPurchase == IAP_StorePacks::STARTER_PACK) {
        int coins = 0, keys = 0, blueprints = 0;
        // The amounts are picked by kind, so the order of the rewards does not matter. They are
        // read only from a list of exactly three; with any other number the text shows zeros.
        if (pack->rewards.size() == 3) {
            for (const IAPPack::IAPReward& reward : pack->rewards) {
                if (reward.rewardOption == IAPRewardOptions::COINS) coins = reward.rewardValue;
                if (reward.rewardOption == IAPRewardOptions::KEY) keys = reward.rewardValue;
                if (reward.rewardOption == IAPRewardOptions::BLUEPRINT) blueprints = reward.rewardValue;
            }
        }
        _descriptionText->text = StarterDescription(format, coins, keys, blueprints);
    } else if (!pack->rewards.empty()) {
        // Only the first reward is described. With 2,000,000 in it and 30 cars in the game, {0}
        // becomes "2 MILLION" and {1} becomes "29". The format may hold a backslash followed by an
        // n as two characters, which are turned into a real line break last.
        _descriptionText->text =
            Replace(Format(format, GetFormattedValueInMillions(pack->rewards.front().rewardValue), CountOfCarsBut(1)),
                    "\\n", "\n");
    }
}

template <class Base>
std::string PackTile<Base>::StarterDescription(const std::string& format, int coins, int keys, int blueprints) const {
    // Formats used here number the keys as {1} and the blueprints as {2}.
    return Format(format, ConvertNumber(coins), keys, blueprints);
}

// The member definitions live in this source file, so other units can link only against the bases
// instantiated here. A tile over a new base needs a line of its own.
template class PackTile<IAPButton>;
template class PackTile<IAPButtonColorSpectrumBase>;

// IAPColorSpectrum -------------------------------------------------------------------------------------------------

std::string IAPColorSpectrum::StarterDescription(const std::string& format, int coins, int keys, int blueprints) const {
    // Formats for this tile number the blueprints as {1} and the keys as {2}, the reverse of the
    // general tile, and its coins are a plain number. With 5000 coins, 10 keys and 20 blueprints
    // the arguments are 5000, 20, 10.
    return Format(format, coins, blueprints, keys);
}

// PurchaseButton ---------------------------------------------------------------------------------------------------

void PurchaseButton::Init(bool consumable, const std::string& productId, const std::string& iapValue,
                          Callback<bool> completed) {
    isConsumable = consumable;
    productID = productId;
    OnPurchaseComplete = std::move(completed);
    if (value) {
        if (updateButtonStatus) captionKey = std::exchange(value->key, "");
        value->text = iapValue;
    }
    if (button) {
        button->clicked.Add(*this, &PurchaseButton::Purchase);
        button->interactable = true;
    }
}

void PurchaseButton::Purchase() {
    if (!VNLIAPHelper::instance || productID.empty()) return;
    // The price passed on is whatever the label shows at the tap, so the label has to hold the
    // price for as long as the button can be tapped.
    VNLIAPHelper::instance->BuyProduct(productID, isConsumable, value ? value->text : "", source,
                                       {*this, &PurchaseButton::PurchaseResult});
}

void PurchaseButton::PurchaseResult(bool isSuccess) {
    if (isSuccess && updateButtonStatus) {
        // Without a saved key there is no caption to return to, and the price stays on the
        // disabled button.
        if (value && !captionKey.empty()) ShowCaption(*value, captionKey, "");
        if (button) button->interactable = false;
    }
    OnPurchaseComplete(isSuccess);
}

// StorePack --------------------------------------------------------------------------------------------------------

std::string StorePack::PackKey(IAP_StorePacks shown) {
    using enum IAP_StorePacks;
    // These strings become part of the names under which SetPackPrice stores prices, so changing
    // one would cut it off from the values already saved.
    switch (shown) {
        case KEY_PACK_1: return "key_pack_1";
        case KEY_PACK_2: return "key_pack_2";
        case KEY_PACK_3: return "key_pack_3";
        case BLUEPRINT_PACK_1: return "blueprint_pack_1";
        case BLUEPRINT_PACK_2: return "blueprint_pack_2";
        case BLUEPRINT_PACK_3: return "blueprint_pack_3";
        default: return "";
    }
}

void StorePack::Init(const std::string& productId, const std::string& sourcePara, FirebaseEventSource eventSource) {
    source = sourcePara;
    sourceForEvent = eventSource;
    packID = productId;
    if (!VNLIAPHelper::instance) return;
    // The catalogue is searched for the id, and the first match sets pack. If none matches, or
    // there is no helper, pack keeps the value it had.
    for (const IAPPack& entry : VNLIAPHelper::instance->Store_IAPPacks) {
        if (entry._productID == productId) {
            pack = entry.iap_StorePacks;
            break;
        }
    }
}

bool StorePack::IsOffered() const {
    // All three must exist; OnStart relies on this when it uses the helper, the pack and the price
    // data without further tests.
    return VNLIAPHelper::instance && VNLIAPHelper::instance->GetIAPPack(pack) &&
           VNLIAPHelper::instance->GetIAPPackDiscountData(pack);
}

void StorePack::OnEnable() {
    LocalisationListener::localisationChanged.Add(*this, &StorePack::Localise);
}

void StorePack::OnDisable() {
    LocalisationListener::localisationChanged.Remove(*this);
}

void StorePack::OnStart() {
    // A pack the catalogue lacks, or one without a price, is not offered.
    if (!IsOffered()) {
        if (purchaseButton) purchaseButton->Disable();
        return;
    }
    // A tile set up by pack alone gets its id here, before Localise needs it to find the banner
    // and pictures.
    if (packID.empty()) packID = VNLIAPHelper::instance->GetProductID(pack);
    rewards = VNLIAPHelper::instance->GetIAPPack(pack)->rewards;
    storeIAPDiscountPriceData = VNLIAPHelper::instance->GetIAPPackDiscountData(pack);
    if (purchaseButton) {
        // Init adds its tap handler without removing earlier ones, so the list is emptied first;
        // otherwise they would run on the same tap.
        if (purchaseButton->button) purchaseButton->button->clicked.Clear();
        if (isStoreButton && Store::instance) Store::instance->ResetSpinWheelClickStatus();
        purchaseButton->Init(priceOption, storeIAPDiscountPriceData->value, VideoPurchaser::VideoPlacement::NONE,
                             {*this, &StorePack::Paid});
    }
    if (discountBanner)
        discountBanner->Init(storeIAPDiscountPriceData->discountValue,
                             static_cast<int>(storeIAPDiscountPriceData->discountPercentage));
    Localise();
}

void StorePack::Localise() {
    std::string line;
    for (const IAPPack::IAPReward& each : rewards) {
        if (!line.empty()) line += " + ";
        // Every reward that is not blueprints is worded as keys. Two rewards give two phrases
        // joined by " + ".
        const char* key = each.rewardOption == IAPRewardOptions::BLUEPRINT ? "IAP.BluePrintsReward" : "IAP.KeysReward";
        line += Tr(key, GetFormattedValueInMillions(each.rewardValue));
    }
    if (reward) reward->text = line;
    if (packID.empty()) return;
    const StoreUIDataClass look = GiveMeTheStoreUIDataForThisID(packID);
    if (look.iapDescriptionText.empty()) return;
    if (bannerText) bannerText->text = look.bannerText;
    if (bannerImage) bannerImage->sprite = look.bannerImage;
    if (packImage) packImage->sprite = look.iapImage;
}

void StorePack::SetPackPrice(IAP_StorePacks shown, int price) {
    // The price of KEY_PACK_2, for example, is kept under "pr_key_pack_2".
    Stored<int>{"pr_" + PackKey(shown), 0}.Set(price);
}

void StorePack::Paid(bool isSuccess) {
    // The tap is reported before the outcome is looked at, so a failed payment is counted too.
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents(EnumName(priceOption) + "_video", source);
    const int price = storeIAPDiscountPriceData ? storeIAPDiscountPriceData->value : 0;
    if (!isSuccess) {
        NotEnoughPopup::NotEnoughPopupData wanted;
        wanted.priceValue = price;
        wanted.offerTarget = NotEnoughPopup::OfferTarget::CURRENCY;
        wanted.storePreference = StorePreference::COINS;
        wanted.sourceForEvent = sourceForEvent;
        // The first reward alone decides which currency the popup is told the player was after; a
        // pack with no rewards counts as keys.
        const bool forBlueprints = !rewards.empty() && rewards.front().rewardOption == IAPRewardOptions::BLUEPRINT;
        wanted.targetCurrency = forBlueprints ? StorePreference::BLUEPRINTS : StorePreference::KEYS;
        // The popup data is built afresh, so options set on the previous popup would be lost
        // unless they were carried over.
        if (NotEnoughPopup::notEnoughPopupData)
            wanted.customiseOptions = NotEnoughPopup::notEnoughPopupData->customiseOptions;
        NotEnoughUIHandler::ShowNotEnoughPopup(wanted);
        return;
    }
    std::string itemType;
    for (const IAPPack::IAPReward& each : rewards) {
        if (each.rewardOption == IAPRewardOptions::KEY) {
            // The helper is used untested because OnStart hands Paid to the button only after
            // IsOffered has found it.
            VNLIAPHelper::instance->GiveKeys(each.rewardValue);
            // The event has room for one kind, so in a mixed pack the last key or blueprint reward
            // names it, although each of them is given. Rewards of other kinds are passed over.
            itemType = "keys";
        } else if (each.rewardOption == IAPRewardOptions::BLUEPRINT) {
            VNLIAPHelper::instance->GiveBlueprints(each.rewardValue);
            itemType = "blueprints";
        }
    }
    UnlockedItem item;
    item.item_type = itemType;
    item.source = source + "_" + EnumName(sourceForEvent);
    item.item_name = EnumName(pack);
    item.type = itemType + "_coins";
    item.count = std::to_string(price);
    item.curruncy_spent_type = CurruncySpentTypeForEvents::COINS;
    item.curruncy_spent = IsCoinsBought(price);
    item.discount_spend_actual_amount = storeIAPDiscountPriceData ? storeIAPDiscountPriceData->discountValue : 0;
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
    NotEnoughUIHandler::Refresh();  // A popup that asked for these keys or blueprints may now be answered.
}

// InappRemoveAdsNote -----------------------------------------------------------------------------------------------

void InappRemoveAdsNote::OnStart() {
    // The purchase state is read once, at the start; later changes come through Hide, and nothing
    // in this class brings the note back.
    if (_thisText) _thisText->Self().SetActive(!NoAdsPurchased);
}

void InappRemoveAdsNote::OnEnable() {
    // Every grant ends with the notice of its product id, the grants of coin packs too.
    VNLIAPHelper::onProductPurchased.Add(*this, &InappRemoveAdsNote::Hide);
}

void InappRemoveAdsNote::OnDisable() {
    VNLIAPHelper::onProductPurchased.Remove(*this);
}

void InappRemoveAdsNote::Hide(const std::string&) {
    // The product id is ignored, so any purchase hides the note, not just one that removes ads by
    // name.
    if (_thisText) _thisText->Self().SetActive(false);
}
