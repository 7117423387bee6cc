#include "game/core/constants/scene_names.h"
#include "game/events/markers/city_events.h"
#include "game/freedrive/parking/marker_layout.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/freedrive/testdrive/test_drive_layout.h"
#include "support/engine_test.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

class TestDrivePlacesTest : public EngineTest {};

/// Every marker's place in a city: its name and where its bay's middle stands.
std::vector<std::pair<std::string, Vec3>> Places(const RoadNetwork& roads, bool washington) {
    std::vector<std::pair<std::string, Vec3>> places;
    const auto add = [&](const std::string& what, const std::string& lot, float along) {
        PathPose pose;
        EXPECT_TRUE(marker_layout::PoseInLot(roads, lot, along, pose)) << lot;
        places.emplace_back(what + " in " + lot, pose.position);
    };
    for (const SpotPlan& spot : (washington ? WashingtonMarkers() : LaMarkers()).spots)
        add("ride", spot.lot, spot.along);
    for (const EventMarkerPlan& event : washington ? WashingtonEventMarkers() : LaEventMarkers())
        add("challenge", event.lot, event.along);
    for (const TestDriveMarkerPlan& drive : washington ? WashingtonTestDriveMarkers() : LaTestDriveMarkers())
        add("test drive", drive.lot, drive.along);
    return places;
}

// A test-drive marker stands in a lay-by of its city, its bay clear of every other marker's, far enough that parking
// in one never stands the car in another.
TEST_F(TestDrivePlacesTest, TestDriveMarkersStandClearOfRidesAndChallenges) {
    constexpr float kClear = 15;  // Metres between the middles of two bays.
    for (const bool washington : {false, true}) {
        Object& root = Object::Create("City");
        const City& city = HoldCity(root, washington ? VNLGameConstants::cityNameWashington : "roadsigns");
        const auto places = Places(city.Roads(), washington);
        for (size_t a = 0; a < places.size(); ++a) {
            if (!places[a].first.starts_with("test drive")) continue;
            for (size_t b = 0; b < places.size(); ++b) {
                if (a == b) continue;
                EXPECT_GE(glm::distance(places[a].second, places[b].second), kClear)
                    << places[a].first << " and " << places[b].first;
            }
        }
        Destroy(root);
    }
}

}  // namespace
