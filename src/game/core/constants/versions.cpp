/*
 * Wraps the two stored versions so that a missing one reads as the running version.
 */
#include "game/core/constants/versions.h"

namespace VNLGameConstants {
namespace {

constexpr Stored<float> kCurrent{CURRENT_APP_VERSION};
constexpr Stored<float> kLatest{"LatestAppVersion"};

/// Reads as the running version while nothing is stored.
template <const Stored<float>& stored>
constexpr Computed<float> kVersion{[] { return prefs::GetFloat(stored.Key(), ApplicationVersion); },
                                   [](const float& version) { stored = version; }};

}  // namespace

constinit const Computed<float> CurrentAppVersion = kVersion<kCurrent>;
constinit const Computed<float> LatestAppVersion = kVersion<kLatest>;

bool HasCurrentAppVersionKey() {
    return kCurrent.Exists();
}

bool IsUpdatedInstall() {
    // The key test is needed because a missing version reads as the running one, which the
    // comparison alone would take for up to date. A stored 3.5 under a running 3.6 answers true.
    return !HasCurrentAppVersionKey() || CurrentAppVersion < ApplicationVersion;
}

}  // namespace VNLGameConstants
