/*
 * Sells one customisation option for coins, blueprints, keys, watched videos or a store product.
 * When enabled, each way to buy copies its price row from the car that CarCustomisation holds,
 * sets up its button and receives the outcome in its own PurchaseResult. A success unlocks the
 * option on CarCustomisation first, and after that tells the customisation screen and the popup's
 * callback. The controller numbers the currency options before it switches them on, because the
 * slot number decides which of the offered currencies an option shows.
 */
#include "game/customisation/screen/customise_option.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/store_preference.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/level/hud/ui_manager.h"
#include "game/store/iap_grants.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/pack_buttons.h"
#include "game/theme/theme.h"

using PaintFinish = CarPaintFinish::Type;
using Placement = VideoPurchaser::VideoPlacement;

namespace {

/// What the analytics and the video purchaser call each kind.
struct KindWords {
    CustomiseOptions kind;
    CustomiseOptionsForEvent event;
    Placement placement;
};

// The first row doubles as the answer for a kind that is not listed, so moving COLORS away from
// the top changes that fallback.
constexpr KindWords kKindWords[] = {
    {CustomiseOptions::COLORS, CustomiseOptionsForEvent::COLORS, Placement::CUSTOMISE_COLOR},
    {CustomiseOptions::DECALS, CustomiseOptionsForEvent::DECALS, Placement::CUSTOMISE_DECAL},
    {CustomiseOptions::RIMS, CustomiseOptionsForEvent::RIMS, Placement::CUSTOMISE_RIM},
    {CustomiseOptions::SPOILERS, CustomiseOptionsForEvent::SPOILERS, Placement::CUSTOMISE_SPOILER},
    {CustomiseOptions::NEONS, CustomiseOptionsForEvent::NEONS, Placement::CUSTOMISE_NEON},
    {CustomiseOptions::POLICE_DECAL, CustomiseOptionsForEvent::POLICE_DECAL, Placement::CUSTOMISE_POLICE_DECAL},
};

// The reference points into the constant table, so callers may keep it. An unlisted kind gets the
// COLORS row instead of an error.
const KindWords& WordsOf(CustomiseOptions kind) {
    const auto found = std::ranges::find(kKindWords, kind, &KindWords::kind);
    return found == std::end(kKindWords) ? kKindWords[0] : *found;
}

/// "combine" when both rewarded videos and interstitials paid, "rv_to_interstitials" when only the latter did.
std::string FillWord(const std::vector<int>& fill) {
    // Entry 0 counts videos and entry 1 interstitials; an entry that is absent counts as 0. So {2,
    // 1} gives "combine", {0, 3} gives "rv_to_interstitials", and an empty list gives "video".
    const int videos = fill.size() > 0 ? fill[0] : 0, interstitials = fill.size() > 1 ? fill[1] : 0;
    if (videos >= 1 && interstitials >= 1) return "combine";
    return interstitials >= 1 ? "rv_to_interstitials" : "video";
}

std::string_view IconOf(PriceOptions way) {
    switch (way) {
        case PriceOptions::VIDEO: return "video";
        case PriceOptions::KEY: return "key";
        case PriceOptions::BLUEPRINT: return "blueprint";
        default: return "coin";
    }
}

}  // namespace

// CustomiseOption ----------------------------------------------------------------------------------------------------

