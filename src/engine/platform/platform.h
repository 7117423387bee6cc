#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

/// What the game runs on. The defaults describe a mid-range device; a window fills in the real ones.
struct DeviceFacts {
    std::string name = "Generic";  ///< What its owner calls it.
    std::string model = "Generic";
    std::string operatingSystem = "Linux";
    std::string processorName = "Generic";
    int processorCount = 8;
    int processorMegahertz = 2000;
    int memoryMegabytes = 4096;
    std::string graphicsName = "Software";
    int graphicsMemoryMegabytes = 1024;
    int shaderLevel = 45;
    bool multiThreadedRendering = true;
    float dpi = 96;
    float xdpi = 96, ydpi = 96;  ///< The display's own densities across and down, as its metrics give them.
    bool hasKeyboard = true;
    std::string language = "en";  ///< The system's, as a language tag.
};

/// The device and the running application. It answers as a phone would.
namespace platform {

/// The folder name of per-platform assets.
inline constexpr std::string_view kFolder = "Android";

/// Writable, so that a tool or test can pose as another device before the game starts.
DeviceFacts& Device();
/// Pixels.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);
/// Pixels lost to notches: left, bottom, right, top.
Vec4 SafeInsets();
void SetSafeInsets(Vec4 insets);

/// Whether frames wait for the display's refresh; on from the start.
void SetVerticalSync(bool on);
bool VerticalSync();

bool HasFocus();
/// Components hear of it through `OnFocus` and `OnPause` in the next frame; losing focus also writes the save.
void SetFocus(bool focused);
void SetPaused(bool paused);

/// True without a real window: nothing is played aloud and no address is really opened.
bool IsHeadless();
/// Whether developer keys and screens are allowed.
bool IsDeveloper();
void SetDeveloper(bool on);

/// The one rule for what the game may hand to the system: an http, https or store ("market://") link, without
/// control characters.
bool IsOpenableAddress(std::string_view address);
/// Hands an openable address to the system whole, never through a shell. False, and logged, for anything else.
bool OpenAddress(std::string_view address);
const std::vector<std::string>& OpenedAddresses();

/// While on, a phone shows its keyboard and typed characters arrive in `input::TypedText`; a text field turns it on
/// while it has the focus.
void SetTextInput(bool on);
bool IsTextInputOn();

/// Ends the game after this frame.
void Quit();
bool IsQuitting();
/// Megabytes of memory that the process holds.
float ResidentMegabytes();

/// The battery as the system reports it at the moment of asking.
struct BatteryReading {
    float level = -1;                ///< 0..1; -1 when there is no battery or it cannot tell.
    std::string status = "Unknown";  ///< "Charging", "Discharging", "NotCharging", "Full" or "Unknown".
};
/// Reads the first battery among the power supplies that the kernel lists in `folder`.
BatteryReading Battery(const std::string& folder = "/sys/class/power_supply");

}  // namespace platform
