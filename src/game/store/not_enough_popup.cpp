/*
 * Runs the popup shown when the player is short of a currency. ShowOfferUI is the entry: it keeps
 * the request, writes title, message and balance, fills the container with tiles and ends in
 * OpenUI. The request, read through Shown and Data, steers the rest: its offerTarget picks
 * message, source label and analytics fields, its storePreference picks the tiles. While the popup
 * is open, Update follows the balance and Refresh closes it once nothing is short. Close reports,
 * informs the screen below and calls the requester's callback last.
 */
#include "game/store/not_enough_popup.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/links/customisation_link.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/upsell.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/store/coin_fly_in.h"
#include "game/store/free_video_reward_pack.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/offers/offer_cells.h"
#include "game/store/pack_buttons.h"
#include "game/store/special_offers.h"
#include "game/store/store_names.h"
#include "game/store/video_handler.h"
#include "game/theme/theme.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;
using OfferTarget = NotEnoughPopup::OfferTarget;

namespace {

constexpr char kDisplayEvent[] = "display_not_enough_popup";
// Serves twice: as the id of the free coin video tile and as the product of a coin tile whose name
// has no id.
constexpr char kCoinVideoPack[] = "com.vornel.qmrt.pack1";
constexpr char kKeyVideoPack[] = "IAP_Keys_PackSingle";
constexpr char kBlueprintVideoPack[] = "IAP_Blueprint_PackSingle";

/// Whether colour `itemNumber` of the car on show, whose options are being bought, is its spectrum colour.
bool IsSpectrumColour(int itemNumber) {
    const CarRecord car = CarDynamicData::Find(CarsCustomisation::carName());
    // The item number comes from the request, so it is checked against the colour list first; an
    // unknown car or a number out of range counts as an ordinary colour.
    if (!car || itemNumber < 0 || itemNumber >= static_cast<int>(car->_ColorPricing.size())) return false;
    return car->_ColorPricing.at(itemNumber).isSpectrum;
}

/// The kind word of an option in the message keys ("Rim") and in the source labels ("rim").
struct KindWords {
    std::string key, label;
};

// Supplies the middle part of both the message key and the source label, so the two agree on the
// kind. Options without a case of their own, which includes buying the car itself, give the "Car"
// words.
KindWords KindOf(const NotEnoughPopup::NotEnoughPopupData& data) {
    switch (data.customiseOptions) {
        case CustomiseOptions::COLORS:
            return IsSpectrumColour(data.itemNumber) ? KindWords{"Spectrum", "spectrum"} : KindWords{"Color", "color"};
        case CustomiseOptions::DECALS: return {"Decal", "decal"};
        case CustomiseOptions::RIMS: return {"Rim", "rim"};
        case CustomiseOptions::SPOILERS: return {"Spoiler", "spoiler"};
        case CustomiseOptions::NEONS:
            // Neon number 4 takes the spectrum words; the other neons take the plain ones.
            return data.itemNumber == 4 ? KindWords{"NeonSpectrum", "neonspectrum"} : KindWords{"Neon", "neon"};
        case CustomiseOptions::POLICE_DECAL: return {"Police", "police"};
        default: return {"Car", "car"};
    }
}

/// What a popup says and shows for its short currency; anything but keys and blueprints counts as coins.
struct CurrencyWords {
    const char* title;        ///< In "Shortfall.{0}.Title".
    const char* icon;         ///< Of the wallet counter.
    const char* keyPrefix;    ///< Of the message keys.
    const char* labelPrefix;  ///< Of the source labels.
};

// The returned reference stays valid because the three records are static. The prefixes join with
// KindOf: for keys and a rim they make "NotEnoughKeys.RimDescription.Text" and
// "not_enough_keys_popup_rim".
const CurrencyWords& WordsOf(StorePreference currency) {
    static constexpr CurrencyWords kCoins{"Coins", "coin", "NotEnoughCoins.", "not_enough_coins_popup_"};
    static constexpr CurrencyWords kKeys{"Keys", "key", "NotEnoughKeys.", "not_enough_keys_popup_"};
    static constexpr CurrencyWords kBlueprints{"Blueprints", "blueprint", "NotEnoughBlueprint.",
                                               "not_enough_bp_popup_"};
    if (currency == StorePreference::KEYS) return kKeys;
    if (currency == StorePreference::BLUEPRINTS) return kBlueprints;
    return kCoins;
}

int Balance(StorePreference currency) {
    if (currency == StorePreference::COINS) return ScoreManager::GetCoinBalance();
    if (currency == StorePreference::BLUEPRINTS) return ScoreManager::GetBluePrintsBalance();
    return ScoreManager::GetKeysBalance();
}

// Turns a tile name into a product id, with the fallback standing in when the name is not known,
// so a store tile is not set up with an empty id.
std::string ProductOf(const std::string& tileName, const char* fallback) {
    const std::string id = GiveMeTheIAPIDFromTheName(tileName);
    return id.empty() ? fallback : id;
}

// Takes the first offer named "starter_pack"; the result is empty when there is no offer manager
// or no such offer.
std::string StarterPackId() {
    if (const Ref<SpecialOfferManager>& offers = SpecialOfferManager::Instance) {
        for (const SpecialOfferDataModel::SpecialOffer& offer : offers->DataModel.offers)
            if (offer.name == "starter_pack") return offer.offer_iap_id;
    }
    return {};
}

/// A car of the level end, bought with coins: the store's coins are a way to it.
bool IsLevelEndCar(const NotEnoughPopup::NotEnoughPopupData& data) {
    // A customise option of 0 means the car itself is wanted, not a part for it. Close and the
    // analytics event read 0 the same way, so the three must change together.
    return GameOver::_inst && data.offerTarget == NotEnoughPopup::OfferTarget::ITEM && !data.carName.empty() &&
           static_cast<int>(data.customiseOptions) == 0 && data.storePreference == StorePreference::COINS;
}

}  // namespace

