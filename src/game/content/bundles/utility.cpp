/*
 * Maps a platform to its bundle folder name and turns byte counts into short text, keeping no
 * state between calls.
 */
#include "game/content/bundles/utility.h"

#include <cstdio>

namespace VNL::AssetBundleHandler {

std::optional<std::string> Utility::GetPlatformName() {
    return GetPlatformForAssetBundles(CurrentPlatform);
}

std::optional<std::string> Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::WebGLPlayer: return "WebGL";
        default: return std::nullopt;
    }
}

std::string Utility::GetBytesStr(double bytes, uint8_t precision) {
    size_t unit = 0;
    // The table ends at TB; a larger count is given in TB rather than past the table.
    while (bytes >= 1024 && unit + 1 < prefixes.size()) {
        // With 2 decimals, 2621440 is divided twice, leaving 2.5 at unit 2, so the text is "2.50
        // MB". A negative count skips the loop and stays in bytes.
        bytes /= 1024;
        ++unit;
    }
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(precision), bytes);
    return text + std::string(prefixes[unit]);
}

}  // namespace VNL::AssetBundleHandler
