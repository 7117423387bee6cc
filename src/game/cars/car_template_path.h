#pragma once

#include <string>
#include <string_view>

/// Where the template of a built-in car is registered.
inline std::string CarTemplatePath(std::string_view carName) {
    return "CarsPrefab/" + std::string(carName);
}
