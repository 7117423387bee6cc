#pragma once

#include <string>

#include "game/analytics/catalogue/unlock_events.h"

struct BrowsedCar;

/// What the garage tells analytics.
namespace garage_reports {

/// The names under which a currency is reported.
struct SpendWords {
    const char *price, *used;   ///< Parameters of "car_unlock".
    const char *name, *source;  ///< Parameters of "spend_virtual_currency".
    const char* unlockType;
    CurruncySpentTypeForEvents kind;
};

inline constexpr SpendWords kCoinWords{"coins",       "coin_used", "coins",
                                       "coin_source", "car_coins", CurruncySpentTypeForEvents::COINS};
inline constexpr SpendWords kBlueprintWords{"blueprint",  "blueprints_used",
                                            "blueprints", "blueprints_source",
                                            "car_bp",     CurruncySpentTypeForEvents::BLUEPRINTS};
inline constexpr SpendWords kKeyWords{"keys",        "keys_used", "keys",
                                      "keys_source", "car_keys",  CurruncySpentTypeForEvents::KEY};

/// How the videos watched for a car were filled.
struct AdFill {
    int videos, standIns;

    const char* Label() const { return standIns <= 0 ? "video" : videos >= 1 ? "combine" : "rv_to_interstitials"; }
};

/// Reports once an install.
void FirstVisit();
void CategoryTapped(const std::string& category);
void CategoryOpened(const BrowsedCar& first);
void SteppedForward(const BrowsedCar& car);
void SteppedBack(const BrowsedCar& car);
void SteppedIntoCategory(const BrowsedCar& first, const char* buttonTap);
void AddCarPanelShown();
void CarTapped(const BrowsedCar& car, const std::string& action, const std::string& buttonName);
/// `chapterWord` is empty outside the three chapters of levels.
void Selected(const BrowsedCar& car, const std::string& chapterWord);
/// Only for owners of a pack with all cars.
void GA_IAPUsedEvent();

/// `origin` says whether what was spent had been bought or earned.
void Bought(const BrowsedCar& car, const SpendWords& words, int price, const std::string& origin,
            const char* source = "catalogue");
void UnlockVideoWatched(const BrowsedCar& car, int watched, AdFill fill);
void UnlockedByVideos(const BrowsedCar& car, AdFill fill);
void TestDriveVideoWatched(const BrowsedCar& car, int watched, AdFill fill);
void TestDriveOpened(const BrowsedCar& car, AdFill fill);

}  // namespace garage_reports
