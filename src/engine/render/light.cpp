/*
 * Keeps the enabled lights and lamp pools in two lists, in the order they were enabled.
 */
#include "engine/render/light.h"

namespace {

// These pointers own nothing: a component must pass through OnDisable before it is destroyed.
std::vector<Light*> runningLights;
std::vector<LampPools*> runningPools;

}  // namespace

const std::vector<Light*>& Light::All() {
    return runningLights;
}

void Light::OnEnable() {
    runningLights.push_back(this);
}

void Light::OnDisable() {
    std::erase(runningLights, this);
}

const std::vector<LampPools*>& LampPools::All() {
    return runningPools;
}

void LampPools::OnEnable() {
    runningPools.push_back(this);
}

void LampPools::OnDisable() {
    std::erase(runningPools, this);
}
