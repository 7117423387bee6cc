/*
 * Turns an arrow towards the next checkpoint of a course. The course is listed once at start, each
 * trigger reports its number through SetLast, and a repeating timer swings the arrow towards the
 * stored position.
 */
#include "game/level/session/targets/checkpoint_arrow.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace {

constexpr float kPointingPeriod = 0.05f;  ///< Seconds between turns of the arrow.
constexpr float kTurnRate = 5;            ///< Share of the way to the aim per second.

}  // namespace

void Checkpointer::OnStart() {
    if (Object* found = FindObject(kArrowName)) {
        arrow = *found;
    } else {
        LogWarning("No Checkpoint Arrow found.");
    }
    cp.clear();
    Collect(Self());
    LogInfo(std::to_string(cp.size()));
    Every(kPointingPeriod, kPointingPeriod, &Checkpointer::PointAt);
}

void Checkpointer::Collect(Object& object) {
    // An inactive object is left out with its whole branch, which shifts the index of the entries
    // after it.
    if (!object.IsActive()) return;
    cp.push_back(object);
    for (Object* child : object.Children()) Collect(*child);
}

void Checkpointer::SetLast(int n) {
    // Entry 0 is the course object itself. With five entries, passing 3 aims at entry 4, and
    // passing 4 hides the arrow.
    lookAtIndex = n + 1;
    const bool past = lookAtIndex >= static_cast<int>(cp.size());
    if (!past && cp.at(lookAtIndex)) cpPosition = cp.at(lookAtIndex)->Position();
    if (arrow) arrow->SetActive(!past);
}

void Checkpointer::PointAt() {
    if (!arrow || lookAtIndex < 0 || lookAtIndex >= static_cast<int>(cp.size())) return;
    const Vec3 look = cpPosition - arrow->Position();
    // An arrow exactly at its aim has no direction to turn to.
    if (glm::length(look) == 0) return;
    arrow->SetRotation(Slerp(arrow->Rotation(), LookRotation(look), Clamp01(clocks::DeltaTime() * kTurnRate)));
}

void CheckpointCollision::OnStart() {
    if (Checkpointer* course = Self().GetInParents<Checkpointer>()) cpr = *course;
}

void CheckpointCollision::OnTriggerEnter(Collider& other) {
    if (!cpr || !other.HasTag("Car")) return;
    const std::string& name = Self().name;
    int n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // A name that is not a whole number, or one before the course, names no checkpoint.
    if (error != std::errc() || end != name.data() + name.size() || n < -1) return;
    cpr->SetLast(n);
    LogInfo("boom");
}
