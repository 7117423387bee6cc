/*
 * Turns a city's JSON into junctions, roads and the places beside them. Junctions are read first,
 * since streets find them by name. Each street is then cut at its junctions, and each piece gets a
 * centre line that is planned flat and lifted to its heights afterwards. Lots and sites come in a
 * second call, because they are stored as distances along a road and so depend on where that road
 * begins. The ids of junctions and roads are their indexes in the network's lists.
 */
#include "world/roads/city_file.h"

#include <algorithm>

#include "engine/storage/assets.h"
#include "world/roads/road_network.h"

namespace {

using city_file::ReadEnum;
using city_file::ReadPoint;

constexpr float kLevelApproach = 34;  // Metres from a junction's middle in which its roads stay level.
constexpr int kGradeEasing = 12;      // Metres each way over which a change of slope is spread.

/// A point that a road is steered by.
struct Waypoint {
    Vec3 position{0};
    float radius = 0;
    bool fixesHeight = false;
};

RoadProfile ReadProfile(const Json& json) {
    RoadProfile profile;
    profile.kind = ReadEnum<RoadKind>(json["kind"]);
    profile.marking = ReadEnum<CentreMarking>(json["marking"]);
    profile.oneWay = json["one_way"].Bool(profile.oneWay);
    // Held to 1 to 4, so that 0 becomes 1 and 6 becomes 4: later steps take the first and last
    // lane of a carriageway without asking whether there is one.
    profile.lanes = std::clamp(json["lanes"].Int(profile.lanes), 1, 4);
    profile.speedLimit = json["limit"].Int(profile.speedLimit);
    profile.median = json["median"].Float(profile.median);
    profile.laneWidth = json["lane_width"].Float(profile.laneWidth);
    profile.strip = json["strip"].Float(profile.strip);
    profile.parking = json["parking"].Bool(profile.parking);
    profile.pavement = json["pavement"].Float(profile.pavement);
    profile.walkable = json["walkable"].Bool(profile.walkable);
    return profile;
}

Path PlanOnMap(const std::vector<Waypoint>& waypoints) {
    const auto onMap = [&](size_t i) { return waypoints[i].position * Vec3{1, 0, 1}; };
    std::vector<Vec3> points{onMap(0)};
    for (size_t i = 1; i + 1 < waypoints.size(); ++i) {
        const float turn = std::abs(curves::TurnAngle(onMap(i) - onMap(i - 1), onMap(i + 1) - onMap(i)));
        // A corner may use what the last point laid has left of the stretch behind it, and no more
        // than the stretch ahead.
        const float room = std::min(glm::distance(points.back(), onMap(i)), glm::distance(onMap(i), onMap(i + 1)));
        // The curve begins radius * tan(turn / 2) before the corner: 20 m for a right angle with a
        // radius of 20 m. With less room than that it turns more tightly.
        const float reach = std::min(waypoints[i].radius * std::tan(Radians(turn) / 2), room);
        for (Vec3 point : curves::Fillet(onMap(i - 1), onMap(i), onMap(i + 1), reach)) points.push_back(point);
    }
    points.push_back(onMap(waypoints.size() - 1));
    return Path{points};
}

/// Interpolates between (distance, height) pairs.
float HeightBetween(const std::vector<Vec2>& keys, float distance) {
    // Takes the first key beyond the distance, so the keys must be in rising order. Between (34,
    // 0) and (84, 5), a distance of 44 gives a height of 1.
    const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > distance; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    return Lerp(std::prev(next)->y, next->y, InverseLerp(std::prev(next)->x, next->x, distance));
}

Path CentreLine(const std::vector<Waypoint>& waypoints) {
    const Path plan = PlanOnMap(waypoints);
    if (std::ranges::all_of(waypoints, [](const Waypoint& point) { return point.position.y == 0; })) return plan;

    // The end heights are pinned 34 m in from the ends, which holds the road level at its
    // junctions. A point in between counts only if it fixes a height; the others steer the road on
    // the map alone.
    std::vector<Vec2> keys{{kLevelApproach, waypoints.front().position.y}};
    for (const Waypoint& point : waypoints) {
        if (point.fixesHeight) keys.emplace_back(plan.Project(point.position).distance, point.position.y);
    }
    keys.emplace_back(plan.Length() - kLevelApproach, waypoints.back().position.y);

    std::vector<Vec3> points;
    const auto add = [&](float distance) {
        float sum = 0;
        // The mean of 25 heights a metre apart turns a kink into a gradual change. It looks 12 m
        // ahead, so a slope that starts at the first key begins to show 22 m from the road's end.
        for (int step = -kGradeEasing; step <= kGradeEasing; ++step) sum += HeightBetween(keys, distance + step);
        points.push_back(plan.PointAt(distance) + kUp * (sum / (2 * kGradeEasing + 1)));
    };
    const std::vector<float>& corners = plan.Distances();
    for (size_t i = 1; i < corners.size(); ++i) {
        // Extra points let the road follow its heights between corners: 18 m makes four pieces of
        // 4.5 m, and 3 m stays whole.
        const int pieces = std::max(1, static_cast<int>((corners[i] - corners[i - 1]) / 4));
        // Leaves out the stretch's end, which is the beginning of the next; the very last one is
        // added after the loop.
        for (int piece = 0; piece < pieces; ++piece) add(Lerp(corners[i - 1], corners[i], 1.f * piece / pieces));
    }
    add(plan.Length());
    return Path{points};
}

/// A street becomes one road between each two junctions that it passes.
void ReadStreet(const Json& street, const RoadProfile& profile, RoadNetwork& network) {
    const Junction* from = nullptr;
    std::vector<Waypoint> waypoints;
    for (const Json& step : street["through"].Items()) {
        if (step.IsArray()) {
            waypoints.push_back({ReadPoint(step) + kUp * step[3].Float(), step[2].Float(), step.Size() > 3});
            continue;
        }
        const Junction* junction = network.FindJunction(step.String());
        if (!junction) throw std::runtime_error("a city file names an unknown junction: " + step.Dump());
        waypoints.push_back({junction->position});
        // The first junction only opens the street. Passing A, B and C makes two roads, and bends
        // listed before A or after C belong to neither.
        if (from) {
            Road& road = network.roads.emplace_back();
            road.id = static_cast<int>(network.roads.size()) - 1;
            road.name = street["name"].String();
            road.from = from->id;
            road.to = junction->id;
            road.profile = profile;
            road.growth = street["growth"].Int(0);
            road.centre = CentreLine(waypoints);
        }
        from = junction;
        waypoints = {{junction->position}};
    }
}

/// Gives a lot or a site the stretch and the side of the road nearest to its two points.
template <class Place>
Place ReadPlace(const Json& json, const RoadNetwork& network) {
    const auto project = [&](const Road& road, const char* key) {
        const Vec3 point = ReadPoint(json[key]);
        // The file gives these points no height, so each is lifted to the road's own height at
        // that spot. Otherwise a level road 6 m up would seem 10 m from a point that is 8 m aside.
        return road.centre.Project(point + kUp * road.centre.PointAt(road.centre.Project(point).distance).y);
    };
    // Adding both gaps picks the road that runs beside the whole place, not one that merely passes
    // near one end. There must be a road to pick, which ReadLayout makes sure of.
    const Road& road = *std::ranges::min_element(network.roads, {}, [&](const Road& candidate) {
        return project(candidate, "from").gap + project(candidate, "to").gap;
    });
    const PathProjection from = project(road, "from");
    const PathProjection to = project(road, "to");
    Place place;
    place.name = json["name"].String();
    place.kind = ReadEnum<decltype(place.kind)>(json["kind"]);
    place.road = road.id;
    // The two points may come in either order along the road. The side is judged by the first one
    // alone.
    place.from = std::min(from.distance, to.distance);
    place.to = std::max(from.distance, to.distance);
    place.side = from.offset < 0 ? Side::Left : Side::Right;
    return place;
}

}  // namespace

