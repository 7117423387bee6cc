#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Texture;

namespace VNL::AssetBundleHandler {

/// One named piece of data in a bundle: a car model ("car", JSON), a picture ("sprite", PNG), a scene description
/// ("scene", JSON), the dependency list ("manifest", JSON) or plain text ("text").
struct BundleAsset {
    std::string name;
    std::string type;
    std::string bytes;
    std::shared_ptr<Texture> picture{};  ///< A sprite's, decoded when the bundle was opened.
};

/// The limits a bundle must keep to before anything is read from it. The number of files and of pixels come from the
/// intake's caps ("bundleFiles", "bundlePixels").
struct BundleLimits {
    int64_t maxEntryBytes = 32 << 20;   ///< Uncompressed, per file.
    int64_t maxTotalBytes = 128 << 20;  ///< Uncompressed, all files.
    int64_t maxEntries = -1;            ///< -1: the intake's cap.
    int64_t maxPixels = -1;             ///< All pictures together; -1: the intake's cap.
};

/// A bundle: a zip archive whose "bundle.json" names the bundle and lists its assets, each in a file of its own. It
/// holds data only; whatever it carries is read by the game's own builders. Opening it checks everything first, so a
/// damaged or hostile file yields an error and no bundle: each file is listed once and each asset name once, every
/// picture keeps to the intake's size in pixels, and every car model is one that the car builder accepts. Opening
/// touches no game state, so it may run off the main thread.
class AssetBundle {
public:
    static constexpr std::string_view kIndexFile = "bundle.json";
    static constexpr int kFormat = 1;

    /// Null with `error` set when the file is missing, truncated, corrupt, breaks the limits, names a path that
    /// climbs out of the archive, or carries content that fails its checks.
    static std::shared_ptr<AssetBundle> Open(const std::string& path, std::string& error, BundleLimits limits = {});
    /// Writes a bundle, whole or not at all.
    static bool Write(const std::string& path, const std::string& name, const std::vector<BundleAsset>& assets);

    const std::string& Name() const { return name; }
    /// Asset names ignore case; an empty type matches any.
    const BundleAsset* Find(std::string_view assetName, std::string_view type = {}) const;
    const std::vector<BundleAsset>& Assets() const { return assets; }
    std::vector<std::string> AssetNames(std::string_view type = {}) const;

private:
    std::string name;
    std::vector<BundleAsset> assets;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace VNL::AssetBundleHandler
