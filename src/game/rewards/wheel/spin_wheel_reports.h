#pragma once

#include <string>
#include <utility>
#include "game/ads/ad_type.h"
#include "game/analytics/firebase_event_source.h"
#include "game/rewards/multiplier/reward_collection.h"

/// The reports of the wheel's prizes and of its waits cut by videos.
namespace SpinWheelReports {

/// A prize claimed as it stands.
void ReportClaim(const VNL::Reward::RewardData& reward, FirebaseEventSource source);
/// A prize doubled by a video of that kind: the attempt, then the unlock.
void ReportDouble(const VNL::Reward::RewardData& reward, int multiplier, FirebaseEventSource source,
                  const std::string& placement, AdType kind);
/// A wait cut by videos: the attempt, then the unlock, their action from the ads counted for the cut.
void ReportVideoCut(FirebaseEventSource source, std::pair<int, int> counts);

}  // namespace SpinWheelReports
