/*
 * Turns the current mode, open-world activity and settings into words for analytics and for the
 * chapter title. The functions read shared run state at the moment of the call and keep nothing.
 * The detailed mode word is built in steps: the mode, then in free drive the activity with its
 * underscore.
 */
#include "game/core/constants/mode_words.h"

#include "engine/base/strings.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/settings.h"
#include "game/core/open_world.h"

namespace VNLGameConstants {
namespace {

std::string OnOrOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

// SEASONS and OTHER have no word of their own and are reported as "scolvar".
std::string GetTheModeNameStringForFirebaseEvents(ChapterMode mode) {
    switch (mode) {
        case ChapterMode::CHALLENGES: return "challenges";
        case ChapterMode::NIGHT: return "night_driving";
        case ChapterMode::FREE: return "free_drive";
        default: return "scolvar";
    }
}

std::string GetTheCurrentModeStringForFirebaseEvents() {
    return GetTheModeNameStringForFirebaseEvents(curMode);
}

std::string GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents() {
    return GetTheCurrentModeStringForFirebaseEvents() + (curMode == ChapterMode::FREE ? GetOWActiveEventName() : "");
}

// A registered event wins over a passenger; the passenger counts both while waiting and while
// riding.
std::string GetOWActiveEventNameOnly() {
    if (const std::optional<std::string> kind = OpenWorld::registeredEventKind()) return *kind;
    return OpenWorld::passengerRideActive() || OpenWorld::passengerWaiting() ? passengerEventName : "";
}

// An empty name stays empty, so the caller can append the result without leaving a trailing
// underscore.
std::string GetOWActiveEventName() {
    const std::string name = GetOWActiveEventNameOnly();
    return name.empty() ? name : "_" + name;
}

std::string CurrentSelectedControlForFirebaseEvents() {
    switch (CurrentControl) {
        case 1: return "arrow";
        case 2: return "tilt";
        default: return "steering";
    }
}

std::string CurrentManualDriveOptionForFirebaseEvents() {
    return OnOrOff(IsManualTransmission);
}

std::string CurrentABSOptionForFirebaseEvents() {
    return OnOrOff(ABSOn);
}

std::string CurrentFlipOptionForFirebaseEvents() {
    return OnOrOff(ControlsFlipped);
}

std::string CurrentAutoParkingOptionForFirebaseEvents() {
    return OnOrOff(AutoParkingOn);
}

std::string CurrentMusicOptionForFirebaseEvents() {
    return OnOrOff(music >= 1);
}

std::string CurrentSFXOptionForFirebaseEvents() {
    return OnOrOff(sfx >= 1);
}

// Here the fallback is "Free Drive", so SEASONS and OTHER are named differently than in the
// analytics word.
std::string GetCurrentChapterName() {
    switch (curMode) {
        case ChapterMode::SCOLVAR: return "Scolvar";
        case ChapterMode::CHALLENGES: return "Challenges";
        case ChapterMode::NIGHT: return "Night Driving";
        default: return "Free Drive";
    }
}

std::string GetCurrentChapterFormattedString() {
    return Format("Chapter {0}:{1}", GetCurrentChapterName(), LastUnlockedLevel.Get());
}

std::string GetGameplays() {
    const int plays = GamePlayCounter;
    // Rounds up to the next ten: 10 gives "10", 11 gives "20" and 60 gives "60". The lower bound
    // of 1 puts 0 plays in "10" as well.
    return plays > 60 ? "61+" : std::to_string(std::max(1, (plays + 9) / 10) * 10);
}

}  // namespace VNLGameConstants
