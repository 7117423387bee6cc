/*
 * Gives both multiplier offers their video placement, passenger name and stored claim counts; an
 * offer must run CountClaim before ActionWord, or the word leaves out the newest claim.
 */
#include "game/rewards/multiplier/multiplier_rewards.h"

#include "game/ads/placements.h"
#include "game/content/maps/city_map.h"
#include "game/core/constants/run_state.h"
#include "game/openworld/free_drive_point_manager.h"

namespace multiplier_rewards {

std::string VideoPlacement() {
    using namespace VNLGameConstants;
    if (curMode != ChapterMode::FREE) return RewardedPlacements::Rwd_Multiplier_Chapter;
    return lastPlayedCity == FreeDriveCity::LA ? RewardedPlacements::Rwd_Multiplier_Ow_La_City
                                               : RewardedPlacements::Rwd_Multiplier_Ow_Dc_City;
}

void CountClaim(const Stored<std::vector<int>>& counters, std::vector<int> empty, AdType paidBy) {
    std::vector<int> counts = counters.Get();
    if (counts.size() < 2) counts = std::move(empty);
    // The list passed as empty must hold two entries, since at throws beyond the end.
    counts.at(paidBy == AdType::Rewarded_Video ? 0 : 1) += 1;
    counters = counts;
}

std::string ActionWord(const Stored<std::vector<int>>& counters) {
    const std::vector<int> counts = counters.Get();
    // Entry 1 counts interstitials: {0, 0} gives "video", {0, 1} gives "rv_to_interstitials" and
    // {2, 1} gives "combine".
    if (counts.size() < 2 || counts[1] < 1) return "video";
    return counts[0] < 1 ? "rv_to_interstitials" : "combine";
}

std::string PassengerName() {
    FreeDrivePointManager* points = FreeDrivePointManager::Instance.Get();
    return points && points->PickUpPoint ? points->GetCurrentCharacterName() : "";
}

}  // namespace multiplier_rewards
