/*
 * Keeps opened bundles in one static map, so a file is opened and checked once for each pair of
 * path and version. A lookup that misses falls through to opening the file. Only a good bundle is
 * registered, so a file that failed is tried afresh on the next call.
 */
#include "game/content/asset_bundle_ref_manager.h"

#include "engine/base/log.h"

using VNL::AssetBundleHandler::AssetBundle;
using VNL::AssetBundleHandler::AssetBundlePtr;

bool AssetBundleRefManager::hasAssetBundle(const std::string& path, int version) {
    return dictAssetBundleRefs.contains(KeyOf(path, version));
}

AssetBundlePtr AssetBundleRefManager::getAssetBundle(const std::string& path, int version) {
    const auto found = dictAssetBundleRefs.find(KeyOf(path, version));
    return found != dictAssetBundleRefs.end() ? found->second.assetBundle : downloadAssetBundle(path, version);
}

AssetBundlePtr AssetBundleRefManager::downloadAssetBundle(const std::string& path, int version) {
    const std::string key = KeyOf(path, version);
    if (const auto found = dictAssetBundleRefs.find(key); found != dictAssetBundleRefs.end())
        return found->second.assetBundle;
    std::string error;
    // The version is only part of the key and Open never sees it: one path asked for as versions 1
    // and 2 is read twice.
    AssetBundleRef loaded{.assetBundle = AssetBundle::Open(path, error), .version = version, .url = path};
    if (!loaded.assetBundle) {
        LogError(path + ": " + error);
        return nullptr;
    }
    return dictAssetBundleRefs.emplace(key, std::move(loaded)).first->second.assetBundle;
}

void AssetBundleRefManager::Unload(const std::string& path, int version, [[maybe_unused]] bool allObjects) {
    // A caller that still holds the bundle keeps it alive.
    dictAssetBundleRefs.erase(KeyOf(path, version));
}

void AssetBundleRefManager::UnloadAll() {
    dictAssetBundleRefs.clear();
}
