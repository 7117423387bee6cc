/*
 * Turns posted input events into one steady picture per frame. The Post functions mostly queue
 * closures; ReadQueue clears what lasted one frame, then runs closures from the front until one
 * returns false, which leaves it and its successors for the next frame. The readers just look at
 * the resulting state. Acceleration, keyboard tilt and the multi-touch switch skip the queue and
 * take effect at once.
 */
#include "engine/platform/input.h"

#include <bitset>
#include <deque>

#include "engine/platform/platform.h"
#include "engine/scene/frame.h"

namespace input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Digit9) + 1>;

/// Applies one queued event. False leaves it, and all after it, for the next frame, so that a press and its release
/// are never folded into one frame.
using Event = std::function<bool()>;

std::deque<Event> queue;
// Sized by Digit9 as the last key; a key placed after it in the enumeration would fall outside
// these bits.
Keys held, pressed, released;
std::bitset<2> buttonsHeld, buttonsPressed;
std::vector<Pointer> pointers;
Vec2 cursor{0};
float wheel = 0;
std::string typedText;
std::optional<Vec3> gravity;
float keyboardTilt = 0;
bool multiTouch = true;
/// Whether a text field took the keyboard as this frame began: a key that submits and unfocuses the field is still
/// the field's for the rest of the frame.
bool typingAtStart = false;

bool Typing() {
    return typingAtStart || platform::IsTextInputOn();
}

/// Whether a shortcut may read this key now.
bool Readable(Key key) {
    return !Edits(key) || !Typing();
}

Pointer* FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

bool ApplyKey(size_t key, bool down) {
    if (held[key] == down) return true;
    // One change per key and frame: down, up, down posted together are read over three frames.
    // Repeats of the current state were already dropped above.
    if (pressed[key] || released[key]) return false;
    held[key] = down;
    (down ? pressed : released)[key] = true;
    return true;
}

bool ApplyDown(int id, Vec2 position) {
    // A repeated down for a live pointer is dropped. If the id ended in this frame, the new touch
    // waits until ReadQueue has removed the old one.
    if (const Pointer* known = FindPointer(id)) return known->phase != Pointer::Phase::Ended;
    cursor = position;
    // A finger ignored here still moves the cursor, and its later moves and release find no
    // pointer and pass without effect on the list.
    if (multiTouch || pointers.empty()) pointers.push_back({.id = id, .position = position});
    return true;
}

bool ApplyMove(int id, Vec2 position) {
    Pointer* pointer = FindPointer(id);
    if (pointer && pointer->phase == Pointer::Phase::Began) return false;
    cursor = position;
    if (!pointer || pointer->phase == Pointer::Phase::Ended) return true;
    // Adds up all moves of the frame: 100 to 103 to 107 gives a delta of 7.
    pointer->delta += position - std::exchange(pointer->position, position);
    pointer->phase = Pointer::Phase::Moved;
    return true;
}

bool ApplyUp(int id) {
    Pointer* pointer = FindPointer(id);
    if (pointer && pointer->phase == Pointer::Phase::Began) return false;
    if (pointer) pointer->phase = Pointer::Phase::Ended;
    return true;
}

bool ApplyButton(size_t button, bool down) {
    if (buttonsHeld[button] == down) return true;
    // Only a press holds back what follows, so a release and the next press can share a frame.
    if (buttonsPressed[button]) return false;
    buttonsHeld[button] = down;
    buttonsPressed[button] = down;
    return true;
}

bool ApplyReleaseAll() {
    bool done = true;
    buttonsHeld.reset();
    // The &= does not short-circuit, so every key is tried. Those pressed in this frame refuse,
    // which keeps the event queued; on its next run, keys already up simply pass.
    for (size_t key = 0; key < held.size(); ++key) done &= ApplyKey(key, false);
    for (const Pointer& pointer : pointers) done &= ApplyUp(pointer.id);
    return done;
}

// The clearing must come before the queue is read, because the Apply functions refuse events on
// the strength of flags and phases left set.
void ReadQueue() {
    pressed.reset();
    released.reset();
    buttonsPressed.reset();
    wheel = 0;
    typedText.clear();
    typingAtStart = platform::IsTextInputOn();
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.phase == Pointer::Phase::Ended; });
    // Rebuilding the pointer also zeroes its delta, and leaving Began is what lets waiting moves
    // and releases through.
    for (Pointer& pointer : pointers) pointer = {pointer.id, Pointer::Phase::Still, pointer.position};
    while (!queue.empty() && queue.front()()) queue.pop_front();
}

const frame::System kReading{frame::Phase::Input, ReadQueue, -100};

}  // namespace

bool KeyDown(Key key) {
    return Readable(key) && FieldKeyDown(key);
}
bool KeyUp(Key key) {
    return Readable(key) && released[static_cast<size_t>(key)];
}
bool KeyHeld(Key key) {
    return Readable(key) && FieldKeyHeld(key);
}
bool Edits(Key key) {
    switch (key) {
        case Key::Escape:
        case Key::Tab:
        case Key::Shift:
        case Key::Control:
        case Key::Alt:
        case Key::Up:
        case Key::Down: return false;
        // Whatever is not listed counts as editing, digits and newly added keys included.
        default: return true;
    }
}
bool FieldKeyDown(Key key) {
    return pressed[static_cast<size_t>(key)];
}
bool FieldKeyHeld(Key key) {
    return held[static_cast<size_t>(key)];
}
const std::vector<Pointer>& Pointers() {
    return pointers;
}
bool ButtonDown(MouseButton button) {
    return buttonsPressed[static_cast<size_t>(button)];
}
bool ButtonHeld(MouseButton button) {
    return buttonsHeld[static_cast<size_t>(button)];
}
Vec2 CursorPosition() {
    return cursor;
}
float WheelDelta() {
    return wheel;
}
Vec3 Acceleration() {
    // Once a sensor value has been posted, the keyboard tilt is no longer read.
    return gravity.value_or(Vec3(keyboardTilt, 0, 0));
}
bool HasAccelerometer() {
    return gravity.has_value();
}
void SetMultiTouch(bool on) {
    multiTouch = on;
}
const std::string& TypedText() {
    return typedText;
}

void PostKey(Key key, bool down) {
    queue.push_back([=] { return ApplyKey(static_cast<size_t>(key), down); });
}

void PostPointerDown(int id, Vec2 position) {
    queue.push_back([=] { return ApplyDown(id, position); });
}

void PostPointerMove(int id, Vec2 position) {
    queue.push_back([=] { return ApplyMove(id, position); });
}

void PostPointerUp(int id) {
    queue.push_back([=] { return ApplyUp(id); });
}

void PostWheel(float notches) {
    queue.push_back([=] {
        wheel += notches;
        return true;
    });
}

void PostText(std::string typed) {
    queue.push_back([typed = std::move(typed)] {
        typedText += typed;
        return true;
    });
}

void PostButton(MouseButton button, bool down) {
    queue.push_back([=] { return ApplyButton(static_cast<size_t>(button), down); });
}

void PostAcceleration(Vec3 measured) {
    gravity = measured;
}
void PostKeyboardTilt(float sideways) {
    keyboardTilt = sideways;
}
void PostReleaseAll() {
    // Queued like the rest, so events posted earlier are applied before everything is let go.
    queue.push_back(ApplyReleaseAll);
}

}  // namespace input
