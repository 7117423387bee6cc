#pragma once

#include <functional>
#include <string>

enum class AdType;
enum class IsWatchVideoSource;

/// Asks for one rewarded video for a reward: `paid` runs once it paid out; no ads and no internet are reported under
/// `reportType`; every outcome clears the watch-video reason. Earlier requests' listeners are dropped.
void AskForRewardVideo(IsWatchVideoSource kind, const std::string& placement, const std::string& reportType,
                       std::function<void(AdType)> paid);
