/*
 * Draws offers on panels and sells from them. A SpecialOfferHandler copies one offer, fills its
 * pictures, texts and buttons, and hands a successful purchase to SpecialOfferManager for
 * granting. The store's area gives each running offer a panel and remembers the pairs in `shown`.
 * A timer and the manager's purchase signal both lead back to one recheck, which hides panels
 * whose offer can no longer show.
 */
#include "game/store/offers/special_offer_panels.h"

#include <algorithm>
#include <limits>

#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"
#include "game/device/languages/localisation_listener.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/store/pack_buttons.h"
#include "game/store/special_offers.h"
#include "game/store/store.h"
#include "game/store/store_names.h"
#include "game/store/store_state.h"
#include "game/store/vnl_iap_helper.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;

namespace {

SpecialOfferManager* Offers() {
    return SpecialOfferManager::Instance.Get();
}

}  // namespace

// Joins the texts of the one-time rewards and then the counted ones. A car and 5000 coins read as
// the car's text, the separator and the coin text. One-time rewards have texts of their own per
// offer and screen, under keys such as "starter_pack.levelend.car"; counted ones share the
// manager's keys.
std::string OfferRewardText(const SpecialOfferDataModel::SpecialOffer& offer, const std::string& screen,
                            bool splitLine) {
    const std::string separator = splitLine ? "\n+ " : " + ";
    std::string text;
    for (const SpecialOfferDataModel::NonConsumable& entry :
         offer.rewards_nc.value_or(std::vector<SpecialOfferDataModel::NonConsumable>{})) {
        text += Tr(offer.name + "." + screen + "." + RewardTypeName(entry.type)) + separator;
    }
    for (size_t i = 0; i < offer.rewards_c.size(); ++i) {
        if (i > 0) text += separator;
        // Without a manager the map is empty, so the counted rewards add no words.
        const auto& keys = SpecialOfferManager::Instance ? SpecialOfferManager::Instance->rewardLocalisationKeys
                                                         : decltype(SpecialOfferManager::rewardLocalisationKeys){};
        const auto key = keys.find(offer.rewards_c[i].type);
        if (key == keys.end()) continue;
        // A coin amount reads with its separators, as the store's coin packs and every coin counter write it.
        const int count = offer.rewards_c[i].count;
        text += key->first == SpecialOfferDataModel::Reward::RewardType::COIN ? Tr(key->second, ConvertNumber(count))
                                                                              : Tr(key->second, count);
    }
    return text;
}

// A panel -------------------------------------------------------------------------------------------------------------

void SpecialOfferHandler::init(const std::string& specialOfferPackID) {
    const SpecialOfferDataModel::SpecialOffer* found =
        Offers() ? Offers()->GetOfferFromIAPID(specialOfferPackID) : nullptr;
    if (!found) return;
    // A copy, because the found offer lives in a list that a new document replaces while this
    // panel may still be on screen.
    offer = *found;
    splitLine = screen == "levelend";
    AnalyticsEvent("display_special_offers_popup")
        .Add("source", screen)
        .Add("offers_shown", offer.name)
        .Add("product_id", offer.offer_iap_id)
        .Add("offers_rewards", offer.GetRewardsString())
        .Add("content_name", GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents())
        .Add("level", lastPlayedLevelInt())
        .Add("action", "shown")
        .Send();
    InitButtons("SpecialOfferPopup_" + screen);
    for (SpecialOfferCreative* creative : Self().GetAllInChildren<SpecialOfferCreative>(true)) {
        // Static pictures keep what they were set up with; the others build their key from the
        // offer's name, which must be set before loading.
        if (creative->isStatic) continue;
        creative->prefix = offer.name;
        creative->Load();
    }
    Localise();
    // Shown last, once buttons, pictures and texts belong to this offer.
    Self().SetActive(true);
}

void SpecialOfferHandler::OnEnable() {
    LocalisationListener::localisationChanged.Add(*this, &SpecialOfferHandler::RunMethod);
}

void SpecialOfferHandler::OnDisable() {
    LocalisationListener::localisationChanged.Remove(*this);
}

void SpecialOfferHandler::RunMethod() {
    Localise();
}

void SpecialOfferHandler::Localise() {
    // A panel can be enabled, or the language can change, before init has given it an offer; its
    // texts are then left alone.
    if (offer.offer_iap_id.empty()) return;
    if (offerPercentage) offerPercentage->text = Format("{0}%", offer.offer_perc);
    if (reward) reward->text = OfferRewardText(offer, screen, splitLine);
}

void SpecialOfferHandler::Report(const std::string& eventName) const {
    AnalyticsEvent event(eventName);
    event.Add("content_name", GetTheCurrentModeStringForFirebaseEvents()).Add("level", lastPlayedLevelInt());
    SendOfferPurchaseEvent(event, offer, screen);
}

void SpecialOfferHandler::InitButtons(const std::string& source) {
    if (iapButton) {
        if (iapButton->button) {
            // init may run again on the same panel. Without the removal each run would add a
            // handler, and one tap would be reported several times.
            iapButton->button->clicked.Remove(*this);
            iapButton->button->clicked.Remove(*iapButton);
            iapButton->button->clicked.Add(*this, [this] { TapReport(); });
        }
        iapButton->source = source;
        iapButton->Init(true, offer.offer_iap_id, offer.offer_value,
                        {*this, [this](bool succeeded) { PurchaseResult(succeeded); }});
    }
    // The regular pack gets no callback, so buying it through this button does not grant the
    // offer's rewards.
    if (originalIAPButton) originalIAPButton->Init(true, offer.original_iap_id, offer.original_value, {});
}

