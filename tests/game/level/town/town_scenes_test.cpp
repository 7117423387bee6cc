#include "engine/physics/physics.h"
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

TEST_F(TownScenesTest, EverySignOfTheCatalogueCanBePosted) {
    LoadScene([](Object& root) {
        for (Roadsigns kind : EnumValues<Roadsigns>()) EXPECT_NO_THROW(signs::AddPost(root, {}, {EnumName(kind)}));
    });
}

}  // namespace
