/*
 * Keeps a script's commands, conditions and views by name, runs them, and moves the game on frame
 * by frame. Constructors enter functions in lookup tables; Run, Complaint and Show find them
 * again, the first two from a line already split into words. Step, StepAndDraw and WaitUntil all
 * advance the game through RunFrame, so they share its drawing switch and its record of the
 * longest frame. Errors leave through Fail as exceptions.
 */
#include "playtest.h"

#include <time.h>

#include "engine/base/clocks.h"
#include "engine/platform/frame_runner.h"
#include "engine/platform/platform.h"

namespace playtest {
namespace {

/// Functions by name, each with the usage line that says how many words it takes.
template <class Result>
class Table {
public:
    using Function = std::function<Result(const Words&)>;

    // The key is the usage line's first word, so entering a name twice replaces the earlier
    // function without an error.
    static void Add(const std::string& usage, Function function) {
        Entries()[Split(usage, ' ').front()] = {usage, std::move(function)};
    }

    static Result Call(const Words& line, const char* kind) {
        const auto found = Entries().find(line.at(0));
        if (found == Entries().end()) Fail(Format("unknown {0} \"{1}\"", kind, line[0]));
        const auto& [usage, function] = found->second;
        // Both limits count the name. "ride [offer|board]" is cut to "ride", so it takes at least
        // one word and at most two; "event NAME [KEY=JSON]..." needs two and has no upper limit
        // because of the dots.
        const size_t least = Split(Trim(usage.substr(0, usage.find('['))), ' ').size();
        const bool tooMany = !Contains(usage, "...") && line.size() > Split(usage, ' ').size();
        if (line.size() < least || tooMany) Fail("usage: " + usage);
        return function(Words(line.begin() + 1, line.end()));
    }

    /// Every usage line, by name.
    static Json Usages() {
        Json usages = Json::Array();
        for (const auto& entry : Entries()) usages.Add(entry.second.first);
        return usages;
    }

private:
    static auto& Entries() {
        // Built on first use, because static objects in other source files enter themselves in an
        // order the language does not fix. Each Result type has its own map, so a command and a
        // condition may share a name.
        static std::map<std::string, std::pair<std::string, Function>> entries;
        return entries;
    }
};

std::map<std::string, std::function<Json()>>& Views() {
    static std::map<std::string, std::function<Json()>> views;
    return views;
}

bool drawingEveryFrame = false;
double longestFrame = 0;  ///< Seconds.

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Whether the frame was drawn.
bool RunFrame(bool draw) {
    if (platform::IsQuitting()) Fail("the game has quit");
    const double start = ThreadSeconds();
    const bool drawn = RunGameFrame(1.f / clocks::TargetFrameRate(), draw || drawingEveryFrame);
    longestFrame = std::max(longestFrame, ThreadSeconds() - start);
    return drawn;
}

}  // namespace

Command::Command(std::string usage, std::function<Json(const Words&)> run) {
    Table<Json>::Add(usage, std::move(run));
}

Condition::Condition(std::string usage, std::function<std::string(const Words&)> complaint) {
    Table<std::string>::Add(usage, std::move(complaint));
}

View::View(std::string name, std::function<Json()> value) {
    Views()[name] = std::move(value);
}

Json Run(const Words& line) {
    return Table<Json>::Call(line, "command");
}
std::string Complaint(const Words& condition) {
    return Table<std::string>::Call(condition, "condition");
}

Json Help() {
    Json views = Json::Array();
    for (const auto& entry : Views()) views.Add(entry.first);
    return Json::Object(
        {{"commands", Table<Json>::Usages()}, {"conditions", Table<std::string>::Usages()}, {"views", views}});
}

Json Show(const std::string& name) {
    // Checked first because operator[] would enter an empty function under an unknown name.
    if (!Views().contains(name)) Fail(Format("there is no \"{0}\" to show", name));
    return Views()[name]();
}

void Fail(const std::string& error) {
    throw std::runtime_error(error);
}

float Number(const std::string& word) {
    const std::optional<float> number = ParseFloat(word);
    if (!number) Fail(Format("\"{0}\" is not a number", word));
    return *number;
}

bool Switch(const std::string& word) {
    if (word != "on" && word != "off") Fail(Format("expected on or off, not \"{0}\"", word));
    return word == "on";
}

void Step(int frames) {
    // The frame in which the game quits is its last, but the command that made it quit has done nothing wrong.
    for (int i = 0; i < frames && !platform::IsQuitting(); ++i) RunFrame(false);
}

double TakeLongestFrameMilliseconds() {
    return std::exchange(longestFrame, 0) * 1000;
}

void StepAndDraw() {
    // A frame that lets a scene go is not drawn; the one after it is.
    if (!RunFrame(true)) RunFrame(true);
}

void DrawEveryFrame(bool on) {
    drawingEveryFrame = on;
}

void Wait(float seconds) {
    // Quitting is the condition so that the wait ends quietly; another RunFrame would throw
    // instead.
    WaitUntil(platform::IsQuitting, seconds);
}

bool WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The allowance absorbs rounding: if the frames of a one-second wait add up to 0.99995, it
    // ends there instead of running one more.
    const double end = clocks::UnscaledTime() + seconds - 1e-4;
    while (!condition()) {
        if (clocks::UnscaledTime() >= end) return false;
        RunFrame(false);
    }
    return true;
}

Words SplitLine(const std::string& line) {
    Words words;
    bool inWord = false;
    char quote = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        if (!quote && !inWord && letter == '#') break;
        if (!quote && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // A word begins at its first character even if that is a quote, so "" yields an empty word
        // and a"b c"d becomes the single word ab cd.
        if (!std::exchange(inWord, true)) words.emplace_back();
        // Outside single quotes a backslash keeps the next character as it is; at the very end of
        // the line it stands for itself.
        if (letter == '\\' && quote != '\'' && at + 1 < line.size()) {
            words.back() += line[++at];
        } else if (quote ? letter == quote : letter == '"' || letter == '\'') {
            quote = quote ? 0 : letter;
        } else {
            words.back() += letter;
        }
    }
    if (quote) Fail("a quote is not closed");
    return words;
}

}  // namespace playtest
