#pragma once

#include <span>
#include <string>

#include "engine/storage/stored.h"

/// Sign-in and achievements through the game-services client. An achievement's id is also the preference key that
/// remembers that it was asked for, so each is asked for at most once an install, and never while signed out.
namespace GameServicesHelper {

/// Opens the achievements after the next sign-in that succeeds.
inline bool shouldShowAchievement = false;
/// 1 once the player cancelled a sign-in.
inline constexpr Stored<int> StopAutoSignIn{"StopAutoSignIn", 0};

/// One of the game's achievements, and the keys of its title and its description.
struct Achievement {
    const char* id;
    const char* title;
    const char* description;
};
std::span<const Achievement> Achievements();

/// Starts the client; the start-up screen does this first.
void Activate();
void authenticate();
bool isAuthenticated();
void AuthHandle(bool success, const std::string& text);
void authenticationSucceededEvent(const std::string& text);
void authenticationFailedEvent(const std::string& error);
/// Opens the achievements screen while signed in.
void showAchievements();
void UnlockAchievements(const std::string& id);
/// Whether the service holds that achievement.
bool IsUnlockedOnService(const std::string& id);

/// What an achievements button does: offline it tells the player; signed in it opens the achievements, else it signs
/// in first and shows them after.
void OpenAchievements();

}  // namespace GameServicesHelper
