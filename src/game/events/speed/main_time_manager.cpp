/*
 * Counts down the time to reach a destination and raises the outcome on the `SprintUIManager`
 * notices. It runs only while the shared `SprintVariables::SprintDriveStarted` is true. It clears
 * that flag itself when the car arrives, or when the car is still away once the time is up.
 */
#include "game/events/speed/main_time_manager.h"

#include "engine/base/clocks.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/my_car_control.h"

namespace {

/// How far the level's car is from a point; none without a car.
std::optional<float> CarDistanceTo(const GameManager* level, const Object& point) {
    if (!level || !level->myCar) return std::nullopt;
    return glm::distance(level->myCar->Self().Position(), point.Position());
}

}  // namespace

void MainTimeManager::OnStart() {
    if (!gameManager) gameManager = GameManager::Current();
    TargetTimer = currentTimer = config.TargetTimer_Reachtarget;
}

void MainTimeManager::EndCountdown() {
    SprintVariables::SprintDriveStarted = false;
    currentTimer = TargetTimer;
}

void MainTimeManager::Update() {
    if (!SprintVariables::SprintDriveStarted) {
        currentTimer = TargetTimer;
        return;
    }
    const Ref<SprintUIManager> notices = SprintUIManager::instance;
    const std::optional<float> distance = target ? CarDistanceTo(gameManager.Get(), *target) : std::nullopt;
    // The frame that takes the timer below zero still runs this branch, so arrival is tested once
    // more before the failure test can run on the next frame.
    if (currentTimer >= 0) {
        currentTimer -= clocks::DeltaTime();
        if (notices) notices->showMainTimer(currentTimer);
        if (distance && *distance < kReachedDistance) {
            EndCountdown();
            if (notices) {
                notices->disableMainTimer();
                notices->showSprintSuccess();
            }
        }
        return;
    }
    // Without a car or a target there is no distance, so no failure is raised.
    if (distance && *distance > kReachedDistance) {
        EndCountdown();
        if (notices) {
            notices->disableMainTimer();
            notices->disableTimerNotification();
            notices->showSprintFail();
        }
    }
}
