#pragma once

#include <string>

struct ReportedCar;

/// A passenger ride as its reports name it.
struct RideReport {
    std::string startPlace{};
    std::string endPlace{};
    int fareValue = 0;  ///< Coins.
    std::string passenger{};
};

/// How a ride went. Penalties and earnings are coins.
struct RideResultReport {
    int damages = 0;
    int damagePenalty = 0;
    int rulesBroken = 0;
    int rulesPenalty = 0;
    int totalEarned = 0;
    int passengerRating = 0;  ///< Stars.
    int missionTime = 0;      ///< Seconds; left out when 0.
};

/// What a ride pays for a video: a doubled fare, a revive or a test drive.
struct RideRewardReport {
    int countOrCoins = 0;
    std::string itemType{};
    std::string itemCategory{};
    std::string type{};
    std::string type_old{};
    std::string itemName = "passenger_rewards";
    int itemNo = 1;
    std::string endReason{};
};

namespace VNLFirebaseEventsManager {

void DisplayMissionLevelIntro(const RideReport& ride, const std::string& action, const std::string& btnName = "");
void StartPassengerMission(const RideReport& ride);
/// Follows StartPassengerMission; counts and reports the ride as a level start.
void StartPassengerMissionLevel(const RideReport& ride);
void DisplayMissionEndScreen(const RideReport& ride, const RideResultReport& result, const std::string& action,
                             const std::string& buttonName = "");
void GetMissionEndLevelControls(const RideReport& ride);
/// Reports the attempt (0), the unlock (1) or both (2).
void UnlockItemMission(const RideReport& ride, const RideRewardReport& reward, int isAttemptOrUnlockOrBoth = 2);
void DisplayRevivePopupMission(const std::string& action, const ReportedCar& car, const std::string& button_name,
                               const std::string& testDiveCarName);

}  // namespace VNLFirebaseEventsManager
