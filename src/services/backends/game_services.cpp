/*
 * Keeps a sign-in flag and a list of unlocked ids in memory and mirrors them to one JSON file.
 * Activate loads that file, and SignIn, SignOut and Unlock rewrite it through Keep, but only when
 * something changed. Answers are posted with the outcome decided at the time of the call.
 */
#include "services/backends/game_services.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/scene/frame.h"
#include "engine/storage/files.h"

namespace services {

void GameServices::Activate() {
    const std::optional<std::string> text = files::Read(files::DataPath(kFileName));
    const std::optional<Json> kept = text ? Json::Parse(*text) : std::nullopt;
    signedIn = false;
    achievements.clear();
    // A missing file is an ordinary first start and passes silently; only text that does not parse
    // to an object earns the warning.
    if (!kept || !kept->IsObject()) {
        if (text) LogWarning("game services: the kept state is damaged; starting signed out");
        return;
    }
    signedIn = (*kept)["signedIn"].Bool();
    const Json& ids = (*kept)["achievements"];
    for (size_t i = 0; i < ids.Size(); ++i) {
        if (ids[i].IsString()) achievements.push_back(ids[i].String());
    }
}

void GameServices::SignIn(SignedIn done) {
    // A failed sign-in leaves an existing one in place, because `signedIn` is only ever set here.
    const bool succeeds = !failing && network::IsOnline();
    if (succeeds && !signedIn) {
        signedIn = true;
        Keep();
    }
    frame::Post([done = std::move(done), succeeds] { done(succeeds, succeeds ? "" : "error"); });
}

void GameServices::SignOut() {
    if (!signedIn) return;
    signedIn = false;
    Keep();
}

void GameServices::ShowLeaderboards() {
    ++leaderboardsShown;
    LogInfo("game services: leaderboards shown");
}

void GameServices::Unlock(const std::string& id, Unlocked done) {
    const bool succeeds = !failing && signedIn && network::IsOnline();
    // Unlocking an id already held still succeeds, but adds no duplicate and writes nothing.
    if (succeeds && std::ranges::find(achievements, id) == achievements.end()) {
        achievements.push_back(id);
        Keep();
    }
    frame::Post([done = std::move(done), succeeds] { done(succeeds); });
}

// Rewrites the whole state. If the write fails, the change still holds in memory for this run.
void GameServices::Keep() const {
    Json ids = Json::Array();
    for (const std::string& id : achievements) ids.Add(id);
    const Json state = Json::Object({{"signedIn", signedIn}, {"achievements", ids}});
    if (!files::Write(files::DataPath(kFileName), state.Dump(2)))
        LogWarning("game services: the state could not be kept");
}

GameServices& Games() {
    static GameServices client;
    return client;
}

}  // namespace services
