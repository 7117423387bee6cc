#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/scene/routine.h"
#include "game/content/bundles/asset_bundle.h"

namespace VNL::AssetBundleHandler {

/// The store's asset-pack delivery, on this machine. Every bundle travels in a pack of its name; the store holds the
/// packs in a folder of its own, hands a pack over in chunks, a frame at a time, into the data folder, and opens it.
/// Over mobile data it waits for Wi-Fi until the player allows mobile data through its confirmation.
namespace AssetPackStore {

NAMED_ENUM(AssetDeliveryStatus, Pending, Retrieving, Available, Loading, Loaded, Failed, WaitingForWifi)
NAMED_ENUM(AssetDeliveryErrorCode, NoError, Canceled, BundleUnavailable, InvalidBundle, InsufficientStorage,
           NetworkError, InternalError)

/// One retrieval of a pack's bundle, as the store reports it.
class AssetBundleRequest {
public:
    AssetDeliveryStatus Status() const { return status; }
    float DownloadProgress() const { return downloadProgress; }
    AssetDeliveryErrorCode Error() const { return error; }
    /// The opened bundle once the status is Loaded.
    const AssetBundlePtr& AssetBundle() const { return bundle; }
    bool IsDone() const { return done; }
    /// Asks the store to give up; the retrieval then fails with Canceled.
    void AttemptCancel() { cancelRequested = true; }

private:
    friend struct Retrieval;
    AssetDeliveryStatus status = AssetDeliveryStatus::Pending;
    float downloadProgress = 0;
    AssetDeliveryErrorCode error = AssetDeliveryErrorCode::NoError;
    AssetBundlePtr bundle;
    bool done = false, cancelRequested = false;
};

/// The store's own dialog that asks whether to download over mobile data.
class ConfirmationOperation {
public:
    bool IsDone() const { return done; }
    /// Empty unless the dialog could not be shown.
    const std::string& Error() const { return error; }
    bool Accepted() const { return accepted; }

    /// The answer, given by whoever shows the dialog.
    void Answer(bool yes) { accepted = yes, done = true; }
    void Fail(std::string why) { error = std::move(why), done = true; }

private:
    bool done = false, accepted = false;
    std::string error;
};

/// The store's answer to a download-size query, which comes a frame after the question.
class DownloadSizeOperation {
public:
    bool IsDone() const { return done; }
    /// Empty when the query succeeded.
    const std::string& Error() const { return error; }
    /// Bytes of the pack's download, once done without an error.
    int64_t Size() const { return size; }

private:
    friend struct Retrieval;
    bool done = false;
    int64_t size = 0;
    std::string error;
};

/// Where the store keeps the packs it can deliver; by default the content server's folder of the build.
void SetSource(std::string folder);
const std::string& Source();
/// Where delivered packs lie.
std::string DeliveredFolder();

/// Whether the device is on mobile data rather than Wi-Fi; off by default.
void SetOnMobileData(bool metered);
/// Shows the mobile-data confirmation: the shower answers the operation, at once or later. Without one the store
/// cannot show it and the operation fails.
void SetConfirmationShower(std::function<void(const std::shared_ptr<ConfirmationOperation>&)> shower);
std::shared_ptr<ConfirmationOperation> ShowCellularDataConfirmation();

/// Starts retrieving the bundle of that pack; the handle reports how it goes.
std::shared_ptr<AssetBundleRequest> RetrieveAssetBundleAsync(const std::string& pack);
bool IsDelivered(const std::string& pack);
/// Asks for the download size of the pack that holds the bundle; a pack the store does not have fails the query.
std::shared_ptr<DownloadSizeOperation> GetDownloadSizeAsync(const std::string& pack);
/// Removes a delivered pack: NoError also when it was not on the device; InternalError when it stays.
AssetDeliveryErrorCode RemoveAssetPack(const std::string& pack);
/// Forgets the mobile-data permission, the confirmation shower and the source (for tests).
void Reset();

}  // namespace AssetPackStore

}  // namespace VNL::AssetBundleHandler
