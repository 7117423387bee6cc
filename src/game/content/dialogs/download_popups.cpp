#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/content/show_download_car_popup.h"
#include "game/core/lib/ui/popup_manager.h"

void IDownloadPopup::Show() {
    if (!dialog) return;
    if (progressImage) progressImage->fillAmount = 0;
    if (percentage) percentage->text = "0%";
    if (progressImage) progressImage->Self().Parent()->SetActive(showLoadingBar);
    // A stream of its own: the dialog's choice must not shift what gameplay draws.
    static Random picker(0x0d1a1065);
    const std::string description = Descriptions.empty()       ? std::string()
                                    : Descriptions.size() == 1 ? Descriptions.front()
                                                               : picker.Pick(Descriptions);
    dialog->Show({.text = description.empty() ? std::string() : Tr(description),
                  .buttons = ui::DialogButtons::Custom,
                  .destroyOnClose = !ReturnsAfterCancel()});
}

void IDownloadPopup::UpdateProgress(const std::string& fileName, float fraction, int64_t bytes) {
    LogInfo(Format("UpdateProgress => fileName: {0} downloadedSize: {1}", fileName, bytes));
    const float shown = std::clamp(fraction, 0.0f, 1.0f);
    if (progressImage) progressImage->fillAmount = shown;
    const int percent = static_cast<int>(std::floor(shown * 100));
    if (percentage) percentage->text = showFileName ? Format("{0}...{1}%", fileName, percent) : Format("{0}%", percent);
    // Too late to give up: the question, if it is open, answers itself.
    if (percent > 98) {
        if (cancelButton) cancelButton->SetActive(false);
        if (cancelQuestion && cancelQuestion->IsShown()) cancelQuestion->Finish(ui::DialogResult::No);
    }
}

void IDownloadPopup::CloseAfterCompletion() {
    SetDownloadCompletedUI();
    Start(&IDownloadPopup::CompleteThenClose);
}

Routine IDownloadPopup::CompleteThenClose() {
    co_await RealSeconds(0.4f);
    Close();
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
    ui::Dialog* question = PopupManager::MakeDialog(templateName);
    if (!question) return;
    const Action yes = OnDownloadCancelYesPressed, no = OnDownloadCancelNoPressed;
    cancelQuestion = question;
    question->Show({.done = {Forever(),
                             [yes, no](ui::Dialog& answered) {
                                 if (answered.result == ui::DialogResult::Yes) {
                                     ::ShowDownloadCancelPopup::StayStuckFirebaseEvent();
                                     yes();
                                 } else if (answered.result == ui::DialogResult::No) {
                                     ::ShowDownloadCancelPopup::TakeMeThereFirebaseEvent();
                                     no();
                                 }
                             }},
                    .buttons = ui::DialogButtons::YesNo});
}

void ShowDownloadCancelPopup::StayStuckFirebaseEvent() {
    VNLFirebaseEventsManager::CityDownLoadCancelFirebaseEvent("stay_stuck", "tap");
}

void ShowDownloadCancelPopup::TakeMeThereFirebaseEvent() {
    VNLFirebaseEventsManager::CityDownLoadCancelFirebaseEvent("take_me_there", "tap");
}

void MapDownloadPopup::OnDownloadCancelPressed() {
    LogInfo("Showing Download Cancel popup");
    ui::Dialog* question = PopupManager::MakeDialog("MapDownloadCancelPopup");
    if (!question) return;
    // The answer may come after the download has ended and this dialog has gone.
    const Action stop = DownloadCancelCallback, yes = OnDownloadCancelYesPressed, no = OnDownloadCancelNoPressed;
    const Ref<MapDownloadPopup> self = this;
    cancelQuestion = question;
    question->Show({.done = {Forever(),
                             [stop, yes, no, self](ui::Dialog& answered) {
                                 if (answered.result == ui::DialogResult::Yes) {
                                     ::ShowDownloadCancelPopup::StayStuckFirebaseEvent();
                                     stop();
                                     yes();
                                 } else if (answered.result == ui::DialogResult::No) {
                                     ::ShowDownloadCancelPopup::TakeMeThereFirebaseEvent();
                                     no();
                                     if (self && self->dialog) self->dialog->Show({.destroyOnClose = false});
                                 }
                             }},
                    .buttons = ui::DialogButtons::YesNo});
}
