#pragma once

#include <string>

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

/// Lets go of the GPU's copy of the picture of the city of that name, if drawn, for when no scene shows its map: it is
/// sent again from its file's bytes when next drawn.
void ForgetMapPictureOnGpu(const std::string& city);
