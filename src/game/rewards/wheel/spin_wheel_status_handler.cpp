// The wheel's wait: its countdown, and its key and video buttons.

#include "game/rewards/wheel/spin_wheel_status_handler.h"
#include <algorithm>
#include "engine/base/log.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_type.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/lib/ui/timer.h"
#include "game/device/audio_manager.h"
#include "game/rewards/rewarded_video.h"
#include "game/rewards/wheel/spin_wheel_reports.h"

namespace {

bool PayKeys(FirebaseEventSource source, const std::string& buttonName, const std::string& key) {
    if (!SpinWheelStatus::UnlockWithKeys(source, buttonName, key)) {
        AudioManager::PlayEffect("Penalty");
        return false;
    }
    AudioManager::PlayEffect("Success");
    return true;
}

/// Asks for a video that cuts the wait; once it has paid, every countdown on show is told.
void CutWaitWithVideo(FirebaseEventSource source) {
    AskForRewardVideo(IsWatchVideoSource::None, "reduce_timer_spinwheel", "reduce_timer_spinwheel",
                      [source](AdType kind) {
                          SpinWheelStatus::CountVideoCutAd(kind == AdType::Rewarded_Video);
                          const std::pair<int, int> ads = SpinWheelStatus::ApplyVideoCut();
                          SpinWheelStatus::waitCut();
                          SpinWheelReports::ReportVideoCut(source, ads);
                      });
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("skip_timer", "store");
}

}  // namespace

void SpinWheelStatusHandler::OnCreate() {
    if (!statusPanel) statusPanel = Self();
    SpinWheelStatus::waitCut.Add(*this, &SpinWheelStatusHandler::UpdateUI);
}

void SpinWheelStatusHandler::OnStart() {
    SpinWheelStatus::Init();
    UpdateUI();
    if (timerUpdated) SetTimerVisibility(true);
}

void SpinWheelStatusHandler::OnDestroy() {
    // A screen's entry that goes takes the popups still waiting for its screen along; the popup's own wait, going with
    // the popup, leaves the popups queued behind it alone.
    SpinWheelStatus::waitCut.Remove(*this);
    if (!partOfPopup && PopupManager::Instance) PopupManager::Instance->Reset();
    if (listening && timer) {
        timer->onTimerUpdate.Remove(*this);
        timer->onTimerFiredEvent.Remove(*this);
    }
}

void SpinWheelStatusHandler::UpdateUI() {
    timerUpdated = false;
    if (SpinWheelStatus::UpdateFreed()) {
        SetShown(statusPanel, false);
        return;
    }
    if (timer) {
        if (!listening) {
            timer->onTimerUpdate.Add(*this, &SpinWheelStatusHandler::UpdateTimer);
            timer->onTimerFiredEvent.Add(*this, &SpinWheelStatusHandler::OnTimerFired);
            listening = true;
        }
        const int64_t end = SpinWheelStatus::GetLastUnlockedTime() + SpinWheelStatus::Timer();
        timer->SetTimer(DateTime::FromDate(1970, 1, 1).AddSeconds(static_cast<double>(end)));
        timerUpdated = true;
    }
    SetShown(statusPanel, true);
    UpdateTimer();
}

void SpinWheelStatusHandler::UpdateTimer() {
    // The countdown's own remaining time, so that the label and the clock agree to the second.
    int64_t left = SpinWheelStatus::Remaining();
    if (timer && timerUpdated) {
        timer->CalculateRemainingTime();
        left = std::max<int64_t>(0, static_cast<int64_t>(timer->remainingTime));
    }
    const int skip = SpinWheelStatus::SkipSeconds();
    const bool minutes = left < skip;
    if (timerText) {
        timerText->Self().SetActive(!minutes);
        if (!minutes) timerText->text = CutWords(skip);
    }
    if (timerTextMins) {
        timerTextMins->Self().SetActive(minutes);
        if (minutes) timerTextMins->text = Tr(watchVideoTextKeyMinutes, left / 60, left % 60);
    }
}

// A cut of half an hour would read "-0 HOUR" in hours: it is named in minutes unless it is whole hours.
std::string SpinWheelStatusHandler::CutWords(int skip) const {
    constexpr int kHour = 3600;
    if (skip >= kHour && skip % kHour == 0) return Tr(watchVideoTextKeyTimerHour, skip / kHour);
    return Tr(watchVideoTextKeyCutMinutes, (skip + 59) / 60);
}

void SpinWheelStatusHandler::OnTimerFired() {
    SpinWheelStatus::TellUnlocked();
}

void SpinWheelStatusHandler::Unlock(const std::string& key) {
    const std::string buttonName = timerPanel && timerPanel->IsActive() ? "spin_again_with_timer_" + spinAgainButtonName
                                                                        : std::string("spin_again_without_timer");
    if (SpinWheelStatus::KeysShort(key)) {
        PayKeys(source, buttonName, key);  // Offers the missing keys.
        return;
    }
    IsPurchaseUnlock = true;
    if (!PayKeys(source, buttonName, key)) IsPurchaseUnlock = false;
}

void SpinWheelStatusHandler::WatchVideoToDeductTimer() {
    CutWaitWithVideo(source);
}

void SpinWheelStatusHandler::RewardSelected() {
    IsPurchaseUnlock = false;
    SpinWheelStatus::RewardSelected();
}

void SpinWheelStatusHandler::Reset() {
    IsPurchaseUnlock = false;
    SpinWheelStatus::Reset();
}

bool SpinWheelStatusHandler::IsUnlockedWithTimerReset() {
    SpinWheelStatus::Reset();
    LogInfo("Spin wheel Timer " + std::to_string(SpinWheelStatus::Timer()));
    return SpinWheelStatus::CanUnlockSpinWheel();
}

void SpinWheelStatusHandler::SetVisibility(bool on) {
    SetShown(statusPanel, on);
    LogInfo("Status Disabled");
}

void SpinWheelStatusHandler::SetTimerVisibility(bool on) {
    SetShown(timerPanel, on);
}
