/*
 * Runs the store's offer cells: a starter panel fed by the special-offer document, a cell for one
 * catalogue pack, and a pack button that words its own description. An init call stores the pack
 * or offer and fills the visible parts; taps, purchase results and analytics then read what it
 * stored, so it has to come first. A tap in a catalogue cell is reported, handed to the purchase
 * helper, and comes back through a callback that refreshes the cell and the not-enough popup. The
 * offer manager and purchase helper are shared instances that may be absent, so they are tested
 * before use.
 */
#include "game/store/offers/offer_cells.h"

#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/device/languages/localisation_listener.h"
#include "game/level/screens/level_end/offer_packs.h"
#include "game/store/discount_labels.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/store/pack_buttons.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"

using namespace VNLGameConstants;

namespace {

/// Whether `pattern` is a format that `arguments` arguments fill: every brace paired or doubled, every placeholder
/// naming one of them.
bool FillsCleanly(std::string_view pattern, size_t arguments) {
    // Works through the pattern once. A pattern without braces passes whatever the argument count,
    // so a translation may leave arguments unused.
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char mark = pattern[at];
        if (mark != '{' && mark != '}') continue;
        // A doubled brace is literal text, so both characters are consumed together. In "{0}}}"
        // the placeholder ends at the first closing brace and the remaining two form one such
        // pair.
        if (at + 1 < pattern.size() && pattern[at + 1] == mark) {
            ++at;
            continue;
        }
        if (mark == '}') return false;
        const size_t close = pattern.find('}', at);
        if (close == std::string_view::npos) return false;
        // Only the index before a comma or colon matters here: "{0:N0}" gives "0:N0", then "0".
        // With one argument that passes, while "{1}" fails because index 1 is not below 1.
        const std::string_view inside = pattern.substr(at + 1, close - at - 1);
        const std::optional<int> index = ParseInt(inside.substr(0, inside.find_first_of(",:")));
        // The sign is tested before the cast, since a negative index turned into size_t would
        // become a huge number.
        if (!index || *index < 0 || static_cast<size_t>(*index) >= arguments) return false;
        // Moves to the closing brace; the loop's own increment then steps past it, so it isn't
        // mistaken for a stray one.
        at = close;
    }
    return true;
}

// Both the purchase route in OnTapBuy and the analytics choice in IAPPurchased depend on this
// list. A coin pack added elsewhere but not here would be tapped without BuyCoinPack being called.
bool IsCoinPack(const std::string& productId) {
    for (const char* pack : {IAP_PACK_1, IAP_PACK_2, IAP_PACK_3, IAP_PACK_4, IAP_PACK_5}) {
        if (productId == pack) return true;
    }
    return false;
}

}  // namespace

// The starter pack's panel ------------------------------------------------------------------------------------------

void StarterPackHandler::init(const std::string& specialOfferPackID, const std::string& sourceWords) {
    // Stored before Fill runs, because Fill passes it on to InitButtons.
    analyticsSource = sourceWords;
    Fill(specialOfferPackID);
}

// Ends in one of three states: the document's offer on show, the catalogue's starter pack in its
// place, or the whole panel hidden. Only the first state replaces the stored offer.
void StarterPackHandler::Fill(const std::string& specialOfferPackID) {
    const SpecialOfferManager* offers = SpecialOfferManager::Instance.Get();
    const SpecialOfferDataModel::SpecialOffer* found = offers ? offers->GetOfferFromIAPID(specialOfferPackID) : nullptr;
    if (offerFace) offerFace->SetActive(found != nullptr);
    if (!found) {
        const bool sellsCatalogue =
            catalogueFace && VNLIAPHelper::instance && VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::STARTER_PACK);
        if (sellsCatalogue) catalogueFace->SetActive(true);
        // Nothing to sell leaves no empty tile in the popup's row.
        if (!sellsCatalogue) Self().SetActive(false);
        return;
    }
    if (catalogueFace) catalogueFace->SetActive(false);
    // Takes a copy, so later taps and purchase results read this panel's own record and not the
    // pointer the manager returned.
    offer = *found;
    splitLine = screen == "levelend";
    InitButtons(analyticsSource);
    Localise();
    Self().SetActive(true);
}

