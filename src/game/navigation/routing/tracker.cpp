/*
 * Judges a moving car against its target each time its position changes, and turns the verdict
 * into a short status for the player. The model's position setter raises an event, the controller
 * answers it by comparing the model's measures with its limits, and it writes state and wander
 * clock back to the model. The view reads that state every frame. Checks do nothing until
 * `StartTracking` has been called.
 */
#include "game/navigation/routing/tracker.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/base/clocks.h"
#include "engine/ui/graphics.h"

namespace Tracker {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kUTurn = 160;  ///< Degrees from the target at which the car is plainly heading the wrong way.

}  // namespace

// The zero case avoids a division by zero, whose NaN would spread into the angles.
Vec3 UnitOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : Vec3(0);
}

bool PointsDiffer(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // Compares squares to save the root; the threshold corresponds to about 0.00001 m.
    return glm::dot(d, d) >= 9.99999944e-11f;
}

// A zero vector makes the cosine 0 and the angle 90 degrees. The clamp keeps rounding from taking
// `acos` out of its range.
float AngleToTarget(Vec3 from, Vec3 target, Vec3 heading) {
    const float cosine = glm::clamp(glm::dot(UnitOrZero(target - from), UnitOrZero(heading)), -1.f, 1.f);
    return glm::degrees(std::acos(cosine));
}

std::string_view StatusName(Status status) {
    // In the order of the enum, whose value is the index; a value beyond the table throws.
    static constexpr std::array<std::string_view, 5> kNames{"NONE", "ON_TRACK", "OFF_TRACK", "REDIRECTING", "REACHED"};
    return kNames.at(static_cast<size_t>(status));
}

float ITrackerModel::GetTimeRemainingForOffTrackAction() const {
    // With a wander time of 5, a start at 100 and the clock at 103, 2 seconds are left. The
    // subtraction is done in double, before narrowing, to keep precision at large clock times.
    return WanderTime() - static_cast<float>(clocks::Time() - WanderStartTime());
}

void TrackerModel::SetCurrentPosition(Vec3 point) {
    // A car standing still raises no event and so is not checked.
    if (point == currentPosition) return;
    OnCurrentPositionChanged();
    currentPosition = point;
}

// The controller.

TrackerController::TrackerController(ITrackerModel& watched) : model(watched), prevDistanceToTarget(kInfinity) {
    model.SetState(Status::NONE);
    model.OnCurrentPositionChanged = {*this, &TrackerController::CheckIfOnTrack};
}

void TrackerController::StartTracking() {
    model.SetState(Status::ON_TRACK);
    model.SetWanderStartTime(clocks::Time());
    _isTracking = true;
    // Infinity makes the first measured distance count as getting closer.
    prevDistanceToTarget = kInfinity;
}

void TrackerController::CheckIfOnTrack() {
    const Status state = model.State();
    if (!_isTracking || state == Status::REACHED || state == Status::NONE || state == Status::REDIRECTING) return;
    // The verdict left by the previous check decides: a car off track for its whole wander time is reported before
    // its new position is judged.
    if (model.IsOffTrack() && model.GetTimeRemainingForOffTrackAction() <= 0) {
        model.SetWanderStartTime(clocks::Time());
        model.SetState(Status::REDIRECTING);
        // Tracking is switched off before the event, because a handler may call `StartTracking` at
        // once and clearing the flag afterwards would undo that.
        _isTracking = false;
        model.OnWentOffTrack();
        OffTrackPoint = model.CurrentPosition();
        return;
    }
    const float distance = model.DistancefromTarget();
    const bool astray =
        distance >= model.WanderDistance() || model.DirectionFromTarget() >= model.DirectionFromTargetLimit();
    if (astray) {
        // The wander clock is left running. If it last restarted at 10 and the wander time is 5,
        // the first check from 15 on reports the car.
        model.SetState(Status::OFF_TRACK);
    } else if (distance < prevDistanceToTarget) {
        // Only a car that is getting closer, near the track and heading the right way restarts the wander clock.
        model.SetWanderStartTime(clocks::Time());
        model.SetState(Status::ON_TRACK);
    }
    // Stored on astray checks too, so closer means closer than at the last check, not than ever
    // before.
    prevDistanceToTarget = model.DistancefromTarget();
}

// The status view.

void TrackerView::Update() {
    if (!StatusPanel) return;
    if (!model) {
        StatusPanel->SetActive(false);
        return;
    }
    switch (model->State()) {
        case Status::OFF_TRACK: {
            // Below 160 degrees an off-track car gets no message and the panel is hidden.
            const bool turnAround = std::abs(model->DirectionFromTarget()) >= kUTurn;
            StatusPanel->SetActive(turnAround);
            if (StatusText) StatusText->text = turnAround ? "U-Turn" : "";
            break;
        }
        case Status::REDIRECTING:
            StatusPanel->SetActive(true);
            if (StatusText) StatusText->text = "ReDirecting";
            break;
        case Status::NONE:
        case Status::ON_TRACK:
        case Status::REACHED: StatusPanel->SetActive(false); break;
        default: throw std::out_of_range("Tracker status " + std::to_string(static_cast<int>(model->State())));
    }
}

}  // namespace Tracker
