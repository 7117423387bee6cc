#include <deque>
#include <set>
#include <span>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/network.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "playtest.h"

// `monkey` plays as a child handed the phone would: seeded random taps, drags, holds and keys, and the window losing
// focus and the connection dropping now and then. It stops at the first fault, at a quit, or on a screen that offers
// no way on; its error names the scenes and the last things it did, which repeat exactly with the same seed.
namespace playtest {
namespace {

/// Well above the fingers of `press` and of the test driver.
constexpr int kFirstFinger = 40;
/// Seconds without any control to tap, outside loading, after which a screen counts as a dead end.
constexpr float kStrandedSeconds = 90;
/// How many of the last moves a failure quotes.
constexpr size_t kRecalled = 12;

/// The one control that ends the game: "yes" on the question whether to quit.
bool ConfirmsQuitting(const ui::Control* control) {
    if (!control || control->Self().name != "yes") return false;
    for (const Object* above = control->Self().Parent(); above; above = above->Parent()) {
        if (above->name == "exit") return true;
    }
    return false;
}

class Monkey {
public:
    explicit Monkey(uint64_t seed) : random(seed) {}

    Json Play(float seconds) {
        const double start = clocks::UnscaledTime();
        const bool wasConnected = network::IsConnected();
        faultsAtStart = FaultCount();
        while (clocks::UnscaledTime() - start < seconds) {
            const Move& move = PickMove();
            ++moves[move.name];
            (this->*move.act)();
            Check();
        }
        input::PostReleaseAll();
        network::SetConnected(wasConnected);
        Step();
        Check();
        return Answer();
    }

private:
    struct Move {
        const char* name;
        float weight;
        void (Monkey::*act)();
    };
    /// How often each move is made, relatively.
    static std::span<const Move> Moves() {
        static constexpr Move kMoves[] = {
            {"taps", 40, &Monkey::TapControl},
            {"stray_taps", 8, &Monkey::TapAnywhere},
            {"drags", 12, &Monkey::Drag},
            {"holds", 8, &Monkey::Hold},
            {"chords", 4, &Monkey::Chord},
            {"keys", 14, &Monkey::PressKey},
            {"focus_changes", 2, &Monkey::LoseFocus},
            {"connection_changes", 3, &Monkey::FlipConnection},
            {"rests", 10, &Monkey::Rest},
        };
        return kMoves;
    }

    const Move& PickMove() {
        float total = 0;
        for (const Move& move : Moves()) total += move.weight;
        float pick = random.Range(0.f, total);
        for (const Move& move : Moves()) {
            if ((pick -= move.weight) < 0) return move;
        }
        return Moves().front();
    }

    // The moves.

    void TapControl() {
        std::vector<ui::VisibleItem> targets = Tappable();
        if (targets.empty()) return TapAnywhere();
        const ui::VisibleItem& target = random.Pick(targets);
        const Vec2 point = Inside(target.rect);
        Recall(Format("tap \"{0}\" at {1:N0},{2:N0}", target.name, point.x, point.y));
        Touch(point, random.Range(1, 4));
    }

    void TapAnywhere() {
        const Vec2 point = Anywhere();
        Recall(Format("tap at {0:N0},{1:N0}", point.x, point.y));
        Touch(point, random.Range(1, 4));
    }

    void Hold() {
        std::vector<ui::VisibleItem> targets = Tappable();
        const Vec2 point = targets.empty() ? Anywhere() : Inside(random.Pick(targets).rect);
        const float seconds = random.Range(0.3f, 4.f);
        Recall(Format("hold at {0:N0},{1:N0} for {2:N1} s", point.x, point.y, seconds));
        Touch(point, static_cast<int>(seconds * clocks::TargetFrameRate()));
    }

    /// One finger holds a control while another taps, as on the pedals and the pause button at once.
    void Chord() {
        std::vector<ui::VisibleItem> targets = Tappable();
        if (targets.size() < 2) return TapControl();
        const Vec2 held = Inside(random.Pick(targets).rect);
        const Vec2 tapped = Inside(random.Pick(targets).rect);
        Recall(Format("hold at {0:N0},{1:N0} and tap at {2:N0},{3:N0}", held.x, held.y, tapped.x, tapped.y));
        if (ConfirmsQuitting(ui::ControlAt(held))) return;
        input::PostPointerDown(kFirstFinger, held);
        Step(random.Range(1, 10));
        // The screen may have changed under the second finger.
        if (!ConfirmsQuitting(ui::ControlAt(tapped))) {
            input::PostPointerDown(kFirstFinger + 1, tapped);
            Step(random.Range(1, 4));
            input::PostPointerUp(kFirstFinger + 1);
        }
        Step(random.Range(1, 20));
        input::PostPointerUp(kFirstFinger);
        Step();
    }

