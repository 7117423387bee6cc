#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/content/downloader/download_manager.h"

namespace VNL::AssetBundleHandler {

/// The store's asset-pack delivery, on this machine: packs are files that the store holds in a folder of its own
/// and hands over in chunks, a frame at a time, into the data folder. A stopped fetch fails with "Canceled".
namespace AssetPackStore {

/// Where the store keeps the packs it can deliver; by default the content server's folder of the build.
void SetSource(std::string folder);
const std::string& Source();
/// Where delivered packs lie.
std::string DeliveredFolder();

bool IsDelivered(const std::string& pack);
/// -1 for a pack the store does not have.
int64_t PackSize(const std::string& pack);
std::shared_ptr<Downloader::FileRequest> Fetch(const std::string& pack);
/// False when there was nothing to remove.
bool Remove(const std::string& pack);

}  // namespace AssetPackStore

}  // namespace VNL::AssetBundleHandler
