#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The real game as the playtest tool plays it from standard input, in a process of its own and a data folder that
/// outlives each run: a second run on the same folder is the player starting the game again.
class GameProcess {
public:
    /// False when the playtest tool is not built beside the running test.
    GameProcess();
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Available() const { return !program.empty(); }
    const std::filesystem::path& Data() const { return data; }
    /// A folder that each run is started in and that is its home and temporary folder: nothing may appear there.
    const std::filesystem::path& Sandbox() const { return sandbox; }

    struct Result {
        std::vector<std::string> lines;             ///< One answer a command.
        bool killed = false;                        ///< Ended by the kill, not by itself.
        int status = -1;                            ///< Its exit status when it ended by itself; -1 for a signal.
        std::string errors;                         ///< What it wrote on standard error.
        std::chrono::milliseconds firstAnswer{-1};  ///< From its start to its first answer: how long it took to start.
    };

    /// Every run after this is started with writes beyond this many bytes a file failing, as on a full disk; 0 lifts
    /// the limit.
    void LimitFileSize(int64_t bytes) { fileSizeLimit = bytes; }

    /// Starts a run that reads `commands`; with `killAfter`, kills it that long after its start if it is still
    /// running, else lets it end.
    Result Run(const std::string& commands, std::optional<std::chrono::microseconds> killAfter = std::nullopt,
               const std::vector<std::string>& options = {}) const;

private:
    std::filesystem::path program;
    std::filesystem::path data;
    std::filesystem::path sandbox;
    int64_t fileSizeLimit = 0;
};
