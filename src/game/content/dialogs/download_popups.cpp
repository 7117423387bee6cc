/*
 * Runs the dialogs that show a download's progress and ask before it is given up. SetInfo brings
 * the total size and the cancel action, Show opens the dialog, and UpdateProgress moves a bar and
 * a percentage, by bytes when a total is known and by fraction otherwise. CloseAfterCompletion
 * fills the bar, waits until it can be seen full and destroys the dialog. The car and map dialogs
 * answer a cancel with a second dialog. That question is kept in
 * ShowDownloadCancelPopup::Instance(), through which progress near the end closes it.
 */
#include "engine/base/clocks.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/tween.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/play_sources.h"
#include "game/content/bundles/utility.h"
#include "game/content/maps/city_map.h"
#include "game/content/show_download_car_popup.h"
#include "game/core/constants/cars.h"
#include "game/core/lib/device_size.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/audio_manager.h"

namespace {

// Shorter than kLongestBarWait, so a tween started at completion can reach the end before the wait
// gives up.
constexpr float kBarTweenSeconds = 2;
constexpr float kCompletionPause = 0.2f;  ///< Seconds before and after the full bar.
/// A bar that nothing drives must not keep a finished dialog up for longer than this.
constexpr float kLongestBarWait = 3;

/// The question after a cancel; each answer is reported and then runs its action. False when there is no such
/// question.
bool AskToCancel(std::string_view templateName, Action yes, Action no) {
    LogInfo("Showing Download Cancel popup");
    ui::Dialog* question = PopupManager::MakeDialog(templateName);
    if (!question) return false;
    question->Show({.done = {Forever(),
                             [yes, no](ui::Dialog& answered) {
                                 if (answered.result == ui::DialogResult::Yes) {
                                     // Reported before the action runs, because the event reads
                                     // the progress text of the download dialog, which the action
                                     // may take down. A result other than Yes or No does nothing.
                                     ShowDownloadCancelPopup::StayStuckFirebaseEvent();
                                     yes();
                                 } else if (answered.result == ui::DialogResult::No) {
                                     ShowDownloadCancelPopup::TakeMeThereFirebaseEvent();
                                     no();
                                 }
                             }},
                    .buttons = ui::DialogButtons::YesNo});
    // Kept so that SetProgressUIForSize can find the open question and finish it.
    ShowDownloadCancelPopup::Instance() = question;
    return true;
}

}  // namespace

void ShowDownloadWallPopup::OnCreate() {
    if (!_popup) _popup = Self().Get<ui::Dialog>();
    if (bottomtext && !DeviceSize::isPhone()) bottomtext->SetLocalScale({0.8f, 0.8f, 0.8f});
}

void ShowDownloadWallPopup::SetInfo(Action cancel, int64_t total) {
    totalDownloadSize = total;
    totalDownloadSizeStr = VNL::AssetBundleHandler::Utility::GetBytesStr(static_cast<double>(total), 2);
    DownloadCancelEvent = std::move(cancel);
    // Without a total the byte version of UpdateProgress returns early, so the fraction version
    // must not hand over to it.
    if (total <= 0) showSizeInfo = false;
}

void ShowDownloadWallPopup::Show() {
    // A new source for each showing, seeded by the clock: the dialog's choice must not shift what gameplay draws,
    // and under the virtual clock a run still repeats.
    Random picker(static_cast<uint64_t>(clocks::UtcNow().ticks));
    // The pick is a localisation key, translated below. An empty list is never passed to the
    // picker and leaves the dialog without text.
    const std::string description = Descriptions.empty() ? std::string() : picker.Pick(Descriptions);
    if (_popup) {
        // The dialog outlives its own closing, since destroyOnClose is false; Close destroys it.
        _popup->Show({.title = text::Upper(Tr(Title)),
                      .text = description.empty() ? std::string() : text::Upper(Tr(description)),
                      .done = {*this, &ShowDownloadWallPopup::DoneCallback},
                      .buttons = ui::DialogButtons::Custom,
                      .destroyOnClose = false});
    }
    using namespace VNLGameConstants;
    if (lastPlayedCity == FreeDriveCity::WASHINGTON && IsCarUnlocked(WashingtonCar) && carImage) {
        carImage->SetActive(false);
        // The car image was switched off on the line before, so the free tag goes with it.
        if (freeTag) freeTag->SetActive(carImage->IsActiveSelf());
    }
}

