#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// How many times the sanitizers stretch what the game costs: they slow every frame down and hold freed memory back.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitized = 4;
#else
inline constexpr int kSanitized = 1;
#endif
/// The longest a frame of the game's main thread may take while it copes with what a test throws at it. A frame that
/// loads a scene costs the sanitizers twice their usual stretch, more on a busy machine; every freeze these limits
/// keep out lasts seconds, and the plain build holds each frame to the tenth of a second.
inline constexpr int kLongestFrameMs = kSanitized > 1 ? 100 * kSanitized * 2 : 100;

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
        /// The processor time all its threads had used by its first answer: how much work its start was, which,
        /// unlike the time on the clock, other programs loading the machine hardly change.
        std::chrono::milliseconds firstAnswerCpu{-1};
        std::chrono::milliseconds took{-1};  ///< From its start to its end.
    };

    /// Every run after this is started with writes beyond this many bytes a file failing, as on a full disk; 0 lifts
    /// the limit.
    void LimitFileSize(int64_t bytes) { fileSizeLimit = bytes; }

    /// Starts a run that reads `commands`; with `killAfter`, kills it that long after its start if it is still
    /// running, else lets it end.
    Result Run(const std::string& commands, std::optional<std::chrono::microseconds> killAfter = std::nullopt,
               const std::vector<std::string>& options = {}) const;

    /// A kill placed at a moment of the run rather than at a time: each time a file of one of these names is put in
    /// place in the data folder, the run is stopped where it is and `now` is asked, with the files as they are then,
    /// whether this is the moment. If so the run is killed there, else it goes on.
    struct Moment {
        std::vector<std::string> files;
        std::function<bool()> now;
        /// Also stopped right before each of those renames, with the new file written in full beside the old.
        bool alsoBefore = false;
    };
    /// Starts a run that reads `commands` and kills it at `moment`, if that comes before `deadline`.
    Result Run(const std::string& commands, const Moment& moment, std::chrono::microseconds deadline,
               const std::vector<std::string>& options = {}) const;

private:
    Result Start(const std::string& commands, std::optional<std::chrono::microseconds> killAfter,
                 const std::vector<std::string>& options, const Moment* moment) const;

    std::filesystem::path program;
    std::filesystem::path data;
    std::filesystem::path sandbox;
    int64_t fileSizeLimit = 0;
};

/// How many times longer than `quiet`, the time it takes on a quiet machine, the unkilled run `run` took here and
/// now, and at least 1. Kill moments drawn for a quiet machine are stretched by it, so that under the sanitizers or
/// on a loaded machine they still fall over the whole run, and not all before what the run is there to test.
inline double Stretch(const GameProcess::Result& run, std::chrono::milliseconds quiet) {
    return std::max(1.0, static_cast<double>(run.took.count()) / static_cast<double>(quiet.count()));
}

/// Kill moments drawn for a quiet machine, in 0..`top`, stretched as `Stretch` says, and held within the length of
/// the runs of the same kind that ended by themselves before the kill: a load that grows or falls during a test still
/// has its kills fall over the whole of what the runs are there to test, and not after their end.
class KillMoments {
public:
    KillMoments(double stretch, std::chrono::microseconds top) : stretch(stretch), top(top) {}

    std::chrono::microseconds At(double drawn) const {
        double span = static_cast<double>(top.count()) * stretch;
        if (!lengths.empty()) {
            std::vector<double> sorted = lengths;
            std::ranges::sort(sorted);
            span = std::min(span, 0.9 * sorted[sorted.size() / 2]);
        }
        return std::chrono::microseconds(static_cast<int64_t>(drawn / static_cast<double>(top.count()) * span));
    }
    /// Learns the length of a run that was not killed.
    void Ran(const GameProcess::Result& run) {
        if (!run.killed && run.took.count() > 0) lengths.push_back(static_cast<double>(run.took.count()) * 1000);
    }

private:
    double stretch;
    std::chrono::microseconds top;
    std::vector<double> lengths;  ///< Microseconds.
};