    void Drag() {
        std::vector<ui::VisibleItem> targets = Tappable();
        const Vec2 from = targets.empty() || random.Chance(0.3f) ? Anywhere() : Inside(random.Pick(targets).rect);
        const Vec2 way(random.Range(-400.f, 400.f), random.Range(-300.f, 300.f));
        const int frames = random.Range(3, 16);
        Recall(Format("drag from {0:N0},{1:N0} by {2:N0},{3:N0}", from.x, from.y, way.x, way.y));
        if (ConfirmsQuitting(ui::ControlAt(from))) return;
        input::PostPointerDown(kFirstFinger, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec2 at = from + way * (static_cast<float>(frame) / static_cast<float>(frames));
            // Lifting the finger over the quit button would press it.
            if (frame == frames && ConfirmsQuitting(ui::ControlAt(at))) break;
            input::PostPointerMove(kFirstFinger, at);
            Step();
        }
        input::PostPointerUp(kFirstFinger);
        Step();
    }

    void PressKey() {
        static const std::vector<Key> keys = EnumValues<Key>();
        const Key key = random.Chance(0.3f) ? Key::Escape : random.Pick(keys);
        const int frames = random.Chance(0.2f) ? random.Range(10, 120) : random.Range(1, 4);
        Recall(Format("key {0} for {1} frames", EnumName(key), frames));
        input::PostKey(key, true);
        Step(frames);
        input::PostKey(key, false);
        Step();
    }

    void LoseFocus() {
        const float seconds = random.Range(0.1f, 8.f);
        Recall(Format("focus off for {0:N1} s", seconds));
        platform::SetFocus(false);
        platform::SetPaused(true);
        Step();
        Wait(seconds);
        platform::SetFocus(true);
        platform::SetPaused(false);
        Step();
    }

    void FlipConnection() {
        const bool connected = !network::IsConnected();
        Recall(connected ? "online" : "offline");
        network::SetConnected(connected);
        Step();
    }

    void Rest() {
        const float seconds = random.Chance(0.2f) ? random.Range(2.f, 12.f) : random.Range(0.05f, 1.f);
        Recall(Format("wait {0:N1} s", seconds));
        Wait(seconds);
    }

    // Helpers.

    std::vector<ui::VisibleItem> Tappable() const {
        std::vector<ui::VisibleItem> items = ui::VisibleItems();
        std::erase_if(items, [](const ui::VisibleItem& item) {
            return !item.tappable || !item.control || ConfirmsQuitting(item.control);
        });
        return items;
    }

    /// Somewhere in the middle of a control; pixels from the bottom left, as input takes them.
    Vec2 Inside(const ui::Rect& rect) {
        const Vec2 size = rect.Size();
        return rect.min + size * Vec2(random.Range(0.2f, 0.8f), random.Range(0.2f, 0.8f));
    }
    Vec2 Anywhere() {
        const Vec2 screen = platform::ScreenSize();
        return {random.Range(0.f, screen.x), random.Range(0.f, screen.y)};
    }

    /// A finger down on that pixel for that many frames, unless it would confirm quitting.
    void Touch(Vec2 point, int frames) {
        if (ConfirmsQuitting(ui::ControlAt(point))) return;
        input::PostPointerDown(kFirstFinger, point);
        Step(std::max(frames, 1));
        input::PostPointerUp(kFirstFinger);
        Step();
    }

    void Recall(std::string move) {
        recent.push_back(Format("{0:N1} s: {1}", clocks::UnscaledTime(), move));
        if (recent.size() > kRecalled) recent.pop_front();
        for (const std::string& scene : scenes::Loaded()) scenesSeen.insert(scene);
    }

    void Check() {
        if (FaultCount() > faultsAtStart) Stop(Format("{0} fault(s)", FaultCount() - faultsAtStart));
        if (platform::IsQuitting()) Stop("the game quit");
        if (scenes::IsLoading() || !Tappable().empty()) {
            strandedSince.reset();
            return;
        }
        if (!strandedSince) strandedSince = clocks::UnscaledTime();
        if (clocks::UnscaledTime() - *strandedSince > kStrandedSeconds)
            Stop(Format("nothing could be tapped for {0} s", kStrandedSeconds));
    }

    [[noreturn]] void Stop(const std::string& why) {
        input::PostReleaseAll();
        std::vector<std::string> texts;
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            if (!item.text.empty()) texts.push_back(item.text);
        }
        Fail(Format("{0}; scenes: {1}; showing: {2}; last moves: {3}", why, Join(scenes::Loaded(), ", "),
                    Join(texts, " | "), Join(std::vector<std::string>(recent.begin(), recent.end()), "; ")));
    }

    Json Answer() const {
        Json counts;
        for (const auto& [name, count] : moves) counts.Set(name, count);
        Json seen = Json::Array();
        for (const std::string& scene : scenesSeen) seen.Add(scene);
        return Json().Set("moves", counts).Set("scenes", seen).Set("objects", ObjectCount());
    }

    Random random;
    int faultsAtStart = 0;
    std::optional<double> strandedSince;
    std::deque<std::string> recent;
    std::set<std::string> scenesSeen;
    std::map<std::string, int> moves;
};

Json MonkeyCommand(const Words& words) {
    const float seconds = Number(words[0]);
    if (!(seconds >= 0)) Fail("the monkey needs a number of seconds");
    // Its own stream, seeded from the game's, so that a seed gives the same run every time.
    return Monkey(Rng().Next()).Play(seconds);
}

const Command kMonkey{"monkey SECONDS", MonkeyCommand};

}  // namespace
}  // namespace playtest
