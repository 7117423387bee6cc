#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "world/cars/car_description.h"

/// What a tuner fits to a car, made from the car's description as the car itself is: rims, spoilers, the neon glow,
/// the police light bar and the pictures wrapped on the body. Each kind comes in `kStyles` styles.
namespace tuning {

inline constexpr int kStyles = 4;

/// Gives `rim` the mesh of a rim of the car's own style (`style` below 0) or of a tuner's style, centred on the hub,
/// facing +X. It goes into a wheel's rim holder, which turns it outwards.
void ShapeRimOn(Object& rim, const CarDescription& car, int style);

/// A face-on picture of rim style 0 to 3, for the option buttons.
TexturePtr RimIcon(int style);
/// The picture of spoiler style 0 to 3, for the option buttons.
TexturePtr SpoilerIcon(int style);

/// Gives `spoiler` the mesh of a tuner's spoiler, in the space of the car's spoiler anchor. Its blades take `paint`.
void ShapeSpoilerOn(Object& spoiler, const CarDescription& car, int style, const MaterialPtr& paint);

/// The glow on the road under the car, in the colour of `glow`, with a pool of light that shows at night.
Object& AddNeonGlow(Object& root, const CarDescription& car, const MaterialPtr& glow);
/// A fresh material for a neon glow; its "_Color" is the neon's colour.
MaterialPtr NeonMaterial();

/// Makes `bar` a roof light bar whose child "Lights" holds the lit red and blue lenses. Its origin sits on the roof.
void ShapePoliceLightBar(Object& bar, const CarDescription& car);

/// A picture laid along the sides ("_BodyWrap") or over the top ("_BodyWrapTop") of a body. Each covers 5 m of the
/// body's own space around its origin, premultiplied by alpha.
struct Wrap {
    TexturePtr side, top;
    Color base;  ///< The paint under it.
};
/// Style 0 to 3: twin stripes, flames, a chequered tail, a lightning bolt.
const Wrap& DecalWrap(int style);
/// The police livery: black lower body, white doors and roof, a blue stripe.
const Wrap& PoliceWrap();

}  // namespace tuning
