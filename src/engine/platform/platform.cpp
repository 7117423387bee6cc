/*
 * Holds what the game knows of its surroundings: screen, focus, pause, text input, battery and
 * memory. Setters store the value at once, and those for size, focus and pause tell the game
 * through frame::Post, only when the value really changed. Settings that concern the window are
 * kept without one too, so they read back the same when headless.
 */
#include "engine/platform/platform.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/input.h"
#include "engine/platform/screen_size.h"
#include "engine/platform/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace platform {
namespace {

Vec2 screenSize{1280, 720};
Vec4 safeInsets{0};
bool focused = true;
bool paused = false;
bool developer = false;
bool quitting = false;
bool textInput = false;
bool verticalSync = true;
std::vector<std::string> openedAddresses;

void Announce(void (Component::*hook)(bool), bool value) {
    frame::Post([=] {
        for (Component* component : FindComponents<Component>()) {
            // Checked right before each call, since an earlier component's hook may have stopped
            // this one.
            if (component->IsRunning()) Guarded([&] { (component->*hook)(value); });
        }
        // The system may end a game that is out of sight without another word.
        if (paused || !focused) prefs::Flush();
    });
}

void AnnounceFirstFocus() {
    // SetFocus reports only changes, so a game that simply starts focused would otherwise never
    // hear of it.
    if (clocks::FrameCount() == 1) Announce(&Component::OnFocus, focused);
}

const frame::System kFirstFocus{frame::Phase::Input, AnnounceFirstFocus};

}  // namespace

DeviceFacts& Device() {
    static DeviceFacts facts;
    return facts;
}

Vec2 ScreenSize() {
    return screenSize;
}
void SetScreenSize(Vec2 pixels) {
    // A window of 0 x 0 counts as 1 x 1, so sizes can be divided by.
    const Vec2 size = glm::max(pixels, Vec2(1));
    if (std::exchange(screenSize, size) == size) return;
    // Reads the size when it runs, so after two quick changes both calls pass the latest.
    frame::Post([] { screenResized.Raise(screenSize); });
}
Vec4 SafeInsets() {
    return safeInsets;
}
void SetSafeInsets(Vec4 insets) {
    safeInsets = insets;
}
bool HasFocus() {
    return focused;
}

void SetFocus(bool hasFocus) {
    if (std::exchange(focused, hasFocus) == hasFocus) return;
    // The releases of keys held now may go to another window and never arrive here.
    if (!focused) input::PostReleaseAll();
    Announce(&Component::OnFocus, focused);
}

void SetPaused(bool isPaused) {
    if (std::exchange(paused, isPaused) != isPaused) Announce(&Component::OnPause, paused);
}

bool IsHeadless() {
    return !window::IsOnScreen();
}
bool IsDeveloper() {
    return developer;
}
void SetDeveloper(bool on) {
    developer = on;
}

bool IsOpenableAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    const bool isLink = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://");
    // The unsigned type matters: UTF-8 bytes from 0x80 up would be negative as signed characters
    // and be refused as control characters.
    return isLink && std::ranges::none_of(address, [](unsigned char letter) { return letter < ' ' || letter == 0x7F; });
}

bool OpenAddress(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        LogWarning(Format("refused to open \"{0}\"", address));
        return false;
    }
    openedAddresses.emplace_back(address);
    if (!IsHeadless()) window::OpenInBrowser(openedAddresses.back());
    return true;
}

const std::vector<std::string>& OpenedAddresses() {
    return openedAddresses;
}
void SetVerticalSync(bool on) {
    verticalSync = on;
    if (!IsHeadless()) window::SetVerticalSync(on);
}
bool VerticalSync() {
    return verticalSync;
}
void SetTextInput(bool on) {
    textInput = on;
    if (!IsHeadless()) window::SetTextInput(on);
}
bool IsTextInputOn() {
    return textInput;
}

void Quit() {
    quitting = true;
}
bool IsQuitting() {
    return quitting;
}

BatteryReading Battery(const std::string& folder) {
    std::error_code error;
    // With the error code, a missing folder gives an empty loop and the default reading instead of
    // an exception. The first supply of type Battery decides.
    for (const auto& supply : std::filesystem::directory_iterator(folder, error)) {
        const auto read = [&](const char* name) {
            return std::string(Trim(files::Read((supply.path() / name).string()).value_or("")));
        };
        if (read("type") != "Battery") continue;
        BatteryReading reading;
        // A capacity of 57 becomes 0.57; text that is not a number leaves the default level.
        if (const auto percent = ParseFloat(read("capacity"))) reading.level = std::clamp(*percent, 0.f, 100.f) / 100;
        const std::string status = read("status");
        for (const char* known : {"Charging", "Discharging", "Full"}) {
            if (status == known) reading.status = known;
        }
        if (status == "Not charging") reading.status = "NotCharging";
        return reading;
    }
    return {};
}

float ResidentMegabytes() {
    const std::vector<std::string> pages = Split(files::Read("/proc/self/statm").value_or("0 0"), ' ');
    // The second field counts resident pages: 25600 pages of 4096 bytes are 100 MB.
    return ParseFloat(pages.at(1)).value_or(0) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace platform
