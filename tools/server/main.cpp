/*
 * Runs a GameServer on a directory until SIGINT or SIGTERM arrives. The main thread reads the
 * options, blocks both signals, starts the server and then sleeps in sigwait. It returns 2 for bad
 * arguments, 1 after an exception and 0 after a stop signal.
 */
#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <optional>
#include <span>
#include <string_view>

#include "services/server/game_server.h"

namespace {

constexpr const char* kUsage =
    "usage: pardovix-server --root DIR [--port N] [--host ADDRESS]\n"
    "Serves DIR (such as build/assets/server) on 127.0.0.1:8080 unless told otherwise. Port 0 picks a free one.\n";

std::optional<int> ParsePort(std::string_view text) {
    uint16_t port = 0;
    // The 16-bit type makes 70000 fail as out of range; the check of the end refuses "80x".
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return port;
}

std::optional<services::ServerSettings> ParseArguments(std::span<char*> arguments) {
    services::ServerSettings settings{.root = {}, .port = 8080, .threads = 16, .connectionsPerClient = 8};
    // Each option takes exactly one value, so an odd count means that one is missing.
    if (arguments.size() % 2 != 0) return std::nullopt;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view option = arguments[i];
        const std::string_view value = arguments[i + 1];
        if (option == "--root") {
            settings.root = value;
        } else if (option == "--host") {
            settings.host = value;
        } else if (option == "--port" && ParsePort(value)) {
            settings.port = *ParsePort(value);
        } else {
            return std::nullopt;
        }
    }
    // Also makes --root compulsory, as the path starts out empty.
    if (!std::filesystem::is_directory(settings.root)) return std::nullopt;
    return settings;
}

/// Must run before any thread starts, so that every thread inherits the mask.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A blocked signal stays pending, so one that comes during startup is not lost but ends the
    // sigwait at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto settings = ParseArguments({argv + 1, argv + argc});
    if (!settings) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const sigset_t stopSignals = BlockStopSignals();
    const services::GameServer server(*settings);
    // The address comes from the running server, since port 0 in the settings does not tell which
    // port was picked.
    fmt::print("Serving {} at {}\n", settings->root.string(), server.BaseUrl());
    // Output to a pipe is buffered, and the line would otherwise wait there until the server
    // stops.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pardovix-server: {}\n", error.what());
    return 1;
}
