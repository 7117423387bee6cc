#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/lib/answer.h"

/// What the languages ask of the downloadable bundles. The bundles join this when they register; until they do, no
/// bundled table can be read, and tables come from the content folder of our own server.
namespace DeviceContent {

/// The bundles' folder on our own server.
std::string OwnServerBundleRoot();
/// Where the content server keeps its bundles, ending in "/"; a table without an address of its own is there.
inline const Answer<std::string> bundleRoot{OwnServerBundleRoot};

/// The bytes of the text asset `name` in the bundle file at `path`; none, with `error` set, when the bundle cannot be
/// opened or holds no such text.
inline std::function<std::optional<std::string>(const std::string& path, const std::string& name, std::string& error)>
    bundledText;

}  // namespace DeviceContent
