// Which options of a car are unlocked, the videos each still needs, and the ways to pay for them.

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/product_ids.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/promotion/game_services_helper.h"
#include "game/store/not_enough_ui_handler.h"

using PaintFinish = CarPaintFinish::Type;
using Options = CustomiseOptions;

namespace {

// One flag for the whole player, with neither car nor option in its key; UnlockOption sets it at
// the first unlock and leaves it alone afterwards.
constexpr char kUnlockedEver[] = "cust_unlocked";
// Serves twice: as the placement asked for when a rewarded video is shown, and as the `type` of
// the unlock events, so changing it shifts both at once.
constexpr char kPlacement[] = "customisation_garage";

/// The placements of one kind: in the catalogue, at a police stop, at the end of a level.
struct Placements {
    Options kind;
    // GetAdplacement picks one of these three by the word sourceForEvents returns: catalogue,
    // copbusting or levelend.
    const char *catalogue, *inGame, *levelEnd;
};
// The table also defines what counts as a kind: IsOneKind looks here, and GetCustomOptionPricings
// gives a kind without a row four empty pricings whatever the car holds. A new kind therefore
// needs its row here as well as its cases in the switches below.
constexpr Placements kPlacements[] = {
    {Options::COLORS, "color_video", "color_video", "rv_color_levelend"},
    {Options::DECALS, "decals_video", "decals_video", "rv_decals_levelend"},
    {Options::RIMS, "rims_video", "rims_video", "rv_rims_levelend"},
    {Options::SPOILERS, "spoiler_video", "spoiler_video", "rv_spoiler_levelend"},
    {Options::NEONS, "neonlight_video", "neonlight_video", "rv_neonlight_levelend"},
    {Options::POLICE_DECAL, "police_decal_video_catalog", "rv_police_decal_ingame", "rv_police_decal_levelend"},
};

// Searches by the `kind` member and returns a pointer into the constant table, so it stays valid
// for the whole run; null when the kind has no row.
const Placements* PlacementsOf(Options kind) {
    const Placements* found = std::ranges::find(kPlacements, kind, &Placements::kind);
    return found == std::end(kPlacements) ? nullptr : found;
}

bool IsOneKind(Options kind) {
    return PlacementsOf(kind) != nullptr;
}

// Translates to the enum the events use. A kind without a case becomes NONE, and Spend and
// UnlockOptionByAds also store the result, cast to int, in VNLGameConstants::currentcustomisation.
CustomiseOptionsForEvent EventKindOf(Options kind) {
    switch (kind) {
        case Options::COLORS: return CustomiseOptionsForEvent::COLORS;
        case Options::DECALS: return CustomiseOptionsForEvent::DECALS;
        case Options::RIMS: return CustomiseOptionsForEvent::RIMS;
        case Options::SPOILERS: return CustomiseOptionsForEvent::SPOILERS;
        case Options::NEONS: return CustomiseOptionsForEvent::NEONS;
        case Options::POLICE_DECAL: return CustomiseOptionsForEvent::POLICE_DECAL;
        default: return CustomiseOptionsForEvent::NONE;
    }
}

std::string LowerName(Options kind) {
    return ToLower(EnumName(kind));
}

std::string LowerName(PriceOptions price) {
    return ToLower(EnumName(price));
}

/// "combine" when both counts are above 0, "rv_to_interstitials" when only the second is, otherwise "video".
std::string FillWord(const std::vector<int>& fill) {
    // The first number counts rewarded videos, the second interstitials served in their place; a
    // missing one reads as 0. So {2, 1} gives "combine", {0, 3} gives "rv_to_interstitials", and
    // {3, 0} or an empty array gives "video".
    const int rewarded = fill.size() > 0 ? fill[0] : 0, interstitials = fill.size() > 1 ? fill[1] : 0;
    if (rewarded > 0 && interstitials > 0) return "combine";
    return interstitials > 0 ? "rv_to_interstitials" : "video";
}

/// The third "_"-separated part, as "coins" of "_no_coins".
std::string CurrencyTypeOf(const std::string& videoSource) {
    // The leading underscore makes the first part empty, which puts the currency at index 2. A
    // source with fewer than three parts, the empty one included, has no currency type.
    const std::vector<std::string> parts = Split(videoSource, '_');
    return parts.size() >= 3 ? parts[2] : "";
}

/// Only the latest request for a video may be paid; the handlers of older ones stand down.
int latestVideoRequest = 0;

}  // namespace

// Unlock state.

const std::vector<CustomOptionPricing>& CarCustomisation::GetCustomOptionPricings(Options kind,
                                                                                  PaintFinish finish) const {
    // Static because the method returns a reference, which must outlive the call. The kind is
    // tested before the car: an unknown kind gets four empty rows even with no car, while a known
    // kind without a car gets no rows at all.
    static const std::vector<CustomOptionPricing> none, fourEmpty(4);
    if (!IsOneKind(kind)) return fourEmpty;
    if (!thisCar) return none;
    switch (kind) {
        case Options::COLORS: {
            // Paint is priced per colour with the finishes inside each entry, so the rows for one
            // finish are gathered into the member `workedOutRows`. The next call for COLORS
            // overwrites them: a caller that needs a row beyond that must copy it, as RowOf does.
            workedOutRows.clear();
            workedOutRows.reserve(thisCar->_ColorPricing.size());
            for (const FinishOptionPricing& color : thisCar->_ColorPricing)
                workedOutRows.push_back(color.GetPricings(finish));
            return workedOutRows;
        }
        case Options::DECALS: return thisCar->_DecalsPricing;
        case Options::RIMS: return thisCar->_RimPricing;
        case Options::SPOILERS: return thisCar->_SpoilerPricing;
        case Options::NEONS: return thisCar->_NeonPricing;
        case Options::POLICE_DECAL: return thisCar->_PoliceDecalPricing;
        default: return fourEmpty;
    }
}

