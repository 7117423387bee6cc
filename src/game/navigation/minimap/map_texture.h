#pragma once

#include "engine/render/texture.h"

class City;

/// The flat picture of a city that the minimap and the full map show: water, land, blocks, parks and roads in clean
/// colours. It is drawn once per city and shared.
struct CityMapPicture {
    TexturePtr texture;
    Vec2 min{0}, max{0};  ///< The world's (x, z) at the picture's bottom left and top right.
};

/// The picture of that city, drawn at the first call.
const CityMapPicture& MapPictureOf(const City& city);

/// Lets go of the GPU's copy of every city's picture, for when no scene shows a map: each is sent again from its
/// file's bytes when next drawn.
void ForgetMapPicturesOnGpu();