Json city_file::Open(const std::string& city) {
    Json json = assets::ReadJson("cities/" + city + ".json");
    if (!json.IsObject()) throw std::runtime_error("there is no city named " + city);
    return json;
}

Vec3 city_file::ReadPoint(const Json& pair) {
    const Vec2 point = pair.AsVec2();
    return {point.x, 0, point.y};
}

Path city_file::ReadPath(const Json& pairs) {
    std::vector<Vec3> points;
    for (const Json& pair : pairs.Items()) points.push_back(ReadPoint(pair));
    return Path{points};
}

void city_file::ReadLayout(const Json& city, RoadNetwork& network) {
    for (const Json& json : city["junctions"].Items()) {
        Junction& junction = network.junctions.emplace_back();
        junction.id = static_cast<int>(network.junctions.size()) - 1;
        junction.name = json["name"].String();
        junction.position = ReadPoint(json["at"]) + kUp * json["height"].Float();
        junction.control = ReadEnum<JunctionControl>(json["control"]);
    }
    for (const Json& street : city["roads"].Items()) {
        ReadStreet(street, ReadProfile(city["profiles"][street["profile"].String()]), network);
    }
    if (network.roads.empty()) throw std::runtime_error("a city needs roads");
    network.railway = ReadPath(city["railway"]);
}

void city_file::ReadPlaces(const Json& city, RoadNetwork& network) {
    for (const Json& json : city["lots"].Items()) {
        Lot lot = ReadPlace<Lot>(json, network);
        lot.depth = json["depth"].Float();
        network.roads[lot.road].lots.push_back(lot);
    }
    for (const Json& json : city["sites"].Items()) network.sites.push_back(ReadPlace<Site>(json, network));
}
