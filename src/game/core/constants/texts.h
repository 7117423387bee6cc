#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace ui {
class Text;
}

/// Texts and alerts that many screens share.
namespace VNLGameConstants {

inline constexpr float LineSpaceMultiplierForTranslationArabic = 1;

/// "3 Videos", or "3 VIDEOS". With `freeVideo`, a single video reads as an invitation to drive instead.
std::string GetTheLocaliseTextOfRemainingVideoAds(float count, bool allCapitals = false, bool freeVideo = false);
/// The same, but a single video reads "Drive now".
std::string GetTheLocaliseTextOfRemainingVideoAdsForOneVideoDriveNow(float count, bool allCapitals = false);
/// The player's name for level `number` of the current chapter, such as "Lesson 3" or "Night drive 5".
std::string LevelTitle(int number);
/// How long a test drive lasts, "TEST DRIVE THIS CAR FOR 3 LEVELS", and for a single level in the singular.
std::string TestDriveLevelsText(int levels);
/// Makes the line spacing of a label positive. A null label is ignored.
void SetLineSpaceIfItIsArabic(ui::Text* text);
/// Shows the modal alert that asks the player to go online.
void ShowNoInternetPopup();
/// The same alert, whose closing logs `closedLog` and the answer.
void ShowNoInternetAlert(const std::string& closedLog);

// Logging that a build can silence in one place: plain messages are dropped, the rest reach the console.
inline void DebugLog(std::string_view) {}
inline void DebugLogWarning(std::string_view message) {
    LogWarning(message);
}
inline void DebugLogError(std::string_view message) {
    LogError(message);
}
inline void DebugLogErrorFormat(std::string_view message) {
    LogError(message);
}

}  // namespace VNLGameConstants
