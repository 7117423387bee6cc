/*
 * Supplies the playtest driver's general commands, conditions and views: waiting, keys,
 * preferences, focus, clocks, screenshots, scenes and run statistics. The tables at the end tie
 * each usage text to its function. A condition answers with an empty string when it holds and
 * otherwise with the reason it does not, which `expect` and `until` pass on through Fail. Commands
 * that act on the game step it afterwards where it needs a frame to notice. `shot` keeps its frame
 * in lastShot, so it has to run before `unlike` can judge any pixels.
 */
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspect.h"
#include "engine/ui/view_targets.h"
#include "playtest.h"

namespace playtest {
namespace {

// Seconds that `until` waits when the words do not end in `within SECONDS`.
constexpr float kDefaultPatience = 60;

/// A bare word that is not JSON stands for itself, since the shell-like splitting has eaten its quotes.
Json ValueOf(const std::string& word) {
    // So 12 becomes a number and true a boolean, while a word such as hello fails to parse and
    // becomes a string.
    return Json::Parse(word).value_or(Json(word));
}

// Fail does not return, which is why nothing follows it here and why callers use the key
// unchecked.
Key KeyNamed(const std::string& name) {
    for (Key key : EnumValues<Key>()) {
        if (EqualsIgnoringCase(EnumName(key), name)) return key;
    }
    Fail(Format("there is no key \"{0}\"", name));
}

Json WaitCommand(const Words& words) {
    Wait(Number(words[0]));
    return {};
}

Json Expect(const Words& words) {
    if (const std::string complaint = Complaint(words); !complaint.empty()) Fail(complaint);
    return {};
}

// Takes its words by value because it cuts the time limit off them. From "scene Town within 5" it
// keeps "scene Town" and waits up to 5 seconds; the size test leaves at least one word for the
// condition.
Json UntilCommand(Words words) {
    float seconds = kDefaultPatience;
    if (words.size() > 2 && words[words.size() - 2] == "within") {
        seconds = Number(words.back());
        words.resize(words.size() - 2);
    }
    const double start = clocks::UnscaledTime();
    // The complaint is asked for again after the wait, so the message tells how things stand at
    // the end of it.
    if (!WaitUntil([&] { return Holds(words); }, seconds)) Fail(Format("after {0} s: {1}", seconds, Complaint(words)));
    return Json().Set("seconds", static_cast<float>(clocks::UnscaledTime() - start));
}

Json PressKey(const Words& words) {
    const Key key = KeyNamed(words[0]);
    const std::string stroke = words.size() > 1 ? words[1] : "";
    if (!stroke.empty() && stroke != "down" && stroke != "up") Fail("usage: key NAME [down|up]");
    // Without a stroke both passes run, down and then up, each followed by a step so that the game
    // sees them in separate frames. With "down" the second pass is skipped, and the key stays held
    // until a later "key NAME up".
    for (const bool down : {true, false}) {
        if (stroke == (down ? "up" : "down")) continue;
        input::PostKey(key, down);
        Step();
    }
    return {};
}

Json SetPreference(const Words& words) {
    if (!prefs::SetJson(words[0], ValueOf(words[1]))) Fail("a preference is a number or a string");
    prefs::Save();
    return {};
}

Json SetFocus(const Words& words) {
    const bool focused = Switch(words[0]);
    platform::SetFocus(focused);
    // Losing focus also pauses the game and regaining it resumes, so the two flags are always set
    // as opposites here.
    platform::SetPaused(!focused);
    Step();
    return {};
}

Json MoveClocks(const Words& words) {
    const float seconds = Number(words[0]);
    if (seconds < 0 || seconds > 1e10f) Fail("the clocks only move forward, and by less than 300 years");
    // The word is parsed again as a double because a float is too coarse for long skips: near
    // 100,000,000 seconds its neighbouring values lie 8 seconds apart.
    clocks::Skip(*ParseDouble(words[0]));
    return {};
}

/// The frame of the last `shot`, for the conditions that look at its pixels.
TexturePtr lastShot;

Json Shoot(const Words& words) {
    const int targetsMade = ui::ViewTargetsMade();
    StepAndDraw();
    // A view of a camera that was sized in that frame still shows its old target; the player sees it from the next.
    if (ui::ViewTargetsMade() != targetsMade) StepAndDraw();
    // Kept before the file is written, so a failed write still leaves this frame for `unlike`.
    lastShot = render::ReadFrame();
    if (!files::Write(std::filesystem::absolute(words[0]).string(), lastShot->EncodePng()))
        Fail("cannot write " + words[0]);
    return {};
}

/// Why the middle of the control, in the last shot, is mostly of that colour: a picture that shows nothing but its
/// background, such as a map drawn before its city.
std::string MostlyColoured(const Words& words) {
    const std::optional<Color> colour = Color::Parse(words[0]);
    if (!colour) Fail(Format("\"{0}\" is no colour", words[0]));
    if (!lastShot) return "no shot has been taken";
    const auto items = ui::VisibleItems();
    // If several visible controls share the name, the first one listed is measured.
    const auto item = std::ranges::find_if(items, [&](const ui::VisibleItem& one) { return one.name == words[1]; });
    if (item == items.end()) return Format("\"{0}\" is not visible", words[1]);
    // The middle half each way, which a round picture fills; rows of the shot run from the top down.
    const ui::Rect middle = ui::Rect::Around(item->rect.Centre(), item->rect.Size() / 2.f);
    // Control rectangles count y upwards, so rows are subtracted from the height: in a shot 720
    // high, a middle from y 300 to 400 covers rows 320 to 419. Both loops are clamped to the shot
    // for controls that reach past its edge.
    const int height = lastShot->Height();
    int alike = 0, all = 0;
    for (int y = std::max(0, RoundToInt(height - middle.max.y));
         y < std::min(height, RoundToInt(height - middle.min.y)); ++y) {
        for (int x = std::max(0, RoundToInt(middle.min.x)); x < std::min(lastShot->Width(), RoundToInt(middle.max.x));
             ++x) {
            ++all;
            // The distance is taken over all three channels together: 0.03 off in each gives about
            // 0.052 and counts as alike, 0.04 in each gives about 0.069 and does not.
            if (glm::distance(lastShot->Pixel(x, y).Rgb(), colour->Rgb()) < 0.06f) ++alike;
        }
    }
    // A control wholly outside the shot ends here, which also keeps the percentage below from
    // dividing by zero.
    if (all == 0) return Format("\"{0}\" covers no pixel of the shot", words[1]);
    // Exactly half alike still passes: 50 of 100 pixels raise no complaint, 51 do.
    return 2 * alike > all ? Format("{0}% of the middle of \"{1}\" is {2}", 100 * alike / all, words[1], words[0]) : "";
}

// Serves both `scene` and `no-scene`. The message is reached only on a mismatch, so a scene that
// was wanted is reported as "not loaded".
std::string SceneComplaint(const std::string& name, bool wanted) {
    if (scenes::IsLoaded(name) == wanted) return "";
    return Format("the scene \"{0}\" is {1}loaded (loaded: {2})", name, wanted ? "not " : "",
                  Join(scenes::Loaded(), ", "));
}

std::string PreferenceComplaint(const Words& words) {
    const Json stored = prefs::ToJson()[words[0]];
    const Json wanted = ValueOf(words[1]);
    const bool areNumbers = stored.IsNumber() && wanted.IsNumber();
    // Two numbers are compared by value, so 1 and 1.0 agree even if they are stored as different
    // kinds of number.
    if (stored == wanted || (areNumbers && stored.Double() == wanted.Double())) return "";
    return Format("\"{0}\" is {1}, not {2}", words[0], stored.Dump(), wanted.Dump());
}

Json LoadedScenes() {
    Json names = Json::Array();
    for (const std::string& name : scenes::Loaded()) names.Add(name);
    return names;
}

/// The most memory the run has held at once.
int PeakMegabytes() {
    for (const std::string& line : Split(files::Read("/proc/self/status").value_or(""), '\n')) {
        // Cuts off the 6 characters of the label and the 3 of " kB", then turns kilobytes into
        // whole megabytes: 204800 kB gives 200. The answer is 0 if the file or the line cannot be
        // read.
        if (line.starts_with("VmHWM:")) return ParseInt(Trim(line.substr(6, line.size() - 9))).value_or(0) / 1024;
    }
    return 0;
}

Json Statistics() {
    return Json()
        .Set("faults", FaultCount())
        .Set("objects", ObjectCount())
        .Set("rss_mb", RoundToInt(platform::ResidentMegabytes()))
        .Set("peak_mb", PeakMegabytes())
        .Set("longest_frame_ms", RoundToInt(static_cast<float>(TakeLongestFrameMilliseconds())));
}

const Command kCommands[] = {
    {"wait SECONDS", WaitCommand},
    {"expect CONDITION...", Expect},
    {"until CONDITION... [within SECONDS]", UntilCommand},
    {"key NAME [down|up]", PressKey},
    {"set KEY JSON", SetPreference},
    {"focus on|off", SetFocus},
    {"clock SECONDS", MoveClocks},
    {"shot FILE.png", Shoot},
    {"show WHAT", [](const Words& words) { return Json().Set("value", Show(words[0])); }},
    {"help", [](const Words&) { return Help(); }},
};

const Condition kConditions[] = {
    {"scene NAME", [](const Words& words) { return SceneComplaint(words[0], true); }},
    {"no-scene NAME", [](const Words& words) { return SceneComplaint(words[0], false); }},
    {"pref KEY JSON", PreferenceComplaint},
    {"quit", [](const Words&) { return platform::IsQuitting() ? "" : "the game has not quit"; }},
    {"unlike COLOUR CONTROL", MostlyColoured},
};

const View kViews[] = {{"scenes", LoadedScenes}, {"prefs", prefs::ToJson}, {"stats", Statistics}};

}  // namespace
}  // namespace playtest
