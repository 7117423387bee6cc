/*
 * Keeps a list of delayed calls that FireDue walks. Cancelling or firing a one-shot only empties
 * the entry's call; the entry is erased after the walk, so indexes hold while calls schedule or
 * cancel others.
 */
#include "engine/scene/timers.h"

#include <deque>

#include "engine/base/clocks.h"

namespace timers {
namespace {

struct Scheduled {
    Action call;
    double dueTime;
    float period;
    int64_t frame;
};

// A deque, because a call may schedule more while it is being walked.
std::deque<Scheduled>& All() {
    static auto& all = *new std::deque<Scheduled>;
    return all;
}

}  // namespace

void Schedule(float delay, Action call, float period) {
    All().push_back({std::move(call), clocks::Time() + std::max(delay, 0.f), period, clocks::FrameCount()});
}

void Cancel(const Owner& owner, const MethodId* method) {
    for (Scheduled& timer : All()) {
        if (timer.call.BelongsTo(owner) && (!method || timer.call.Calls(*method))) timer.call = {};
    }
}

bool IsScheduled(const Owner& owner, MethodId method) {
    return std::ranges::any_of(
        All(), [&](const Scheduled& timer) { return timer.call.BelongsTo(owner) && timer.call.Calls(method); });
}

void FireDue() {
    for (size_t i = 0; i < All().size(); ++i) {
        Scheduled& timer = All()[i];
        if (timer.frame == clocks::FrameCount() || timer.dueTime > clocks::Time() + 1e-6) continue;
        // Runs from a local copy, since the call may cancel its own timer.
        const Action call = timer.period > 0 ? timer.call : std::exchange(timer.call, {});
        // Missed periods are not made up: due at 5 with period 1, at time 8.5 it is next due just
        // after 8.5. The 2e-6 exceeds the tolerance above, so a repeat cannot fire again while
        // time stands still.
        timer.dueTime = std::max(timer.dueTime + timer.period, clocks::Time() + 2e-6);
        call();
    }
    std::erase_if(All(), [](const Scheduled& timer) { return !timer.call; });
}

}  // namespace timers
