#pragma once

#include <span>
#include <string>

#include "engine/storage/stored.h"

/// Sign-in and achievements through the game-services client. An achievement's id is also the preference key that
/// remembers that it was asked for, so each is asked for at most once an install, and never while signed out.
namespace GameServicesHelper {

/// Opens the achievements after the next sign-in that succeeds.
inline bool shouldShowAchievement = false;
/// The answers of the game's own alerts, by button.
inline constexpr int kPositiveAnswer = -1;
inline constexpr int kNeutralAnswer = -3;
/// The game-services client's package, whose store page an update opens.
inline constexpr char kServicesPackage[] = "com.vornel.gameservices";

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
/// "Canceled" stops the automatic sign-in; a client too old to sign in asks the player to update it.
void authenticationFailedEvent(const std::string& error);
/// Signs in when online, `achSignal` opening the achievements after; offline it offers to retry. `trigFlurry` and
/// `flurryProp` are not used.
void SignIn(bool achSignal = false, bool trigFlurry = true, const std::string& flurryProp = {});
/// The answer of the offline sign-in alert: the positive button (-1) retries.
void SignInHandlerNew(int answer);
/// By the pressed button's text: "Retry" signs in again, "Update Now" opens the client's store page.
void SignInHandler(const std::string& text);
/// Signs out when online; offline it offers to retry.
void SignOut();
/// The answer of the offline sign-out alert: the positive button (-1) retries.
void SignOutHandler(int answer);
/// Opens the leaderboards while signed in; `id` is not used, all of them show.
void showLeaderboard(const std::string& id);
/// Opens the achievements screen while signed in.
void showAchievements();
void UnlockAchievements(const std::string& id);
/// Whether the service holds that achievement.
bool IsUnlockedOnService(const std::string& id);

/// What an achievements button does: offline it tells the player; signed in it opens the achievements, else it signs
/// in first and shows them after.
void OpenAchievements();

}  // namespace GameServicesHelper
