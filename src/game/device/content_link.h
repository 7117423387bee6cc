#pragma once

#include <functional>
#include <optional>
#include <string>

/// What the languages ask of the downloadable bundles. The bundles join this when they register; until they do, no
/// bundled table can be read.
namespace DeviceContent {

/// The bytes of the text asset `name` in the bundle file at `path`; none, with `error` set, when the bundle cannot be
/// opened or holds no such text.
inline std::function<std::optional<std::string>(const std::string& path, const std::string& name, std::string& error)>
    bundledText;

}  // namespace DeviceContent
