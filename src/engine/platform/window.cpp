#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace window {
namespace {

constexpr int kMousePointer = 0;

SDL_Window* handle = nullptr;
SDL_GLContext context = nullptr;
bool onScreen = false;

/// The X11 side of the window, where the system can take it away from under the game: another client may destroy
/// the window, or cut the game's connection to the display. Either ends the run cleanly, with the saved game written.
namespace x11 {
#if defined(SDL_VIDEO_DRIVER_X11)

Display* display = nullptr;
::Window window = 0;
bool gone = false;
XErrorHandler previousErrorHandler = nullptr;

void LoseWindow() {
    if (std::exchange(gone, true)) return;
    LogWarning("the window was closed from outside");
    platform::Quit();
}

/// Ends a run that cannot go on safely, after writing the saved game, so that nothing is lost.
[[noreturn]] void EndNow(const char* why) {
    LogWarning(why);
    prefs::Flush();
    _exit(0);
}

/// Once the loss is known, nothing more is drawn and the requests still under way may fail as they like. Met first in
/// the middle of the driver's work, the loss leaves the driver unable to finish that work.
int OnError(Display* display, XErrorEvent* error) {
    if (gone) return 0;
    if (error->resourceid == window) EndNow("the window was closed from outside");
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

/// Without a connection nothing more can be drawn or asked, and Xlib does not let the process go on.
[[noreturn]] int OnConnectionLost(Display*) {
    EndNow("the connection to the display was lost");
}

void Watch() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(handle, &info) || info.subsystem != SDL_SYSWM_X11) return;
    display = info.info.x11.display;
    window = info.info.x11.window;
    previousErrorHandler = XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnConnectionLost);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Handle(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == window) LoseWindow();
}

/// Takes the answers to the requests made so far while the handler above still hears them: at its end the video
/// driver puts back the one that ends the process.
void Settle() {
    if (display) XSync(display, False);
}

#else
bool gone = false;
void Watch() {}
void Handle(const SDL_SysWMmsg&) {}
void Settle() {}
#endif
}  // namespace x11

/// Under the leak checker, keeps the system's GL driver loaded until the process ends. The driver holds caches for
/// the whole run; once unloaded, the checker can no longer name their module, so they could not be told apart from
/// the game's own leaks.
void KeepTheDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    for (const char* library :
         {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libglapi.so.0",
          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
#endif
}

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(Format("{0} ({1})", what, SDL_GetError()));
}

void Create(const std::string& title, Uint32 flags) {
    KeepTheDriverLoaded();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 size(platform::ScreenSize());
    handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    context = handle ? SDL_GL_CreateContext(handle) : nullptr;
    if (!context) Fail("OpenGL ES 3 is not available");
}

/// A display smaller than the window asked for gets the largest window of the same shape that it can show whole.
void FitTheDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const Vec2 wanted = platform::ScreenSize();
    const float scale = std::min({1.f, usable.w / wanted.x, usable.h / wanted.y});
    platform::SetScreenSize(glm::floor(wanted * scale));
}

/// Off screen the context draws into a hidden window's surface, which keeps the size it was made at. When the screen
/// has changed size, the context moves to a new surface of the new size, as a window's drawable follows the window,
/// so that the whole frame is drawn. Its GL objects are the context's and stay.
void FollowTheScreen() {
    const glm::ivec2 wanted(platform::ScreenSize());
    glm::ivec2 size;
    SDL_GetWindowSize(handle, &size.x, &size.y);
    if (size == wanted) return;
    SDL_Window* resized = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                           SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!resized || SDL_GL_MakeCurrent(resized, context) != 0) {
        LogWarning(Format("cannot draw off screen at {0}x{1}: {2}", wanted.x, wanted.y, SDL_GetError()));
        if (resized) SDL_DestroyWindow(resized);
        SDL_GL_MakeCurrent(handle, context);
        return;
    }
    SDL_DestroyWindow(std::exchange(handle, resized));
}

void ReadScreenSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
    platform::SetScreenSize(size);
}

/// The value after the first "name : " line of /proc/cpuinfo.
std::string ProcessorFact(std::string_view name) {
    for (const std::string& line : Split(files::Read("/proc/cpuinfo").value_or(""), '\n')) {
        if (line.starts_with(name)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
    }
    return "";
}

void ReadGraphicsFacts(DeviceFacts& facts) {
    constexpr unsigned kRendererName = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    if (const char* name = getString ? getString(kRendererName) : nullptr) facts.graphicsName = name;
    const std::string name = ToLower(facts.graphicsName);
    if (Contains(name, "llvmpipe") || Contains(name, "soft") || Contains(name, "swiftshader")) return;
    // OpenGL ES cannot ask for these; any real GPU has at least this much.
    facts.graphicsMemoryMegabytes = 4096;
    facts.shaderLevel = 50;
}

void ReadDeviceFacts() {
    DeviceFacts& facts = platform::Device();
    facts.model = "Desktop";
    // A computer's owner names it by its host name, as a phone's names the phone.
    if (char host[256] = {}; gethostname(host, sizeof host - 1) == 0 && host[0]) facts.name = host;
    facts.processorName = ProcessorFact("model name");
    facts.processorCount = SDL_GetCPUCount();
    const auto topKilohertz =
        ParseFloat(files::Read("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").value_or(""));
    facts.processorMegahertz =
        RoundToInt(topKilohertz ? *topKilohertz / 1000 : ParseFloat(ProcessorFact("cpu MHz")).value_or(2000));
    facts.memoryMegabytes = SDL_GetSystemRAM();
    if (float dpi = 0, across = 0, down = 0; SDL_GetDisplayDPI(0, &dpi, &across, &down) == 0 && dpi > 0) {
        facts.dpi = dpi;
        facts.xdpi = across > 0 ? across : dpi;
        facts.ydpi = down > 0 ? down : dpi;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language) facts.language = locales->language;
        SDL_free(locales);
    }
    ReadGraphicsFacts(facts);
}