// Returns a copy, so the row survives a later rebuild of the paint rows. A number outside the
// table, -1 or 4 with four rows, gives a default-made row instead of reading out of bounds.
CustomOptionPricing CarCustomisation::RowOf(Options kind, int number, PaintFinish finish) const {
    const std::vector<CustomOptionPricing>& rows = GetCustomOptionPricings(kind, finish);
    return number >= 0 && static_cast<size_t>(number) < rows.size() ? rows[number] : CustomOptionPricing{};
}

// Paint is unlocked per finish, so the finish in question has to be chosen first: the upsell keeps
// its own, apart from the one selected in the garage. For the other kinds the key must stay the
// one UnlockOption and UnlockOptionIAP write, or earlier unlocks are no longer found.
bool CarCustomisation::isOptionUnlocked(int number, Options kind) const {
    if (kind == Options::COLORS)
        return isColorOptionUnlocked(number, isForUpsell ? currentFinishForUpsell : selectedFinish);
    return prefs::GetBool(Format("{0}_{1}_{2}", CarName(), EnumName(kind), number));
}

bool CarCustomisation::isColorOptionUnlocked(int number, PaintFinish finish) const {
    // Glossy colour 0 is free on every car and needs no stored flag. For the rest the finish is
    // part of the key, so owning colour 3 in matte says nothing about colour 3 in chrome. The
    // flags are written through VNLGameConstants::UnlockCarColor, whose key has to agree with this
    // one.
    const bool unlocked = (number == 0 && finish == PaintFinish::GLOSSY) ||
                          prefs::GetBool(Format("{0}{1}{2}{3}", CarName(), VNLGameConstants::KEY_ISCOLORUNLOCKED,
                                                EnumName(finish), number));
    LogInfo(Format("isColorOptionUnlocked finishType : {0} , result : {1}", EnumName(finish), unlocked));
    return unlocked;
}

// Asks whether the car has a row for the number, not whether the option is unlocked. The finish
// can be left out because each finish yields one row per colour, so the count is the same. With no
// car loaded a known kind has no rows, and the answer is false.
bool CarCustomisation::isOptionAvalible(int number, Options kind) const {
    const size_t count = GetCustomOptionPricings(kind).size();
    LogInfo(Format("isOptionAvalible number: {0} ,option : {1} pricing.length: {2}", number, EnumName(kind), count));
    return number >= 0 && static_cast<size_t>(number) < count;
}

// Gives the short code inside the video counter keys. Paint takes its code from the selected
// finish, so each finish of a colour counts its own videos. Kinds without a case share "z", the
// police livery among them. Changing a code would cut players off from the progress stored under
// it.
std::string CarCustomisation::GetShortStringFromTheCustomOption(Options kind) const {
    switch (kind) {
        case Options::COLORS:
            switch (selectedFinish) {
                case PaintFinish::METALLIC: return "co_mtl";
                case PaintFinish::CHROME: return "co_chr";
                case PaintFinish::MATTE: return "co_mtt";
                default: return "co_gls";
            }
        case Options::DECALS: return "de";
        case Options::RIMS: return "ri";
        case Options::SPOILERS: return "sp";
        case Options::NEONS: return "ne";
        default: return "z";
    }
}

// Reads how many videos are still owed, not how many were watched. Callers pass the row's VideoAds
// as the default, so an option nobody has started owes its full price. The key for decal 2 of a
// car X is "X_de2AC".
int CarCustomisation::GetVideoCountRequired(Options kind, int number, int defaultValue) const {
    return prefs::GetInt(Format("{0}_{1}{2}AC", CarName(), GetShortStringFromTheCustomOption(kind), number),
                         defaultValue);
}

// Builds the same key as GetVideoCountRequired; the two must change together. The value is written
// and saved before VideoCountUpdated is raised, so a listener that reads the count back gets the
// new one.
void CarCustomisation::SetVideoCountRequired(Options kind, int number, int value) {
    const std::string key = Format("{0}_{1}{2}AC", CarName(), GetShortStringFromTheCustomOption(kind), number);
    LogInfo(Format("{0}: {1}", key, value));
    prefs::SetInt(key, value);
    prefs::Save();
    VideoCountUpdated.Raise();
}

// Key of the two-number array FillWord reads: rewarded videos first, interstitials second. It
// records what was served, while the counter above records what is still owed.
std::string CarCustomisation::AdFillKey(Options kind, int number) const {
    return Format("{0}_{1}_{2}_AdFill", CarName(), EnumName(kind), number);
}

