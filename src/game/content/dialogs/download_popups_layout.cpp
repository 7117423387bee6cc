/*
 * Builds the object trees of the download dialogs, the cancel question, a plain question and the
 * retry error, all from the theme's dialog template. BuildDownloadPopup also adds the popup
 * component and fills in the references that its progress and cancel code works through.
 */
#include "game/content/show_download_car_popup.h"

#include "game/theme/theme.h"

namespace {

/// The game's logo under a dialog's text.
void AddLogo(ui::Dialog& dialog, DownloadLogo& logo) {
    const ui::Node content = ui::Node(*dialog.panel).Find("content");
    const ui::Node picture = ui::Picture(content, "logo", logo.QMRTZ_Sprite).Size(200, 60);
    // First among the children, so the logo comes before the progress row that BuildDownloadPopup
    // has already added.
    picture->SetSiblingIndex(0);
    logo.logoOpenWorld = &picture->Require<ui::Image>();
    logo.ShowLogo();
}

}  // namespace

template <class Popup>
void BuildDownloadPopup(Object& root, std::string_view titleKey, const std::string& messageKey, bool showLoadingBar) {
    ui::Dialog& dialog = theme::DialogTemplate(root, Tr(titleKey), Tr(messageKey));
    Popup& popup = root.Add<Popup>();
    popup._popup = &dialog;
    // Title and Descriptions keep the keys, not the translations made above, because Show
    // translates them itself.
    popup.Title = std::string(titleKey);
    popup.Descriptions = {messageKey};
    popup.showLoadingBar = showLoadingBar;
    const ui::Node content = ui::Node(*dialog.panel).Find("content");
    const ui::Node row = ui::Row(content, theme::kGap).Named("progress").FillWidth();
    const theme::Bar bar = theme::ProgressBar(row, "bar");
    bar.track.Grow().Height(20);
    // One bar and one percentage serve both the fraction and the share of a known total.
    popup.progressImage = popup.progressImageForSize = &bar.fill;
    popup.progressText = popup.progressTextForSize = theme::Label(row, "0%").Named("percentage").MinSize(72);
    // Hides only the bar; the percentage label beside it stays.
    bar.track->SetActive(showLoadingBar);
    popup.cancelButton = dialog.cancelButton;
    dialog.cancelButton->SetActive(true);
    if constexpr (std::is_base_of_v<DownloadLogo, Popup>) AddLogo(dialog, popup);
    dialog.done = {popup, &ShowDownloadWallPopup::DoneCallback};
}

// The template's body is in this source file, so each popup type built elsewhere needs its
// instantiation here, or the program does not link.
template void BuildDownloadPopup<ShowDownloadCarPopup>(Object&, std::string_view, const std::string&, bool);
template void BuildDownloadPopup<ShowDownloadWallPopup>(Object&, std::string_view, const std::string&, bool);
template void BuildDownloadPopup<ShowFetchDownloadSizePopup>(Object&, std::string_view, const std::string&, bool);
template void BuildDownloadPopup<MapExtension::UI::Popups::MapDownloadPopup>(Object&, std::string_view,
                                                                             const std::string&, bool);

void BuildCancelQuestion(Object& root, std::string_view title, std::string_view message) {
    ui::Dialog& dialog = theme::DialogTemplate(root, title, message);
    AddLogo(dialog, root.Add<ShowDownloadCancelPopup>());
}

void BuildQuestion(Object& root, std::string_view title, std::string_view message) {
    theme::DialogTemplate(root, title, message);
}

void BuildRetryError(Object& root, std::string_view title, std::string_view message) {
    ui::Dialog& dialog = theme::DialogTemplate(root, title, message);
    // Retry is the cancel button under another label, so a press on it arrives as that button's
    // press.
    dialog.cancelButton->GetInChildren<ui::Text>()->text = Tr("Download.Retry.Button");
    dialog.cancelButton->SetActive(true);
}
