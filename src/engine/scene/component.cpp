/*
 * Checks a component's state before handing its enabled switch to the life cycle and its routines
 * to the scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/life_cycle.h"

Component::~Component() = default;

Object& Component::Self() const {
    if (!carrier) ThrowMissingReference();
    return *carrier;
}

void Component::SetEnabled(bool on) {
    // Before `OnCreate` only the flag changes; `Sync` reads it later.
    if (std::exchange(enabled, on) != on && created && IsAlive()) LifeCycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
    return StartNamed({}, std::move(routine));
}

RoutineHandle Component::StartNamed(MethodId method, Routine routine) {
    // `IsAlive` comes first, as `Self` throws without a carrier.
    if (!IsAlive() || !Self().IsActive()) {
        LogWarning("a routine was not started, because its object is inactive");
        return {};
    }
    return routines::Start(*this, carrier, method, std::move(routine));
}