void ShowDownloadWallPopup::DoneCallback(ui::Dialog& dialog) {
    if (dialog.result == ui::DialogResult::Cancel) OnDownloadCancelPressed();
}

void ShowDownloadWallPopup::OnDownloadCancelPressed() {
    DownloadCancelEvent();
}

void ShowDownloadWallPopup::UpdateProgress(const std::string& fileName, float progress) {
    if (showSizeInfo) {
        // The fraction becomes bytes of the total: 0.5 of 200 bytes is passed on as 100.
        return UpdateProgress(fileName, static_cast<int64_t>(static_cast<float>(totalDownloadSize) * progress));
    }
    // Rounded, where the byte version truncates: 0.456 gives 46 here and 45 there.
    const int percent = RoundToInt(progress * 100);
    SetProgressUI(showFileName ? Format("{0}...{1}%", fileName, percent) : Format("{0}%", percent), progress);
}

void ShowDownloadWallPopup::UpdateProgress(const std::string& fileName, int64_t downloadedSize) {
    LogInfo(Format("UpdateProgress => fileName: {0} downloadedSize: {1} totalDownloadSize: {2}", fileName,
                   downloadedSize, totalDownloadSize));
    // Guards the division below; the percentage and the bar keep their last values.
    if (totalDownloadSize <= 0) return;
    const float fraction = static_cast<float>(downloadedSize) / static_cast<float>(totalDownloadSize);
    // Truncated, so 100% does not show early: 199 of 200 bytes is 0.995 and shows 99%.
    // SetProgressUIForSize reads this field, so it must be set before that call.
    percentage = static_cast<int>(fraction * 100);
    const std::string shown = std::to_string(percentage) + "%";
    SetProgressUIForSize(showFileName ? fileName + "..." + shown : shown, fraction);
}

void ShowDownloadWallPopup::SetProgressUI(const std::string& text, float fraction) {
    if (progressText) progressText->text = text;
    if (progressImage && showLoadingBar) {
        ui::Image* bar = progressImage.Get();
        // An earlier tween still running would write the same fillAmount. The new one starts from
        // the current fill, so the bar goes on from where it stands, and being unscaled it also
        // moves while game time is stopped. The text above changes at once and can be ahead of the
        // bar.
        Tween::KillAll(*bar);
        TweenValue(*bar, bar->fillAmount, fraction, kBarTweenSeconds, [bar](float fill) {
            bar->fillAmount = fill;
        }).Unscaled();
    }
}

void ShowDownloadWallPopup::SetProgressUIForSize(const std::string& text, float fraction) {
    if (progressTextForSize) progressTextForSize->text = text;
    // Set directly, without a tween, so this bar always matches the text.
    if (progressImageForSize) progressImageForSize->fillAmount = fraction;
    // Too late to give up: the question, if it is open, answers itself.
    if (cancelButton && percentage > 98) {
        cancelButton->SetActive(false);
        if (const Ref<ui::Dialog>& question = ShowDownloadCancelPopup::Instance(); question && question->IsShown())
            question->Finish(ui::DialogResult::No);
    }
}

void ShowDownloadWallPopup::CloseAfterCompletion() {
    // Returns at once; the routine closes the dialog later, after about 3.4 seconds at the longest
    // (0.2 + 3 + 0.2).
    Start(SetDownloadCompletedUI());
}