// Books one watched video and returns true when the option is unlocked. With a price of 3, the
// first call stores 2 and returns false, the second stores 1 and returns false, the third stores
// 0, unlocks and returns true.
bool CarCustomisation::UnlockOptionByAds(int number, Options kind, const std::string& videoSource) {
    const CustomOptionPricing row = RowOf(kind, number, selectedFinish);
    const int owed = GetVideoCountRequired(kind, number, row.VideoAds);
    // Nothing owed is no video's doing: the option is unlocked only if it already was.
    if (owed <= 0) return isOptionUnlocked(number, kind);
    // The lowered count is stored before any event goes out or the unlock is tried, so the watched
    // video is already on record by then.
    SetVideoCountRequired(kind, number, owed - 1);
    VNLGameConstants::currentcustomisation = static_cast<int>(EventKindOf(kind));

    // Designated initialisers must follow the order in which the members are declared. The car and
    // option numbers are sent counting from 1. `count` is the number of this video: with a price
    // of 3 and 2 still owed before it, 3 - 2 + 1 = 2, the second one.
    UnlockedItem attempt{
        .item_type = LowerName(kind),
        .source = videoSource.empty() ? sourceForEvents() : GetAdplacement(kind) + videoSource,
        .item_category = thisCar ? ToLower(EnumName(thisCar->_CarCategory)) : "",
        .item_name = CarName(),
        .item_no = std::to_string((thisCar ? thisCar->_CarNumbInGarage : 0) + 1),
        .type = kPlacement,
        .type_old = GetAdplacement(kind),
        .count = std::to_string(row.VideoAds - owed + 1),
        .customise_option_type = EventKindOf(kind),
        .customise_option_no = std::to_string(number + 1),
        .action = "video",
        .tagName = row.Label,
        .typeName = selectedFinish,
        .currency_type = CurrencyTypeOf(videoSource),
    };
    // Sent ahead of the test below, so each counted video is reported as an attempt, including the
    // last one that brings the unlock.
    VNLFirebaseEventsManager::UnlockItemAttemptFirebaseEvent(attempt);
    if (owed - 1 > 0) return false;

    LogInfo(Format("Unlocking by video_{0}_{1}_{2}", CarName(), EnumName(kind), number));
    // Videos that pay for the spectrum open it in every finish, since each finish has an unlock
    // flag of its own. The unlocks go through the current instance when there is one, otherwise
    // through this object.
    if (kind == Options::COLORS && number == ColorSpectrumIndex) {
        CarCustomisation& current = instance ? *instance : *this;
        for (const PaintFinish finish : EnumValues<PaintFinish>())
            current.UnlockOption(number, kind, PriceOptions::VIDEO, row.VideoAds, finish, false);
    } else {
        // The last argument keeps UnlockOption from sending its own unlock event; OnVideoWatched
        // and VideoCallback send theirs through SendVideoUnlock once this method has returned
        // true. GLOSSY is a filler for the kinds without finishes, whose flag does not contain
        // one.
        UnlockOption(number, kind, PriceOptions::VIDEO, row.VideoAds,
                     kind == Options::COLORS ? selectedFinish : PaintFinish::GLOSSY, false);
    }
    return true;
}

// Stores the unlock and reports it, but neither takes payment nor puts the option on the car:
// Spend charges beforehand and calls PutOn afterwards. The finish selects the flag for paint and
// is ignored when another kind is stored.
void CarCustomisation::UnlockOption(int number, Options kind, PriceOptions price, int priceVal, PaintFinish finish,
                                    bool triggerEvent) {
    if (!prefs::Has(kUnlockedEver)) prefs::SetBool(kUnlockedEver, true);
    if (kind == Options::COLORS) {
        VNLGameConstants::UnlockCarColor(CarName(), finish, number);
        try {
            GameServicesHelper::UnlockAchievements(VNLGameConstants::ACH_Color_It);
        } catch (const std::exception&) {
            // An achievement that cannot be reported is no reason to lose the unlock.
        }
    } else {
        prefs::SetBool(Format("{0}_{1}_{2}", CarName(), EnumName(kind), number), true);
    }
    // Saved before the event and the mission tracker run, so trouble in the reporting below cannot
    // undo an unlock the player has paid for.
    prefs::Save();
    if (triggerEvent) Unlock_Event(price, kind, number, priceVal);
    // The tracker's exceptions are logged and go no further, because the caller still has to put
    // the option on. Without a car the category falls back to MUSCLE, and RowOf gives a default
    // row whose label is used.
    try {
        MissionSystem::MissionEventTracker::CustomiseUnlocked(CarName(),
                                                              thisCar ? thisCar->_CarCategory : VehicleCategory::MUSCLE,
                                                              kind, RowOf(kind, number, PaintFinish::GLOSSY).Label);
    } catch (const std::exception& error) {
        LogError(std::string("UnlockOption Customisation Error") + error.what());
    }
}

// Stores the same flags as UnlockOption for a purchase made with money, with no achievement and
// with the event unconditional. The count passed on is 1, one purchase, as there is no price in
// game currency.
void CarCustomisation::UnlockOptionIAP(int number, Options kind, PaintFinish finish) {
    if (kind == Options::COLORS)
        VNLGameConstants::UnlockCarColor(CarName(), finish, number);
    else
        prefs::SetBool(Format("{0}_{1}_{2}", CarName(), EnumName(kind), number), true);
    prefs::Save();
    Unlock_Event(PriceOptions::IAP, kind, number, 1);
    try {
        MissionSystem::MissionEventTracker::CustomiseUnlocked(CarName(),
                                                              thisCar ? thisCar->_CarCategory : VehicleCategory::MUSCLE,
                                                              kind, RowOf(kind, number, PaintFinish::GLOSSY).Label);
    } catch (const std::exception& error) {
        LogError(std::string("UnlockOption Customisation Error") + error.what());
    }
}

