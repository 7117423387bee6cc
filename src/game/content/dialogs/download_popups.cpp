#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/content/show_download_car_popup.h"

void IDownloadPopup::Show() {
    if (!dialog) return;
    if (progressImage) progressImage->fillAmount = 0;
    if (percentage) percentage->text = "0%";
    if (progressImage) progressImage->Self().Parent()->SetActive(showLoadingBar);
    dialog->Show({.buttons = ui::DialogButtons::Custom, .destroyOnClose = !ReturnsAfterCancel()});
}

void IDownloadPopup::UpdateProgress(const std::string& fileName, float fraction, int64_t bytes) {
    LogInfo(Format("UpdateProgress => fileName: {0} downloadedSize: {1}", fileName, bytes));
    const float shown = std::clamp(fraction, 0.0f, 1.0f);
    if (progressImage) progressImage->fillAmount = shown;
    if (percentage) percentage->text = Format("{0}%", static_cast<int>(std::floor(shown * 100)));
}

void IDownloadPopup::SetDownloadCompletedUI() {
    if (progressImage) progressImage->fillAmount = 1;
    if (percentage) percentage->text = "100%";
    if (cancelButton) cancelButton->SetActive(false);
}

void IDownloadPopup::Close() {
    if (!dialog) return;
    if (dialog->IsShown()) dialog->Finish(ui::DialogResult::Custom);
    // A dialog that was never shown, or that waits for a cancel's answer, goes all the same.
    Destroy(dialog->Self());
}

void IDownloadPopup::OnDownloadCancelPressed() {
    LogInfo("Showing Download Cancel popup");
    // The question outlives this dialog, which the stop closes.
    const Action cancel = DownloadCancelCallback;
    ShowDownloadCancelPopup();
    cancel();
}

void IDownloadPopup::ShowDownloadCancelPopup(std::string_view templateName) {
    ui::Dialog* question = ui::Dialog::Create(templateName);
    if (!question) return;
    const Action yes = OnDownloadCancelYesPressed, no = OnDownloadCancelNoPressed;
    question->Show(
        {.done = {Forever(),
                  [yes, no](ui::Dialog& answered) { answered.result == ui::DialogResult::Yes ? yes() : no(); }},
         .buttons = ui::DialogButtons::YesNo});
}

void MapDownloadPopup::OnDownloadCancelPressed() {
    LogInfo("Showing Download Cancel popup");
    ui::Dialog* question = ui::Dialog::Create("MapDownloadCancelPopup");
    if (!question) return;
    // The answer may come after the download has ended and this dialog has gone.
    const Action stop = DownloadCancelCallback, yes = OnDownloadCancelYesPressed, no = OnDownloadCancelNoPressed;
    const Ref<MapDownloadPopup> self = this;
    question->Show({.done = {Forever(),
                             [stop, yes, no, self](ui::Dialog& answered) {
                                 if (answered.result == ui::DialogResult::Yes) {
                                     stop();
                                     yes();
                                 } else if (answered.result == ui::DialogResult::No) {
                                     no();
                                     if (self && self->dialog) self->dialog->Show({.destroyOnClose = false});
                                 }
                             }},
                    .buttons = ui::DialogButtons::YesNo});
}
