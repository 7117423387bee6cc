/*
 * Turns the signals raised by the countdown and the speed checks into panels and text for the
 * player. `OnCreate` publishes the instance and connects each signal to its handler, so the
 * raisers need to know nothing of the panels. `Update` deals with checkpoint messages separately,
 * by comparing the checkpoint last entered with the one last handled. `firstTimeSlowed` picks
 * between the opening get-to-speed notice and the later too-slow one.
 */
#include "game/events/speed/sprint_ui_manager.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/body.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/screen_triggers.h"
#include "game/events/speed/time_convertor.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/park_check.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/controls/speed.h"

namespace {

void Write(const Ref<ui::Text>& label, const std::string& words) {
    if (label) label->text = words;
}

}  // namespace

void SprintUIManager::OnCreate() {
    instance = this;
    showMainTimer.Add(*this, &SprintUIManager::EnableMainTimer);
    showTimerNotification.Add(*this, &SprintUIManager::ShowTimerNotification);
    disableTimerNotification.Add(*this, &SprintUIManager::DisableTimerNotification);
    disableMainTimer.Add(*this, &SprintUIManager::DisableMainTimer);
    showLevelFailNotfication.Add(*this, &SprintUIManager::ShowLevelFail);
    showSprintSuccess.Add(*this, &SprintUIManager::ShowSprintStatusSuccess);
    showSprintFail.Add(*this, &SprintUIManager::ShowSprintStatusFail);
    hideAllPanels.Add(*this, &SprintUIManager::HideAllSprintPanels);
    // Entering a checkpoint is only recorded here; `Update` shows the message. A checkpoint
    // without a message leaves the shown mark as it was.
    ParkCheck::speedCheckpointEntered.Add(*this, [this](ParkCheck& checkpoint) {
        currentCheckpiont = checkpoint;
        if (!checkpoint.speedControlMessage.empty()) checkpointspecificNotificationshowed = false;
    });
    if (const auto registry = EventHandler::instance) {
        targetSpeedLimit = registry->speedControlEventData.targetSpeedLimit;
        targetReachTimer = registry->speedControlEventData.timerToReachSpeedLimit;
    }
}

void SprintUIManager::OnStart() {
    disableMainTimer();
    firstTimeSlowed = false;
    Write(showIntroNotificationText,
          localisation::Language() == English
              ? Format("REACH A SPEED OF <color=yellow>{0} MPH</color> AND MAINTAIN IT TILL THE DESTINATION.",
                       targetSpeedLimit)
              : Tr("SpeedControlEvent.Intro.Text", targetSpeedLimit));
}

void SprintUIManager::HideCheckpointMessage() {
    SetShown(parkcheckNotification, false);
}

void SprintUIManager::Update() {
    // Entering the same checkpoint twice in a row shows nothing the second time, because it still
    // equals `lastCheckPoint`.
    if (!currentCheckpiont || currentCheckpiont == lastCheckPoint || checkpointspecificNotificationshowed) return;
    lastCheckPoint = currentCheckpiont;
    const ParkCheck& checkpoint = *currentCheckpiont;
    if (checkpoint.speedControlMessage.empty()) return;
    checkpointspecificNotificationshowed = true;
    Write(parkCheckText, Tr(checkpoint.speedControlMessage));
    if (parkcheckNotification && !parkCheckNoticeReporter) {
        auto& reporter = parkcheckNotification->GetOrAdd<OnEnabletriggerNotificationEvent>();
        reporter.onEnable = true;
        reporter.popup_name = "speed_checkpoint";
        parkCheckNoticeReporter = reporter;
    }
    // Runs for each message, not just when the reporter is made, since one panel serves all
    // checkpoints and the key changes between them.
    if (parkCheckNoticeReporter) parkCheckNoticeReporter->localisableKey = checkpoint.speedControlMessage;
    // A car at or below the target sees the message only when the checkpoint forces it. The
    // checkpoint is already marked as handled, so the message does not turn up later when the car
    // speeds up.
    if (checkpoint.forceTriggerMessage || targetSpeedLimit < Speed::currentSpeed) {
        SetShown(parkcheckNotification, true);
        // While it shows, the slow-down notices wait; it makes way after a moment.
        Cancel(&SprintUIManager::HideCheckpointMessage);
        // A hide still pending from an earlier message is cancelled first. Otherwise a message
        // shown 2 s after another would vanish after 1 s instead of 3.
        After(kCheckpointMessageSeconds, &SprintUIManager::HideCheckpointMessage);
    }
    // `DisableTimerNotification` also sets `firstTimeSlowed`, so without this test a checkpoint
    // would end the opening get-to-speed stage early.
    if (firstTimeSlowed) disableTimerNotification();
}

