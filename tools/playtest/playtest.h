#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

/// What the commands of a script are written with. Defining a `Command`, `Condition` or `View` enters it:
///
///     const Command kWait{"wait SECONDS", [](const Words& words) { Wait(Number(words[0])); return Json(); }};
namespace playtest {

/// The words after the name.
using Words = std::vector<std::string>;

/// In a usage line the first word is the name, words in brackets are optional, and "..." allows any more.
struct Command {
    /// The members of the object that `run` returns join the answer.
    Command(std::string usage, std::function<Json(const Words&)> run);
};

/// For `expect` and `until`. `complaint` returns why the condition does not hold, or nothing when it does.
struct Condition {
    Condition(std::string usage, std::function<std::string(const Words&)> complaint);
};

/// For `show`.
struct View {
    View(std::string name, std::function<Json()> value);
};

/// Ends the command with this error.
[[noreturn]] void Fail(const std::string& error);
float Number(const std::string& word);
/// From "on" or "off".
bool Switch(const std::string& word);

/// Runs frames on the virtual clock.
void Step(int frames = 1);
/// The processor time of the main thread in its longest frame since the last call, in milliseconds: how long the
/// game would have stood still there.
double TakeLongestFrameMilliseconds();
void StepAndDraw();
/// While on, every frame that runs is also drawn, as `bench` measures them.
void DrawEveryFrame(bool on);
void Wait(float seconds);
/// False if the condition has not come true in that much unscaled time.
bool WaitUntil(const std::function<bool()>& condition, float seconds);

/// Taps whichever of the controls shows until `arrived` holds; fails after a minute, naming `goal`.
void TapThrough(const Words& controls, const std::function<bool()>& arrived, const std::string& goal);

/// Runs another command from inside one: `Run({"tap", "accept"})`.
Json Run(const Words& line);
/// Why a condition such as `{"scene", "HUD"}` does not hold; empty when it does.
std::string Complaint(const Words& condition);
inline bool Holds(const Words& condition) {
    return Complaint(condition).empty();
}
Json Show(const std::string& name);
/// The usage line of every command and condition, and the name of every view.
Json Help();

/// Whether a level's instructor has the controls or is about to take them: from the level's opening, while the
/// figure walks up to the car and gets in, until the controls are given back.
bool InstructorHasTheControls();

/// A screen size as `--size` and `resize` take it, "720x1560", each side 64 to 8192 pixels; none for anything else.
std::optional<Vec2> ScreenShape(const std::string& text);

/// The words of a script's line, split and quoted as in a shell, without its comment.
Words SplitLine(const std::string& line);

}  // namespace playtest
