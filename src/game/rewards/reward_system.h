#pragma once

#include "engine/base/date_time.h"

/// The world clock of the timed rewards: the server's time, on the device's local zone. It follows the server clock
/// (fetched at start and on every return, counted between), so moving the device's clock by hand moves no timer.
class RewardSystem {
public:
    static RewardSystem& instance() {
        static RewardSystem system;
        return system;
    }

    DateTime now() const;
    /// The clock has nothing to stop; the ad break of free drive still says when it no longer needs it.
    void StopUpdateTimer() const;
};
