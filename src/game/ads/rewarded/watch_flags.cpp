/*
 * Maps the reason a video is being watched to a placement name, and resets those reasons. One
 * table ties each flag to its placement, and both ClearAll and DerivePlacement walk it, so a flag
 * added there is named and cleared together. Requests without a flag are told apart by
 * isWatchVideoSource, which has its own table of names. ShownPlacement puts these together with
 * the name the caller gave.
 */
#include "game/ads/rewarded/watch_flags.h"

#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/customisation_link.h"
#include "game/ads/placements.h"
#include "game/ads/rewards_link.h"

using namespace VNLGameConstants;

namespace watch_flags {
namespace {

// Holds a reference to the shared flag, so writing through a row changes the flag itself.
struct FlagPlacement {
    bool& flag;
    std::string placement;
};

/// In order of precedence.
std::vector<FlagPlacement> PlacementsByFlag() {
    using enum CustomiseOptions;
    // The table is rebuilt for each call, so placements that come from functions are asked for
    // afresh. Order matters to DerivePlacement: with both isDoubleCoin and
    // isWatchVideoForSkipLevel set, the result is rewards_video.
    return {
        {isDoubleCoin, "rewards_video"},
        {startPauseAdsTimerEnd, "EndScreen_AdFree"},
        {startPauseAdsTimerInterim, "InterimScreen_AdFree"},
        {isWatchVideoForFreeDriveBreak, "FreeDrive_AdFree"},
        {isWatchVideoForRewardDoubleCoin, "freegift_rewards_video"},
        {isWatchVideoForRewardScreen, "freegift_resettimer_video"},
        {isWatchVideoForCarUnlock, RewardedPlacements::Unlock_Car_Garage},
        {isWatchVideoForCarUnlockFromGameOver, RewardedPlacements::GetUnlockCarPlacement()},
        {isWatchVideoForCarUnlockNotEnoughCoin, "car_video_catalogue_no_coins"},
        {isWatchVideoForCarUnlockNotEnoughKey, "car_video_catalogue_no_keys"},
        {isWatchVideoForCarUnlockNotEnoughBlueprint, "car_video_catalogue_no_bp"},
        {isWatchVideoForCarColorUnlock, AdsCustomisation::placement(COLORS)},
        {isWatchVideoForChapterUnlockChallenge, "chapter_video_challenges_home"},
        {isWatchVideoForChapterUnlockFreeDrive, "chapter_video_freedrive_home"},
        {isWatchVideoForChapterUnlockChallengeNotEnoughCoin, "chapter_video_chlng_no_coins"},
        {isWatchVideoForChapterUnlockFreeDriveNotEnoughCoin, "chapter_video_fd_no_coins"},
        {isWatchVideoForCopBustingScreen, "cop_busting_video"},
        {isWatchVideoForNoAdsUnlock, "No_Ads"},
        {isWatchVideoForTestDriveUnlock, RewardedPlacements::Test_Drive_Garage},
        {isWatchVideoForTestDriveUnlockFromGameOver, RewardedPlacements::GetTestDrivePlacement()},
        {isWatchVideoForSecondTestDriveUnlockFromGameOver, RewardedPlacements::GetTestDrivePlacement()},
        {isWatchVideoForSkipLevel, "skip_level_video"},
        {isWatchVideoFormCarDecal, AdsCustomisation::placement(DECALS)},
        {isWatchVideoFormCarPoliceDecal, AdsCustomisation::placement(POLICE_DECAL)},
        {isWatchVideoFormCarNeon, AdsCustomisation::placement(NEONS)},
        {isWatchVideoFormCarRim, AdsCustomisation::placement(RIMS)},
        {isWatchVideoFormCarSpoiler, AdsCustomisation::placement(SPOILERS)},
    };
}

using enum IsWatchVideoSource;

/// The crates and the spin wheel name their placements by where they were opened (`AdsRewards::placement`); these
/// are the names they use in the store, for when they have not joined.
constexpr std::pair<IsWatchVideoSource, const char*> kPlacementsBySource[] = {
    {None, "revive_video"},
    {Revive, "revive_video"},
    {CarColorNotEnoughCoin, "color_video"},
    {CarColorNotEnoughBlueprint, "color_video"},
    {CarColorNotEnoughKey, "color_video"},
    {CarDecalNotEnoughCoin, "decals_video_no_coins"},
    {CarDecalNotEnoughBlueprint, "decals_video_no_bp"},
    {CarDecalNotEnoughKey, "decals_video_no_keys"},
    {CarNeonNotEnoughCoin, "neonlight_video_no_coins"},
    {CarNeonNotEnoughBlueprint, "neonlight_video_no_bp"},
    {CarNeonNotEnoughKey, "neonlight_video_no_keys"},
    {CarSpoilerNotEnoughCoin, "spoiler_video_no_coins"},
    {CarSpoilerNotEnoughBlueprint, "spoiler_video_no_bp"},
    {CarSpoilerNotEnoughKey, "spoiler_video_no_keys"},
    {CarRimNotEnoughCoin, "rims_video_no_coins"},
    {CarRimNotEnoughBlueprint, "rims_video_no_bp"},
    {CarRimNotEnoughKey, "rims_video_no_keys"},
    {ReviveScreenCarTestDrive, "test_drive_video_revive"},
    {ReviveScreenCarUnlock, "car_video_revive"},
    {FreeCrate, "freegift_resettimer_video"},
    {VIPCrate, "rv_crate_vip_unlock"},
    {FreeCrateDoubleIt, "freegift_rewards_video"},
    {VIPCrateDoubleIt, "rv_double_it_vipcrate_store"},
    {SpinWheelDoubleIt, "rv_double_minigame"},
    {EntryPassFreeDrive, "rv_entry_pass_home"},
};

}  // namespace

void ClearAll() {
    // The row is const, but its flag is a reference, so the assignment still reaches the shared
    // variable.
    for (const FlagPlacement& row : PlacementsByFlag()) row.flag = false;
    // These two flags have no row in the table and must be cleared by name.
    isWatchVideoForMissionDoubleIt = false;
    doubleCoins = false;
    // None is also what IsPaidBySubscriber tests against; a source left over would make a later
    // request count as paid by its subscriber.
    isWatchVideoSource = None;
}

// Tells PayRequest whether the listener has given the reward, in which case the built-in rewards
// are skipped. None of the flags tested here is in the kRewards list, so a flag present in both
// places would have its built-in reward passed over whenever a listener is subscribed.
bool IsPaidBySubscriber() {
    return isWatchVideoForCarColorUnlock || isWatchVideoFormCarDecal || isWatchVideoFormCarNeon ||
           isWatchVideoFormCarRim || isWatchVideoFormCarSpoiler || isWatchVideoFormCarPoliceDecal ||
           isWatchVideoForTestDriveUnlock || isWatchVideoForCarUnlock || isWatchVideoSource != None;
}

// A set flag wins over the source. After the flags come the name joined for the source and then
// the fixed table.
std::string DerivePlacement() {
    for (const auto& [flag, placement] : PlacementsByFlag()) {
        if (flag) return placement;
    }
    // An empty name means nothing was joined for this source, and the search goes on.
    if (std::string named = AdsRewards::placement(isWatchVideoSource); !named.empty()) return named;
    for (const auto& [source, placement] : kPlacementsBySource) {
        // With no flag set, no joined name and the source None, this gives revive_video, since
        // None has a row of its own.
        if (source == isWatchVideoSource) return placement;
    }
    // Reached only by a source that has no row in the table.
    return "";
}

std::string ShownPlacement(const std::string& requestName) {
    // A crate's request names what it asks for, the same wherever the crate stands; the video is shown under the
    // placement of the screen it was opened on, as the crate's reports name it.
    using enum IsWatchVideoSource;
    const IsWatchVideoSource why = isWatchVideoSource;
    // The spin wheel is not among these, so its request name is kept when it has one.
    if (why == FreeCrate || why == VIPCrate || why == FreeCrateDoubleIt || why == VIPCrateDoubleIt) {
        if (std::string named = AdsRewards::placement(why); !named.empty()) return named;
    }
    // A crate without a joined name ends up here too. With an empty request name, FreeCrate and no
    // flag set, DerivePlacement gives freegift_resettimer_video.
    return requestName.empty() ? DerivePlacement() : requestName;
}

}  // namespace watch_flags
