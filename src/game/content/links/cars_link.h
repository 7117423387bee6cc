#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/lib/answer.h"

/// What the bundles ask of the car catalogue. It joins these when it registers; until then there are no cars.
namespace BundleCars {

/// The names of the catalogue's cars, in its built-in order.
inline const Answer<std::vector<std::string>> catalogue{[] { return std::vector<std::string>(); }};
/// Whether the named car's model has to be downloaded; false for an unknown name.
inline const Answer<bool, std::string_view> isDownloadable{[](std::string_view) { return false; }};
/// The named car and the downloadable ones after it; only itself unless there are `count` of them.
inline const Answer<std::vector<std::string>, const std::string&, int> nextBatch{
    [](const std::string& car, int) { return std::vector<std::string>{car}; }};

}  // namespace BundleCars
