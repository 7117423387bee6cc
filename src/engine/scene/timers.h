#pragma once

#include "engine/base/callback.h"

/// Delayed and repeating calls on scaled time. They stack, survive deactivation and end with their owner. Components
/// reach them through `After`, `Every` and `Cancel`.
namespace timers {

/// A delay of 0 or less fires next frame; a period above 0 repeats the call.
void Schedule(float delay, Action call, float period = 0);
/// Cancels the owner's calls of that method, or all of them.
void Cancel(const Owner& owner, const MethodId* method = nullptr);
bool IsScheduled(const Owner& owner, MethodId method);
void FireDue();

}  // namespace timers