// The cast gives null both when there is no popup data and when the data is of another kind, so
// callers have a single case to test. The returned pointer shares ownership of the request.
NotEnoughPopup::Request NotEnoughPopup::Shown() const {
    const auto* carried = dynamic_cast<const Carried*>(popupData.get());
    return carried ? carried->request : nullptr;
}

// Falls back to a static request with default values, so callers can read fields without a null
// test and the reference stays valid. Use Shown where a missing request has to be told apart.
const NotEnoughPopup::NotEnoughPopupData& NotEnoughPopup::Data() const {
    static const NotEnoughPopupData kNone;
    const auto* carried = dynamic_cast<const Carried*>(popupData.get());
    return carried && carried->request ? *carried->request : kNone;
}

void NotEnoughPopup::OnEnable() {
    OverlayPopup::OnEnable();
    // Paired with the removal in OnDisable, so a hidden popup does not react to purchases.
    SpecialOfferManager::SpecialOfferPurchased.Add(*this, &NotEnoughPopup::SpecialOfferPurchased);
    if (NotEnoughUIHandler::Instance) NotEnoughUIHandler::Instance->PopupOpened(*this);
}

void NotEnoughPopup::OnDisable() {
    OverlayPopup::OnDisable();
    SpecialOfferManager::SpecialOfferPurchased.Remove(*this, &NotEnoughPopup::SpecialOfferPurchased);
    if (NotEnoughUIHandler::Instance) NotEnoughUIHandler::Instance->PopupClosed(*this);
}

void NotEnoughPopup::Update() {
    // The wallet counter follows the balance, whatever changed it, once the coins of a reward have landed in it.
    if (coinCollector && coinCollector->IsFlying()) return;
    // The balance is compared on each update, but the text is rewritten only when the number
    // differs from the one last shown.
    if (Balance(Data().storePreference) != shownBalance) ShowBalance();
}

void NotEnoughPopup::ShowBalance() {
    // The number is stored even when there is no counter to write to; otherwise Update would find
    // a difference and call this again each time.
    shownBalance = Balance(Data().storePreference);
    if (balance) balance->text = ConvertNumber(shownBalance);
}

// A price of 500 with a balance of 350 gives 150. Zero or a negative result means the player can
// now afford the item, which is what Refresh tests for.
int NotEnoughPopup::GetShortage() const {
    return Data().priceValue - Balance(Data().storePreference);
}

