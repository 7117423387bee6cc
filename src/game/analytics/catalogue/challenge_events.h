#pragma once

#include <string>

/// A challenge event as its reports name it. Fill in the part of its kind.
struct ChallengeReport {
    std::string eventName{};
    int event_level_no = 0;
    std::string itemName{};  ///< The car.
    int itemNo = 0;
    std::string itemCategory{};
    int counter = 0;
    std::string action{};
    std::string markerName{};
    int markerNo = 0;
    int reward_value = 0;  ///< Coins.
    std::string scene_to_load{};
    std::string source_type{};
    std::string source{};

    // Speed control.
    float target_speed_limit = 0;
    float timer_to_reach_speed_limit = 0;  ///< Seconds.
    int damage_penalty_amount = 0;

    // Valet parking.
    float maxDamage = 0;
    int roadSignPenalty = 0;
};

namespace VNLFirebaseEventsManager {

/// The intro of a speed-control event shows. Picked from the menu or at its marker, the report is the same.
void DisplayLevelIntroOpenWorldEventsMenu(const ChallengeReport& challenge);
inline constexpr auto DisplayLevelIntroOpenWorldEventsMarker = DisplayLevelIntroOpenWorldEventsMenu;

/// The same for valet parking.
void DisplayLevelIntroOpenWorldEventsMenuValetParking(const ChallengeReport& challenge);
inline constexpr auto DisplayLevelIntroOpenWorldEventsMarkerValetParking =
    DisplayLevelIntroOpenWorldEventsMenuValetParking;

/// A speed-control event is accepted or retried; `eventType` ends the event's name.
void StartlevelOpenWorldEvents(const std::string& eventType, int level, int rewardsValue,
                               const ChallengeReport& challenge);

}  // namespace VNLFirebaseEventsManager
