/*
 * Works out where a road's kerb runs once its lots have widened it, and at which distances that
 * outline must be sampled.
 */
#include "world/roads/road.h"

#include <algorithm>

float Road::KerbOffset(Side side, float distance) const {
    float widening = 0;
    for (const Lot& lot : lots) {
        if (lot.side != side) continue;
        const float outside = std::max(lot.from - distance, distance - lot.to);
        // The deepest lot wins; overlapping ones do not add up. With `from` = 20 and depth 4,
        // distance 16.5 is halfway up the taper and adds 2.
        widening = std::max(widening, lot.depth * std::clamp(1 - outside / Lot::kTaper, 0.0f, 1.0f));
    }
    return profile.HalfWidth() + widening;
}

std::vector<float> Road::Stations(float start, float end) const {
    std::vector<float> stations = centre.Stations(start, end);
    for (const Lot& lot : lots) {
        for (float station : {lot.from - Lot::kTaper, lot.from, lot.to, lot.to + Lot::kTaper}) {
            if (station > start && station < end) stations.push_back(station);
        }
    }
    std::ranges::sort(stations);
    const auto repeats = std::ranges::unique(stations, [](float a, float b) { return b - a < 0.01f; });
    stations.erase(repeats.begin(), repeats.end());
    return stations;
}