void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, Key> kNamed = {{SDLK_ESCAPE, Key::Escape},
                                                      {SDLK_AC_BACK, Key::Escape},
                                                      {SDLK_RETURN, Key::Enter},
                                                      {SDLK_KP_ENTER, Key::Enter},
                                                      {SDLK_SPACE, Key::Space},
                                                      {SDLK_TAB, Key::Tab},
                                                      {SDLK_BACKSPACE, Key::Backspace},
                                                      {SDLK_LSHIFT, Key::Shift},
                                                      {SDLK_RSHIFT, Key::Shift},
                                                      {SDLK_LCTRL, Key::Control},
                                                      {SDLK_RCTRL, Key::Control},
                                                      {SDLK_LALT, Key::Alt},
                                                      {SDLK_UP, Key::Up},
                                                      {SDLK_DOWN, Key::Down},
                                                      {SDLK_LEFT, Key::Left},
                                                      {SDLK_RIGHT, Key::Right}};
    if (const auto named = kNamed.find(key.sym); named != kNamed.end()) return named->second;
    const auto letter = [](int index) { return static_cast<Key>(static_cast<int>(Key::A) + index); };
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return letter(key.sym - SDLK_a);
    // Layouts without Latin letters go by the key's place.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) return letter(key.scancode - SDL_SCANCODE_A);
    const auto digit = [](int index) { return static_cast<Key>(static_cast<int>(Key::Digit0) + index); };
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return digit(key.sym - SDLK_0);
    return {};
}

void HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keysym& key = event.keysym;
    if (down && (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && key.mod & KMOD_ALT))) {
        const bool isFullScreen = SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(handle, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (const std::optional<Key> known = KeyOf(key)) {
        input::PostKey(*known, down);
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadScreenSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return platform::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return platform::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return platform::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return platform::SetPaused(false);
    }
}

/// From fractions of the window, counted from its top left.
Vec2 ToPixels(float x, float y) {
    return Vec2(x, 1 - y) * platform::ScreenSize();
}

Vec2 MousePixels(float x, float y) {
    glm::ivec2 size;
    SDL_GetWindowSize(handle, &size.x, &size.y);
    return ToPixels(x / size.x, y / size.y);
}

void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE) {
        const auto button = event.button == SDL_BUTTON_RIGHT ? MouseButton::Secondary : MouseButton::Middle;
        return input::PostButton(button, event.state == SDL_PRESSED);
    }
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) return input::PostPointerDown(kMousePointer, MousePixels(event.x, event.y));
    input::PostPointerUp(kMousePointer);
}

void Handle(const SDL_Event& event) {
    const auto finger = [&] { return kMousePointer + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF); };
    switch (event.type) {
        case SDL_QUIT: return platform::Quit();
        case SDL_SYSWMEVENT: return x11::Handle(*event.syswm.msg);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return platform::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return platform::SetPaused(false);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
        case SDL_MOUSEMOTION: return input::PostPointerMove(kMousePointer, MousePixels(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input::PostWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return input::PostText(event.text.text);
        case SDL_FINGERDOWN: return input::PostPointerDown(finger(), ToPixels(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERMOTION: return input::PostPointerMove(finger(), ToPixels(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP: return input::PostPointerUp(finger());
        case SDL_SENSORUPDATE:
            const float* force = event.sensor.data;
            return input::PostAcceleration(-Vec3(force[0], force[1], force[2]) / SDL_STANDARD_GRAVITY);
    }
}

}  // namespace

void Open(const std::string& title) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a session to show on, probing for one only prints the libraries' own complaints beside ours.
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (!isSet("SDL_VIDEODRIVER")) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
            throw std::runtime_error(
                "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        }
        if (!isSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") throw std::runtime_error("there is no display to open a window on");
    FitTheDisplay();
    Create(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(handle, 640, 360);
    SDL_GL_SetSwapInterval(1);
    onScreen = true;
    x11::Watch();
    ReadScreenSize();
    ReadDeviceFacts();
    OpenAccelerometer();
    // Typed text is for a focused text field only.
    SDL_StopTextInput();
}

void OpenOffscreen() {
    if (context) return onScreen ? void() : FollowTheScreen();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
    Create("", SDL_WINDOW_HIDDEN);
}

bool HasContext() {
    return context != nullptr;
}
bool IsOnScreen() {
    return onScreen;
}
bool IsLost() {
    return x11::gone;
}

void PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Present() {
    if (!x11::gone) SDL_GL_SwapWindow(handle);
}

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning(Format("cannot open {0}: {1}", address, SDL_GetError()));
}

void SetTextInput(bool on) {
    if (!handle) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SetVerticalSync(bool on) {
    if (context) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (handle) SDL_DestroyWindow(std::exchange(handle, nullptr));
    x11::Settle();
    onScreen = false;
    SDL_Quit();
}

}  // namespace window
