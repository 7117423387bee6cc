#include "engine/base/json.h"
#include "engine/physics/physics.h"
#include "engine/storage/assets.h"
#include "game/level/town/parked_cars.h"
#include "game/level/town/register.h"
#include "game/traffic/roadsigns.h"
#include "support/engine_test.h"
#include "world/roads/road_network.h"
#include "world/signs/sign_post.h"
#include "world/town/city.h"

namespace {

class TownScenesTest : public EngineTest {
protected:
    static void LoadParkedCars(const char* scene) {
        RegisterTown();
        scenes::Load(scene, scenes::Mode::Additive);
        RunFrames(2);
    }

    static bool IsTaken(const Pose& place) {
        return !physics::OverlapSphere(place.position + kUp * 0.5f, 0.3f).empty();
    }

    const City::Handle city = City::Acquire("roadsigns");
    const RoadNetwork& network = city->Roads();
};

TEST_F(TownScenesTest, NoParkedCarReachesIntoALane) {
    LoadScene([](Object&) {});
    LoadParkedCars("roadsigns_parked_cars_A");
    LoadParkedCars("roadsigns_parked_cars_B");
    EXPECT_EQ(FindComponents<ParkedCarsContainer>().size(), 1u);
    for (const Pose& place : parked_cars::Places(network, parked_cars::Set::B)) ASSERT_TRUE(IsTaken(place));

    for (const Lane& lane : network.lanes) {
        for (float distance = 0; distance < lane.Length(); distance += 2) {
            const Pose pose = lane.path.PoseAt(distance).ToPose();
            ASSERT_TRUE(physics::OverlapBox(pose, {lane.width, 3, 2}).empty())
                << pose.position.x << ", " << pose.position.z;
        }
    }
}

TEST_F(TownScenesTest, ALevelClearsParkedCarsInEitherLoadOrder) {
    const std::vector<Pose> places = parked_cars::Places(network, parked_cars::Set::A);
    LoadScene([&](Object& root) { parked_cars::KeepClear(root, places.front().position, 5); });
    LoadParkedCars("roadsigns_parked_cars_A");
    EXPECT_FALSE(IsTaken(places.front()));
    EXPECT_TRUE(IsTaken(places.back()));

    parked_cars::KeepClear(Object::Create("Bay"), places.back().position, 5);
    RunFrames(2);
    EXPECT_FALSE(IsTaken(places.back()));
}

/// A town that grows by a street keeps every parked car of its older streets where it stood, in either set.
TEST_F(TownScenesTest, AStreetAddedLaterLeavesTheOlderStreetsTheirParkedCars) {
    std::string grown = *assets::Read("cities/roadsigns.json");
    const auto insertBefore = [&](const std::string& key, const std::string& entry) {
        const size_t list = grown.find('[', grown.find("\"" + key + "\""));
        grown.insert(list + 1, entry);
    };
    // Listed first, to show that the growth counts and not the order in the file.
    insertBefore("junctions", R"({"name": "far_west", "at": [900, 860], "control": "Stop"},
                                 {"name": "far_east", "at": [1060, 860], "control": "Stop"},)");
    insertBefore("roads", R"({"name": "Far Street", "growth": 2, "profile": "street",
                             "through": ["far_west", "far_east"]},
                             {"name": "Far Lane", "growth": 2, "profile": "residential",
                             "through": ["far_west", [980, 940, 40], "far_east"]},)");
    const RoadNetwork bigger(*Json::Parse(grown));
    for (parked_cars::Set set : {parked_cars::Set::A, parked_cars::Set::B}) {
        const std::vector<Pose> before = parked_cars::Places(network, set);
        const std::vector<Pose> after = parked_cars::Places(bigger, set);
        ASSERT_GT(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_LT(glm::distance(after[i].position, before[i].position), 0.01f) << "place " << i;
        }
    }
}

TEST_F(TownScenesTest, EverySignOfTheCatalogueCanBePosted) {
    LoadScene([](Object& root) {
        for (Roadsigns kind : EnumValues<Roadsigns>()) EXPECT_NO_THROW(signs::AddPost(root, {}, {EnumName(kind)}));
    });
}

}  // namespace