void CustomiseOption::TakePricing() {
    // Both early returns leave `pricing` as it was, so without an owner or a car a component keeps
    // the row it last took, or the default one.
    const Ref<CarCustomisation> owner = CarCustomisation::instance;
    if (!owner) return;
    car = owner->thisCar;
    if (!car) return;
    // An index outside the list also leaves `pricing` untouched rather than clearing it.
    const auto pick = [this](const auto& rows) {
        if (optionIndex >= 0 && optionIndex < static_cast<int>(rows.size()))
            pricing = rows[static_cast<size_t>(optionIndex)];
    };
    switch (customiseOption) {
        // Colours have a price row per finish, so the index finds the colour and `finishType` then
        // picks the row; the other kinds need the index alone.
        case CustomiseOptions::COLORS:
            if (optionIndex >= 0 && optionIndex < static_cast<int>(car->_ColorPricing.size()))
                pricing = car->_ColorPricing[static_cast<size_t>(optionIndex)].GetPricings(finishType);
            return;
        case CustomiseOptions::DECALS: return pick(car->_DecalsPricing);
        case CustomiseOptions::RIMS: return pick(car->_RimPricing);
        case CustomiseOptions::SPOILERS: return pick(car->_SpoilerPricing);
        case CustomiseOptions::NEONS: return pick(car->_NeonPricing);
        case CustomiseOptions::POLICE_DECAL: return pick(car->_PoliceDecalPricing);
        default: return;
    }
}

// Neither listener has to exist: a popup opened where there is no customisation screen still
// reaches its callback.
void CustomiseOption::OnPurchaseSuccess() {
    if (const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance)
        screen->CustomOptionUnlocked(optionIndex, customiseOption, finishType);
    if (successCallback) successCallback();
}

// CurrencyCustomiseOption --------------------------------------------------------------------------------------------

int CurrencyCustomiseOption::RemainingPrice() const {
    if (priceOption != PriceOptions::VIDEO || !CarCustomisation::instance) return price;
    return CarCustomisation::instance->GetVideoCountRequired(customiseOption, optionIndex, price);
}

// The row has to be taken first, since Init works out the price from `pricing`.
void CurrencyCustomiseOption::OnEnable() {
    TakePricing();
    Init();
}

// Refreshes the price only. The button keeps its icon, number and handler, and a slot hidden
// earlier is not switched back on.
void CurrencyCustomiseOption::ForceInit() {
    TakePricing();
    SetPrice();
}

void CurrencyCustomiseOption::SetPrice() {
    // IAP means "the way of my slot" until SetPriceByIndex finds one and writes the real currency
    // into `priceOption`. Later calls then take the other branch and read the price of that same
    // currency.
    if (priceOption == PriceOptions::IAP)
        SetPriceByIndex();
    else
        SetPriceByOption();
}

void CurrencyCustomiseOption::HideSlot() {
    Self().SetActive(false);
    if (buttonController) buttonController->ButtonDisabled(priceIndex);
}

void CurrencyCustomiseOption::SetPriceByOption() {
    switch (priceOption) {
        case PriceOptions::VIDEO: price = pricing.VideoAds; break;
        case PriceOptions::KEY: price = pricing.Keys; break;
        case PriceOptions::COINS: price = pricing.Coins; break;
        case PriceOptions::BLUEPRINT: price = pricing.Blueprints; break;
        default: price = 0; break;
    }
    // A price of 0 in the row means the option is not offered in this currency.
    if (price == 0) HideSlot();
}

void CurrencyCustomiseOption::SetPriceByIndex() {
    struct Way {
        PriceOptions option;
        int price;
    };
    // Ways without a price are left out and the rest close up, in the fixed order coins,
    // blueprints, keys, videos. With 500 coins, 0 blueprints, 20 keys and 3 videos, slot 0 sells
    // for coins, slot 1 for keys and slot 2 for videos, while slot 3 finds nothing and hides.
    std::vector<Way> ways;
    for (const Way way : {Way{PriceOptions::COINS, pricing.Coins}, Way{PriceOptions::BLUEPRINT, pricing.Blueprints},
                          Way{PriceOptions::KEY, pricing.Keys}, Way{PriceOptions::VIDEO, pricing.VideoAds}}) {
        if (way.price >= 1) ways.push_back(way);
    }
    if (priceIndex < 0 || priceIndex >= static_cast<int>(ways.size())) return HideSlot();
    priceOption = ways[static_cast<size_t>(priceIndex)].option;
    price = ways[static_cast<size_t>(priceIndex)].price;
}

