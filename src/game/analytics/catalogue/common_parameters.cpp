/*
 * Builds the parameter groups that several reports add, and sends an unlock under one or two event
 * names. Each group is made afresh from its argument or from the VNLGameConstants globals, so it
 * holds the state at the time of the call. The car groups differ in numbering, in the case of the
 * category or in parameter names, so one cannot replace another.
 */
#include "game/analytics/catalogue/common_parameters.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"

namespace common_parameters {

std::string CategoryOf(VehicleCategory category) {
    return EnumName(category);
}

EventPairs CarItem(const ReportedCar& car) {
    return {{"item_name", car.name}, {"item_category", CategoryOf(car.category)}, {"item_no", car.number}};
}

EventPairs EventCarItem() {
    const std::optional<ReportedCar> car = ReportedCars::find(VNLGameConstants::currentCarSelectedForEvent);
    if (!car) {
        LogError("Car not found");
        return {};
    }
    // A car numbered 4 is reported as 5 here, but as 4 by CarItem.
    return {
        {"item_name", car->name}, {"item_no", car->number + 1}, {"item_category", ToLower(CategoryOf(car->category))}};
}

// The number is not shifted here; a caller that counts from 0 adds the 1 itself, as AddDrivenCar
// does.
EventPairs CurrentCar(int number) {
    return {{"car_name", VNLGameConstants::CurrentCar},
            {"car_no", number},
            {"car_category", VNLGameConstants::CurrentCarCategory}};
}

EventPairs ControlSettings() {
    using namespace VNLGameConstants;
    return {{"controls", CurrentSelectedControlForFirebaseEvents()},
            {"manual", CurrentManualDriveOptionForFirebaseEvents()},
            {"abs", CurrentABSOptionForFirebaseEvents()},
            {"music", CurrentMusicOptionForFirebaseEvents()},
            {"flip", CurrentFlipOptionForFirebaseEvents()}};
}

std::string LossReason() {
    return VNLGameConstants::gameOverByPedestrian ? "lose_by_pedestrian" : "lose_by_health";
}

void SendUnlock(const AnalyticsEvent& event, int isAttemptOrUnlockOrBoth) {
    constexpr int kAttempt = 0, kUnlock = 1, kBoth = 2;
    // The value 2 matches both tests, so the same event goes out twice, the attempt first. A value
    // outside 0 to 2 matches neither and sends nothing.
    const auto isAsked = [=](int kind) { return isAttemptOrUnlockOrBoth == kind || isAttemptOrUnlockOrBoth == kBoth; };
    if (isAsked(kAttempt)) event.SendAs("unlock_item_attempt");
    if (isAsked(kUnlock)) event.SendAs("unlock_item");
}

}  // namespace common_parameters
