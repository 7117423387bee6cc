#pragma once

#include "engine/render/texture.h"
#include "world/cars/car_description.h"

/// A picture of a car from its front quarter, on a clear background. It is drawn on the CPU, so it needs no window and
/// can be made while packing a bundle.
TexturePtr DrawCarPicture(const CarDescription& car, int width = 512, int height = 288);