void SpecialOfferHandler::TapReport() {
    Report("iap_get");
}

void SpecialOfferHandler::PurchaseResult(bool succeeded) {
    if (!succeeded) return;
    // Reported before the grant, because granting raises SpecialOfferPurchased, on which the
    // store's area may hide this panel.
    Report("iap_buy");
    if (Offers()) Offers()->OnSpecialOfferPurchased(offer.offer_iap_id);
}

// The store's area ----------------------------------------------------------------------------------------------------

void SpecialOfferUIHandlerStore::OnEnable() {
    SpecialOfferManager::SpecialOfferPurchased.Add(*this, &SpecialOfferUIHandlerStore::SpecialOfferPurchased);
    VNLSpecialOfferManager::OnNormalOfferPurchaseEvent.Add(*this, &SpecialOfferUIHandlerStore::NornalIAPPurchased);
}

void SpecialOfferUIHandlerStore::OnDisable() {
    SpecialOfferManager::SpecialOfferPurchased.Remove(*this);
    VNLSpecialOfferManager::OnNormalOfferPurchaseEvent.Remove(*this);
}

void SpecialOfferUIHandlerStore::OnStart() {
    CheckForRemainingTime();
    ShowOfferUI();
}

void SpecialOfferUIHandlerStore::OnPause(bool paused) {
    if (!paused) CheckForRemainingTime();
}

void SpecialOfferUIHandlerStore::ShowOfferUI() {
    // SetUpUI uses the manager without a null check and its index test ignores connection and
    // readiness, so this is the condition for calling it.
    if (Offers() && Offers()->CanShowSpecialOffer()) SetUpUI();
}

void SpecialOfferUIHandlerStore::SetUpUI() {
    shown.clear();
    size_t nextPanel = 0;
    const auto& offers = Offers()->DataModel.offers;
    for (int index = 0; index < std::ssize(offers); ++index) {
        // An offer that cannot show takes no panel. If offers 0 and 2 run and 1 has ended, they
        // get panels 0 and 1, while `shown` keeps the offer numbers 0 and 2.
        if (!Offers()->CanShowSpecialOffer(index)) continue;
        Ref<SpecialOfferHandler> panel;
        if (offers[index].name == "starter_pack") {
            panel = offerPrefabsStarterPack;
            // There is a single starter panel, so a later starter offer takes it over; dropping
            // the earlier pair keeps the recheck from judging the panel by the wrong offer.
            std::erase_if(shown, [&](const auto& entry) { return entry.first == panel; });
        } else if (nextPanel < offerPrefabsObjs.size()) {
            panel = offerPrefabsObjs[nextPanel++];
        }
        // Offers beyond the number of panels end up here and are not shown.
        if (!panel) continue;
        panel->init(offers[index].offer_iap_id);
        panel->Self().SetActive(true);
        shown.emplace_back(panel, index);
    }
    TellStarterShown();
}

// Sends false as well as true, so the store also learns when the starter panel has gone.
void SpecialOfferUIHandlerStore::TellStarterShown() const {
    const bool starter = std::ranges::any_of(shown, [this](const auto& entry) {
        return entry.first && entry.first == offerPrefabsStarterPack && entry.first->Self().IsActiveSelf();
    });
    if (Store::instance) Store::instance->StarterOfferShown(starter);
}

void SpecialOfferUIHandlerStore::CheckForRemainingTime() {
    // Keeps a single timer pending, however often the game is resumed.
    Cancel(&SpecialOfferUIHandlerStore::ClosePopupTimerIsOver);
    if (!Offers() || !Offers()->IsReady) return;
    const double left = Offers()->ShortestOfferTimeInSecs();
    if (left >= std::numeric_limits<double>::max()) return;  // Nothing runs, so nothing ends.
    if (left > 0) {
        // Aims one second past the soonest end, so that offer counts as over when the recheck
        // runs: 60 seconds left give 61.
        After(static_cast<float>(std::min(left + 1, 1e9)), &SpecialOfferUIHandlerStore::ClosePopupTimerIsOver);
    } else {
        ClosePopupTimerIsOver();
    }
}

void SpecialOfferUIHandlerStore::ClosePopupTimerIsOver() {
    bool anyLeft = false;
    for (const auto& [panel, index] : shown) {
        // Panels already hidden are passed over, so this recheck closes panels but does not reopen
        // them.
        if (!panel || !panel->Self().IsActiveSelf()) continue;
        const bool canShow = Offers() && Offers()->CanShowSpecialOffer(index);
        if (!canShow) panel->Self().SetActive(false);
        anyLeft = anyLeft || canShow;
    }
    TellStarterShown();
    // Sets the timer for the next offer to end; with no panel left there is nothing to wait for.
    if (anyLeft) CheckForRemainingTime();
}

void SpecialOfferUIHandlerStore::SpecialOfferPurchased() {
    // The recheck happens now, so the pending timer goes first; the recheck sets a new one if a
    // panel remains.
    Cancel(&SpecialOfferUIHandlerStore::ClosePopupTimerIsOver);
    ClosePopupTimerIsOver();
    RefeshTheBackgroundIAPs();
}

void SpecialOfferUIHandlerStore::RefeshTheBackgroundIAPs() {
    if (BaseGarage::_inst) BaseGarage::_inst->ReInitNow();
    // The level end's car offers change only once every car is owned.
    if (CarUpsellInGameOver::_inst && (AllInOnePurchased || ComboPurchased))
        CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
    if (isStoreLoaded && Store::instance) Store::instance->UpdateTextAfterLocalization();
}
