/*
 * Picks the placement name for an ad from the mode, the city and whatever is running at the moment
 * of the call. Nothing is remembered between calls, so the answer changes as soon as an event
 * ends.
 */
#include "game/ads/placements.h"

#include "game/ads/chapters_link.h"
#include "game/ads/freedrive_link.h"
#include "game/core/constants/run_state.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using VNLGameConstants::curMode;

namespace {

/// No city at all counts as Washington.
const char* ByCity(const char* la, const char* washington) {
    return AdsChapters::lastDriveInFirstCity() ? la : washington;
}

}  // namespace

namespace InterstitialPlacements {

std::string GetLevelEndPlacementID() {
    if (curMode == ChapterMode::SCOLVAR) return Scolvar_Endscreen;
    return curMode == ChapterMode::CHALLENGES ? Challenge_Endscreen : "";
}

std::string GetEndScreenPlacementID() {
    if (curMode != ChapterMode::FREE) return "";
    // A ride is tested before the events, so it wins if both are active.
    if (MissionManager::IsMissionActive() || AdsFreeDrive::rideRewardShowing()) {
        return ByCity(OW_LA_Passenger_Endscreen, OW_DC_Passenger_Endscreen);
    }
    // Speed control and stunts have no name for Washington and give an empty one there, while
    // valet parking has one for each city.
    if (EventHandler::Running<SpeedControlEvent>()) return ByCity(OW_LA_SC_Endscreen, "");
    if (EventHandler::Running<ValetParkingEvent>()) return ByCity(OW_LA_VP_Endscreen, OW_DC_VP_Endscreen);
    if (EventHandler::Running<StuntEvent>()) return ByCity(OW_LA_Extreme_Endscreen, "");
    return "";
}

// Rides are not looked at here, so a ride alone gives an empty name.
std::string GetReviveScreenPlacementID() {
    if (curMode != ChapterMode::FREE) return "";
    if (EventHandler::Running<SpeedControlEvent>()) return ByCity(OW_LA_SC_Revive, "");
    if (EventHandler::Running<ValetParkingEvent>()) return ByCity(OW_LA_VP_Revive, OW_DC_VP_Revive);
    if (EventHandler::Running<StuntEvent>()) return ByCity(OW_LA_Extreme_Revive, "");
    return "";
}

}  // namespace InterstitialPlacements

namespace InterstitialRequests {

InterstitialRequest EntryPassDrive() {
    return {InterstitialPlacements::OW_Entry_Pass_Timer, "entrypass_drive"};
}

InterstitialRequest NextChallenge() {
    // Worked out now: ask while the ride or event still runs, or its reward screen shows, or the
    // placement comes back empty.
    return {InterstitialPlacements::GetEndScreenPlacementID(), "nextchallenge"};
}

InterstitialRequest NextChallengeAfterLoss() {
    // The button is the same as after a win; only the placement tells the two apart.
    return {InterstitialPlacements::GetReviveScreenPlacementID(), "nextchallenge"};
}

InterstitialRequest FeaturePromo(FeaturePromoButton button) {
    // The enumerator's own name is the button's name, so renaming one changes what is passed on.
    return {InterstitialPlacements::OW_Feature_Promo_Popup, EnumName(button)};
}

}  // namespace InterstitialRequests

namespace RewardedPlacements {

std::string GetUnlockCarPlacement() {
    // Modes other than free drive share the chapter's name, so this does not come back empty for
    // them as the interstitials' names can.
    return curMode == ChapterMode::FREE ? ByCity(Unlock_Car_Ow_La_City, Unlock_Car_Ow_Dc_City) : Unlock_Car_Chapter;
}

std::string GetTestDrivePlacement() {
    return curMode == ChapterMode::FREE ? ByCity(Test_Drive_Ow_La_City, Test_Drive_Ow_Dc_City) : Test_Drive_Chapter;
}

}  // namespace RewardedPlacements
