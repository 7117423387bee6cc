/*
 * Turns each frame's pointers, keys and wheel steps into Press, Drag, Release and Click calls on
 * controls. A finger or key that goes down on something becomes an entry in `holds`, which lasts
 * across frames until it is let go. RouteInput first drops controls that stopped running, then
 * routes pointers, keys and the wheel. While it is held, a finger may pass from its control to the
 * scroll view around it.
 */
#include "engine/ui/touch_router.h"

#include "engine/ui/scroll_view.h"

namespace ui {
namespace {

/// A finger or a key that holds a control down.
struct Hold {
    Ref<Control> control;
    Ref<ScrollView> scroller;  ///< Takes the finger over if it starts to drag.
    Touch touch;
    std::optional<Key> key;
    // Set once the finger is farther than `dragThreshold` from its start and not cleared again, so
    // a finger that comes back still counts as dragging.
    bool dragging = false;
};

// Shared by the holds of all keys; RoutePointer leaves them out by their `key`, not by this
// number.
constexpr int kKeyTouchId = -1;

std::vector<Hold> holds;

Object* ObjectAt(const std::vector<Placed>& placed, Vec2 pixel) {
    const std::optional<size_t> hit = HitTest(placed, pixel);
    return hit ? &placed[*hit].element->Self() : nullptr;
}

// Both the control's own flag and the one in its frame's placement must allow input; a control
// without a frame is not usable.
bool IsUsable(const Control& control) {
    const Frame* frame = control.Self().Get<Frame>();
    return control.IsRunning() && control.interactable && frame && frame->placement.interactable;
}

/// The nearest `T` on or above an object, if it takes input. A canvas of its own cuts a branch off from what is above.
template <class T>
T* UsableAbove(Object* object) {
    // The first `T` found decides: if it is not usable the answer is null, and the press does not
    // fall through to a usable one further up. The canvas test comes after the look at the object
    // itself, so a control on the canvas's own object is still found.
    for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent()) {
        if (T* control = object->Get<T>()) return IsUsable(*control) ? control : nullptr;
    }
    return nullptr;
}

// A control has one holder at a time: a second finger or key on it leaves no entry. A hold with
// only a scroller is kept, because its finger may yet start to drag.
void Begin(Hold hold) {
    if (hold.control && hold.control->IsHeld()) return;
    if (!hold.control && !hold.scroller) return;
    holds.push_back(hold);
    if (hold.control) hold.control->Press(hold.touch);
}

void BeginTouch(const Pointer& pointer) {
    Object* hit = ObjectAt(LayOut(), pointer.position);
    Begin({UsableAbove<Control>(hit),
           UsableAbove<ScrollView>(hit),
           {pointer.id, pointer.position, {}, pointer.position}});
}

// The first control gets its Release without a Click, so scrolling by a button does not fire it.
// If another finger already holds the view, this one is left with no control.
void HandToScroller(Hold& hold) {
    if (hold.control && hold.control->IsHeld()) hold.control->Release(hold.touch);
    hold.control = hold.scroller->IsHeld() ? nullptr : hold.scroller.Get();
    if (hold.control) hold.control->Press(hold.touch);
}

void Move(Hold& hold, const Pointer& pointer) {
    // Must come before the position is overwritten. `start` stays as it was, so the threshold
    // below measures the whole way: ten steps of 3 pixels count as 30.
    hold.touch.delta = pointer.position - hold.touch.position;
    hold.touch.position = pointer.position;
    const bool keepsDrags = hold.control && hold.control->KeepsDrags();
    if (!hold.dragging && glm::distance(hold.touch.position, hold.touch.start) > dragThreshold) {
        hold.dragging = true;
        if (hold.scroller && !keepsDrags) HandToScroller(hold);
    }
    const bool moved = hold.touch.delta != Vec2(0);
    // A control that keeps drags follows from the first movement; any other, a scroller that has
    // just taken over included, only once the threshold is passed.
    if (moved && (hold.dragging || keepsDrags) && hold.control && hold.control->IsHeld())
        hold.control->Drag(hold.touch);
}

void End(const Hold& hold) {
    if (!hold.control || !hold.control->IsHeld()) return;
    const bool wasDrag = hold.dragging && hold.control->KeepsDrags();
    // Judged before Release, which may change the layout. A key has no place to slide off to, so
    // it passes.
    const bool stayedOn = hold.key || ControlAt(LayOut(), hold.touch.position) == hold.control.Get();
    hold.control->Release(hold.touch);
    // The control is tested again because Release may have set off something that removed or
    // disabled it.
    if (stayedOn && !wasDrag && hold.control && IsUsable(*hold.control)) hold.control->Click();
}

void RoutePointer(const Pointer& pointer) {
    if (pointer.phase == Pointer::Phase::Began) return BeginTouch(pointer);
    const auto hold =
        std::ranges::find_if(holds, [&](const Hold& one) { return !one.key && one.touch.id == pointer.id; });
    if (hold == holds.end()) return;
    // Runs for the last phase too, so End tests the place where the finger lifted.
    Move(*hold, pointer);
    if (pointer.phase != Pointer::Phase::Ended) return;
    // The erase makes the iterator invalid, so End works on a copy, with the list already up to
    // date.
    const Hold ended = *hold;
    holds.erase(hold);
    End(ended);
}

void RouteKeys() {
    std::vector<Hold> asked;
    // What is typed into a field reads as no key here, so it is not also a shortcut.
    for (Control* control : Control::All()) {
        for (Key key : control->keys) {
            if (input::KeyDown(key)) asked.push_back({.control = control, .key = key});
        }
    }
    // All are judged by the screen as it was, so that a key never also presses what its first control brings up.
    const std::vector<Placed> placed = asked.empty() ? std::vector<Placed>() : LayOut();
    // A shortcut works only where a tap would: a control that is covered or out of its clip is
    // dropped.
    std::erase_if(asked, [&](const Hold& hold) { return !PointReaching(placed, *hold.control); });
    for (Hold& hold : asked) {
        // An earlier Press in this same loop may have stopped or removed this control.
        if (!hold.control || !hold.control->IsRunning()) continue;
        const Vec2 centre = hold.control->Self().Require<Frame>().placement.ScreenRect().Centre();
        hold.touch = {kKeyTouchId, centre, {}, centre};
        Begin(hold);
    }

    const auto isLetGo = [](const Hold& hold) { return hold.key && !input::KeyHeld(*hold.key); };
    std::vector<Hold> ended;
    std::ranges::copy_if(holds, std::back_inserter(ended), isLetGo);
    std::erase_if(holds, isLetGo);
    for (const Hold& hold : ended) End(hold);
}

void RouteWheel() {
    if (input::WheelDelta() == 0) return;
    if (auto* view = UsableAbove<ScrollView>(ObjectAt(LayOut(), input::CursorPosition())))
        view->Wheel(input::WheelDelta());
}

/// A control that was hidden under a finger is let go of, and that finger presses nothing more.
void DropHiddenControls() {
    for (Hold& hold : holds) {
        if (!hold.control || hold.control->IsRunning()) continue;
        // The field is emptied before Release runs, and no Click follows. The entry itself stays
        // until its finger or key is let go.
        std::exchange(hold.control, nullptr)->Release(hold.touch);
    }
}

}  // namespace

