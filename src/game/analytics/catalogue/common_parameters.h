#pragma once

#include <string>

#include "game/analytics/analytics_event.h"

struct ReportedCar;
enum class VehicleCategory;

/// Groups of parameters that several catalogue events share.
namespace common_parameters {

std::string CategoryOf(VehicleCategory category);

/// "item_name", "item_category" and "item_no" (counted from 0).
EventPairs CarItem(const ReportedCar& car);
/// "item_name", "item_no" (counted from 1) and "item_category" (lower case) of the car chosen for the open-world
/// feature; empty when there is no such car.
EventPairs EventCarItem();
/// "car_name", "car_no" and "car_category" of the selected car.
EventPairs CurrentCar(int number);
/// "controls", "manual", "abs", "music" and "flip".
EventPairs ControlSettings();

std::string LossReason();

inline std::string LockState(bool isUnlocked) {
    return isUnlocked ? "unlocked" : "locked";
}

/// Sends an unlock as its attempt (0), as done (1) or as both (2).
void SendUnlock(const AnalyticsEvent& event, int isAttemptOrUnlockOrBoth);

}  // namespace common_parameters
