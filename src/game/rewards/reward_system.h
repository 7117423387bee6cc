#pragma once

#include "engine/base/clocks.h"

/// The world clock of the timed rewards.
/// TODO(rewards): it follows the device's clock until the world-clock feed is read.
class RewardSystem {
public:
    static RewardSystem& instance() {
        static RewardSystem system;
        return system;
    }

    DateTime now() const { return clocks::LocalNow(); }
};
