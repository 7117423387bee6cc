#pragma once

#include <string>

/// The sprite path of a car's picture, which is drawn from its model when first shown.
std::string CarImagePath(std::string_view carName);
/// The same, small and cheap enough for a list.
std::string CarThumbnailPath(std::string_view carName);

void RegisterCarImages();
