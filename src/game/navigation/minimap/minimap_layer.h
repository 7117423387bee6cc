#pragma once

#include <cstdint>

/// The layer of the minimap's own copy of the city: drawn by the map's camera alone, hit by the map's taps alone, and
/// never in contact with anything.
namespace minimap {

inline constexpr int kLayer = 8;
inline constexpr const char* kLayerName = "Minimap";

/// Names the layer and keeps it out of every contact, once; returns `kLayer`.
int Layer();
inline std::uint32_t LayerMask() {
    return 1u << Layer();
}

}  // namespace minimap
