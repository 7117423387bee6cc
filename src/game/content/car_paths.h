#pragma once

#include <string>
#include <string_view>

/// Where the template of a car is registered, whether its model is built in or came with a bundle.
inline std::string CarTemplatePath(std::string_view carName) {
    return "CarsPrefab/" + std::string(carName);
}

/// The sprite path of a car's picture, which is drawn from its model when first shown or comes with a bundle.
inline std::string CarImagePath(std::string_view carName) {
    return "CarsImage/" + std::string(carName) + "_Image";
}
/// The same, small and cheap enough for a list.
inline std::string CarThumbnailPath(std::string_view carName) {
    return "CarsImage/" + std::string(carName) + "_Thumbnail";
}
