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

}  // namespace GameServicesHelper
