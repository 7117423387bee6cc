/*
 * Plays the part of an asset-pack store on this machine, with folders for its source and for
 * delivered packs. A retrieval runs as a routine that waits, copies, opens and reports through a
 * handle the caller polls. One shared state holds the folders, the network kind, the player's
 * permission and the confirmation shower, and waiting retrievals look at it again every frame.
 * Install-time packs are used where they lie, and are neither copied nor removed.
 */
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
    std::string installTime = assets::Folder() + "/AssetBundles/Android";
    bool onMobileData = false;
    bool mobileDataAllowed = false;  ///< The player accepted the confirmation in this run.
    std::function<void(const std::shared_ptr<ConfirmationOperation>&)> shower;
};

// Made at the first call, so the asset folder is looked up then and not during static
// initialisation.
StoreState& State() {
    static StoreState state;
    return state;
}

// Empty for a name that does not pass the check, so that such a name never becomes part of a path.
std::string SourceOf(const std::string& pack) {
    return files::IsSafeName(pack) ? State().source + "/" + pack : "";
}

/// The pack's file when it is an install-time pack; else empty.
std::string InstallTimeOf(const std::string& pack) {
    if (!files::IsSafeName(pack)) return "";
    const std::string path = State().installTime + "/" + pack;
    return files::Exists(path) ? path : "";
}

/// Where the pack lies once delivered: with the app for an install-time pack.
std::string DeliveredOf(const std::string& pack) {
    if (!files::IsSafeName(pack)) return "";
    const std::string installed = InstallTimeOf(pack);
    return installed.empty() ? DeliveredFolder() + "/" + pack : installed;
}

}  // namespace

/// The store's side of one retrieval: waits for Wi-Fi or the player's leave on mobile data, copies the pack a chunk
/// a frame, then opens it. A delivered pack that does not open is removed, so that the next retrieval fetches it anew.
struct Retrieval {
    // The pack name and the operation are taken by value because the routine goes on after its
    // caller has returned. `done` is set last, when the size or the error is already in place.
    static Routine Measure(std::string pack, std::shared_ptr<DownloadSizeOperation> operation) {
        co_await NextFrame();
        // The size of the pack, whether it is on the device or not.
        const std::string installed = InstallTimeOf(pack);
        const std::string path = installed.empty() ? SourceOf(pack) : installed;
        if (path.empty() || !files::Exists(path)) {
            operation->error = "BundleUnavailable";
        } else {
            operation->size = files::Size(path);
        }
        operation->done = true;
    }

    // `handle` lives in the routine's frame, which keeps `h` and the reference inside `fail` valid
    // even when the caller drops its own handle.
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
        // A pack already on the device skips the wait for Wi-Fi, the network checks and the copy,
        // and goes straight to opening.
        if (!IsDelivered(pack)) {
            // The whole pack is read before any waiting, so a missing one fails at once instead of
            // waiting for Wi-Fi first.
            const std::optional<std::string> bytes = files::Read(SourceOf(pack));
            if (!bytes) co_return fail(AssetDeliveryErrorCode::BundleUnavailable);
            while (State().onMobileData && !State().mobileDataAllowed) {
                if (h.cancelRequested) co_return fail(AssetDeliveryErrorCode::Canceled);
                h.status = AssetDeliveryStatus::WaitingForWifi;
                co_await NextFrame();
            }
            h.status = AssetDeliveryStatus::Retrieving;
            const auto size = static_cast<int64_t>(bytes->size());
            // The chunks only pace the progress; the bytes are already in memory. A pack of 153600
            // bytes counts 65536, 131072 and 153600 over three frames, or about 0.43, 0.85 and 1.
            // An empty pack skips the loop, and with it the division by zero.
            for (int64_t handed = 0; handed < size;) {
                if (h.cancelRequested) co_return fail(AssetDeliveryErrorCode::Canceled);
                if (!network::IsOnline()) co_return fail(AssetDeliveryErrorCode::NetworkError);
                handed = std::min(size, handed + kChunkBytes);
                h.downloadProgress = static_cast<float>(handed) / static_cast<float>(size);
                co_await NextFrame();
            }
            // Written in one go after the last chunk, so a cancelled or disconnected retrieval
            // leaves no partial pack behind to pass for a delivered one.
            if (!files::Write(target, *bytes)) co_return fail(AssetDeliveryErrorCode::InsufficientStorage);
        }
        h.downloadProgress = 1;
        h.status = AssetDeliveryStatus::Available;
        // Leaves a frame in which the caller can see Available. The check after it is the last one
        // for a cancel, and a retrieval cancelled there keeps the pack on the device.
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
        // A file that opens but carries another bundle's name counts as invalid too.
        if (!opened.bundle || opened.bundle->Name() != pack) {
            LogWarning("asset pack " + pack + " does not open: " + opened.error);
            // Install-time packs stay, since `target` is then the app's own file.
            if (InstallTimeOf(pack).empty()) files::Remove(target);
            co_return fail(AssetDeliveryErrorCode::InvalidBundle);
        }
        // Moved before the status changes, so that a caller who sees Loaded finds the bundle in
        // the handle.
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

void SetConfirmationShower(std::function<void(const std::shared_ptr<ConfirmationOperation>&)> shower) {
    State().shower = std::move(shower);
}

// The routine's parameter keeps the operation alive while the condition looks at it through a
// plain pointer, so the caller may drop the result. A refusal changes nothing: retrievals that
// wait for Wi-Fi go on waiting, and a later confirmation can still let them through.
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

// Each call starts a retrieval of its own, tied to no object's life. Dropping the handle does not
// stop it; only `AttemptCancel` asks for that.
std::shared_ptr<AssetBundleRequest> RetrieveAssetBundleAsync(const std::string& pack) {
    auto handle = std::make_shared<AssetBundleRequest>();
    StartRoutine(Forever(), Retrieval::Run(pack, handle));
    return handle;
}

bool IsDelivered(const std::string& pack) {
    const std::string path = DeliveredOf(pack);
    return !path.empty() && files::Exists(path);
}

std::shared_ptr<DownloadSizeOperation> GetDownloadSizeAsync(const std::string& pack) {
    auto operation = std::make_shared<DownloadSizeOperation>();
    StartRoutine(Forever(), Retrieval::Measure(pack, operation));
    return operation;
}

// The install-time check has to come before the removal, because `DeliveredOf` gives the app's own
// file for such a pack.
AssetDeliveryErrorCode RemoveAssetPack(const std::string& pack) {
    const std::string path = DeliveredOf(pack);
    if (path.empty()) return AssetDeliveryErrorCode::BundleUnavailable;
    if (!InstallTimeOf(pack).empty()) return AssetDeliveryErrorCode::InternalError;
    if (!files::Exists(path)) return AssetDeliveryErrorCode::NoError;
    return files::Remove(path) ? AssetDeliveryErrorCode::NoError : AssetDeliveryErrorCode::InternalError;
}

void Reset() {
    State() = StoreState{};
}

}  // namespace VNL::AssetBundleHandler::AssetPackStore