void SprintUIManager::OnDestroy() {
    // The flag is static and outlives this component; left set, it would have the checks of a
    // later run start at once.
    SprintVariables::SprintDriveStarted = false;
}

bool SprintUIManager::CarHeldStill() {
    const GameManager* level = GameManager::Current();
    // Physics does not move a kinematic body, so a car held this way cannot gain speed and is not
    // told to.
    return level && level->myCarRigidbody && level->myCarRigidbody->IsKinematic();
}

// Raised every frame while the car is too slow, so the choice of panel is made afresh each time.
// The order matters: a held car hides the notice, a visible checkpoint message holds back both
// kinds, and only then does `firstTimeSlowed` choose between them.
void SprintUIManager::ShowTimerNotification(float target, float seconds) {
    if (CarHeldStill()) return SetShown(ShowTimer_SpeedNotification, false);
    if (parkcheckNotification && parkcheckNotification->IsActive()) return;
    if (!firstTimeSlowed) return getBackToSpeedNotification(target, seconds);
    SetShown(ShowTimer_SpeedNotification, true);
    Write(ShowTimer_SpeedNotificationText, SlowDownText(target, seconds));
}

void SprintUIManager::getBackToSpeedNotification(float target, float seconds) {
    if (CarHeldStill()) return DisableTGetBackToSpeedNotification();
    SetShown(getBacktothespeedNotification, true);
    Write(getBacktothespeedNotificationText, SlowDownText(target, seconds));
}

std::string SprintUIManager::SlowDownText(float target, float seconds) const {
    // This format prints whole seconds without a fraction: 7.8 s left reads "7".
    const std::string time = TimeConvertor::FloatToTime(seconds, "#0.0");
    return localisation::Language() == English ? Format(showText, target, time) : Tr(LocalisableText, target, time);
}

void SprintUIManager::DisableTGetBackToSpeedNotification() {
    // Set even if the panel was never up: the first time the notices are disabled ends the opening
    // stage, until `OnStart` resets it.
    firstTimeSlowed = true;
    SetShown(getBacktothespeedNotification, false);
}

void SprintUIManager::DisableTimerNotification() {
    LogInfo("Disabled Called");
    DisableTGetBackToSpeedNotification();
    SetShown(ShowTimer_SpeedNotification, false);
}

void SprintUIManager::EnableMainTimer(float seconds) {
    SetShown(timerObject, true);
    // For example, 95.4 s reads "1:35".
    Write(TimerText, TimeConvertor::FloatToTime(seconds, "#0:00"));
}

void SprintUIManager::DisableMainTimer() {
    SetShown(timerObject, false);
}

void SprintUIManager::ShowStatus(const std::string& text) {
    // Hiding first makes the showing a real change even when the panel is already up, so whatever
    // reacts to it becoming active runs again.
    SetShown(sprintstatusNotification, false);
    SetShown(sprintstatusNotification, true);
    Write(sprintFailNotificationText, text);
}

void SprintUIManager::ShowSprintStatusSuccess() {
    ShowStatus("YOU REACHED TARGET");
}

void SprintUIManager::ShowSprintStatusFail() {
    ShowStatus("YOU RAN OUT OF TIME");
}

void SprintUIManager::ShowLevelFail() {
    SetShown(sprintstatusNotification, false);
    Write(sprintFailNotificationText, "LEVEL LOSE");
}

void SprintUIManager::HideAllSprintPanels() {
    SetShown(timerObject, false);
    SetShown(sprintstatusNotification, false);
    SetShown(ShowTimer_SpeedNotification, false);
}
