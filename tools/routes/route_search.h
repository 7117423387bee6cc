#pragma once

#include <set>

#include "engine/base/random.h"
#include "game/level/course/course.h"

/// What a level asks of a route besides its record.
struct RouteWish {
    float length = 0;   ///< Metres.
    std::string place;  ///< A road, site or lot that it must pass; may be empty.
    /// The features that the player knows by now. A route avoids junctions that need others. None knows all.
    std::optional<std::set<std::string>> taught;
};

/// Finds routes for the levels of one chapter: each different, and spread over the town.
class RouteSearch {
public:
    /// Takes note of a route that a level has already.
    void Reserve(const LevelRecord& record);
    /// Fills in the record's route, start and end. False when the town has none that fits.
    bool Draw(LevelRecord& record, const RouteWish& wish, uint64_t seed);

private:
    std::vector<LanePoint> FinishPlaces(FinishKind kind) const;
    std::optional<Route> WalkBack(LanePoint finish, float length, const RouteWish& wish, Random& random) const;
    bool Passes(const Route& route, const std::string& place) const;
    bool CouldHold(const Route& route, const std::vector<std::string>& features) const;
    float Wear(const Route& route) const;

    const City::Handle city = City::Acquire("roadsigns");
    const RoadNetwork& network = city->Roads();
    std::set<std::vector<int>> taken;  ///< As roads, so that another lane does not make a new route.
    std::map<int, int> visits;         ///< By lane.
};
