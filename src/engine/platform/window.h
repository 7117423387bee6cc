#pragma once

#include <string>

/// The window and its OpenGL ES 3 context. Opening throws with one clear line when there is no display or no GL ES 3.
namespace window {

/// A resizable window; F11 and Alt+Enter switch to full screen.
void Open(const std::string& title);
/// A context without a display, as large as `platform::ScreenSize()`. With an off-screen context already, gives its
/// surface the screen's size if that has changed; with a window, does nothing.
void OpenOffscreen();
bool HasContext();
bool IsOnScreen();
/// The system took the window away, as when another program destroyed it; nothing can be drawn any more.
bool IsLost();

/// Moves the system's events into the input queue and the platform's state.
void PumpEvents();
/// Shows the frame that was drawn.
void Present();
void OpenInBrowser(const std::string& address);
/// Brings the system's keyboard up or puts it away; on a desktop it only starts or stops the stream of typed text.
void SetTextInput(bool on);
/// Whether buffer swaps wait for the display's refresh.
void SetVerticalSync(bool on);
/// Gives the context back. GL objects must not be touched afterwards.
void Close();

}  // namespace window
