/*
 * Places pooled cars and pedestrians at spots that the spawner picks, and poses them each frame.
 * TryPlace is called on a resting agent, which the spawner activates if it succeeds; Update then
 * runs until the agent is switched off. A car only shows the pose that the lane traffic holds for
 * its driver, while a pedestrian walks its footway by itself.
 */
#include "game/traffic/lanes/traffic_agents.h"

#include "game/traffic/lanes/traffic_spawner.h"

namespace {

constexpr float kSolidRange = 30;     // Metres from the player.
constexpr float kBlinkPeriod = 0.8f;  // Seconds.
constexpr float kKeepRight = 0.35f;   // Metres, so that people who meet pass each other.
constexpr float kWariness = 1;        // Metres that a pedestrian keeps from the player's car.

bool IsNearPlayer(const TrafficSpawner& spawner, Vec3 position) {
    return spawner.Player() && glm::distance(spawner.Player()->centre, position) < kSolidRange;
}

}  // namespace

bool TrafficCar::TryPlace(TrafficSpawner& spawner) {
    const std::optional<LanePoint> place = spawner.PickLanePoint(Range());
    driver.pace = spawner.Dice().Range(0.85f, 1.0f);
    // Pairs with the Remove in OnDisable, which takes the driver out again when its car is
    // switched off. The pace is drawn first, so that it is set when the driver joins.
    if (!place || !spawner.Lanes().Add(driver, *place)) return false;
    owner = spawner;
    solid->SetActive(false);
    ShowPose();
    return true;
}

void TrafficCar::Update() {
    if (!owner) return;
    ShowPose();
    solid->SetActive(IsNearPlayer(*owner, driver.footprint.centre));

    // The pace shifts the phase, so that cars do not all blink together: 0.9 adds 9 s, which is
    // 0.2 s into a period and lit at time zero, while 0.95 adds 9.5 s, which is 0.7 s in and dark.
    const bool flash = Repeat(clocks::TimeSinceSceneLoad() + driver.pace * 10, kBlinkPeriod) < kBlinkPeriod / 2;
    model.brakeLights->SetActive(driver.braking);
    model.leftBlinkers->SetActive(flash && driver.blinker == Turn::Left);
    model.rightBlinkers->SetActive(flash && driver.blinker == Turn::Right);
}

void TrafficCar::OnDisable() {
    if (owner) owner->Lanes().Remove(driver);
}

void TrafficCar::ShowPose() {
    Self().SetPose({driver.footprint.centre, LookRotation(driver.footprint.forward)});
}

bool TrafficPedestrian::TryPlace(TrafficSpawner& spawner) {
    const std::optional<TrafficSpawner::FootwayPoint> place = spawner.PickFootwayPoint(Range());
    if (!place) return false;
    owner = spawner;
    footway = place->footway;
    distance = place->distance;
    // Chosen before PoseAt is called, which reads it for the facing and the side.
    direction = spawner.Dice().Chance(0.5f) ? 1 : -1;
    figure->SetActive(true);
    solid->SetActive(false);
    const PathPose pose = PoseAt(distance);
    Self().SetPose({pose.position, Euler(0, pose.Yaw(), 0)});
    return true;
}

void TrafficPedestrian::Update() {
    if (!owner) return;
    // Switching itself off puts it back among the spawner's resting agents; TryPlace shows the
    // figure again.
    if (!figure->IsActiveSelf()) {
        Self().SetActive(false);
        return;
    }
    const float length = footway->path.Length();
    const std::optional<Footprint>& player = owner->Player();
    const bool near = IsNearPlayer(*owner, Self().Position());
    // Turns only when the place a metre ahead is covered and the one behind is free. With both
    // covered it would otherwise turn round every frame.
    const bool carAhead = near && player->Covers(PoseAt(distance + direction).position, kWariness) &&
                          !player->Covers(PoseAt(distance - direction).position, kWariness);
    const bool atEnd = !footway->closed && (direction > 0 ? distance >= length : distance <= 0);
    if (carAhead || atEnd) direction = -direction;

    const float step = kPace * clocks::DeltaTime();
    distance += direction * step;
    if (footway->closed) distance = Repeat(distance, length);

    const PathPose pose = PoseAt(distance);
    // Turning round moves the pose 0.7 m to the other side of the path, so the walker closes in at
    // 1.5 times its pace rather than jump there.
    Self().SetPose({MoveTowards(Self().Position(), pose.position, step * 1.5f),
                    Slerp(Self().Rotation(), Euler(0, pose.Yaw(), 0), 6 * clocks::DeltaTime())});
    solid->SetActive(near);
}

PathPose TrafficPedestrian::PoseAt(float along) const {
    const PathPose pose = footway->path.PoseAt(along);
    return (direction > 0 ? pose : pose.Reversed()).Shifted(kKeepRight);
}
