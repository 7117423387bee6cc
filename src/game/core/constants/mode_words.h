#pragma once

#include <string>

#include "game/core/constants/enums.h"

/// The fixed words by which analytics name modes, activities and settings.
namespace VNLGameConstants {

inline constexpr char speedControlName[] = "speed_control";
inline constexpr char valetParkingName[] = "valet_parking";
inline constexpr char passengerEventName[] = "passenger";
inline constexpr char stuntsEventName[] = "extreme_drive";
inline constexpr char minimapDriveName[] = "minimap";

/// "scolvar", "challenges", "night_driving" or "free_drive".
std::string GetTheModeNameStringForFirebaseEvents(ChapterMode mode);
std::string GetTheCurrentModeStringForFirebaseEvents();
/// The mode word, and in free drive the running activity too: "free_drive_passenger".
std::string GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents();
/// The running open-world activity, or an empty text.
std::string GetOWActiveEventNameOnly();
/// The same after an underscore.
std::string GetOWActiveEventName();

std::string CurrentSelectedControlForFirebaseEvents();
std::string CurrentManualDriveOptionForFirebaseEvents();
std::string CurrentABSOptionForFirebaseEvents();
std::string CurrentFlipOptionForFirebaseEvents();
std::string CurrentAutoParkingOptionForFirebaseEvents();
std::string CurrentMusicOptionForFirebaseEvents();
std::string CurrentSFXOptionForFirebaseEvents();

std::string GetCurrentChapterName();
std::string GetCurrentChapterFormattedString();
/// The number of levels started, in buckets of ten: "10" to "60", then "61+".
std::string GetGameplays();

}  // namespace VNLGameConstants