// A failed purchase changes nothing here. After a success the sale is reported first, then the
// manager is told, and the popup is refreshed last, once the manager has heard of the sale.
void StarterPackHandler::PurchaseResult(bool succeeded) {
    if (!succeeded) return;
    Report("iap_buy");
    if (SpecialOfferManager::Instance) SpecialOfferManager::Instance->OnSpecialOfferPurchased(offer.offer_iap_id);
    NotEnoughUIHandler::Refresh();
}

void StarterPackHandler::TapReport() {
    Report("iap_get");
}

// Reads the stored offer, so it describes a real product only after Fill has found one. Counters
// and level are read at the moment of the event, not when the panel was filled.
void StarterPackHandler::Report(const std::string& eventName) const {
    AnalyticsEvent(eventName)
        .Add("content_name", GetTheCurrentModeStringForFirebaseEvents())
        .Add("level", lastPlayedLevelInt())
        .Add("source", analyticsSource)
        .Add("product_id", offer.offer_iap_id)
        .Add("iap_name", offer.name)
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", DateMaster::DayNumber())
        .Add("gameplays", GamePlayCounter.Get())
        .Add("iap_price", offer.offer_value)
        .Add("offers_rewards", offer.GetRewardsString())
        .Send();
}

// A pack cell -------------------------------------------------------------------------------------------------------

void OfferHandler::OnCreate() {
    // A button assigned beforehand wins; otherwise the one on this same object is used. With
    // neither, no tap handler is attached.
    if (!_button) _button = Self().Get<ui::Button>();
    if (_button) _button->clicked.Add(*this, &OfferHandler::OnTapBuy);
}

void OfferHandler::init(int i, const std::string& originalPackIDPara, const std::string& sourceFirebaseEvent,
                        FirebaseEventSource sourceForEventPara) {
    // Stored first, since the price, the store texts, the discount handler and the purchased check
    // below all look the pack up by this ID.
    originalPackID = originalPackIDPara;
    LogInfo("OFFER INIT" + originalPackID + " , sourceFirebaseEvent : " + sourceFirebaseEvent);
    id = i;
    if (VNLIAPHelper::instance) {
        originalIAPValue = VNLIAPHelper::instance->GetIAPValueOfThisID(originalPackID).value_or("");
        if (IAPPriceText) IAPPriceText->text = originalIAPValue;
    }
    source = sourceFirebaseEvent;
    sourceForEvent = sourceForEventPara;
    const StoreUIDataClass look = GiveMeTheStoreUIDataForThisID(originalPackID);
    // An empty description is taken to mean that there is no store data for this ID. The texts and
    // pictures then keep what they already show instead of being blanked.
    if (!look.iapDescriptionText.empty()) {
        if (descriptionText) descriptionText->text = look.iapDescriptionText;
        if (bannerText) bannerText->text = text::Upper(look.bannerText);  // Already in the player's language.
        if (bannerImage) bannerImage->sprite = look.bannerImage;
        if (offerImage) offerImage->sprite = look.iapImage;
    }
    if (currencyDiscountAutoHandler) currencyDiscountAutoHandler->Init(originalPackID);
    // A one-time pack the player owns already reads as purchased from the start, never as a price to pay again.
    UpdateButtonStatus();
}

// Analytics events and purchase calls both use this joined text, so a change to its form reaches
// both.
std::string OfferHandler::FullSource() const {
    return source + "_" + EnumName(sourceForEvent);
}

void OfferHandler::Report(const std::string& eventName, const std::string& name) const {
    AnalyticsEvent(eventName)
        .Add("iap_name", name)
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", DateMaster::DayNumber())
        .Add("content_name", GetTheCurrentModeStringForFirebaseEvents())
        .Add("level", lastPlayedLevelInt())
        .Add("gameplays", GamePlayCounter.Get())
        .Add("source", FullSource())
        .Add("iap_price", originalIAPValue)
        .Add("product_id", originalPackID)
        .Send();
}

