#pragma once

#include <map>
#include <string>

/// How the game is to run.
struct ApplicationOptions {
    std::string serverUrl;  ///< Empty starts our own server in-process.
    bool offline = false;
    std::map<std::string, std::string> remoteOverrides;  ///< Changes to the shipped remote configuration.
};

/// The game apart from its window, shared by the real program, the playtest tool and the tests. The data folder and
/// the preference store are opened first.
namespace application {

/// Starts the services and registers all scenes, but loads none. Throws with one clear line if it cannot.
void Prepare(const ApplicationOptions& options);
/// `Prepare`, then asks for the first scene.
void Start(const ApplicationOptions& options);
/// Closes the scenes, writes the save and stops the services.
void Stop();

}  // namespace application
