/*
 * Compares the car's speed with the running event's target each frame and fails the event when the
 * car stays too slow for too long. Both detectors take their limits from `EventHandler` at start,
 * wait for the shared `SprintDriveStarted` flag and report through the signals of
 * `SprintUIManager`. A failure goes through `FailRun`, which clears the flag, so later frames only
 * reset the countdown.
 */
#include "game/events/speed/speed_limit_detector.h"

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/controls/speed.h"

namespace {

constexpr float kDelayedStart = 6;  ///< Seconds.
// The countdown counts as used up at one second, not at zero: an allowance of 8 s gives about 7 s
// below the target.
constexpr float kLastSecond = 1;

// Points into the registry's own data, so callers copy what they need at once; null when there is
// no handler.
const SpeedControlEventData* RunData() {
    const auto registry = EventHandler::instance;
    return registry ? &registry->speedControlEventData : nullptr;
}

// Takes a pointer to a signal member, so callers just name the notification and the check for
// missing notices is made here.
template <class... Args>
void Raise(Signal<Args...> SprintUIManager::*notification, Args... args) {
    if (const auto notices = SprintUIManager::instance) ((*notices).*notification)(args...);
}

}  // namespace

namespace speed_check {

void FailRun(const std::string& tag) {
    SpeedControlEvent* event = EventHandler::Running<SpeedControlEvent>();
    using State = BaseEvent::EventState;
    // The scene unloads a few frames after a win or an abort; the check must not turn those into a loss.
    if (event && (event->_eventState == State::ACCEPT || event->_eventState == State::RETRY)) {
        event->Failed();
        LogInfo(tag + "Level Lose");
    }
    // The check stops once the event has heard of the loss.
    SprintVariables::SprintDriveStarted = false;
}

}  // namespace speed_check

void SpeedCheck::StartSprint(bool flag) {
    SprintVariables::SprintDriveStarted = flag;
}

Routine SpeedCheck::StartSprint() {
    co_await Seconds(kDelayedStart);
    SprintVariables::SprintDriveStarted = true;
}

void SpeedLimitDetector::OnStart() {
    currentTimer = TargetTimer;
    if (const SpeedControlEventData* data = RunData()) {
        TargetSpeedLimit = data->targetSpeedLimit;
        TargetTimer = data->timerToReachSpeedLimit;
    }
}

void SpeedLimitDetector::Update() {
    if (!SprintVariables::SprintDriveStarted) {
        currentTimer = TargetTimer;
        return;
    }
    const float speed = Speed::currentSpeed;
    // The refill on reaching the target happens only in this branch. With 10 s allowed, reaching
    // the target at 4 s left puts the timer back to 10; at 1 s or less the timer stays put and the
    // speed alone decides each frame.
    if (currentTimer > kLastSecond) {
        currentTimer -= clocks::DeltaTime();
        if (speed < TargetSpeedLimit)
            return Raise(&SprintUIManager::showTimerNotification, TargetSpeedLimit, currentTimer);
        LogInfo(Format("Speed {0}", speed));
        Raise(&SprintUIManager::disableTimerNotification);
        currentTimer = TargetTimer;
        return;
    }
    Raise(&SprintUIManager::disableTimerNotification);
    if (speed >= TargetSpeedLimit) return;
    currentTimer = TargetTimer;
    speed_check::FailRun(DebugTag);
    Raise(&SprintUIManager::showLevelFailNotfication);
}

void SpeedLimitDownDetector::OnStart() {
    if (const SpeedControlEventData* data = RunData()) {
        TargetSpeedLimit = data->targetSpeedLimit;
        TargetTimer = currentTimer = data->timerToReachSpeedLimit;
    }
}

void SpeedLimitDownDetector::Update() {
    if (!SprintVariables::SprintDriveStarted) {
        currentTimer = TargetTimer;
        return;
    }
    // Speed is tested before the countdown, so a car that recovers within the last second still
    // gets a full refill.
    if (Speed::currentSpeed >= TargetSpeedLimit) {
        Raise(&SprintUIManager::disableTimerNotification);
        currentTimer = TargetTimer;
        return;
    }
    if (currentTimer > kLastSecond) {
        currentTimer -= clocks::DeltaTime();
        return Raise(&SprintUIManager::showTimerNotification, TargetSpeedLimit, currentTimer);
    }
    currentTimer = TargetTimer;
    speed_check::FailRun(DebugTag);
    Raise(&SprintUIManager::disableTimerNotification);
    Raise(&SprintUIManager::showLevelFailNotfication);
}
