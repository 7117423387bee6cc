#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {
class Text;
}
class ParkCheck;
class OnEnabletriggerNotificationEvent;

/// The notices of a speed-control run: the target and the time left while the car is too slow, the checkpoints'
/// messages, the destination countdown and the run's status. The checks raise the notifications below.
class SprintUIManager : public Component {
public:
    static inline Ref<SprintUIManager> instance;
    /// A checkpoint's message has been shown since the car last entered a checkpoint with one.
    static inline bool checkpointspecificNotificationshowed = false;

    Signal<float> showMainTimer;
    Signal<float, float> showTimerNotification;  ///< Target speed, seconds left.
    Signal<> disableTimerNotification;
    Signal<> disableMainTimer;
    Signal<> showLevelFailNotfication;
    Signal<> showSprintSuccess;
    Signal<> showSprintFail;
    Signal<> hideAllPanels;

    float targetSpeedLimit = 0;  ///< Miles an hour.
    float targetReachTimer = 0;  ///< Seconds.

    Ref<ParkCheck> currentCheckpiont, lastCheckPoint;

    Ref<Object> getBacktothespeedNotification;
    Ref<ui::Text> getBacktothespeedNotificationText;
    Ref<Object> ShowTimer_SpeedNotification;
    Ref<ui::Text> ShowTimer_SpeedNotificationText;
    Ref<Object> sprintstatusNotification;
    Ref<ui::Text> sprintFailNotificationText;
    Ref<Object> parkcheckNotification;
    Ref<ui::Text> parkCheckText;
    /// Reports the checkpoint message as its panel shows; it is given the message's key first, and made on the panel
    /// when the scene brings none.
    Ref<OnEnabletriggerNotificationEvent> parkCheckNoticeReporter;
    Ref<Object> timerObject;
    Ref<ui::Text> TimerText;
    Ref<ui::Text> showIntroNotificationText;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void ShowTimerNotification(float target, float seconds);
    void getBackToSpeedNotification(float target, float seconds);
    void DisableTGetBackToSpeedNotification();
    void DisableTimerNotification();
    void EnableMainTimer(float seconds);
    void DisableMainTimer();
    void ShowSprintStatusSuccess();
    void ShowSprintStatusFail();
    void ShowLevelFail();
    void HideAllSprintPanels();

private:
    static constexpr float kCheckpointMessageSeconds = 3;

    void HideCheckpointMessage();
    std::string SlowDownText(float target, float seconds) const;
    void ShowStatus(const std::string& text);
    static bool CarHeldStill();

    bool firstTimeSlowed = false;
    const std::string showText = "GET TO THE SPEED OF <color=yellow>{0} MPH</color> IN {1} SECS!";
    const std::string LocalisableText = "SpeedControlEvent.GetToSpeed.Text";
    const std::string English = "English";
};
