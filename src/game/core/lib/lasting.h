#pragma once

#include "engine/scene/component.h"

/// For the `OnCreate` of a service that exists once a run. The first `component` becomes `instance` and survives scene
/// loads; a later one destroys its whole object, and false is returned.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& component) {
    if (instance && instance != &component) {
        Destroy(component.Self());
        return false;
    }
    instance = component;
    component.Self().KeepAcrossLoads();
    return true;
}
