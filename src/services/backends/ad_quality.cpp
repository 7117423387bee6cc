/*
 * Checks the user id and app key, then reports the result through a posted callback. A missing
 * user id throws before anything is posted, so the callback hears nothing of it.
 */
#include "services/backends/ad_quality.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/frame.h"

namespace services {
namespace {

constexpr size_t kAppKeyLength = 9;

// Accepts "12ab34cd5" but not "12AB34CD5", as upper-case letters fail the test.
bool IsAppKey(const std::string& key) {
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return key.size() == kAppKeyLength && std::ranges::all_of(key, isDigit);
}

}  // namespace

void AdQuality::Initialise(const std::string& appKey, Configuration configuration,
                           std::shared_ptr<InitCallback> callback) {
    if (configuration.userId.empty()) throw std::invalid_argument("the ad-quality companion needs a user id");
    const bool isValid = IsAppKey(appKey);
    frame::Post([this, isValid, callback = std::move(callback)] {
        if (!callback) return;
        if (!isValid) return callback->adQualitySdkInitFailed("invalid_app_key", "the app key is not 9 hex digits");
        // Set before the success call, so a callback that asks IsInitialised already gets true.
        isInitialised = true;
        callback->adQualitySdkInitSuccess();
    });
}

}  // namespace services