// Reports the tap before starting the purchase, so a purchase that is never completed still leaves
// its "iap_get" event. An ID matching none of the routes below starts no purchase.
void OfferHandler::OnTapBuy() {
    if (!VNLIAPHelper::instance) return;
    VNLIAPHelper& purchases = *VNLIAPHelper::instance;
    const std::string name = purchases.GiveMeTheIAPNamefromOfferID(originalPackID);
    if (!name.empty()) Report("iap_get", name);
    // Binds the result to this cell, so that a granted pack comes back through IAPPurchased.
    const VNLIAPHelper::Granted granted{*this, &OfferHandler::IAPPurchased};
    if (IsCoinPack(originalPackID))
        return purchases.BuyCoinPack(originalPackID, originalIAPValue, FullSource(), granted);
    if (originalPackID == IAP_All_In_One) return purchases.IAP_AllInOne(FullSource(), granted);
    if (originalPackID == IAP_Combo_MegaPack) return purchases.IAP_Combo(FullSource(), granted);
    if (originalPackID == IAP_No_Ads) return purchases.IAP_NoAds(FullSource(), granted);
}

void OfferHandler::IAPPurchased(const std::string& purchasedIAPIDPara) {
    // The pack service calls this only once the pack has been granted.
    if (purchasedIAPIDPara != originalPackID) return;
    // Coin packs skip this block and its "iap_buy" event, but still reach the refresh steps below.
    if (!IsCoinPack(purchasedIAPIDPara) && VNLIAPHelper::instance) {
        LogInfo("OfferHandler IapBuyFirebaseEvents originalPackIDPara : " + purchasedIAPIDPara);
        const std::string name = VNLIAPHelper::instance->GiveMeTheIAPNamefromOfferID(originalPackID);
        if (!name.empty()) {
            // Raised before it is sent, so the user property counts this purchase too: a stored 0
            // goes out as "1".
            fb_bought_iap = fb_bought_iap + 1;
            VNLFirebaseHelper::UserProperty("bought_iap", std::to_string(fb_bought_iap.Get()));
            VNLFirebaseHelper::UserProperty("intent_iap", "1");
            Report("iap_buy", name);
        }
    }
    UpdateButtonStatus();
    NotEnoughUIHandler::NornalIAPPurchased();
    NotEnoughUIHandler::Refresh();
}

// Chooses between the purchased state and the priced state. Both init and IAPPurchased end up
// here, so a pack owned beforehand and one just bought look the same.
void OfferHandler::UpdateButtonStatus() {
    LogInfo("UpdateButtonStatus called : ");
    if (isIAPPurchased(GiveMeTheIAPNameFromTheIAPID(originalPackID))) {
        if (IAPPriceText) IAPPriceText->text = Tr("Store.Purchased.Text");
        if (_button) {
            _button->interactable = false;
            if (_hideButtonOnPurchase) _button->Self().SetActive(false);
        }
        return;
    }
    if (_button) _button->interactable = true;
    if (IAPPriceText && VNLIAPHelper::instance) {
        // Reads the price again and keeps it, because later analytics events and BuyCoinPack send
        // originalIAPValue, not the text on the label.
        originalIAPValue = VNLIAPHelper::instance->GetIAPValueOfThisID(originalPackID).value_or("");
        IAPPriceText->text = originalIAPValue;
    }
}

void OfferHandler::HideBanner() {
    if (bannerImage) bannerImage->Self().SetActive(false);
}

// The special-offer pack button --------------------------------------------------------------------------------------

std::string IAPSpecialOfferPackButton::GetDescriptionMillionFormat(int coinValue) {
    // 950000 gives "950,000". From a million up, integer division drops the remainder, so 2500000
    // gives "2 million".
    if (coinValue < 1'000'000) return Format("{0:N0}", coinValue);
    return std::to_string(coinValue / 1'000'000) + " million";
}

void IAPSpecialOfferPackButton::SetPackToPurchase(IAP_StorePacks pack) {
    // The old pack is fetched and released before the fields below change; afterwards the lookup
    // could no longer be relied on to reach it, and its handler would stay attached.
    if (IAPPack* old = Get_IAPPack()) old->OnUnlock.Remove(*this);
    _packToPurchase = pack;
    currentPack = pack;
    if (IsEnabled()) Subscribe();
}

void IAPSpecialOfferPackButton::OnCreate() {
    IAPButton::OnCreate();
    // By the pack's value, not by its place in the list: 25 packs hold no place 27 or 28.
    if (VNLIAPHelper::instance && VNLIAPHelper::instance->GetIAPPack(_packToPurchase)) currentPack = _packToPurchase;
}

void IAPSpecialOfferPackButton::OnEnable() {
    IAPButton::OnEnable();
    LocalisationListener::localisationChanged.Add(*this, &IAPSpecialOfferPackButton::DynamicTextLocalisation);
}

