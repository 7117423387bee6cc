#include "game/content/agents/asset_pack_store.h"

#include "engine/base/log.h"
#include "engine/net/intake.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace VNL::AssetBundleHandler::AssetPackStore {
namespace {

constexpr int64_t kChunkBytes = 64 << 10;  ///< Handed over a frame at a time.

struct StoreState {
    std::string source = assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android";
    bool onMobileData = false;
    bool mobileDataAllowed = false;  ///< The player accepted the confirmation in this run.
    std::function<void(const std::shared_ptr<ConfirmationOperation>&)> shower;
};

StoreState& State() {
    static StoreState state;
    return state;
}

std::string SourceOf(const std::string& pack) {
    return files::IsSafeName(pack) ? State().source + "/" + pack : "";
}

std::string DeliveredOf(const std::string& pack) {
    return files::IsSafeName(pack) ? DeliveredFolder() + "/" + pack : "";
}

}  // namespace

/// The store's side of one retrieval: waits for Wi-Fi or the player's leave on mobile data, copies the pack a chunk
/// a frame, then opens it. A delivered pack that does not open is removed, so that the next retrieval fetches it anew.
struct Retrieval {
    static Routine Run(std::string pack, std::shared_ptr<AssetBundleRequest> handle) {
        AssetBundleRequest& h = *handle;
        const auto fail = [&h](AssetDeliveryErrorCode code) {
            h.status = AssetDeliveryStatus::Failed;
            h.error = code;
            h.done = true;
        };
        co_await NextFrame();
        const std::string target = DeliveredOf(pack);
        if (target.empty()) co_return fail(AssetDeliveryErrorCode::BundleUnavailable);
        if (!IsDelivered(pack)) {
            const std::optional<std::string> bytes = files::Read(SourceOf(pack));
            if (!bytes) co_return fail(AssetDeliveryErrorCode::BundleUnavailable);
            while (State().onMobileData && !State().mobileDataAllowed) {
                if (h.cancelRequested) co_return fail(AssetDeliveryErrorCode::Canceled);
                h.status = AssetDeliveryStatus::WaitingForWifi;
                co_await NextFrame();
            }
            h.status = AssetDeliveryStatus::Retrieving;
            const auto size = static_cast<int64_t>(bytes->size());
            for (int64_t handed = 0; handed < size;) {
                if (h.cancelRequested) co_return fail(AssetDeliveryErrorCode::Canceled);
                if (!network::IsOnline()) co_return fail(AssetDeliveryErrorCode::NetworkError);
                handed = std::min(size, handed + kChunkBytes);
                h.downloadProgress = static_cast<float>(handed) / static_cast<float>(size);
                co_await NextFrame();
            }
            if (!files::Write(target, *bytes)) co_return fail(AssetDeliveryErrorCode::InsufficientStorage);
        }
        h.downloadProgress = 1;
        h.status = AssetDeliveryStatus::Available;
        co_await NextFrame();
        if (h.cancelRequested) co_return fail(AssetDeliveryErrorCode::Canceled);

        h.status = AssetDeliveryStatus::Loading;
        struct Opened {
            AssetBundlePtr bundle;
            std::string error;
        };
        const intake::Work<Opened> opening([target] {
            Opened opened;
            opened.bundle = AssetBundle::Open(target, opened.error);
            return opened;
        });
        co_await opening;
        Opened& opened = opening.Get();
        if (!opened.bundle || opened.bundle->Name() != pack) {
            LogWarning("asset pack " + pack + " does not open: " + opened.error);
            files::Remove(target);
            co_return fail(AssetDeliveryErrorCode::InvalidBundle);
        }
        h.bundle = std::move(opened.bundle);
        h.status = AssetDeliveryStatus::Loaded;
        h.done = true;
    }
};

void SetSource(std::string folder) {
    State().source = std::move(folder);
}

const std::string& Source() {
    return State().source;
}

std::string DeliveredFolder() {
    return files::DataPath("AssetPacks");
}

void SetOnMobileData(bool metered) {
    State().onMobileData = metered;
}

bool IsOnMobileData() {
    return State().onMobileData;
}

void SetConfirmationShower(std::function<void(const std::shared_ptr<ConfirmationOperation>&)> shower) {
    State().shower = std::move(shower);
}

std::shared_ptr<ConfirmationOperation> ShowCellularDataConfirmation() {
    auto operation = std::make_shared<ConfirmationOperation>();
    if (!State().shower) {
        operation->Fail("no confirmation dialog on this device");
        return operation;
    }
    // The leave holds for the run once given.
    StartRoutine(Forever(), [](std::shared_ptr<ConfirmationOperation> asked) -> Routine {
        const ConfirmationOperation* operation = asked.get();
        co_await Until([operation] { return operation->IsDone(); });
        if (asked->Error().empty() && asked->Accepted()) State().mobileDataAllowed = true;
    }(operation));
    State().shower(operation);
    return operation;
}

std::shared_ptr<AssetBundleRequest> RetrieveAssetBundleAsync(const std::string& pack) {
    auto handle = std::make_shared<AssetBundleRequest>();
    StartRoutine(Forever(), Retrieval::Run(pack, handle));
    return handle;
}

bool IsDelivered(const std::string& pack) {
    const std::string path = DeliveredOf(pack);
    return !path.empty() && files::Exists(path);
}

int64_t GetDownloadSize(const std::string& pack) {
    const std::string path = SourceOf(pack);
    return path.empty() ? -1 : files::Size(path);
}

bool RemoveAssetPack(const std::string& pack) {
    const std::string path = DeliveredOf(pack);
    return !path.empty() && files::Exists(path) && files::Remove(path);
}

void Reset() {
    State() = StoreState{};
}

}  // namespace VNL::AssetBundleHandler::AssetPackStore
