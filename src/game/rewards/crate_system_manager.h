#pragma once

#include <cstdint>

/// The model of the free and the VIP crate.
/// TODO(rewards): there is no crate data to load yet, and no claim time is kept.
class CrateSystemManager {
public:
    void Init() {}
    static void UpdateFreeCrateClaimTime(int64_t /*epochMilliseconds*/) {}
};