// Builds the localisation key from the target and the short currency. An empty result means that
// there is no message for the combination, such as a spin wheel short of anything but keys, and
// Localise then leaves the description as it was.
std::string NotEnoughPopup::MessageKey() const {
    const NotEnoughPopupData& data = Data();
    const std::string prefix = WordsOf(data.storePreference).keyPrefix;
    switch (data.offerTarget) {
        case OfferTarget::CONTENT: return "NotEnoughCoins.ChapterDescription.Text";
        case OfferTarget::ITEM: return prefix + KindOf(data).key + "Description.Text";
        case OfferTarget::CURRENCY:
            if (data.targetCurrency == StorePreference::KEYS) return "NotEnoughCoins.keyPackDescription.Text";
            if (data.targetCurrency == StorePreference::BLUEPRINTS) return "NotEnoughCoins.bpPackDescription.Text";
            return {};
        case OfferTarget::COPBUSTING: return prefix + "CopBustingDescription.Text";
        case OfferTarget::SPINWHEEL:
            return data.storePreference == StorePreference::KEYS ? "NotEnoughKeys.SpinWheelDescription.Text" : "";
        case OfferTarget::ENTRYPASS:
            return data.chapterMode == ChapterMode::FREE ? "NotEnoughCoins.ChapterEntryPassDescription.Text" : "";
        case OfferTarget::PROPERTY: return "PI.NotEnough.Text";
    }
    return {};
}

void NotEnoughPopup::Localise() {
    const std::string key = MessageKey();
    if (key.empty() || !description) return;
    // The shortage reads as the number it is: the wallet counter above it groups its digits, the message does not.
    description->text = text::Upper(Tr(key, GetShortage()));
}

// Names the popup for the tiles, which pass it on with their purchases. It follows the same cases
// as MessageKey, so a new target needs an entry in both. An ITEM label joins the currency's prefix
// to the kind, as in "not_enough_coins_popup_neon".
std::string NotEnoughPopup::SourceLabel() const {
    const NotEnoughPopupData& data = Data();
    switch (data.offerTarget) {
        case OfferTarget::CONTENT: return "not_enough_coins_popup_chapter";
        case OfferTarget::ITEM: return std::string(WordsOf(data.storePreference).labelPrefix) + KindOf(data).label;
        case OfferTarget::CURRENCY:
            if (data.targetCurrency == StorePreference::KEYS) return "not_enough_coins_popup_keys";
            if (data.targetCurrency == StorePreference::BLUEPRINTS) return "not_enough_coins_popup_bp";
            return {};
        case OfferTarget::COPBUSTING: return std::string(WordsOf(data.storePreference).labelPrefix) + "cop_busting";
        case OfferTarget::SPINWHEEL:
            return data.storePreference == StorePreference::KEYS ? "not_enough_keys_popup_minigame" : "";
        case OfferTarget::ENTRYPASS: return "not_enough_coins_popup_entry_pass";
        case OfferTarget::PROPERTY: return "no_coins";
    }
    return {};
}

void NotEnoughPopup::ShowOfferUI() {
    const Request shared = Shown();
    // Without a request nothing is built, and the shown event is not sent.
    if (!shared) return LogError("The not-enough popup has no request");
    notEnoughPopupData = shared;
    const NotEnoughPopupData& data = *shared;

    const PopupCanvas* canvas = Self().GetInParents<PopupCanvas>();
    if (canvas) {
        // The screen name is settled before OpenUI, because the currency and spin wheel events
        // send it as their source. With no canvas above, the name of the request's event source
        // takes its place.
        screen = canvas->screen;
    } else {
        LogError("HandledException: Component PopupCanvas was not found in the parent object");
        screen = EnumName(data.sourceForEvent);
    }
    const CurrencyWords& words = WordsOf(data.storePreference);
    if (title) title->text = Tr(Format("Shortfall.{0}.Title", words.title));
    if (balanceIcon) balanceIcon->sprite = theme::IconSprite(words.icon);
    Localise();
    ShowBalance();
    // Both lists are emptied before AddOffers fills them, so they hold only the tiles of this
    // showing.
    storePacks.clear();
    offerHandlerList.clear();
    AddOffers(SourceLabel());
    if (offersVideos && packContainer && OwesVideos()) SetUpVideoItem(*packContainer);
    // The way to the store is offered only for a car wanted at the level end with coins;
    // OpenStoreForCar relies on that screen.
    if (storeButton) storeButton->SetActive(IsLevelEndCar(data));
    OpenUI();
}

// The tile becomes a child of packContainer; AddOffers returns early when there is no container,
// so its helpers need no test of their own.
Object& NotEnoughPopup::AddTile(const Builder& prefab, std::string_view name) {
    return Instantiate(prefab, name, packContainer.Get());
}