void CurrencyCustomiseOption::Init() {
    SetPrice();
    // A slot that found no price stops here, so its button is not set up.
    if (price < 1 || !purchaseButton) return;
    // Init runs at every enabling and again after a video that did not yet unlock the option, so
    // handlers from the run before are dropped first.
    if (purchaseButton->button) purchaseButton->button->clicked.Clear();
    // Only the number shown goes down as videos are watched. `price` keeps the full count, which
    // RemainingPrice passes on to work out what is left.
    const int shown = priceOption == PriceOptions::VIDEO ? RemainingPrice() : price;
    if (purchaseButton->icon) purchaseButton->icon->sprite = theme::IconSprite(IconOf(priceOption));
    purchaseButton->Init(priceOption, shown, WordsOf(customiseOption).placement,
                         {*this, &CurrencyCustomiseOption::PurchaseResult});
}

void CurrencyCustomiseOption::PurchaseResult(bool success) {
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents(EnumName(customiseOption) + "_video",
                                                           EnumName(firebaseEventSource));
    const Ref<CarCustomisation> owner = CarCustomisation::instance;
    // Videos leave here in both cases: one that failed changes nothing and does not open the
    // not-enough popup.
    if (priceOption == PriceOptions::VIDEO) {
        if (success) UnlockByVideo();
        return;
    }
    if (!success) {
        // Any failed payment in a currency is treated as a shortage. The popup is given the price
        // and everything that identifies the option, so that it can offer this very item.
        NotEnoughPopup::NotEnoughPopupData request;
        request.priceValue = price;
        request.carName = car ? car->_CarName : "";
        request.itemNumber = optionIndex;
        request.customiseOptions = customiseOption;
        request.finishType = finishType;
        request.storePreference = PriceOptionToStorePreference(priceOption);
        request.offerTarget = NotEnoughPopup::OfferTarget::ITEM;
        request.sourceForEvent = firebaseEventSource;
        NotEnoughUIHandler::ShowNotEnoughPopup(request);
        VNLGameConstants::currentcustomisationnumber = optionIndex;
        return;
    }
    if (!owner) return;
    // The last argument is true for just one of the four calls: buying in CHROME passes false for
    // GLOSSY, METALLIC and MATTE. The ordinary branch below always passes true.
    if (customiseOption == CustomiseOptions::COLORS && optionIndex == CarCustomisation::ColorSpectrumIndex) {
        // The free colour is one option whatever the finish it is worn in.
        for (const PaintFinish finish :
             {PaintFinish::GLOSSY, PaintFinish::METALLIC, PaintFinish::CHROME, PaintFinish::MATTE})
            owner->UnlockOption(CarCustomisation::ColorSpectrumIndex, CustomiseOptions::COLORS, priceOption, price,
                                finish, finish == finishType);
    } else {
        owner->UnlockOption(optionIndex, customiseOption, priceOption, price, finishType, true);
    }
    // The buttons are disabled before the listeners run, so code called from OnPurchaseSuccess
    // finds no way of this popup still on sale.
    if (buttonController) buttonController->CustomisationPurchased();
    OnPurchaseSuccess();
}

