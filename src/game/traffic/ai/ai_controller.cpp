/*
 * Drives a car round a path by lap time: `CurveMover` moves it each frame, and `AIController` sets
 * how long a lap takes, so a shorter time means a faster car. A repeating `AIControl` measures the
 * last step, steers, turns the wheels and then adjusts the lap time. `PullAway` meanwhile lowers
 * `highTime`, the upper limit that `ChangeLapTime` keeps to.
 */
#include "game/traffic/ai/ai_controller.h"

#include "engine/animation/animator.h"

void CurveMover::Update() {
    // Without a path there is nowhere to go, and a lap time of zero would divide by zero.
    if (path.Length() <= 0 || lapTime <= 0) return;
    // With a path of 100, a lap time of 20 and a frame of 0.02 s, the car moves 0.1. `Repeat`
    // starts the next lap at the end of the path.
    distance = Repeat(distance + path.Length() * clocks::DeltaTime() / lapTime, path.Length());
    const PathPose pose = path.PoseAt(distance);
    Self().SetPose({pose.position, Slerp(Self().Rotation(), LookRotation(pose.forward), 8 * clocks::DeltaTime())});
}

void AIController::OnStart() {
    AICar = Self();
    carPath = Self().Require<CurveMover>();
    // Ten times the final limit, so the car starts out slowly.
    highTime = time * differenceFactor * 10;
    carPath->lapTime = highTime;
    lastHeading = Self().LocalEuler().y;
    lastPosition = Self().Position();
    // A missing wheel still gets an empty entry, so both lists share their indexes.
    for (const Ref<Object>& wheel : wheels) wheelAnims.emplace_back(wheel ? wheel->GetInChildren<Animator>() : nullptr);
    Start(PullAway());

    // Steps are tuned for 30 a second. At 60 the factor is 2, which halves the changes made per
    // step and keeps the same pace.
    correctionFactor = timesPerSecond / 30;
    correctedBearing = 1.5f / correctionFactor;
    acceleration /= correctionFactor;
    brakePower /= correctionFactor;
    Every(2, 1 / timesPerSecond, &AIController::AIControl);
}

Routine AIController::PullAway() {
    // Must come out above 1, or `highTime` never falls and the loop does not end.
    const float factor = 1 + acceleration * initialAccelerationMultiplier;
    while (highTime > time * differenceFactor) {
        co_await Seconds(0.05f);
        highTime /= factor;
        ChangeLapTime(-acceleration * initialAccelerationMultiplier);
    }
    // The last division can overshoot: with a limit of 30 and a factor of 1.1, 31 drops to about
    // 28.2.
    highTime = time * differenceFactor;
}

void AIController::AIControl() {
    const float heading = Self().LocalEuler().y;
    // Across 0 and 360 degrees the change is the short way round, not nearly a full turn.
    headingDif = DeltaAngle(lastHeading, heading);
    positionDif = glm::distance(lastPosition, Self().Position());
    Steer();
    TurnWheels();

    const bool inBend = std::abs(setWheelDir) > 10 && std::abs(lastWheelDir) >= std::abs(setWheelDir);
    // Adding to the lap time slows the car, subtracting speeds it up.
    ChangeLapTime(inBend ? brakePower : -acceleration);
    lastHeading = heading;
    lastPosition = Self().Position();
}

void AIController::Steer() {
    if (std::abs(headingDif) >= 0.8f) {
        wheelDir = Clamp(wheelDir + headingDif / correctionFactor, -30, 30);
    } else if (std::abs(wheelDir) > 0.3f) {
        // Straightens out gradually, by a third per step: 9, 6, 4.
        wheelDir /= 1.5f;
    } else if (std::abs(headingDif) <= 0.2f) {
        wheelDir = 0;
    }
    lastWheelDir = setWheelDir;
    // Differences under 2 degrees are ignored, so the wheels don't twitch; larger ones are closed
    // by at most `correctedBearing` per step.
    if (std::abs(wheelDir - setWheelDir) >= 2) setWheelDir = MoveTowards(setWheelDir, wheelDir, correctedBearing);
}

void AIController::TurnWheels() {
    for (size_t index = 0; index < wheels.size(); ++index) {
        if (!wheels[index]) continue;
        // The first two wheels in the list steer, so the front ones must come first.
        wheels[index]->SetLocalEuler({0, index < 2 ? setWheelDir : 0, 0});
        // The factor evens out the step rate: 0.5 per step at 30 a second and 0.25 at 60 both give
        // a speed of 20.
        if (const Ref<Animator>& spin = wheelAnims.at(index)) spin->speed = correctionFactor * 40 * positionDif;
    }
    LogInfo(Format("{0}: moved {1}, lap time {2}, correction {3}", Self().name, positionDif, carPath->lapTime,
                   correctionFactor));
}

void AIController::ChangeLapTime(float seconds) {
    carPath->lapTime = Clamp(carPath->lapTime + seconds, time, highTime);
}