// Reports one unlock in up to three steps: the get_item values common to all payments, then for
// videos and currencies an UnlockedItem, and for currencies the spend between the two. A purchase
// with money stops after the first step.
void CarCustomisation::Unlock_Event(PriceOptions price, Options kind, int optionNo, int priceVal) {
    using VNLFirebaseHelper::LogFireBaseEvent;
    const std::string item = LowerName(kind);
    const int carNo = (thisCar ? thisCar->_CarNumbInGarage : 0) + 1;
    LogFireBaseEvent("get_item", "car_name", CarName());
    LogFireBaseEvent("get_item", "car_no", carNo);
    LogFireBaseEvent("get_item", "car_category", VNLGameConstants::CurrentCarCategory.Get());
    LogFireBaseEvent("get_item", "item_name", item);
    LogFireBaseEvent("get_item", item, optionNo + 1);
    LogFireBaseEvent("get_item", "type", LowerName(price));
    LogFireBaseEvent("get_item", "state", "unlocked");
    // No game currency was spent and no video watched, so neither the spend nor the UnlockedItem
    // below applies.
    if (price == PriceOptions::IAP) return;

    // Holds what a video and a currency payment have in common; each branch below fills in the
    // rest before sending. `type_old` joins the kind and the means of payment with an underscore.
    UnlockedItem unlock{
        .item_type = item,
        .source = sourceForEvents(),
        .item_category = VNLGameConstants::CurrentCarCategory.Get(),
        .item_name = CarName(),
        .item_no = std::to_string(carNo),
        .type = kPlacement,
        .type_old = item + "_" + LowerName(price),
        .count = std::to_string(priceVal),
        .customise_option_type = kind == Options::POLICE_DECAL ? CustomiseOptionsForEvent::NONE : EventKindOf(kind),
        .customise_option_no = std::to_string(optionNo + 1),
        .tagName = RowOf(kind, optionNo, PaintFinish::GLOSSY).Label,
        .typeName = selectedFinish,
    };
    // The video branch takes the category from the car itself rather than from the current
    // category, and derives the action from the stored tally of served ads. Its return keeps a
    // video from being booked as a spend.
    if (price == PriceOptions::VIDEO) {
        LogFireBaseEvent("get_item", "video_count", priceVal, true);
        unlock.item_category = thisCar ? ToLower(EnumName(thisCar->_CarCategory)) : "";
        unlock.action = FillWord(prefs::GetIntArray(AdFillKey(kind, optionNo)));
        return VNLFirebaseEventsManager::UnlockItemFirebaseEvent(unlock);
    }

    // The spend is booked once, against the currency that was spent, and every event names that one class.
    const std::string spentClass = price == PriceOptions::KEY         ? VNLGameConstants::IsKeysBought(priceVal)
                                   : price == PriceOptions::BLUEPRINT ? VNLGameConstants::IsBlueprintsBought(priceVal)
                                                                      : VNLGameConstants::IsCoinsBought(priceVal);
    // The name of this parameter is the means of payment itself, in lower case, and its value is
    // the amount.
    LogFireBaseEvent("get_item", LowerName(price), priceVal);
    LogFireBaseEvent("get_item", "coins_spent", spentClass);
    LogFireBaseEvent("spend_virtual_currency", "car_name", CarName());
    LogFireBaseEvent("spend_virtual_currency", "car_no", carNo);
    LogFireBaseEvent("spend_virtual_currency", "item_name", item);
    LogFireBaseEvent("spend_virtual_currency", item, optionNo + 1);
    LogFireBaseEvent("spend_virtual_currency", "virtual_currency_name", "coins");
    LogFireBaseEvent("spend_virtual_currency", "coins", priceVal);
    LogFireBaseEvent("spend_virtual_currency", "coin_source", spentClass, true);
    // Falls back to COINS for whatever is neither KEY nor BLUEPRINT, as the choice of `spentClass`
    // above does. A new currency needs a case in both, or it is reported as coins.
    unlock.curruncy_spent_type = price == PriceOptions::KEY         ? CurruncySpentTypeForEvents::KEY
                                 : price == PriceOptions::BLUEPRINT ? CurruncySpentTypeForEvents::BLUEPRINTS
                                                                    : CurruncySpentTypeForEvents::COINS;
    unlock.curruncy_spent = spentClass;
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(unlock);
}

void CarCustomisation::Unlock_NoAds_InternetEvent(const std::string& priceType, const std::string& kind,
                                                  const std::string& popupType, int optionNo) {
    // The kind is part of the event name and of a parameter name: a refused video for a neon is
    // sent as "neon_unlock_by_video" with the parameter "unlock_neon".
    const std::string name = kind + "_unlock_by_" + priceType;
    VNLFirebaseHelper::LogFireBaseEvent(name, {{"car_name", CarName()},
                                               {"car_no", (thisCar ? thisCar->_CarNumbInGarage : 0) + 1},
                                               {"unlock_" + kind, optionNo},
                                               {"popup", popupType}});
}

// A police stop takes precedence over the upsell flag, so an unlock made while the cop busting
// script exists is reported as "copbusting" even if the flag is set. GetAdplacement compares
// against these exact words.
std::string CarCustomisation::sourceForEvents() {
    if (CopBustingScript::Instance()) return "copbusting";
    return isForUpsell ? "levelend" : "catalogue";
}

// Like its two neighbours below, reads one column of the table and returns an empty string for a
// kind that has no row.
std::string CarCustomisation::AdPlacementForCatalog(Options kind) {
    const Placements* found = PlacementsOf(kind);
    return found ? found->catalogue : "";
}

std::string CarCustomisation::AdPlacementForInGame(Options kind) {
    const Placements* found = PlacementsOf(kind);
    return found ? found->inGame : "";
}

std::string CarCustomisation::AdPlacementForLevelEnd(Options kind) {
    const Placements* found = PlacementsOf(kind);
    return found ? found->levelEnd : "";
}

// Turns the place the player is in into a placement. At the end of a level the rims give
// "rv_rims_levelend"; in the catalogue or at a police stop they give "rims_video".
std::string CarCustomisation::GetAdplacement(Options kind) {
    const std::string source = sourceForEvents();
    if (source == "catalogue") return AdPlacementForCatalog(kind);
    if (source == "copbusting") return AdPlacementForInGame(kind);
    if (source == "levelend") return AdPlacementForLevelEnd(kind);
    return "";
}

// Paying.