void CurrencyCustomiseOption::UnlockByVideo() {
    const Ref<CarCustomisation> owner = CarCustomisation::instance;
    if (!owner) return;
    // While the option is not unlocked, a video only leads back to Init, which redraws the button
    // with the count still to watch.
    if (!owner->UnlockOptionByAds(optionIndex, customiseOption, "")) return Init();
    if (buttonController) buttonController->CustomisationPurchased();
    OnPurchaseSuccess();

    constexpr char kFillKey[] = "video_pur_AdFill";
    // The tally must be read before the key is deleted; deleting it lets the next purchase start
    // from an empty one.
    const std::string action = FillWord(prefs::GetIntArray(kFillKey));
    prefs::Delete(kFillKey);
    // For a colour the event carries the count and label of the glossy row, whichever finish was
    // unlocked. Other kinds report their own row.
    CustomOptionPricing glossy = pricing;
    if (customiseOption == CustomiseOptions::COLORS && car && optionIndex >= 0 &&
        optionIndex < static_cast<int>(car->_ColorPricing.size()))
        glossy = car->_ColorPricing[static_cast<size_t>(optionIndex)].glossyPricing;
    // Car and option numbers are sent counting from 1: garage number 0 becomes "1" and option
    // index 4 becomes "5". Without a car the name is empty and the number is "1".
    const UnlockedItem item{
        .item_type = EnumName(customiseOption),
        .source = EnumName(firebaseEventSource),
        .item_category = VNLGameConstants::CurrentCarCategory.Get(),
        .item_name = car ? car->_CarName : "",
        .item_no = std::to_string((car ? car->_CarNumbInGarage : 0) + 1),
        .type = UIManager::ui() ? "cop_bust_chapter" : "customisation_garage",
        .type_old = CarCustomisation::GetAdplacement(customiseOption),
        .count = std::to_string(glossy.VideoAds),
        .customise_option_type = WordsOf(customiseOption).event,
        .customise_option_no = std::to_string(optionIndex + 1),
        .action = action,
        .tagName = glossy.Label,
        .typeName = PaintFinish::GLOSSY,
        .currency_type = "video",
        .count_rv = -1,
        .count_rv_to_interstitals_ads = -1,
    };
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(item);
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
}

// VIDEO and IAP have no store preference, so they log an error and answer COINS. PurchaseResult
// deals with videos before it gets to this call.
StorePreference CurrencyCustomiseOption::PriceOptionToStorePreference(PriceOptions option) {
    switch (option) {
        case PriceOptions::KEY: return StorePreference::KEYS;
        case PriceOptions::COINS: return StorePreference::COINS;
        case PriceOptions::BLUEPRINT: return StorePreference::BLUEPRINTS;
        default:
            LogError("Store preference conversion failed. If support is added in future, correct the return value.");
            return StorePreference::COINS;
    }
}

// IAPCustomiseOption -------------------------------------------------------------------------------------------------

void IAPCustomiseOption::OnEnable() {
    TakePricing();
    if (!IAPButton) return;
    // A row that names no product is not sold for money: there is nothing to buy and no price to show.
    const bool isSold = pricing.unlockByIAP && !pricing.iapId.empty();
    // The children are switched rather than the object itself, which stays active and can show
    // them again at a later enabling.
    for (Object* child : Self().Children()) child->SetActive(isSold);
    if (!isSold) return;
    if (IAPButton->button) {
        // The order matters: clearing after ReportTap is added would lose it, and not clearing
        // would report one tap several times once the popup has been enabled again.
        IAPButton->button->clicked.Clear();
        IAPButton->button->clicked.Add(*this, &IAPCustomiseOption::ReportTap);
    }
    IAPButton->Init(false, pricing.iapId, pricing.iapValue, {*this, &IAPCustomiseOption::PurchaseResult});
}

// Every kind other than POLICE_DECAL is reported as "neon_spectrum", so another kind sold this way
// needs its own word here.
void IAPCustomiseOption::AddPurchaseValues(AnalyticsEvent& event) const {
    event.Mode()
        .Level()
        .Add("item_name", car ? car->_CarName : "")
        .Add("item_category", car ? EnumName(car->_CarCategory) : "")
        .Add("item_no", (car ? car->_CarNumbInGarage : 0) + 1)
        .Add("product_id", pricing.iapId)
        .Add("type", customiseOption == CustomiseOptions::POLICE_DECAL ? "police_decals" : "neon_spectrum");
}

