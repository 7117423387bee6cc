#pragma once

#include <string>

#include "game/analytics/event_value.h"
#include "game/analytics/store_preference.h"
#include "game/core/constants/customise_options.h"

/// The currency spent or earned in an unlock.
enum class CurruncySpentTypeForEvents { NONE, VIDEO, KEY, COINS, BLUEPRINTS };

enum class CustomiseOptionsForEvent { NONE, COLORS, DECALS, RIMS, SPOILERS, NEONS, POLICE_DECAL };

/// Something that is unlocked or granted, or that the player tries to unlock by video. Name only what applies.
struct UnlockedItem {
    std::string item_type{};  ///< "chapter", "car", "color", "test_drive", ...
    std::string source{};
    std::string item_category{};
    std::string item_name{};
    std::string item_no{};
    std::string type{};
    std::string type_old{};
    std::string count{};
    std::string iap{};    ///< The product id of a granted pack.
    std::string popup{};  ///< Attempts only: "no_ads" or "no_internet".
    std::string endReason{};
    CurruncySpentTypeForEvents curruncy_spent_type = CurruncySpentTypeForEvents::NONE;
    std::string curruncy_spent{};
    CustomiseOptionsForEvent customise_option_type = CustomiseOptionsForEvent::NONE;
    std::string customise_option_no{};
    std::string action{};
    CustomOptionType tagName = CustomOptionType::NONE;
    CarPaintFinish::Type typeName = CarPaintFinish::Type::GLOSSY;
    std::string currency_type{};

    // Attempts do not report the rest.
    CurruncySpentTypeForEvents curruncy_earned_type = CurruncySpentTypeForEvents::NONE;
    int countCollect = 0;
    int curruncy_earned = 0;
    int more_actual_amount = 0;
    int discount_spend_actual_amount = 0;
    int count_rv = -1;  ///< Rewarded videos used; -1 when the unlock took none.
    int count_rv_to_interstitals_ads = -1;
    std::string passenger_name{};
};

/// What the player could not afford.
struct NotEnoughReport {
    StorePreference currency = StorePreference::COINS;
    std::string type{};
    std::string action{};
    std::string itemName{};
    int itemNo = 0;
    std::string itemCategory{};
    std::string custItemLabel{};  ///< The name of the parameter that carries `custItemNo`.
    int custItemNo = 0;
    std::string typeName{};
    std::string source{};  ///< Used when no screen that is showing names the source.
    std::string _type{};   ///< When given, the label does not say which screen asked.
    std::string contentName{};
    std::string investment_name{};
    std::string investment_period{};
};

namespace VNLFirebaseEventsManager {

void UnlockItemFirebaseEvent(const UnlockedItem& item);
void UnlockItemAttemptFirebaseEvent(const UnlockedItem& item);
/// Reports the attempt (0), the unlock (1) or both (2) with the caller's own parameters.
void UnlockItemEventCustom(const EventPairs& customParameters, int isAttemptOrUnlockOrBoth = 2);
void DisplayNotEnoughPopupEvent(const NotEnoughReport& report);

}  // namespace VNLFirebaseEventsManager
