#pragma once

#include "engine/base/clocks.h"
#include "engine/base/log.h"

/// The world clock of the timed rewards.
/// TODO(rewards): it follows the device's clock until the world-clock feed is read.
class RewardSystem {
public:
    static RewardSystem& instance() {
        static RewardSystem system;
        return system;
    }

    DateTime now() const { return clocks::LocalNow(); }
    /// The clock has nothing to stop as yet; the ad break of free drive still says when it no longer needs it.
    void StopUpdateTimer() const { LogInfo("REWARD SYSTEM --> Stopping update time now"); }
};
