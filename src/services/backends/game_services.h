#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace services {

/// The game-services client: sign-in and achievements, kept in the data folder. There is no outside service, so it
/// answers by itself, in the next frame: a sign-in succeeds while the game is online, and so does an unlock while
/// signed in. Answers come through the frame's service callbacks, never inside the call that asked.
class GameServices {
public:
    static constexpr char kFileName[] = "game_services.json";

    using SignedIn = Callback<bool, const std::string&>;  ///< Success, and the reason of a failure.
    using Unlocked = Callback<bool>;

    /// Reads what the data folder keeps. Until then nobody is signed in.
    void Activate();
    void SignIn(SignedIn done);
    bool IsSignedIn() const { return signedIn; }
    void SignOut();
    void Unlock(const std::string& id, Unlocked done);
    /// The game keeps no leaderboards, so the screen that lists them only counts how often it was asked for.
    void ShowLeaderboards();
    int LeaderboardsShown() const { return leaderboardsShown; }
    /// The ids unlocked on the service, oldest first.
    const std::vector<std::string>& Achievements() const { return achievements; }

    /// While on, every request fails, as when the service cannot be reached.
    void SetFailing(bool on) { failing = on; }

private:
    void Keep() const;

    bool signedIn = false;
    bool failing = false;
    int leaderboardsShown = 0;
    std::vector<std::string> achievements;
};

GameServices& Games();

}  // namespace services