/// What differs between the kinds that can be bought.
struct CarCustomisation::Kind {
    Options kind;
    const char* word;       ///< In log lines: Color, Decal, ...
    const char* eventWord;  ///< In the no-ads event: color, decal, ...
    // Points at a global flag that is up while a video for this kind is pending. WatchVideo raises
    // it; the watched, refused and closed handlers each lower it, so whichever comes first ends
    // the wait.
    bool* watchFlag;
    // The button name reported when the player asks for the video.
    const char* button;
    // Passed to CarCustomisationUI::SetPaletteSelection to say which palette goes back to the
    // stored choice.
    int paletteKind;
    // How an option of the kind is worn, stored and announced; none for paint, which goes its own way.
    void (CarCustomisation::*fit)(int) = nullptr;
    // PutOn calls `fit` and raises `selected` without a null check, so every kind other than paint
    // must set both.
    Signal<> CarCustomisation::*selected = nullptr;
};

/// What differs between the currencies.
struct CarCustomisation::Currency {
    const char* word;         ///< Coins, Keys, Blueprints.
    const char* lower;        ///< coins, keys, blueprints.
    const char* balanceWord;  ///< coin, keys, blueprints: the balance's name in the log.
    // A pointer to member, so that Spend can read the price of any currency from the same row.
    int CustomOptionPricing::*price;
    int (*balance)();
    // Takes the change, not the new balance: a spend passes the price with a minus sign.
    void (*change)(int, ConsumableChangeType);
    // The running total spent in this currency. Spend assigns through this pointer to const, so
    // Computed's assignment has to be a const operation that stores the value elsewhere.
    const Computed<int>* spent;
    // Decides how the unlock is reported, whether the garage's coin display is refreshed, and
    // whether the fixed blueprint price for paint can apply.
    PriceOptions priceOption;
    StorePreference store;
    const char* source;
    // Goes back to VideoCallback when a video is watched from the popup. It is appended to the
    // placement to form the event's source, and its third part becomes the currency type.
    const char* videoSource;
};

void CarCustomisation::PutOn(const Kind& kind, int number) {
    // Paint has no `fit` or `selected` entry: its number is set here and its signal carries the
    // finish, so listeners learn which finish the colour was chosen in.
    if (kind.kind == Options::COLORS) {
        _colorNumber = number;
        SetColorMaterial(number);
        ColorSelected.Raise(selectedFinish);
        return;
    }
    (this->*kind.fit)(number);
    // The number is stored after the part is fitted and before the signal is raised, so a listener
    // that asks for the stored number gets the new choice.
    StoreNumber(kind.kind, number);
    (this->*kind.selected).Raise();
}

// Either opens the popup and charges nothing, or charges, unlocks and puts the option on in one
// go. It does not ask whether the option is already unlocked; a caller must do so first, or the
// player pays again.
void CarCustomisation::Spend(const Currency& currency, const Kind& kind, int number) {
    LogInfo(Format("CUSTOMISE--> Spend {0} {1} Number {2} Car {3}", currency.word, kind.word, number, CarName()));
    const PaintFinish finish = kind.kind == Options::COLORS ? selectedFinish : PaintFinish::GLOSSY;
    int price = RowOf(kind.kind, number, finish).*currency.price;
    // Paint bought with blueprints costs a fixed 4 when there is no car data or the data has no
    // name, in place of the row's price.
    if (kind.kind == Options::COLORS && currency.priceOption == PriceOptions::BLUEPRINT &&
        (!thisCar || thisCar->_CarName.empty()))
        price = 4;
    const int balance = currency.balance();
    // A balance equal to the price is enough: 500 against 500 goes through, 499 opens the popup.
    if (balance < price) {
        VNLGameConstants::currentcustomisation = static_cast<int>(EventKindOf(kind.kind));
        // Everything the popup needs to offer the same option again travels in this request,
        // including the ways to pay with videos, so it can finish the unlock without coming back
        // through Spend.
        auto request = std::make_shared<NotEnoughPopup::NotEnoughPopupData>();
        request->priceValue = price;
        request->carName = CarName();
        request->customiseOptions = kind.kind;
        request->itemNumber = number;
        request->storePreference = currency.store;
        // The other kinds have no finish, so the request's own default stays in place for them.
        if (kind.kind == Options::COLORS) request->finishType = selectedFinish;
        request->offerTarget = NotEnoughPopup::OfferTarget::ITEM;
        request->sourceForEvent = firebaseEventSource;
        // The popup may outlive this car: its actions do nothing once the car is gone.
        const Ref<CarCustomisation> self = *this;
        // The handlers keep the address of the kind, not a copy. That holds because the kinds
        // passed in are constants at namespace scope that live as long as the program; a temporary
        // Kind would leave the pointer dangling.
        const Kind* paid = &kind;
        const std::string source = currency.source, videoSource = currency.videoSource;
        request->customisationVideoWatchSucessEvent = [self, paid, number, videoSource] {
            if (self) self->VideoCallback(*paid, number, videoSource);
        };
        // Worked out anew at each call, so the popup sees the count fall as videos are watched. It
        // returns 0 once the option is unlocked or the car is gone, and the lower bound of 0 keeps
        // a negative count from showing.
        request->customisationVideosOwed = [self, paid, number]() -> int {
            if (!self || self->isOptionUnlocked(number, paid->kind)) return 0;
            // The videos are priced once for every finish, on the glossy row.
            const CustomOptionPricing row = self->RowOf(paid->kind, number, PaintFinish::GLOSSY);
            return std::max(0, self->GetVideoCountRequired(paid->kind, number, row.VideoAds));
        };
        // The full price in videos, as opposed to what is still owed. Here a missing car gives -1,
        // which sets it apart from a price of 0.
        request->customisationVideoPrice = [self, paid, number]() -> int {
            return self ? self->RowOf(paid->kind, number, PaintFinish::GLOSSY).VideoAds : -1;
        };
        request->customisationNoVideoEvent = [self](const std::string& priceType, const std::string& kindName,
                                                    const std::string& popup, int option) {
            if (self) self->Unlock_NoAds_InternetEvent(priceType, kindName, popup, option);
        };
        NotEnoughUIHandler::ShowNotEnoughPopup(request);
        VNLGameConstants::currentcustomisationnumber = number;
        // Leaves before any balance, total or unlock has changed; from here on the popup's
        // handlers carry the purchase.
        return;
    }
    LogInfo(Format("CUSTOMISE--> {0} balance :{1} {2}Required for {3} : {4}", currency.balanceWord, balance,
                   currency.lower, kind.word, price));
    currency.change(-price, ConsumableChangeType::Spent);
    // Every kind counts as spent, as it does when the same option is paid through a popup's price button.
    *currency.spent = static_cast<int>(*currency.spent) + price;
    // Coins are the one currency refreshed here, and the garage's manager may not exist when the
    // purchase is made elsewhere.
    if (currency.priceOption == PriceOptions::COINS && BaseGarageUIManager::instance)
        BaseGarageUIManager::instance->UpdateCoinBalance();
    // The last argument asks UnlockOption to send the unlock and spend events itself. The option
    // is unlocked before it is put on, so listeners to the selection signal already find it owned.
    UnlockOption(number, kind.kind, currency.priceOption, price, finish, true);
    PutOn(kind, number);
}

