#include "game/content/register.h"

#include "engine/scene/templates.h"
#include "game/cars/car_images.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/content_cleanup.h"
#include "game/content/map_loading_panel.h"
#include "game/content/maps/map_options_popup.h"
#include "game/content/show_download_car_popup.h"
#include "game/theme/theme.h"

namespace {

/// The game's logo under a dialog's text.
void AddLogo(ui::Dialog& dialog, DownloadLogo& logo) {
    const ui::Node content = ui::Node(*dialog.panel).Find("content");
    const ui::Node picture = ui::Picture(content, "logo", logo.QMRTZ_Sprite).Size(200, 60);
    picture->SetSiblingIndex(0);
    logo.logoOpenWorld = &picture->Require<ui::Image>();
    logo.ShowLogo();
}

/// A download dialog: a title, a line of description, the bar with its percentage, and a cancel button.
template <class Popup>
void BuildDownloadPopup(Object& root, std::string_view titleKey, const std::string& messageKey, bool showLoadingBar) {
    ui::Dialog& dialog = theme::DialogTemplate(root, Tr(titleKey), Tr(messageKey));
    Popup& popup = root.Add<Popup>();
    popup.dialog = &dialog;
    popup.Descriptions = {messageKey};
    popup.showLoadingBar = showLoadingBar;
    const ui::Node content = ui::Node(*dialog.panel).Find("content");
    const ui::Node row = ui::Row(content, theme::kGap).Named("progress").FillWidth();
    const theme::Bar bar = theme::ProgressBar(row, "bar");
    bar.track.Grow().Height(20);
    popup.progressImage = &bar.fill;
    popup.percentage = theme::Label(row, "0%").Named("percentage").MinSize(72);
    popup.cancelButton = dialog.cancelButton;
    dialog.cancelButton->SetActive(true);
    if constexpr (std::is_base_of_v<DownloadLogo, Popup>) AddLogo(dialog, popup);
    dialog.done = {popup, [&popup](ui::Dialog& closed) {
                       if (closed.result == ui::DialogResult::Cancel) popup.OnDownloadCancelPressed();
                   }};
}

void BuildQuestion(Object& root, std::string_view title, std::string_view message) {
    theme::DialogTemplate(root, title, message);
}

/// An error whose only way on is to try again; the button gives the result Cancel.
void BuildRetryError(Object& root, std::string_view title, std::string_view message) {
    ui::Dialog& dialog = theme::DialogTemplate(root, title, message);
    dialog.cancelButton->GetInChildren<ui::Text>()->text = Tr("Download.Retry.Button");
}

/// The welcome on the way into a city: its name, a line about it, a bar that fills, and the free car's hint.
void BuildMapLoadingPanel(Object& root) {
    using namespace theme;
    MapLoadingPanel& loading = root.Add<MapLoadingPanel>();
    const Node screen = Screen(root, "canvas", kLoadingOrder + 1);
    const Node panel = Panel(screen, "panel").Column(kGap, {kWide, kWide}).At(ui::kBottom, {0, 120}).PopIn();
    loading.panel = panel;
    loading.titleText = Title(panel, "");
    loading.messageText = Body(panel, "").MaxWidth(640);
    const Node hint = ui::Row(panel, kGap).Named("free_car");
    loading.carImage = ui::Picture(hint, "car", CarImagePath("ts_suv_006")).Size(160, 90);
    loading.freeCarLable = Badge(hint, Tr("MapLoading.FreeCar.Badge"), kGreen);
    loading.carDescriptionText = Caption(hint, Tr("MapLoading.FreeCar.Text"));
    const Node row = ui::Row(panel, kGap).FillWidth();
    const Bar bar = ProgressBar(row, "bar");
    bar.track.Grow().Height(20);
    loading.loadingBar = &bar.fill;
    loading.percentageText = Label(row, "0%").MinSize(72);
}

}  // namespace

void RegisterContent() {
    RegisterTemplate("DownloadCarPopup", [](Object& root) {
        BuildDownloadPopup<ShowDownloadCarPopup>(root, "Download.Car.Title", "Download.Car.Text", true);
    });
    RegisterTemplate("DownloadWallPopup", [](Object& root) {
        BuildDownloadPopup<ShowDownloadWallPopup>(root, "Download.Wall.Title", "Download.Wall.Text", true);
    });
    RegisterTemplate("FetchDownloadSizePopup", [](Object& root) {
        BuildDownloadPopup<ShowFetchDownloadSizePopup>(root, "Download.Size.Title", "DownloadingAssets.Text", false);
    });
    RegisterTemplate("DownloadCancelPopup", [](Object& root) {
        ui::Dialog& dialog = theme::DialogTemplate(root, Tr("Download.Cancel.Title"), Tr("Download.Cancel.Text"));
        AddLogo(dialog, root.Add<ShowDownloadCancelPopup>());
    });
    RegisterTemplate("DownloadErrorPopup",
                     [](Object& root) { BuildQuestion(root, Tr("Download.Error.Title"), Tr("Download.Error.Text")); });
    RegisterTemplate("MapDownloadWaitPopup", [](Object& root) {
        BuildDownloadPopup<ShowFetchDownloadSizePopup>(root, "Download.MapWait.Title", "DownloadingAssets.Text", false);
    });
    RegisterTemplate("MapDownloadPopup", [](Object& root) {
        BuildDownloadPopup<MapDownloadPopup>(root, "Download.Map.Title", "Download.Map.Text", true);
    });
    RegisterTemplate("MapDownloadCancelPopup", [](Object& root) {
        ui::Dialog& dialog = theme::DialogTemplate(root, Tr("Download.MapCancel.Title"), Tr("Download.MapCancel.Text"));
        AddLogo(dialog, root.Add<ShowDownloadCancelPopup>());
    });
    RegisterTemplate("MapDownloadErrorPopup", [](Object& root) {
        BuildRetryError(root, Tr("Download.MapError.Title"), Tr("Download.MapError.Text"));
    });
    RegisterTemplate(MapLoadingPanel::ResourcePath, BuildMapLoadingPanel);
    RegisterPopup<MapExtension::UI::Popups::MapOptionsPopup>(MapExtension::UI::Popups::MapOptionsPopup::ResourcePath,
                                                             MapExtension::UI::Popups::BuildMapOptionsPopup);
    RegisterTemplate("LowMemoryPopup", [](Object& root) {
        BuildQuestion(root, Tr("Download.LowMemory.Title"), Tr("Download.LowMemory.Text"));
    });
}

void AddContentServices(Object& root) {
    Object& content = root.AddChild("AssetBundleDownloadManager");
    content.Add<AssetBundleDownloadManager>();
    content.Add<UpdateScenarioAssetBundleHandler>().deleteOldCars = content.Add<DeleteOldCars>();
}