Control* ControlAt(const std::vector<Placed>& placed, Vec2 pixel) {
    return UsableAbove<Control>(ObjectAt(placed, pixel));
}

std::optional<Vec2> PointReaching(const std::vector<Placed>& placed, const Control& control) {
    const auto found = std::ranges::find(placed, &control, &Placed::element);
    if (found == placed.end() || found->placement.tint.a < kInvisible) return std::nullopt;

    const Rect rect = found->placement.ScreenRect().Overlap(found->placement.clip);
    if (rect.IsEmpty()) return std::nullopt;
    // Tries nine points of the visible part, the centre first. For a part from x = 100 to 300 the
    // columns are 200, 130 and 270. No answer means that another control, or none, was hit at all
    // nine.
    for (float x : {0.5f, 0.15f, 0.85f}) {
        for (float y : {0.5f, 0.15f, 0.85f}) {
            const Vec2 pixel = glm::mix(rect.min, rect.max, Vec2(x, y));
            if (ControlAt(placed, pixel) == &control) return pixel;
        }
    }
    return std::nullopt;
}

void RouteInput() {
    DropHiddenControls();
    for (const Pointer& pointer : input::Pointers()) RoutePointer(pointer);
    RouteKeys();
    RouteWheel();
}

}  // namespace ui