// Starts a video and returns; the outcome arrives later through the handlers registered here. Each
// carries the number of its request, and the first outcome of a request raises the shared number,
// which silences the others.
void CarCustomisation::WatchVideo(const Kind& kind, int number) {
    LogInfo(Format("CUSTOMISE--> Watch Video {0} Number {1} Car {2}", kind.word, number, CarName()));
    // The free colour needs no video: it is applied at once, with no flag raised, no handler
    // registered and no event sent.
    if (kind.kind == Options::COLORS && number == 0 && selectedFinish == PaintFinish::GLOSSY) {
        _colorNumber = 0;
        return SetColorMaterial(0);
    }
    *kind.watchFlag = true;
    // Drops the handlers of earlier requests first; otherwise they would pile up with each video
    // asked for.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // Numbers this request and makes it the latest. A late answer to request 4 finds 5 here and is
    // ignored.
    const int request = ++latestVideoRequest;
    const Kind* asked = &kind;
    // The ad type is passed on because an interstitial may be served in place of a rewarded video,
    // and the two are tallied apart.
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, [this, asked, number, request](AdType served) {
        if (request == latestVideoRequest) OnVideoWatched(*asked, number, served);
    });
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [this, asked, number, request] {
        if (request == latestVideoRequest) OnVideoRefused(*asked, number, "no_ads");
    });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [this, asked, number, request] {
        if (request == latestVideoRequest) OnVideoRefused(*asked, number, "no_internet");
    });
    // Reached with its number still current only if the video was closed before it was watched or
    // refused. If request 5 was watched, OnVideoWatched has moved the number to 6, and this
    // handler returns without resetting the palette.
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, [this, asked, request] {
        if (request != latestVideoRequest) return;
        ++latestVideoRequest;  // Nothing more of this request may pay.
        *asked->watchFlag = false;
        RestorePalette(*asked);
    });
    // Shown after all four handlers are in place, so an answer that comes at once, such as no
    // internet, is not missed.
    VNLAdHelper::ShowRewardedVideo(kPlacement);
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents(kind.button, sourceForEvents());
}

void CarCustomisation::OnVideoWatched(const Kind& kind, int number, AdType served) {
    // Ends the request before anything is paid out, so neither a second report of the same video
    // nor the closing that follows it is acted on.
    ++latestVideoRequest;
    *kind.watchFlag = false;
    const CustomOptionPricing row =
        RowOf(kind.kind, number, kind.kind == Options::COLORS ? selectedFinish : PaintFinish::GLOSSY);
    // One video is enough for the spectrum here: the counter is skipped, and it is put on and
    // unlocked in the selected finish with a count of 1. UnlockOption sends the event itself, so
    // SendVideoUnlock is not needed.
    if (kind.kind == Options::COLORS && number == ColorSpectrumIndex) {
        PutOn(kind, number);
        UnlockOption(number, Options::COLORS, PriceOptions::VIDEO, 1, selectedFinish, true);
        return;
    }
    // Read before UnlockOptionByAds lowers it, because the tally below has to be filled in from
    // the videos watched before this one.
    const int owed = GetVideoCountRequired(kind.kind, number, row.VideoAds);
    std::vector<int> fill = prefs::GetIntArray(AdFillKey(kind.kind, number));
    // Videos counted before the array existed were rewarded ones.
    if (fill.size() < 2) fill = {std::max(0, row.VideoAds - owed), 0};
    // With a price of 5, 3 still owed and no array yet, the tally starts as {2, 0}; a rewarded
    // video makes it {3, 0}, another ad type {2, 1}. The line above ensures at least two entries,
    // so `at` cannot throw.
    ++fill.at(served == AdType::Rewarded_Video ? 0 : 1);
    // Stored even when videos are still owed, so the tally carries over to the next one, possibly
    // in another session.
    prefs::SetIntArray(AdFillKey(kind.kind, number), fill);
    prefs::Save();
    // While videos are still owed, the option is neither worn nor reported as unlocked.
    if (!UnlockOptionByAds(number, kind.kind)) return;
    PutOn(kind, number);
    SendVideoUnlock(kind, number, sourceForEvents(), fill, "", true);
}

