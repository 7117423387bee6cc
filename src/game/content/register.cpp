/*
 * Registers the builders of the content dialogs under string keys, and sets up the lasting content
 * services. `RegisterContent` hands over builders and joins links, so a dialog's layout is made
 * when its builder runs, not at registration. `AddContentServices` creates its objects at once, as
 * two children of the root it is given.
 */
#include "game/content/register.h"

#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "game/analytics/links/content_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/cars_prefab_container_bundle.h"
#include "game/content/content_cleanup.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/links/device_link.h"
#include "game/content/maps/map_loading_panel.h"
#include "game/content/maps/map_options_popup.h"
#include "game/content/show_download_car_popup.h"

void RegisterContent() {
    JoinContentToDevice();
    // Hands over the function itself, not its result, so readiness is worked out whenever it is
    // asked for.
    ContentCache::isReady.Join(VNL::Downloader::Cache::CacheManager::IsReady);
    RegisterTemplate("DownloadCarPopup", [](Object& root) {
        BuildDownloadPopup<ShowDownloadCarPopup>(root, "Download.Car.Title", "Download.Car.Text", true);
    });
    RegisterTemplate("DownloadWallPopup", [](Object& root) {
        BuildDownloadPopup<ShowDownloadWallPopup>(root, "Download.Wall.Title", "Download.Wall.Text", true);
    });
    RegisterTemplate("FetchDownloadSizePopup", [](Object& root) {
        // The final `false` turns off the moving fraction bar that the car and wall dialogs have.
        BuildDownloadPopup<ShowFetchDownloadSizePopup>(root, "Download.Size.Title", "Download.Wall.Text", false);
        root.Require<ShowFetchDownloadSizePopup>().showFileName = true;  // What is fetched, then its share.
    });
    RegisterTemplate("DownloadCancelPopup", [](Object& root) {
        // `Tr` runs inside the builder, so the text is looked up when the question is built and
        // not once at registration.
        BuildCancelQuestion(root, Tr("Download.Cancel.Title"), Tr("Download.Cancel.Text"));
    });
    RegisterTemplate("DownloadErrorPopup",
                     [](Object& root) { BuildQuestion(root, Tr("Download.Error.Title"), Tr("Download.Error.Text")); });
    RegisterTemplate("MapDownloadWaitPopup", [](Object& root) {
        // Built from the same class as the size dialog but as an object of its own, so the file
        // name has to be switched on here too.
        BuildDownloadPopup<ShowFetchDownloadSizePopup>(root, "Download.MapWait.Title", "Download.Map.Text", false);
        root.Require<ShowFetchDownloadSizePopup>().showFileName = true;
    });
    RegisterTemplate("MapDownloadPopup", [](Object& root) {
        // Takes the map's own popup class because its cancel works differently: it asks first,
        // while the car dialog stops the download at once.
        BuildDownloadPopup<MapExtension::UI::Popups::MapDownloadPopup>(root, "Download.Map.Title", "Download.Map.Text",
                                                                       true);
    });
    RegisterTemplate("MapDownloadCancelPopup", [](Object& root) {
        BuildCancelQuestion(root, Tr("Download.MapCancel.Title"), Tr("Download.MapCancel.Text"));
    });
    RegisterTemplate("MapDownloadErrorPopup", [](Object& root) {
        // Unlike the car download's error above, this one offers only another try.
        BuildRetryError(root, Tr("Download.MapError.Title"), Tr("Download.MapError.Text"));
    });
    RegisterTemplate(MapExtension::UI::MapLoadingPanel::ResourcePath, MapExtension::UI::BuildMapLoadingPanel);
    RegisterPopup<MapExtension::UI::Popups::MapOptionsPopup>(MapExtension::UI::Popups::MapOptionsPopup::ResourcePath,
                                                             MapExtension::UI::Popups::BuildMapOptionsPopup);
    RegisterTemplate("LowMemoryPopup", [](Object& root) {
        BuildQuestion(root, Tr("Download.LowMemory.Title"), Tr("Download.LowMemory.Text"));
    });
}

void AddContentServices(Object& root) {
    Object& content = root.AddChild("AssetBundleDownloadManager");
    content.Add<AssetBundleDownloadManager>();
    // The right side of an assignment is evaluated first, so `DeleteOldCars` is added before the
    // handler that refers to it. Both sit on the same object and so share its lifetime.
    content.Add<UpdateScenarioAssetBundleHandler>().deleteOldCars = content.Add<DeleteOldCars>();
    // A shipped build is locked: the player's lessons open as they are won, never all at once at the start.
    root.AddChild("CarsPrefabContainerBundle").Add<CarsPrefabContainerBundle>().lockedBuild = true;
}
