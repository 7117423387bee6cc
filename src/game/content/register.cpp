#include "game/content/register.h"

#include "engine/scene/templates.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/show_download_car_popup.h"
#include "game/theme/theme.h"

namespace {

/// A download dialog: a title, a line of description, the bar with its percentage, and a cancel button.
template <class Popup>
void BuildDownloadPopup(Object& root, std::string_view title, std::string_view message, bool showLoadingBar) {
    ui::Dialog& dialog = theme::DialogTemplate(root, title, message);
    Popup& popup = root.Add<Popup>();
    popup.dialog = &dialog;
    popup.showLoadingBar = showLoadingBar;
    const ui::Node content = ui::Node(*dialog.panel).Find("content");
    const ui::Node row = ui::Row(content, theme::kGap).Named("progress").FillWidth();
    const theme::Bar bar = theme::ProgressBar(row, "bar");
    bar.track.Grow().Height(20);
    popup.progressImage = &bar.fill;
    popup.percentage = theme::Label(row, "0%").Named("percentage").MinSize(72);
    popup.cancelButton = dialog.cancelButton;
    dialog.cancelButton->SetActive(true);
    dialog.done = {popup, [&popup](ui::Dialog& closed) {
                       if (closed.result == ui::DialogResult::Cancel) popup.OnDownloadCancelPressed();
                   }};
}

void BuildQuestion(Object& root, std::string_view title, std::string_view message) {
    theme::DialogTemplate(root, title, message);
}

}  // namespace

void RegisterContent() {
    RegisterTemplate("DownloadCarPopup", [](Object& root) {
        BuildDownloadPopup<ShowDownloadCarPopup>(root, Tr("Download.Car.Title"), Tr("Download.Car.Text"), true);
    });
    RegisterTemplate("DownloadWallPopup", [](Object& root) {
        BuildDownloadPopup<ShowDownloadWallPopup>(root, Tr("Download.Wall.Title"), Tr("Download.Wall.Text"), true);
    });
    RegisterTemplate("FetchDownloadSizePopup", [](Object& root) {
        BuildDownloadPopup<ShowFetchDownloadSizePopup>(root, Tr("Download.Size.Title"), Tr("DownloadingAssets.Text"),
                                                       false);
    });
    RegisterTemplate("DownloadCancelPopup", [](Object& root) {
        BuildQuestion(root, Tr("Download.Cancel.Title"), Tr("Download.Cancel.Text"));
    });
    RegisterTemplate("DownloadErrorPopup",
                     [](Object& root) { BuildQuestion(root, Tr("Download.Error.Title"), Tr("Download.Error.Text")); });
    RegisterTemplate("LowMemoryPopup", [](Object& root) {
        BuildQuestion(root, Tr("Download.LowMemory.Title"), Tr("Download.LowMemory.Text"));
    });
}

void AddContentServices(Object& root) {
    Object& content = root.AddChild("AssetBundleDownloadManager");
    content.Add<AssetBundleDownloadManager>();
    content.Add<UpdateScenarioAssetBundleHandler>();
}
