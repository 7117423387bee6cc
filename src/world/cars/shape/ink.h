#pragma once

#include <vector>

#include "engine/render/material.h"

namespace coach {

/// The material slots of every car mesh.
enum class Slot { Paint, Gloss, Matte, Glass, Metal, ClearGlass, Glow };

/// How much is worth modelling: everything; every part in fewer facets, for a car seen from a few lengths away; or
/// what shows from across the street.
enum class Detail { Near, Middle, Far };

/// What a surface is made of. The colour of `Slot::Paint` only shades the car's own paint.
struct Ink {
    Slot slot = Slot::Paint;
    Color color = kWhite;
};

inline constexpr Color kGlassTint = Color::Hex(0x16222f);

inline constexpr Ink kPaint{Slot::Paint, kWhite};
inline constexpr Ink kSeam{Slot::Paint, Color::Hex(0x38383c)};
inline constexpr Ink kGlass{Slot::Glass, kWhite};
inline constexpr Ink kChrome{Slot::Metal, Color::Hex(0xe4e8ee)};
inline constexpr Ink kSteel{Slot::Metal, Color::Hex(0x747a84)};
inline constexpr Ink kPiano{Slot::Gloss, Color::Hex(0x101114)};
inline constexpr Ink kPlastic{Slot::Matte, Color::Hex(0x2b2d32)};
inline constexpr Ink kVoid{Slot::Matte, Color::Hex(0x0b0b0d)};
inline constexpr Ink kRubber{Slot::Matte, Color::Hex(0x232428)};
inline constexpr Ink kTimber{Slot::Matte, Color::Hex(0xa9713a)};
inline constexpr Ink kEnamel{Slot::Gloss, Color::Hex(0xf3f4f5)};
inline constexpr Ink kClearLens{Slot::Glow, Color::Hex(0xe6f0fa)};
inline constexpr Ink kRedLens{Slot::Glow, Color::Hex(0xb80e1a)};
inline constexpr Ink kAmberLens{Slot::Glow, Color::Hex(0xe08a14)};
inline constexpr Ink kBlueLens{Slot::Glow, Color::Hex(0x1e5cf0)};

constexpr Ink Gloss(Color color) {
    return {Slot::Gloss, color};
}
constexpr Ink Matte(Color color) {
    return {Slot::Matte, color};
}

/// One material per slot: a new "Paint", then the ones that all cars share.
std::vector<MaterialPtr> Materials(Color paint);

/// Far cars make do with three slots, to save draw calls.
Ink Simplified(Ink ink);

}  // namespace coach
