/*
 * Counts the holders of a small shared flag, so that a `Lifeline` can still be asked after its
 * `Owner` is gone.
 */
#include "engine/base/ref.h"

#include <stdexcept>

void Lifeline::Release() {
    if (--state->holders == 0) delete state;
}

Owner::Owner() {
    lifeline.state = new Lifeline::State;
}

Owner& Forever() {
    // Never deleted, so its life does not end even during static destruction.
    static Owner& owner = *new Owner;
    return owner;
}

void ThrowMissingReference() {
    throw std::logic_error("used a reference that is unset or whose target was destroyed");
}
