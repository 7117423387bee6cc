/*
 * Turns trigger contacts into calls on the target above: the car's first collider starts a
 * checkpoint, a bay is tested for as long as the car stays, and another driver's arrival loses the
 * race after a delay. Without a target, the car's contacts do nothing.
 */
#include "game/level/session/targets/park_check.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/text/localisation.h"
#include "game/level/session/targets/main_parker.h"
#include "game/openworld/event_handler.h"

namespace {

constexpr char kCarTag[] = "Car";
constexpr char kOtherDriverTag[] = "Obstacles";
constexpr float kRaceLossDelay = 1.8f;  ///< Seconds between another driver's arrival and the loss.

}  // namespace

void ParkCheck::OnCreate() {
    if (MainParker* target = Self().GetInParents<MainParker>()) mp = *target;
}

void ParkCheck::OnTriggerEnter(Collider& other) {
    if (other.HasTag(kCarTag)) {
        if (!mp) return;
        // Several colliders of one car arriving together start the checkpoint only once.
        if (++mp->checks == 1 && mp->_checkpoint) {
            LogInfo("fullParked");
            mp->fullParked();
            TellSpeedControl();
        }
    } else if (other.HasTag(kOtherDriverTag) && checkForAi) {
        ++count;
        LogInfo(Format("entered AI:{0}", count));
        // The count is shared by all these triggers, so a second arrival, even at another target,
        // makes it 2 and starts nothing until an OnStart resets it.
        if (count == 1) Start(&ParkCheck::LoseRace);
    }
}

void ParkCheck::OnTriggerStay(Collider& other) {
    if (mp && !mp->_checkpoint && other.HasTag(kCarTag)) mp->SingleColliderPark();
}

void ParkCheck::OnTriggerExit(Collider& other) {
    // Must mirror the entries: three colliders in and three out give 0 again, and only then can
    // the next entry start the checkpoint.
    if (mp && other.HasTag(kCarTag)) --mp->checks;
}

void ParkCheck::TellSpeedControl() {
    if (!EventHandler::Running<SpeedControlEvent>()) return;
    speedCheckpointEntered(*this);
    startSpeedLimitEvent();
}

Routine ParkCheck::LoseRace() {
    co_await Seconds(kRaceLossDelay);
    if (mp) mp->AIwin();
}
