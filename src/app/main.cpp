/*
 * Runs the game as a desktop program: reads the options, opens the storage, starts the game and
 * its window, then runs frames until the platform reports quitting. `Describe` ties options to
 * variables in `main`, so parsing comes before those are used. `RunUntilQuit` measures the time
 * between frame starts and paces the loop against a running deadline.
 */
#include <chrono>
#include <thread>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/audio/audio_device.h"
#include "engine/base/clocks.h"
#include "engine/platform/frame_runner.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/save_checks.h"
#include "game/core/lib/logger.h"

namespace {

std::string DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. Without HOME either, the path starts at the working
    // directory.
    if (data && *data) return std::string(data) + "/pardovix";
    return std::string(home ? home : ".") + "/.local/share/pardovix";
}

// The returned actions hold references to both parameters, which must outlive the result. The help
// text copies the default folder here, before an option can change it.
CommandLine Describe(ApplicationOptions& options, std::string& dataFolder) {
    using Text = const std::string&;
    return {
        "pardovix [OPTION]...",
        "A driving game about the rules of the road. F11 or Alt+Enter switches to full screen.",
        {{"--data DIR", "keep saves and downloads here (default: " + dataFolder + ")",
          [&](Text folder) { dataFolder = folder; }},
         {"--server URL", "use this server instead of the built-in one", [&](Text url) { options.serverUrl = url; }},
         {"--offline", "play without a connection", [&](Text) { options.offline = true; }},
         {"--developer", "allow developer keys", [](Text) { platform::SetDeveloper(true); }},
         {"--log", "print the game's log", [](Text) { VNL::Trace::Logger::KeepLogOn(); }}}};
}

void RunUntilQuit() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!platform::IsQuitting()) {
        const Clock::time_point now = Clock::now();
        window::PumpEvents();
        RunGameFrame(std::chrono::duration<float>(now - last).count(), true);
        // Keeps the start of this frame, so that the next measured time includes the sleep below.
        last = now;
        // Deadlines add up, so that the rate holds on average; a late frame is not made up for. A frame in time is
        // shown at once; a late one is shown by the next, while that gets ready.
        due += std::chrono::nanoseconds(1'000'000'000 / clocks::TargetFrameRate());
        if (Clock::now() < due) render::PresentDrawn();
        // A frame due at 16 ms but finished at 20 moves the deadline to 20. Otherwise a long stall
        // would be followed by a burst of frames with no sleep between them.
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ApplicationOptions options;
    std::string dataFolder = DefaultDataFolder();
    Describe(options, dataFolder).Parse(argc, argv);
    try {
        files::OpenDataFolder(dataFolder);
        prefs::Open(VNLGameConstants::kSaveChecks);
        application::Start(options);
        window::Open("Pardovix");
    } catch (const std::exception& error) {
        application::Stop();
        return Complain("pardovix", error.what(), 1);
    }
    audio::OpenDevice();
    RunUntilQuit();
    // Scenes close while the audio device and the graphics are still open.
    application::Stop();
    audio::CloseDevice();
    CloseGraphics();
}