void IAPSpecialOfferPackButton::OnDisable() {
    // Pairs with the Add in OnEnable, so a disabled button isn't called on a language change and
    // enabling it again doesn't register it twice.
    LocalisationListener::localisationChanged.Remove(*this, &IAPSpecialOfferPackButton::DynamicTextLocalisation);
    IAPButton::OnDisable();
}

void IAPSpecialOfferPackButton::DynamicTextLocalisation() {
    Describe(Moment::Update);
}

void IAPSpecialOfferPackButton::OnStart() {
    IAPButton::OnStart();
    // The moment matters only to the starter and VIP packs, whose wording in Describe differs
    // between Start and Update.
    Describe(Moment::Start);
}

void IAPSpecialOfferPackButton::UpdateButtonStatus() {
    Describe(Moment::Update);
    IAPButton::UpdateButtonStatus();
}

// Prepares the possible wordings first, then lets the pack choose one. Without a text field or a
// pack it leaves everything as it is.
void IAPSpecialOfferPackButton::Describe(Moment moment) {
    const IAPPack* pack = Get_IAPPack();
    if (!_descriptionText || !pack) return;
    using enum IAP_StorePacks;
    // This is the first reward's value whatever its kind, which is why the blueprint and key cases
    // below can use it as their count. A pack without rewards gives 0.
    const int coinValue = pack->rewards.empty() ? 0 : pack->rewards.front().rewardValue;
    int coins = 0, keys = 0, blueprints = 0;
    // Amounts are sorted by kind, so the order of the rewards doesn't matter. With any number of
    // rewards other than three, all of these amounts stay 0.
    if (pack->rewards.size() == 3) {
        for (const IAPPack::IAPReward& reward : pack->rewards) {
            if (reward.rewardOption == IAPRewardOptions::COINS) coins = reward.rewardValue;
            if (reward.rewardOption == IAPRewardOptions::KEY) keys = reward.rewardValue;
            if (reward.rewardOption == IAPRewardOptions::BLUEPRINT) blueprints = reward.rewardValue;
        }
    }
    const std::string millions = GetDescriptionMillionFormat(coinValue);
    const std::string coinText = Tr("InterimScreen.BuyCoinPack.Text", millions);
    // A downloaded text that its arguments cannot fill shows the pack's coins as they are, not its braces.
    const auto formatted = [&](std::string_view key, const auto&... arguments) {
        // The pattern is text looked up by key in the current language, so it is checked against
        // the number of arguments before Format sees it. If one argument is given and the pattern
        // asks for "{1}", a first reward of 5000 shows as "5000".
        const std::string pattern = localisation::TextIn(localisation::Language(), key);
        return FillsCleanly(pattern, sizeof...(arguments)) ? Format(pattern, arguments...) : std::to_string(coinValue);
    };
    // A translation must keep this numbering: {0} is coins, {1} keys and {2} blueprints.
    const std::string starterText = formatted(DescriptionFormat, ConvertNumber(coins), keys, blueprints);
    std::string& text = _descriptionText->text;
    switch (_packToPurchase) {
        // Without rewards, this case and the next leave the current text alone instead of
        // announcing 0.
        case SPECIAL_OFFER_2:
            if (!pack->rewards.empty()) text = formatted("IAP.BluePrintsReward", coinValue);
            return;
        case SPECIAL_OFFER_3:
            if (!pack->rewards.empty()) text = formatted("IAP.KeysReward", coinValue);
            return;
        case SPECIAL_OFFER_4:
        case SPECIAL_OFFER_5: text = useDescriptionFormat ? formatted(DescriptionFormat, millions) : coinText; return;
        // The || binds before the ?:, so either condition selects the starter text. With the flag
        // off, Start shows all three amounts and a later update shows the coin text.
        case STARTER_PACK: text = useDescriptionFormat || moment == Moment::Start ? starterText : coinText; return;
        case VIP_PACK:
            // The reverse of the starter pack: with the flag off, Start shows the coin text and an
            // update shows the store wording.
            text = useDescriptionFormat || moment == Moment::Update ? Tr("Store.CarsChaptersCustomisationAndNoAds.Text")
                                                                    : coinText;
            return;
        // Here DescriptionFormat is a plain text key without arguments, so it goes through Tr and
        // not through the checked formatting.
        default: text = useDescriptionFormat ? Tr(DescriptionFormat) : coinText;
    }
}