// The one unlock event for options paid with videos, used after UnlockOptionByAds, which keeps
// UnlockOption from sending its own. `countsServed` says whether the two ad counts go along.
void CarCustomisation::SendVideoUnlock(const Kind& kind, int number, const std::string& source,
                                       const std::vector<int>& fill, const std::string& currencyType,
                                       bool countsServed) {
    const PaintFinish finish = kind.kind == Options::COLORS ? selectedFinish : PaintFinish::GLOSSY;
    const CustomOptionPricing row = RowOf(kind.kind, number, finish);
    // `count` is the full price in videos, not the number of the last one. The two tallies are
    // sent as -1 when the caller does not want them or the array lacks the entry, which keeps "not
    // given" apart from a true 0.
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({
        .item_type = LowerName(kind.kind),
        .source = source,
        .item_category = VNLGameConstants::CurrentCarCategory.Get(),
        .item_name = CarName(),
        .item_no = std::to_string((thisCar ? thisCar->_CarNumbInGarage : 0) + 1),
        .type = kPlacement,
        .type_old = GetAdplacement(kind.kind),
        .count = std::to_string(row.VideoAds),
        .customise_option_type = EventKindOf(kind.kind),
        .customise_option_no = std::to_string(number + 1),
        .action = FillWord(fill),
        .tagName = row.Label,
        .typeName = finish,
        .currency_type = currencyType,
        .count_rv = countsServed && fill.size() > 0 ? fill[0] : -1,
        .count_rv_to_interstitals_ads = countsServed && fill.size() > 1 ? fill[1] : -1,
    });
}

// Handles both refusals, told apart by the popup word "no_ads" or "no_internet". The request is
// ended first, so a closing that follows does not reset the palette a second time; no video is
// counted.
void CarCustomisation::OnVideoRefused(const Kind& kind, int number, const std::string& popup) {
    ++latestVideoRequest;
    *kind.watchFlag = false;
    RestorePalette(kind);
    Unlock_NoAds_InternetEvent("video", kind.eventWord, popup, number);
    VNLFirebaseEventsManager::DisplayNoAdsNoInternetFirebaseEvent(popup, kPlacement);
}

// The palette may still mark the option the player tried for. It goes back to the stored number,
// the option the car really wears. Without the customisation screen there is nothing to correct.
void CarCustomisation::RestorePalette(const Kind& kind) {
    const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance;
    if (!screen) return;
    screen->SetPaletteSelection(kind.paletteKind, StoredNumber(kind.kind));
}

// The way in for videos watched from a popup. Unlike OnVideoWatched it does not touch the tally of
// served ads or the request number; it counts the video, and when that was the last one puts the
// option on and reports it.
void CarCustomisation::VideoCallback(const Kind& kind, int number, const std::string& videoSource) {
    // Every colour, the spectrum too, is counted before it is chosen: a video that did not unlock it stores nothing.
    if (!UnlockOptionByAds(number, kind.kind, videoSource)) return;
    PutOn(kind, number);
    const std::string source = videoSource.empty() ? sourceForEvents() : GetAdplacement(kind.kind) + videoSource;
    // The stored tally still picks the action word, but the two counts are withheld by the last
    // argument.
    SendVideoUnlock(kind, number, source, prefs::GetIntArray(AdFillKey(kind.kind, number)), CurrencyTypeOf(videoSource),
                    false);
}

namespace {

using Self = CarCustomisation;

// Paint leaves `fit` and `selected` null, as PutOn takes its own branch for it. These constants
// are handed around by address and kept in the video and popup handlers, so they must stay at
// namespace scope.
const Self::Kind kColor{Options::COLORS, "Color", "color", &VNLGameConstants::isWatchVideoForCarColorUnlock,
                        "color_video",   1};
// Filled in by position, in the order of Kind's members: what follows the palette number is the
// method that fits a decal and the signal raised once it is stored.
const Self::Kind kDecal{Options::DECALS,
                        "Decal",
                        "decal",
                        &VNLGameConstants::isWatchVideoFormCarDecal,
                        "decal_video",
                        2,
                        &Self::SetDecalMaterial,
                        &Self::DecalSelected};
const Self::Kind kRim{Options::RIMS, "Rim", "rim",          &VNLGameConstants::isWatchVideoFormCarRim,
                      "rim_video",   4,     &Self::SetRims, &Self::RimSelected};
const Self::Kind kSpoiler{
    Options::SPOILERS, "Spoiler", "spoiler",         &VNLGameConstants::isWatchVideoFormCarSpoiler,
    "spoiler_video",   8,         &Self::SetSpoiler, &Self::SpoilerSelected};
const Self::Kind kNeon{Options::NEONS,
                       "Neon",
                       "neon",
                       &VNLGameConstants::isWatchVideoFormCarNeon,
                       "neon_video",
                       16,
                       &Self::SetNeonLights,
                       &Self::NeonSelected};

// The price, the balance, the change and the running total must all belong to the same currency.
// Spend trusts the set as a whole: with a mixed one it would compare against one balance and
// charge another.
const Self::Currency kCoins{"Coins",
                            "coins",
                            "coin",
                            &CustomOptionPricing::Coins,
                            &ScoreManager::GetCoinBalance,
                            &ScoreManager::UpdateCoinBalance,
                            &VNLGameConstants::CoinsSpent,
                            PriceOptions::COINS,
                            StorePreference::COINS,
                            Self::NotEnoughCoinFirebasePostfixText,
                            Self::NotEnoughCoinVideoFirebasePostfixText};
// Its price option sends the spend through VNLGameConstants::IsKeysBought in Unlock_Event, while
// coins and blueprints have checks of their own.
const Self::Currency kKeys{"Keys",
                           "keys",
                           "keys",
                           &CustomOptionPricing::Keys,
                           &ScoreManager::GetKeysBalance,
                           &ScoreManager::UpdateKeysBalance,
                           &VNLGameConstants::KeysSpent,
                           PriceOptions::KEY,
                           StorePreference::KEYS,
                           Self::NotEnoughKeyFirebasePostfixText,
                           Self::NotEnoughKeyVideoFirebasePostfixText};
// The one currency with the fixed paint price in Spend for a car without data.
const Self::Currency kBlueprints{"Blueprints",
                                 "blueprints",
                                 "blueprints",
                                 &CustomOptionPricing::Blueprints,
                                 &ScoreManager::GetBluePrintsBalance,
                                 &ScoreManager::UpdateBluePrintBalance,
                                 &VNLGameConstants::BlueprintsSpent,
                                 PriceOptions::BLUEPRINT,
                                 StorePreference::BLUEPRINTS,
                                 Self::NotEnoughBlueprintFirebasePostfixText,
                                 Self::NotEnoughBlueprintVideoFirebasePostfixText};

/// Null for a kind that is not bought this way (the police livery has popups of its own).
const Self::Kind* Buyable(Options kind) {
    // Returns the address of a constant, which is what lets the handlers keep it. With null, the
    // four methods below do nothing and report nothing.
    switch (kind) {
        case Options::COLORS: return &kColor;
        case Options::DECALS: return &kDecal;
        case Options::RIMS: return &kRim;
        case Options::SPOILERS: return &kSpoiler;
        case Options::NEONS: return &kNeon;
        default: return nullptr;
    }
}

}  // namespace

