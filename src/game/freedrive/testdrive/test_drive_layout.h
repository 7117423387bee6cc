#pragma once

#include <string>
#include <vector>

class Object;
struct CityMarkers;

/// Where cars wait to be tried in a city: in a lay-by, clear of its passenger spot and its challenge.
struct TestDriveMarkerPlan {
    std::string lot;  ///< The lay-by's name in the city file.
    float along = 0;  ///< Metres from the lay-by's middle, the way of its lane.
};

/// The test-drive markers of LA and of Washington.
const std::vector<TestDriveMarkerPlan>& LaTestDriveMarkers();
const std::vector<TestDriveMarkerPlan>& WashingtonTestDriveMarkers();

/// Adds the test drives to every free-drive city, with their icon on the minimap.
void RegisterTestDrives();

/// Adds the test drives to a free-drive city's session: the markers under a parent of their own, the manager beside
/// them and the list of cars it opens.
void BuildCityTestDrives(Object& root, const CityMarkers& markers);