Routine ShowDownloadWallPopup::SetDownloadCompletedUI() {
    Ref<ui::Image> watched;
    if (totalDownloadSize <= 0) {
        // The float argument selects the fraction version, whose bar needs two seconds to fill.
        UpdateProgress("", 1.0f);
        watched = progressImage;
    } else {
        // The int64_t total selects the byte version. All bytes done gives 100%, which also hides
        // the cancel button and finishes an open question.
        UpdateProgress("", totalDownloadSize);
        watched = progressImageForSize;
    }
    co_await RealSeconds(kCompletionPause);
    if (watched) {
        float waited = 0;
        // The bar may be destroyed between frames, so it is tested again each time. With
        // showLoadingBar off nothing moves the fill, and only the time limit ends the loop; a bar
        // set by bytes is already full and skips it.
        while (watched && watched->fillAmount < 0.99f && waited < kLongestBarWait) {
            co_await NextFrame();
            waited += clocks::UnscaledDeltaTime();
        }
    }
    co_await RealSeconds(kCompletionPause);
    Close();
}

void ShowDownloadWallPopup::Close() {
    if (!_popup) return;
    // A dialog still on show is finished before its object is destroyed.
    if (_popup->IsShown()) _popup->DoneFinished();
    Destroy(_popup->Self());
}

// The car download's dialog.

void ShowDownloadCarPopup::OnDownloadCancelPressed() {
    // The transfer stops at once; the question decides whether it starts again.
    DownloadCancelEvent();
    AskToCancel("DownloadCancelPopup", OnDownloadCancelYesPressed, OnDownloadCancelNoPressed);
}

// Maps the answers to the same two actions as AskToCancel, but reports no event.
void ShowDownloadCarPopup::DownloadCancelCallback(ui::Dialog& dialog) {
    if (dialog.result == ui::DialogResult::Yes) {
        OnDownloadCancelYesPressed();
    } else if (dialog.result == ui::DialogResult::No) {
        OnDownloadCancelNoPressed();
    }
}

namespace {

/// What the size progress of the download dialog standing in the scenes shows; empty when there is none.
std::string OpenDialogProgress() {
    for (const ShowDownloadWallPopup* dialog : FindComponents<ShowDownloadWallPopup>()) {
        if (dialog->progressTextForSize) return dialog->progressTextForSize->text;
    }
    return "";
}

}  // namespace

void ShowDownloadCancelPopup::StayStuckFirebaseEvent() {
    VNLFirebaseEventsManager::CityDownLoadCancelFirebaseEvent("stay_stuck", "tap", OpenDialogProgress());
}

void ShowDownloadCancelPopup::TakeMeThereFirebaseEvent() {
    VNLFirebaseEventsManager::CityDownLoadCancelFirebaseEvent("take_me_there", "tap", OpenDialogProgress());
}

// The map's dialog.

namespace MapExtension::UI::Popups {

void MapDownloadPopup::OnDownloadCancelPressed() {
    // The answer may come after the download has ended and this dialog has gone.
    const Ref<MapDownloadPopup> self = this;
    // Copies, so that the answers need no member of this dialog. Unlike the car's dialog, the
    // download runs on while the question is open, and stop is called only on Yes.
    const Action stop = DownloadCancelEvent, yes = OnDownloadCancelYesPressed, no = OnDownloadCancelNoPressed;
    const bool asked = AskToCancel("MapDownloadCancelPopup",
                                   {Forever(),
                                    [stop, yes] {
                                        stop();
                                        yes();
                                        if (AudioManager::aud) AudioManager::aud->MuteSfx(true);
                                    }},
                                   {Forever(), [no, self] {
                                        no();
                                        // The cancel closed this dialog, so carrying on opens it
                                        // again, if it still exists.
                                        if (self) self->Show();
                                    }});
    using namespace VNLGameConstants;
    // Reports that the question was opened, whatever the answer; the answer sends its own event.
    if (asked)
        VNLFirebaseEventsManager::CityDownLoadEvent(levelFromSource, openworldEventsLevelSource, "free_drive", "cancel",
                                                    "tap");
}

}  // namespace MapExtension::UI::Popups
