/*
 * Keeps the enabled atmospheres in the order they were enabled; the last one's environment is
 * current, so disabling it brings back the one before.
 */
#include "engine/render/atmosphere.h"

namespace {

std::vector<Atmosphere*> enabledAtmospheres;

}  // namespace

Sky Sky::Mix(const Sky& from, const Sky& to, float weight) {
    return {Lerp(from.zenith, to.zenith, weight),         Lerp(from.horizon, to.horizon, weight),
            Lerp(from.cloudLight, to.cloudLight, weight), Lerp(from.cloudShade, to.cloudShade, weight),
            Lerp(from.cloudCover, to.cloudCover, weight), Lerp(from.stars, to.stars, weight)};
}

// The fallback is one shared, writable object: changes to it stay for later callers.
Environment& Atmosphere::Current() {
    static Environment fallback;
    return enabledAtmospheres.empty() ? fallback : *enabledAtmospheres.back();
}

void Atmosphere::OnEnable() {
    enabledAtmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(enabledAtmospheres, this);
}