// For callers that hold the kind as a value; the methods named after a kind further down go
// straight to their constant and need no lookup.
void CarCustomisation::SpendCoinsToSetOption(int number, Options kind) {
    if (const Kind* buyable = Buyable(kind)) Spend(kCoins, *buyable, number);
}
void CarCustomisation::SpendKeysToSetOption(int number, Options kind) {
    if (const Kind* buyable = Buyable(kind)) Spend(kKeys, *buyable, number);
}
void CarCustomisation::SpendBlueprintsToSetOption(int number, Options kind) {
    if (const Kind* buyable = Buyable(kind)) Spend(kBlueprints, *buyable, number);
}
// Follows the same lookup as the spending methods, but the option is unlocked later, once the
// video has been watched, and not before this call returns.
void CarCustomisation::WatchVideoToSetOption(int number, Options kind) {
    if (const Kind* buyable = Buyable(kind)) WatchVideo(*buyable, number);
}

// This method and those that follow fix a currency and a kind and leave all the work to Spend, so
// a change to the buying rules belongs there and not here.
void CarCustomisation::SpendCoinsToSetColor(int number) {
    Spend(kCoins, kColor, number);
}
void CarCustomisation::SpendCoinsToSetDecal(int number) {
    Spend(kCoins, kDecal, number);
}
void CarCustomisation::SpendCoinsToSetRims(int number) {
    Spend(kCoins, kRim, number);
}
void CarCustomisation::SpendCoinsToSetSpoiler(int number) {
    Spend(kCoins, kSpoiler, number);
}
void CarCustomisation::SpendCoinsToSetNeon(int number) {
    Spend(kCoins, kNeon, number);
}
// With keys the garage's coin display is not refreshed after the purchase, because Spend does that
// for coins.
void CarCustomisation::SpendKeysToSetColor(int number) {
    Spend(kKeys, kColor, number);
}
void CarCustomisation::SpendKeysToSetDecal(int number) {
    Spend(kKeys, kDecal, number);
}
void CarCustomisation::SpendKeysToSetRims(int number) {
    Spend(kKeys, kRim, number);
}
void CarCustomisation::SpendKeysToSetSpoiler(int number) {
    Spend(kKeys, kSpoiler, number);
}
void CarCustomisation::SpendKeysToSetNeon(int number) {
    Spend(kKeys, kNeon, number);
}
// For paint the row is chosen by the selected finish, so the finish has to be set before this is
// called.
void CarCustomisation::SpendBlueprintsToSetColor(int number) {
    Spend(kBlueprints, kColor, number);
}
void CarCustomisation::SpendBlueprintsToSetDecal(int number) {
    Spend(kBlueprints, kDecal, number);
}
void CarCustomisation::SpendBlueprintsToSetRims(int number) {
    Spend(kBlueprints, kRim, number);
}
void CarCustomisation::SpendBlueprintsToSetSpoiler(int number) {
    Spend(kBlueprints, kSpoiler, number);
}
void CarCustomisation::SpendBlueprintsToSetNeon(int number) {
    Spend(kBlueprints, kNeon, number);
}
// May return without showing a video: for glossy colour 0, WatchVideo just applies the paint.
void CarCustomisation::WatchVideoToSetColor(int number) {
    WatchVideo(kColor, number);
}
void CarCustomisation::WatchVideoToSetDecal(int number) {
    WatchVideo(kDecal, number);
}
void CarCustomisation::WatchVideoToSetRims(int number) {
    WatchVideo(kRim, number);
}
void CarCustomisation::WatchVideoToSetSpoiler(int number) {
    WatchVideo(kSpoiler, number);
}
void CarCustomisation::WatchVideoToSetNeon(int number) {
    WatchVideo(kNeon, number);
}

// The second argument is ignored in all five callbacks. The third may be empty, in which case the
// event names the place the player is in instead of a popup's source.
void CarCustomisation::SetColorVideoCallback(int number, const std::string&, const std::string& videoSource) {
    VideoCallback(kColor, number, videoSource);
}
void CarCustomisation::SetDecalVideoCallback(int number, const std::string&, const std::string& videoSource) {
    VideoCallback(kDecal, number, videoSource);
}
void CarCustomisation::SetRimVideoCallback(int number, const std::string&, const std::string& videoSource) {
    VideoCallback(kRim, number, videoSource);
}
void CarCustomisation::SetSpoilerVideoCallback(int number, const std::string&, const std::string& videoSource) {
    VideoCallback(kSpoiler, number, videoSource);
}
void CarCustomisation::SetNeonVideoCallback(int number, const std::string&, const std::string& videoSource) {
    VideoCallback(kNeon, number, videoSource);
}
