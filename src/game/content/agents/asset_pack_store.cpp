#include "game/content/agents/asset_pack_store.h"

#include "engine/scene/routine.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace VNL::AssetBundleHandler::AssetPackStore {
namespace {

constexpr int64_t kChunkBytes = 64 << 10;  ///< Handed over a frame at a time.

std::string& SourceFolder() {
    static std::string folder = assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android";
    return folder;
}

std::string SourceOf(const std::string& pack) {
    return files::IsSafeName(pack) ? SourceFolder() + "/" + pack : "";
}

std::string DeliveredOf(const std::string& pack) {
    return files::IsSafeName(pack) ? DeliveredFolder() + "/" + pack : "";
}

/// One pack on its way from the store.
class PlayAssetDeliveryBundleRequest : public Downloader::FileRequest,
                                       public std::enable_shared_from_this<PlayAssetDeliveryBundleRequest> {
public:
    explicit PlayAssetDeliveryBundleRequest(std::string pack) : pack(std::move(pack)) {}

    int64_t ProcessedBytes() const override { return handed; }

    void Send() override {
        if (Status != State::READY) return;
        Status = State::PROCESSING;
        routine = StartRoutine(Forever(), Deliver(shared_from_this()));
    }

    void Stop() override {
        if (Status != State::PROCESSING) return;
        const auto keep = shared_from_this();
        routine.Stop();
        End("Canceled");
    }

private:
    Routine Deliver([[maybe_unused]] std::shared_ptr<PlayAssetDeliveryBundleRequest> self) {
        co_await NextFrame();
        const std::string target = DeliveredOf(pack);
        if (IsDelivered(pack)) co_return End({});
        const std::optional<std::string> bytes = files::Read(SourceOf(pack));
        if (target.empty() || !bytes) co_return End("not present " + pack);
        const auto size = static_cast<int64_t>(bytes->size());
        while (handed < size) {
            handed = std::min(size, handed + kChunkBytes);
            progress = static_cast<float>(handed) / static_cast<float>(size);
            OnProgress(pack, progress);
            co_await NextFrame();
        }
        End(files::Write(target, *bytes) ? std::string() : "cannot store " + pack);
    }

    void End(const std::string& error) {
        if (error.empty()) {
            Status = State::COMPLETED;
            OnCompleted(DeliveredOf(pack));
        } else {
            Status = error == "Canceled" ? State::ABORTED : State::ERROR;
            OnFailed(error);
        }
    }

    std::string pack;
    RoutineHandle routine;
    int64_t handed = 0;
};

}  // namespace

void SetSource(std::string folder) {
    SourceFolder() = std::move(folder);
}

const std::string& Source() {
    return SourceFolder();
}

std::string DeliveredFolder() {
    return files::DataPath("AssetPacks");
}

bool IsDelivered(const std::string& pack) {
    const std::string path = DeliveredOf(pack);
    return !path.empty() && files::Exists(path);
}

int64_t PackSize(const std::string& pack) {
    const std::string path = SourceOf(pack);
    return path.empty() ? -1 : files::Size(path);
}

std::shared_ptr<Downloader::FileRequest> Fetch(const std::string& pack) {
    return std::make_shared<PlayAssetDeliveryBundleRequest>(pack);
}

bool Remove(const std::string& pack) {
    const std::string path = DeliveredOf(pack);
    return !path.empty() && files::Exists(path) && files::Remove(path);
}

}  // namespace VNL::AssetBundleHandler::AssetPackStore