void IAPCustomiseOption::ReportTap() const {
    AnalyticsEvent tapped("iap_get");
    AddPurchaseValues(tapped);
    tapped.Send();
}

void IAPCustomiseOption::PurchaseResult(bool success) {
    const Ref<CarCustomisation> owner = CarCustomisation::instance;
    if (!success || !owner) return;
    // The purchase is recorded under the car's name together with the kind, index and finish.
    // Without a car there is no name to build the key from, so the record is skipped but the
    // unlock still goes ahead.
    if (car)
        prefs::SetBool(iap_grants::BoughtByPackKey(car->_CarName, {customiseOption, optionIndex, finishType}), true);
    owner->UnlockOptionIAP(optionIndex, customiseOption, finishType);
    OnPurchaseSuccess();
    // Left open: the client sends it as the next event of another name begins.
    AnalyticsEvent bought("iap_buy");
    AddPurchaseValues(bought);
    bought.LeaveOpen();
}

// CurrencyButtonController -------------------------------------------------------------------------------------------

std::vector<CurrencyCustomiseOption*> CurrencyButtonController::Options(bool includeInactive) const {
    // The order of this list is the slot order, so rearranging the options in the popup changes
    // which currency each one shows.
    return Self().GetAllInChildren<CurrencyCustomiseOption>(includeInactive);
}

// The options start switched off so that OnEnable can number them before their own enabling reads
// the slot.
void CurrencyButtonController::OnCreate() {
    for (CurrencyCustomiseOption* option : Options(false)) option->Self().SetActive(false);
}

void CurrencyButtonController::OnEnable() {
    // All dividers come back first, because the options enabled below may hide some of them again
    // through ButtonDisabled.
    for (const Ref<Object>& separator : buttonSeparators) {
        if (separator) separator->SetActive(true);
    }
    int slot = 0;
    // Inactive options are included, since OnCreate and HideSlot both leave them switched off.
    for (CurrencyCustomiseOption* option : Options(true)) {
        option->SetButtonController(*this);
        option->SetPriceIndex(slot++);
        // The callback holds a reference and tests it, as an option may still call it when the
        // controller is gone.
        option->SetCallback([self = Ref<CurrencyButtonController>(*this)] {
            if (self) self->PurchaseSuccess();
        });
        // This has to come last: enabling the option makes it use its slot number and, if the slot
        // is empty, its controller.
        option->Self().SetActive(true);
    }
}

// Renumbers and reprices without switching anything on: hidden options and dividers stay hidden
// until the next OnEnable.
void CurrencyButtonController::ForceInit() {
    int slot = 0;
    for (CurrencyCustomiseOption* option : Options(true)) {
        option->SetPriceIndex(slot++);
        option->ForceInit();
    }
}

void CurrencyButtonController::PurchaseSuccess() {
    if (successCallback) successCallback();
}

void CurrencyButtonController::ButtonDisabled(int index) {
    // The divider before the slot goes with it; the first slot takes the one after it. The last slot has its
    // divider at index - 1 too: taking the first one in its place, as a rule that stops below the count would,
    // leaves an "or" after the last way shown and none between the first two (ways fill from slot 0, so the
    // last slot is the one that most often stays empty).
    const int count = static_cast<int>(buttonSeparators.size());
    // With three dividers and four slots, slots 0 and 1 map to divider 0, slot 2 to divider 1 and
    // slot 3 to divider 2. With no dividers the check below fails and nothing happens.
    const int separator = index > 0 && index <= count ? index - 1 : 0;
    if (separator < count && buttonSeparators[static_cast<size_t>(separator)])
        buttonSeparators[static_cast<size_t>(separator)]->SetActive(false);
}

void CurrencyButtonController::CustomisationPurchased() {
    // Only active options are visited, and the one just sold is disabled along with the others.
    for (CurrencyCustomiseOption* option : Options(false)) {
        if (option->purchaseButton) option->purchaseButton->Disable();
    }
}