// Fills the container in the order the tiles are added: paid packs first, then the starter pack
// where there is one, and the free video last. Keys and blueprints use store tiles, coins use
// offer tiles, and the property shortfall has its own list and no starter pack.
void NotEnoughPopup::AddOffers(const std::string& source) {
    if (!packContainer) return;
    const NotEnoughPopupData& data = Data();
    const FirebaseEventSource from = data.sourceForEvent;
    const auto storePack = [&](const TextList& names, const char* fallback) {
        // At most the first two names get a tile, and a shorter list simply gives fewer.
        for (size_t i = 0; i < std::min<size_t>(2, names.size()); ++i) {
            Object& tile = AddTile(iapStorePrefab, "store_pack");
            storePacks.push_back(tile);
            tile.Require<StorePack>().Init(ProductOf(names.at(i), fallback), source, from);
        }
    };
    const auto offer = [&](int index, const std::string& productId, const std::string& label) -> OfferHandler& {
        Object& tile = AddTile(iapPrefab, "coin_pack");
        offerHandlerList.push_back(tile);
        OfferHandler& cell = tile.Require<OfferHandler>();
        // The index is handed to the cell along with the product, and the tile is kept in
        // offerHandlerList so that RefeshTheBackgroundIAPs can update its button.
        cell.init(index, productId.empty() ? kCoinVideoPack : productId, label, from);
        return cell;
    };
    const auto starterPack = [&] {
        Object& tile = AddTile(starterPackPrefab, "starter_pack");
        StarterPackHandler& panel = tile.Require<StarterPackHandler>();
        panel.screen = source;
        // The label also carries the event source, so the same pack can be told apart by the place
        // it was offered from.
        panel.init(StarterPackId(), source + "_" + EnumName(from));
    };
    const auto freeVideoPack = [&](const char* id) {
        Object& tile = AddTile(freeVideoPackPrefab, "free_video_pack");
        tile.Require<FreeVideoRewardPack>().Init(id, source, from);
        coinCollectionPoint = tile;  // The coins it pays fly from it.
    };

    switch (data.storePreference) {
        case StorePreference::KEYS:
            storePack(NotEnoughKey3IAPList, "com.vornel.qmrt.keys1");
            starterPack();
            return freeVideoPack(kKeyVideoPack);
        case StorePreference::BLUEPRINTS:
            storePack(NotEnoughBlueprint3IAPList, "com.vornel.qmrt.blueprint1");
            starterPack();
            return freeVideoPack(kBlueprintVideoPack);
        case StorePreference::COINS:
            if (from == FirebaseEventSource::property_investment) {
                LogError("Get suitable " + GetAppropiratePack(data.priceValue));
                const TextList& names = NotEnoughCoinsInvestmentsIAPList;
                for (int i = 0; i < 2 && i < static_cast<int>(names.size()); ++i) {
                    const std::string id = GiveMeTheIAPIDFromTheName(names.at(i));
                    // The property's name is added to the label only when the tile's own product
                    // was found; otherwise the tile shows the fallback pack under the plain label.
                    OfferHandler& cell = offer(i, id, id.empty() ? source : source + data.propertyName);
                    // The last name of the list keeps its banner. With two names the first tile
                    // hides it and the second shows it; with three, both tiles shown here hide it.
                    if (!id.empty() && i < static_cast<int>(names.size()) - 1) cell.HideBanner();
                }
            } else {
                if (NotEnoughCoin3IAPList.size() > 1)
                    offer(1, GiveMeTheIAPIDFromTheName(NotEnoughCoin3IAPList.at(1)), source);
                starterPack();
            }
            return freeVideoPack(kCoinVideoPack);
        default: return;
    }
}

void NotEnoughPopup::OpenUI() {
    LogInfo("UIPanel <color=red>SPECIAL OFFER</color> OPEN UI PANEL in OpenUI");
    // Sent as the counterpart of the "close" event in Close, with the same fields, so the two can
    // be matched.
    NotEnoughCoinPopupFirebaseEvents(Data().offerTarget, "shown");
    // The ad banner is hidden while the popup is up; Close turns it on again when the popup lies
    // over the level end.
    VNLAdHelper::ToggleBanner(false);
}

