#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "world/roads/path.h"

class RoadNetwork;

/// Reads a city's description; see assets/cities/README.md. Anything wrong in it throws `std::runtime_error`.
namespace city_file {

Json Open(const std::string& city);
/// Junctions, the railway, and roads that still run from the middle of one junction to the middle of the next.
void ReadLayout(const Json& city, RoadNetwork& network);
/// Lots and sites, measured along roads that have their final length.
void ReadPlaces(const Json& city, RoadNetwork& network);

/// [x, z] as a point at height 0.
Vec3 ReadPoint(const Json& pair);
Path ReadPath(const Json& pairs);

template <class Enum>
Enum ReadEnum(const Json& name) {
    const std::optional<Enum> value = ParseEnum<Enum>(name.String());
    if (!value) throw std::runtime_error("a city file names an unknown kind: " + name.Dump());
    return *value;
}

}  // namespace city_file
