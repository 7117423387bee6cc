#pragma once

#include <initializer_list>

#include "engine/render/mesh_renderer.h"
#include "world/cars/parts/coachwork.h"

// What the near and the far model have in common.
namespace coach {

enum class Sides { Left, Right, Both };

/// A kind of lamp and how it shines.
struct Glow {
    Lamp lamp;
    Color color;
    float haloSize;  ///< Metres.
};

inline constexpr Glow kHeadGlow{Lamp::Head, Color::Hex(0xfff8e0), 0.9f};
inline constexpr Glow kTailGlow{Lamp::Tail, Color::Hex(0xf01820), 0.42f};
inline constexpr Glow kBrakeGlow{Lamp::Tail, Color::Hex(0xff3428), 0.6f};
inline constexpr Glow kReverseGlow{Lamp::Reverse, kWhite, 0.5f};
inline constexpr Glow kFrontSignalGlow{Lamp::FrontSignal, Color::Hex(0xffb428), 0.65f};
inline constexpr Glow kRearSignalGlow{Lamp::RearSignal, Color::Hex(0xffb428), 0.65f};

/// Lit lenses with their halos.
MeshPtr LightMesh(Coachwork& work, std::initializer_list<Glow> glows, Sides sides);
/// An inactive child that shows a `LightMesh`.
Object& AddLight(Object& parent, std::string_view name, MeshPtr mesh);

/// Adds both halves of the skins, and all solids but the spoiler.
void AssembleBody(Sculpt& mesh, const Coachwork& work);
/// Darkens a body towards the road, where less light reaches it.
void ShadeSills(Sculpt& mesh, const CarDescription& car);

enum class Spoiler { With, Without };

/// The body, the spoiler unless left out, and the wheels as one rigid mesh.
MeshPtr AssembleWholeCar(const Coachwork& work, Spoiler spoiler = Spoiler::With);

/// The soft dark patch under a car.
Object& AddGroundShadow(Object& root, const CarDescription& car);

}  // namespace coach
