#pragma once

#include "engine/scene/routine.h"
#include "game/content/downloader/download_manager.h"

namespace VNL::AssetBundleHandler {

/// A file that is already on the device: completes with its path next frame, or fails when it is missing.
class LocalBundleRequest : public Downloader::FileRequest, public std::enable_shared_from_this<LocalBundleRequest> {
public:
    explicit LocalBundleRequest(std::string path) : path(std::move(path)) {}

    int64_t ProcessedBytes() const override { return 0; }
    void Send() override;
    void Stop() override;

private:
    std::string path;
    RoutineHandle routine;
};

}  // namespace VNL::AssetBundleHandler
