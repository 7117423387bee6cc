#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

NAMED_ENUM(Key, Escape, Enter, Space, Tab, Backspace, Shift, Control, Alt, Up, Down, Left, Right, A, B, C, D, E, F, G,
           H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5,
           Digit6, Digit7, Digit8, Digit9)

/// The mouse's other buttons; its primary button is a pointer. A phone has neither.
enum class MouseButton { Secondary, Middle };

/// A finger on the screen, or the mouse while its button is down. Positions are pixels from the bottom left.
struct Pointer {
    enum class Phase { Began, Moved, Still, Ended };
    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
};

/// What the player is doing in this frame. Every reader sees the same. Escape is the back key.
namespace input {

/// Keys as shortcuts read them; down and up only in the frame in which it went down or up. While a text field takes
/// the keyboard (`platform::IsTextInputOn`, in this frame or at its start), a key that types or edits reads as up, so
/// that a typed word presses nothing; the back key and the others that do not edit still read.
bool KeyDown(Key key);
bool KeyUp(Key key);
bool KeyHeld(Key key);
/// Whether a focused text field uses this key, as a character or to edit: Space, Enter, Backspace, Left, Right and
/// the letters.
bool Edits(Key key);
/// The keys whatever has the focus: only for the text field that takes them.
bool FieldKeyDown(Key key);
bool FieldKeyHeld(Key key);

/// Oldest first. A pointer is seen for at least two frames: one as `Began`, one as `Ended`.
const std::vector<Pointer>& Pointers();
/// Only in the frame in which it went down.
bool ButtonDown(MouseButton button);
bool ButtonHeld(MouseButton button);
/// Where the mouse is, or the last finger was.
Vec2 CursorPosition();
/// Notches of the mouse wheel in this frame; positive is away from the player.
float WheelDelta();
/// Gravity along the screen's axes, in g; zero without a sensor.
Vec3 Acceleration();
bool HasAccelerometer();
/// While off, a second finger is ignored.
void SetMultiTouch(bool on);
/// The characters typed in this frame, in UTF-8; keys such as Backspace and Enter come as keys only.
const std::string& TypedText();

// The queue that the window and the playtest tool fill; it is read at the start of the next frame.
void PostKey(Key key, bool down);
void PostPointerDown(int id, Vec2 position);
/// For a pointer that is not down, this only moves the cursor.
void PostPointerMove(int id, Vec2 position);
void PostPointerUp(int id);
void PostWheel(float notches);
void PostText(std::string typed);
void PostButton(MouseButton button, bool down);
void PostAcceleration(Vec3 gravity);
/// What `Acceleration` reads along X while there is no sensor.
void PostKeyboardTilt(float sideways);
/// Lets go of every key and pointer, as when the window loses focus.
void PostReleaseAll();

}  // namespace input
