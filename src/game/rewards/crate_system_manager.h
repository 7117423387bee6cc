#pragma once

#include <cstdint>
#include <string>

/// The model of the free and the VIP crate.
/// TODO(rewards): there is no crate data to load yet, and no claim time is kept.
class CrateSystemManager {
public:
    void Init() {}
    /// One more completed level or ride towards the VIP crate: false, and nothing counted, once the crate is ready.
    bool VIPCrateUnlockByCountIncrease(int levels);
    static bool IsThisCarUnlockByCrate(const std::string& /*car*/) { return false; }
    static void UpdateFreeCrateClaimTime(int64_t /*epochMilliseconds*/) {}
};
