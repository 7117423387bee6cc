#pragma once

#include <functional>
#include <string>
#include <vector>

class Object;

/// The passenger spots of a free-drive city, authored by the lay-by they stand in.
struct SpotPlan {
    std::string lot;        ///< The name of the lay-by in the city file.
    std::string pointName;  ///< The place's name; its words are "Mission.PointName." and the name.
    std::vector<std::string> passengers;
    std::vector<std::string> drops;  ///< Point names of the spots that a ride from here may go to.
    float along = 0;                 ///< Metres from the lay-by's middle, the way of its lane.
};

/// What a free-drive city holds beside its town: where the car may start, and its passenger spots.
struct CityMarkers {
    std::string city;
    std::vector<SpotPlan> spots;
    float spawnLead = 40;  ///< Metres before a spot at which a car put there starts.
};

/// What folders above free drive add to a city's session once it is built, such as the challenge markers.
inline std::vector<std::function<void(Object& root, const CityMarkers& markers)>> cityMarkerExtras;

/// The markers of LA.
const CityMarkers& LaMarkers();
/// The markers of Washington.
const CityMarkers& WashingtonMarkers();

/// Builds the free-drive session over the city's town scene: the level controller in free mode, the car's spot, the
/// free-drive managers, the passenger spots, the passengers and the ride screens.
void BuildCityMarkers(Object& root, const CityMarkers& markers);