void NotEnoughPopup::OpenStoreForCar() {
    const Ref<GameOver> end = GameOver::_inst;
    // Must be set before Close, which reads it to leave out LaterCar: the player is going to the
    // store for the car, not putting it off. The level end is fetched first and opens the store
    // only after the popup has closed.
    isLeavingForStore = true;
    Close();
    if (end) end->CarPopUpStore();
}

void NotEnoughPopup::Close() {
    if (isClosed) return;
    // Set before anything else, so a second call, for instance from CloseSoon after the player has
    // closed the popup by hand, neither reports nor calls back twice.
    isClosed = true;
    const NotEnoughPopupData& data = Data();
    NotEnoughCoinPopupFirebaseEvents(data.offerTarget, "close");
    // A popup for buying another currency leaves the screen below alone, since no car or content
    // was declined. Otherwise the level end takes precedence over the garage.
    if (data.offerTarget != OfferTarget::CURRENCY) {
        if (GameOver::_inst) {
            // Only a popup for the car itself counts as putting the car off; closing one for a rim
            // or a colour does not.
            if (static_cast<int>(data.customiseOptions) == 0 && !isLeavingForStore) GameOver::_inst->LaterCar();
            VNLAdHelper::ToggleBanner(true);
        } else if (BaseGarage::_inst) {
            BaseGarage::_inst->LaterCar();
        }
    }
    // The record outlives the popup: the closed callback runs after the object is gone.
    const Request keep = Shown();
    OverlayPopup::Close();
    // The callback is optional and runs last, when the popup's own closing is done.
    if (keep && keep->PopupClosedEvent) keep->PopupClosedEvent();
}

// Brings the popup in line with the balance. A price of 500 with 500 in the wallet leaves a
// shortage of 0 and starts the closing; with 450 the message is rewritten to ask for 50. The flag
// keeps further calls from starting another wait.
void NotEnoughPopup::Refresh() {
    if (GetShortage() < 1) {
        // A real-time wait: the revive screen stops the clock under the popup.
        if (!isCloseScheduled) Start(CloseSoon());
        return;
    }
    Localise();
}

Routine NotEnoughPopup::CloseSoon() {
    isCloseScheduled = true;
    co_await RealSeconds(0.1f);
    Close();
}

// Updates whatever lies behind the popup, and its own coin tiles, to match what is now owned. Each
// screen is touched only if it exists, so the same call works over the garage, the level end and
// the hub.
void NotEnoughPopup::RefeshTheBackgroundIAPs() {
    if (BaseGarage::_inst) BaseGarage::_inst->ReInitNow();
    // The level end's car offers change only once every car is owned, and only while the offer's car stands.
    if (CarUpsellInGameOver::_inst && CarUpsellInGameOver::_inst->isCarSpawn() && (AllInOnePurchased || ComboPurchased))
        CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
    // A tile may be gone or may lack the handler, and is then passed over.
    for (const Ref<Object>& tile : offerHandlerList)
        if (OfferHandler* cell = tile ? tile->Get<OfferHandler>() : nullptr) cell->UpdateButtonStatus();
    // The hub's popup is refreshed only when this one was about a chapter or its entry pass.
    const OfferTarget target = Data().offerTarget;
    if (ChapterSelect::_inst && (target == OfferTarget::CONTENT || target == OfferTarget::ENTRYPASS))
        ChapterSelect::_inst->RefreshPopupAccordingToCurrentStatus(Data().chapterMode);
}

// Finds the smallest pack that covers the price, or the largest one when none does. With amounts
// of 100, 200 and 300, a price of 150 gives the 200 pack and a price of 400 gives the 300 pack.
std::string NotEnoughPopup::GetAppropiratePack(int price) {
    std::vector<int> amounts{CoinPack_2, CoinPack_3, CoinPack_4};
    LogInfo(Format("price:{0}", price));
    LogInfo(Format("pk1: {0},pk2: {1},pk3: {2}", amounts[0], amounts[1], amounts[2]));
    // The search below takes the first amount that is large enough, which is the smallest such
    // amount only because the list is sorted.
    std::ranges::sort(amounts);
    int chosen = amounts.back();
    for (size_t i = 0; i < amounts.size(); ++i) {
        LogInfo(Format("pack:{0},{1}", i, amounts[i]));
        if (amounts[i] >= price) {
            chosen = amounts[i];
            break;
        }
    }
    LogError(Format("closestCoinValue :{0}", chosen));
    // The amount is mapped back to its product by value, as sorting may have moved it. Should two
    // packs hold equal amounts, the first match here wins.
    if (chosen == CoinPack_2) return "com.vornel.qmrt.pack2";
    if (chosen == CoinPack_3) return "com.vornel.qmrt.pack3";
    if (chosen == CoinPack_4) return "com.vornel.qmrt.pack04";
    return {};
}

