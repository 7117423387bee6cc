/*
 * Sets scenery moving when the car enters a zone, or for the toll barrier when its dialog is
 * confirmed. The handlers mostly enable animators that wait disabled; the rest release a
 * pedestrian, hold a cyclist or hitch a body to the car. Empty entries in an animator list are
 * skipped.
 */
#include "game/traffic/zones/scenery_triggers.h"

#include "engine/animation/animator.h"
#include "engine/physics/hinge.h"
#include "game/traffic/level_link.h"
#include "game/traffic/walkers/walkers.h"
#include "game/traffic/zones/rule_steps.h"

namespace {

constexpr float kTailLightTime = 10;  // Seconds.

void Enable(const Animators& animators) {
    for (const Ref<Animator>& animator : animators) {
        if (animator) animator->SetEnabled(true);
    }
}

}  // namespace

void Train_Trigger::ResetAnimators() {
    for (const Ref<Animator>& animator : allTrainAnimators) {
        if (!animator) continue;
        // The animator is disabled while its object is off, so the object comes back with the
        // animation halted until the next entry enables it.
        animator->Self().SetActive(false);
        animator->SetEnabled(false);
        animator->Self().SetActive(true);
    }
}

void Train_Trigger::OnCarEnter() {
    rule_steps::RegisterForRearming(*this);
    Enable(allTrainAnimators);
}

void FallingRocks_Trigger::OnCarEnter() {
    Enable(allFallingRocksAnimators);
}

void OpenBridge_Trigger::OnCarEnter() {
    Enable(allBridgeAnimators);
}

void TollBooth_Trigger::OKButton() {
    Enable(allTollBoothAnimators);
}

void BusStopTrigger::OnCarEnter() {
    Enable({stop1, stop2});
    After(kTailLightTime, &BusStopTrigger::DisableTailLights);
    tailLights->SetActive(true);
    SwitchOffTriggers();
    if (colliderBus) colliderBus->SetActive(true);
}

void BusStopTrigger::DisableTailLights() {
    tailLights->SetActive(false);
}

void BikeStopTrigger::SetRiding(bool riding) {
    if (myObject) myObject->SetEnabled(riding);
    if (myObjectAnime) myObjectAnime->SetEnabled(riding);
}

void PedestrianTrigger::OnCarEnter() {
    // Without a pedestrian the triggers stay on, as nothing has been used up.
    if (!myPedestrian) return;
    myPedestrian->StartPedestrian();
    myPedestrian->EnableMovers(true);
    SwitchOffTriggers();
}

void Tow_Trigger::OnCarEnter() {
    if (Body* body = TrafficLevel::carBody()) Self().Require<Hinge>().Connect(body);
}
