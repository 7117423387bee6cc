/*
 * Joins the bundle root's address and a reader of text assets to the device layer's hooks, so that
 * layer can read bundled texts through them.
 */
#include "game/content/links/device_link.h"

#include "game/content/asset_bundle_download_manager.h"
#include "game/content/bundles/asset_bundle.h"
#include "game/device/content_link.h"

void JoinContentToDevice() {
    DeviceContent::bundleRoot.Join(AssetBundleDownloadManager::AssetBundleURL);
    DeviceContent::bundledText = [](const std::string& path, const std::string& name,
                                    std::string& error) -> std::optional<std::string> {
        error.clear();
        const auto bundle = VNL::AssetBundleHandler::AssetBundle::Open(path, error);
        const auto* text = bundle ? bundle->Find(name, "text") : nullptr;
        // Nullopt covers both a bundle that did not open and one that holds no text of that name.
        return text ? std::optional(text->bytes) : std::nullopt;
    };
}