// Sends one display event whose fields depend on the target. The action is "shown" or "close" from
// the callers here. A property shortfall sends nothing.
void NotEnoughPopup::NotEnoughCoinPopupFirebaseEvents(OfferTarget source, const std::string& action) {
    const NotEnoughPopupData& data = Data();
    const std::string popupType = EnumName(data.storePreference);
    // Two modes are in play: chapterWord is the mode of the chapter asked for, modeWord the mode
    // the game is in now.
    const std::string chapterWord = GetTheModeNameStringForFirebaseEvents(data.chapterMode);
    const std::string modeWord = GetTheCurrentModeStringForFirebaseEvents();
    AnalyticsEvent event(kDisplayEvent);
    switch (source) {
        case OfferTarget::CONTENT:
            event.Mode().Level().Add("type", "not_enough_coins_popup_chapter").Add("source", "home");
            event.Add("popup_type", popupType).Add("action", action).Add("item_name", chapterWord);
            break;
        case OfferTarget::ITEM: {
            const CarRecord car = CarDynamicData::Find(data.carName);
            const bool isCar = static_cast<int>(data.customiseOptions) == 0;
            const std::string kind = isCar ? "car" : ToLower(EnumName(data.customiseOptions));
            // Cars and their parts go through the shared catalogue event, so the local event is
            // dropped unsent. Numbers are sent counting from 1: garage position 0 becomes 1, and 0
            // is left to mean an unknown car or, for the part number, no part.
            return VNLFirebaseEventsManager::DisplayNotEnoughPopupEvent(
                {.currency = data.storePreference,
                 .type = kind,
                 .action = action,
                 .itemName = data.carName,
                 .itemNo = car ? car->_CarNumbInGarage + 1 : 0,
                 .itemCategory = car ? ToLower(EnumName(car->_CarCategory)) : "",
                 .custItemLabel = isCar ? "" : kind + "_no",
                 .custItemNo = isCar ? 0 : data.itemNumber + 1,
                 .typeName = data.customiseOptions == CustomiseOptions::COLORS ? EnumName(data.finishType) : "",
                 .source = "ingame_investment_button",
                 ._type = "car",
                 .contentName = "free_drive",
                 .investment_name = BaseGarage::_inst ? "" : "cars",
                 .investment_period = BaseGarage::_inst ? "" : "daily"});
        }
        case OfferTarget::CURRENCY: {
            // Names the currency the player wanted to buy, not the one that ran short, which goes
            // out as popup_type. Whatever is neither keys nor coins is reported as "bp".
            const std::string bought = data.targetCurrency == StorePreference::KEYS    ? "keys"
                                       : data.targetCurrency == StorePreference::COINS ? "coins"
                                                                                       : "bp";
            event.Add("content_name", chapterWord).Add("type", "not_enough_popup_" + bought).Add("source", screen);
            event.Add("popup_type", popupType).Add("action", action).Add("item_name", modeWord);
            break;
        }
        case OfferTarget::COPBUSTING:
            event.Add("type", "not_enough_coins_popup_copbusting").Add("source", "ingame").Add("popup_type", popupType);
            event.Add("content_name", modeWord).Level().Add("action", action).Add("item_name", modeWord);
            break;
        case OfferTarget::SPINWHEEL:
            event.Add("content_name", modeWord).Level().Add("item_name", "minigame").Add("item_category", "reward");
            event.Add("type", "not_enough_keys_popup_minigame").Add("source", screen).Add("popup_type", popupType);
            event.Add("action", action);
            break;
        case OfferTarget::ENTRYPASS:
            event.Add("content_name", chapterWord + "_entry_pass").Add("type", "not_enough_coins_popup_entry_pass");
            event.Add("source", "home").Add("popup_type", popupType).Add("action", action).Add("item_name", modeWord);
            break;
        case OfferTarget::PROPERTY: return;
    }
    // Reached only by the cases that filled the event and left the switch with break; a new case
    // that returns must do its own sending.
    event.Send();
}
