/*
 * Takes over light and arrow when the stage is enabled and gives both back when it is disabled,
 * remembering exactly what it switched off.
 */
#include "game/events/screens/event_car_stage.h"

#include "engine/render/light.h"
#include "game/navigation/compass.h"

void EventCarStage::OnEnable() {
    for (Light* light : Light::All()) {
        // Suns that are already off are not collected, so OnDisable cannot switch on one that was
        // dark before.
        if (light->kind == Light::Kind::Sun && light->IsEnabled() && light != stageLight.Get())
            dimmedSuns.emplace_back(light);
    }
    for (const Ref<Light>& sun : dimmedSuns) sun->SetEnabled(false);
    if (stageLight) stageLight->SetEnabled(true);
    HideArrow();
}

// The event's checkpoints show the arrow again every frame while their scene stands.
void EventCarStage::LateUpdate() {
    HideArrow();
}

void EventCarStage::HideArrow() {
    Compass* compass = Compass::Instance.Get();
    // An arrow that is already inactive is not recorded, so this stage will not reveal it later.
    if (!compass || !compass->compassVisual || !compass->compassVisual->IsActiveSelf()) return;
    hiddenArrow = compass->compassVisual;
    hiddenArrow->SetActive(false);
}

void EventCarStage::OnDisable() {
    for (const Ref<Light>& sun : dimmedSuns) {
        // A sun may have been destroyed meanwhile.
        if (sun) sun->SetEnabled(true);
    }
    dimmedSuns.clear();
    if (hiddenArrow) hiddenArrow->SetActive(true);
    hiddenArrow = nullptr;
}
