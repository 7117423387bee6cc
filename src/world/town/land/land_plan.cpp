/*
 * Turns the land section of a city file into typed lists and answers which district a place
 * belongs to. Zones, hills and landmarks keep the order of the file.
 */
#include "world/town/land/land_plan.h"

#include "world/roads/city_file.h"

namespace town {
namespace {

using city_file::ReadEnum;
using city_file::ReadPoint;

// `from` must be the lesser corner on both axes: with the two swapped, `Area::Contains` would hold
// no point.
Area ReadArea(const Json& json) {
    return {ReadPoint(json["from"]), ReadPoint(json["to"])};
}

}  // namespace

LandPlan::LandPlan(const Json& land)
    : seed(land["seed"].Int()),
      temperate(land["temperate"].Bool(false)),
      plantsSeenFromRoads(land["plants_seen_from_roads"].Bool(false)),
      extent(ReadArea(land["extent"])),
      planted(ReadArea(land["planted"])),
      shore(city_file::ReadPath(land["shore"])),
      river(city_file::ReadPath(land["river"]["through"])),
      riverWidth(land["river"]["width"].Float()) {
    for (const Json& json : land["districts"].Items())
        zones.push_back({ReadEnum<District>(json["kind"]), ReadArea(json)});
    for (const Json& json : land["hills"].Items()) {
        hills.push_back({ReadPoint(json["at"]), json["radius"].Float(), json["height"].Float()});
    }
    for (const Json& json : land["landmarks"].Items()) {
        landmarks.push_back(
            {ReadEnum<LandmarkKind>(json["kind"]), {ReadPoint(json["at"]), curves::Heading(json["yaw"].Float())}});
    }
}

// Where zones overlap, the earlier in the file wins, so a park inside a suburb has to be listed
// before it.
District LandPlan::DistrictAt(Vec3 position) const {
    const auto zone = std::ranges::find_if(zones, [&](const Zone& each) { return each.area.Contains(position); });
    return zone == zones.end() ? District::Country : zone->district;
}

}  // namespace town
