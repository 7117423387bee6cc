#pragma once

#include <map>
#include <string>

#include "game/content/bundles/asset_bundle.h"

/// A bundle read from a file, and which version of the file it was.
struct AssetBundleRef {
    VNL::AssetBundleHandler::AssetBundlePtr assetBundle;
    int version = 0;
    std::string url;  ///< The file's path.
};

/// Bundles read straight from files, kept by path and version. The game loads its bundles through the asset handler;
/// this registry serves tools that read a bundle file by hand.
class AssetBundleRefManager {
public:
    static bool hasAssetBundle(const std::string& path, int version);
    /// The registered bundle, or else the one read now; none when the file is no sound bundle.
    static VNL::AssetBundleHandler::AssetBundlePtr getAssetBundle(const std::string& path, int version);
    static VNL::AssetBundleHandler::AssetBundlePtr downloadAssetBundle(const std::string& path, int version);
    /// Forgets the bundle; whatever was built from it is the game's own data and stays, so `allObjects` changes
    /// nothing here.
    static void Unload(const std::string& path, int version, bool allObjects);
    static void UnloadAll();

private:
    /// The path and the version, joined without a separator.
    static std::string KeyOf(const std::string& path, int version) { return path + std::to_string(version); }

    static inline std::map<std::string, AssetBundleRef> dictAssetBundleRefs;
};
