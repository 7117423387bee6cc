#pragma once

#include <string>

/// Sign-in and achievements.
/// TODO(promotion): there is no game-services back end yet, so the player is never signed in.
namespace GameServicesHelper {

inline bool shouldShowAchievement = false;

inline bool isAuthenticated() {
    return false;
}
inline void authenticate() {}
inline void ShowAchievements() {}
inline void UnlockAchievements(const std::string& /*achievementId*/) {}

/// What an achievements button does: offline it tells the player; signed in it opens the achievements, else it signs
/// in first and shows them after.
void OpenAchievements();

}  // namespace GameServicesHelper
