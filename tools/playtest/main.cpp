/*
 * Runs the game headless from text commands, one per line, and answers each with one line of JSON
 * on standard output. The command line is parsed first: most options gather in one struct, while
 * screen size, device class, developer keys and logging take effect during parsing. The game then
 * starts once from that struct, and the lines go one by one through the command runner until input
 * ends or a script fails. The exit code sums up the run.
 */
#include <fstream>
#include <iostream>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/base/clocks.h"
#include "engine/base/random.h"
#include "engine/platform/frame_runner.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/save_checks.h"
#include "game/core/lib/logger.h"
#include "playtest.h"

namespace {

struct Options {
    ApplicationOptions game;
    std::string dataFolder;
    std::vector<Json::Member> preferences;
    DateTime clock = DateTime::FromDate(2030, 1, 1);
    int64_t seed = 1;
};

template <class T>
T Required(const std::optional<T>& parsed) {
    if (!parsed) throw CommandLine::BadValue();
    return *parsed;
}

// Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c". The value may be
// empty, but text without an equals sign is rejected.
std::pair<std::string, std::string> Assignment(const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == text.npos) throw CommandLine::BadValue();
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// The value must be JSON, so a string needs its own quotes: KEY=5 or KEY="five". Booleans, arrays
// and objects are refused.
Json::Member Preference(const std::string& text) {
    const auto [key, written] = Assignment(text);
    const Json value = Required(Json::Parse(written));
    if (!value.IsNumber() && !value.IsString()) throw CommandLine::BadValue();
    return {key, value};
}

void SetSize(const std::string& text) {
    platform::SetScreenSize(Required(playtest::ScreenShape(text)));
}

void PoseAsDevice(const std::string& quality) {
    // Each class lists just what differs from the defaults of DeviceFacts, which "medium" takes
    // whole; "high", for one, keeps the default processor count.
    static const std::map<std::string, DeviceFacts> kDevices = {
        {"low",
         {.processorCount = 2,
          .processorMegahertz = 1100,
          .memoryMegabytes = 1024,
          .graphicsMemoryMegabytes = 256,
          .shaderLevel = 30,
          .multiThreadedRendering = false}},
        {"medium", {}},
        {"high",
         {.processorMegahertz = 3200, .memoryMegabytes = 16384, .graphicsMemoryMegabytes = 4096, .shaderLevel = 50}},
    };
    if (!kDevices.contains(quality)) throw CommandLine::BadValue();
    platform::Device() = kDevices.at(quality);
}

// The handlers hold a reference to the options, which must outlive the returned parser.
CommandLine Describe(Options& options) {
    using Text = const std::string&;
    return {"playtest [OPTION]... [SCRIPT]",
            "Plays Pardovix without a window, from SCRIPT or standard input.",
            {{"--data DIR", "the data folder (default: a new temporary one)",
              [&](Text folder) { options.dataFolder = folder; }},
             {"--pref KEY=JSON", "store a preference before the game starts",
              [&](Text text) { options.preferences.push_back(Preference(text)); }},
             {"--remote KEY=TEXT", "change one key of the remote configuration",
              [&](Text text) { options.game.remoteOverrides.insert(Assignment(text)); }},
             {"--server URL", "use this server instead of an in-process one",
              [&](Text url) { options.game.serverUrl = url; }},
             {"--offline", "start without a connection", [&](Text) { options.game.offline = true; }},
             {"--clock TIME", "where the clocks start (2030-01-01T00:00:00Z)",
              [&](Text time) { options.clock = Required(DateTime::Parse(time)); }},
             {"--seed N", "seed of all randomness (1)", [&](Text seed) { options.seed = Required(ParseLong(seed)); }},
             {"--size WxH", "the screen in pixels (1280x720)", SetSize},
             {"--quality CLASS", "pose as a low, medium or high device (medium)", PoseAsDevice},
             {"--developer", "allow developer keys", [](Text) { platform::SetDeveloper(true); }},
             {"--log", "the game's log on standard error", [](Text) { VNL::Trace::Logger::KeepLogOn(); }}},
            1};
}

void StartGame(const Options& options) {
    files::OpenDataFolder(options.dataFolder);
    prefs::Open(VNLGameConstants::kSaveChecks);
    // Preferences go in after the store opens and before the game starts, so its startup code
    // already finds them. Clock and seed are likewise set before the start.
    for (const auto& [key, value] : options.preferences) prefs::SetJson(key, value);
    clocks::UseVirtualClock(options.clock);
    Rng() = Random(options.seed);
    application::Start(options.game);
    playtest::Step();
}

/// Runs one line and prints its answer. False if it failed.
bool Answer(const std::string& line) {
    Json answer = Json().Set("ok", true);
    try {
        const playtest::Words words = playtest::SplitLine(line);
        // A blank line counts as passed and prints nothing, so answers can be fewer than lines.
        if (words.empty()) return true;
        const Json result = playtest::Run(words);
        for (const auto& [key, value] : result.Members()) answer.Set(key, value);
    } catch (const std::exception& error) {
        answer.Set("ok", false).Set("error", error.what()).Set("command", line);
    }
    // The flush lets a program that drives this one through a pipe read each answer before sending
    // its next line.
    std::cout << answer.Dump() << std::endl;
    return answer["ok"].Bool();
}

bool Play(std::istream& script, bool stopAtFailure) {
    bool passed = true;
    for (std::string line; (passed || !stopAtFailure) && std::getline(script, line);) passed &= Answer(line);
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::vector<std::string> scripts = Describe(options).Parse(argc, argv);
    std::ifstream file;
    if (!scripts.empty()) file.open(scripts.front());
    // A stream that was never opened is not in a failed state, so this branch implies that a
    // script was named.
    if (!file) return Complain("playtest", "cannot read " + scripts.front(), 2);

    // Noted before the folder is filled in, because afterwards a temporary folder looks like a
    // given one, which must be kept.
    const bool isTemporary = options.dataFolder.empty();
    if (isTemporary) options.dataFolder = files::MakeTemporaryFolder();
    try {
        StartGame(options);
    } catch (const std::exception& error) {
        return Complain("playtest", error.what(), 1);
    }
    const bool passed = scripts.empty() ? Play(std::cin, false) : Play(file, true);
    application::Stop();
    CloseGraphics();
    if (isTemporary) files::Remove(options.dataFolder);
    // Faults counted during the run give exit code 1 even when every line passed.
    return passed && FaultCount() == 0 ? 0 : 1;
}
