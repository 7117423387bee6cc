#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace VNL::AssetBundleHandler {

/// The platforms an app can run on, as far as the bundle library tells them apart.
enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer
};

/// Small helpers of the bundle library: platform folder names and byte sizes as text.
class Utility {
public:
    static constexpr std::array<const char*, 5> prefixes = {" B", " KB", " MB", " GB", " TB"};

    /// The platform this build runs as: the game ships its content for Android, whatever desktop hosts it.
    static constexpr RuntimePlatform CurrentPlatform = RuntimePlatform::Android;

    /// Whether the app runs inside the development editor on a desktop, where the store's packs are read from a folder.
    static constexpr bool InDesktopEditor() {
        return CurrentPlatform == RuntimePlatform::OSXEditor || CurrentPlatform == RuntimePlatform::WindowsEditor;
    }

    /// The platform folder of the running platform.
    static std::optional<std::string> GetPlatformName();
    /// "OSX", "Windows", "iOS", "Android" or "WebGL" for the players; none for every other platform, the
    /// development editors included.
    static std::optional<std::string> GetPlatformForAssetBundles(RuntimePlatform platform);
    /// The byte count in the largest unit that keeps it at 1024 or above 1, with that many decimals: 1536 with 2
    /// decimals is "1.50 KB". Sizes of 1024 TB and more stay in TB.
    static std::string GetBytesStr(double bytes, uint8_t precision);
};

}  // namespace VNL::AssetBundleHandler
