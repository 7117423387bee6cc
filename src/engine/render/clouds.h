#pragma once

#include "engine/render/texture.h"

/// The density of the clouds, in the red channel of a picture that tiles.
const TexturePtr& CloudTexture();
