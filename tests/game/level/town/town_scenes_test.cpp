/*
 * Checks the parked cars of the town's road network: each stands at its listed place, none reaches
 * into a lane, and a level can clear the ones it needs gone. The other concern is growth: streets
 * of a later growth number must leave the older streets' cars, and the random numbers drawn after
 * them, as they were. GrownTown makes the larger town for this by editing the city's JSON text.
 * The last test posts every kind of road sign.
 */
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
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
        // The scene names have to be registered before they can be loaded; the frames afterwards
        // let the cars be built.
        RegisterTown();
        scenes::Load(scene, scenes::Mode::Additive);
        RunFrames(2);
    }

    static bool IsTaken(const Pose& place) {
        // The sphere spans 0.2 to 0.8 above the place, high enough to miss ground at the place's
        // own height and low enough to meet a car's body.
        return !physics::OverlapSphere(place.position + kUp * 0.5f, 0.3f).empty();
    }

    // Declared before the network, which is a reference into it: members are initialised in this
    // order, and the handle must stay for as long as the reference is used.
    const City::Handle city = City::Acquire("roadsigns");
    const RoadNetwork& network = city->Roads();
};

TEST_F(TownScenesTest, NoParkedCarReachesIntoALane) {
    LoadScene([](Object&) {});
    LoadParkedCars("roadsigns_parked_cars_A");
    LoadParkedCars("roadsigns_parked_cars_B");
    // Loading the second set replaces the first, so a single container is left, and the places
    // looked at next are those of set B.
    EXPECT_EQ(FindComponents<ParkedCarsContainer>().size(), 1u);
    // Makes sure that the cars are there at all; in an empty town the lane check would pass
    // without proving anything.
    for (const parked_cars::Place& place : parked_cars::Places(network, parked_cars::Set::B))
        ASSERT_TRUE(IsTaken(place.pose));

    for (const Lane& lane : network.lanes) {
        // Boxes every 2 along the lane, each at least 2 long, leave no gap between them on a
        // straight stretch.
        for (float distance = 0; distance < lane.Length(); distance += 2) {
            const Pose pose = lane.path.PoseAt(distance).ToPose();
            ASSERT_TRUE(physics::OverlapBox(pose, {lane.width, 3, 2}).empty())
                << pose.position.x << ", " << pose.position.z;
        }
    }
}

TEST_F(TownScenesTest, ALevelClearsParkedCarsInEitherLoadOrder) {
    const std::vector<parked_cars::Place> places = parked_cars::Places(network, parked_cars::Set::A);
    const Pose first = places.front().pose, last = places.back().pose;
    // Here the level asks for the space before the parked cars are loaded; further down a bay asks
    // for it when they already stand.
    LoadScene([&](Object& root) { parked_cars::KeepClear(root, first.position, 5); });
    LoadParkedCars("roadsigns_parked_cars_A");
    EXPECT_FALSE(IsTaken(first));
    EXPECT_TRUE(IsTaken(last));

    parked_cars::KeepClear(Object::Create("Bay"), last.position, 5);
    RunFrames(2);
    EXPECT_FALSE(IsTaken(last));
}

/// The town with two more streets of a third growth. They are listed first, to show that the growth counts and not
/// the order in the file.
RoadNetwork GrownTown() {
    std::string grown = *assets::Read("cities/roadsigns.json");
    const auto insertBefore = [&](const std::string& key, const std::string& entry) {
        // Finds the quoted key and then the first bracket after it, and inserts right behind that
        // bracket. An entry must therefore end in a comma, as the list's older members follow it.
        const size_t list = grown.find('[', grown.find("\"" + key + "\""));
        grown.insert(list + 1, entry);
    };
    insertBefore("junctions", R"({"name": "far_west", "at": [900, 860], "control": "Stop"},
                                 {"name": "far_east", "at": [1060, 860], "control": "Stop"},)");
    insertBefore("roads", R"({"name": "Far Street", "growth": 2, "profile": "street",
                             "through": ["far_west", "far_east"]},
                             {"name": "Far Lane", "growth": 2, "profile": "residential",
                             "through": ["far_west", [980, 940, 40], "far_east"]},)");
    return RoadNetwork(*Json::Parse(grown));
}

/// A town that grows by a street keeps every parked car of its older streets where it stood, in either set.
TEST_F(TownScenesTest, AStreetAddedLaterLeavesTheOlderStreetsTheirParkedCars) {
    const RoadNetwork bigger = GrownTown();
    for (parked_cars::Set set : {parked_cars::Set::A, parked_cars::Set::B}) {
        const std::vector<parked_cars::Place> before = parked_cars::Places(network, set);
        const std::vector<parked_cars::Place> after = parked_cars::Places(bigger, set);
        // Besides showing the growth, this keeps every index below within the longer list.
        ASSERT_GT(after.size(), before.size());
        EXPECT_EQ(after.back().growth, 2);
        // Compared index by index, so the older places must also come first and in the same order,
        // although the new streets are listed before the old ones in the JSON.
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_LT(glm::distance(after[i].pose.position, before[i].pose.position), 0.01f) << "place " << i;
            ASSERT_EQ(after[i].growth, before[i].growth) << "place " << i;
        }
    }
}

/// With the same seed the older streets get the same cars in the same paint, and the run's stream goes on as it
/// would have in the smaller town, so that nothing drawn after the parked cars changes either.
TEST_F(TownScenesTest, AStreetAddedLaterLeavesTheOlderCarsAndTheRunsStreamAsTheyWere) {
    struct Parked {
        Vec3 position;
        size_t vertices;
        Color paint;
    };
    const auto park = [](const RoadNetwork& town) {
        // Both towns start from the same seed; without this the second would carry on from where
        // the first left off.
        Rng() = Random(5);
        LoadScene([&](Object& root) { parked_cars::Build(root, town, parked_cars::Set::A); });
        RunFrames(2);
        std::vector<Parked> cars;
        for (GenerateRandomCars* place : FindComponents<GenerateRandomCars>()) {
            // A place may have no car, or one without a mesh, and is then skipped. The list holds
            // cars, not places.
            const MeshRenderer* body = place->myCar ? place->myCar->Get<MeshRenderer>() : nullptr;
            if (!body) continue;
            const Mesh& mesh = *body->mesh;
            // The number of vertices tells one model from another, and the first vertex's colour
            // gives the paint.
            cars.push_back({place->Self().Position(), mesh.Data().vertices.size(), mesh.Data().vertices.front().color});
        }
        // One more number drawn after the build shows where the stream stands. If the added
        // streets had used up numbers from it, this one would differ.
        return std::pair{cars, Rng().Next()};
    };
    const auto [before, streamBefore] = park(network);
    const auto [after, streamAfter] = park(GrownTown());
    EXPECT_EQ(streamAfter, streamBefore);
    ASSERT_GT(after.size(), before.size());
    size_t changes = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_LT(glm::distance(after[i].position, before[i].position), 0.01f) << "car " << i;
        EXPECT_EQ(after[i].vertices, before[i].vertices) << "car " << i;
        EXPECT_EQ(after[i].paint, before[i].paint) << "car " << i;
        // Counts the cars that differ from the one before; the first has none before it. Of 10
        // cars at least 6 must differ, since a town of identical cars would pass all the
        // comparisons above.
        changes += i > 0 && (before[i].vertices != before[i - 1].vertices || before[i].paint != before[i - 1].paint);
    }
    EXPECT_GT(changes, before.size() / 2) << "the cars are not drawn at random";
}

TEST_F(TownScenesTest, EverySignOfTheCatalogueCanBePosted) {
    LoadScene([](Object& root) {
        // The enumerator's name is the sign's text key. A failed expectation does not stop the
        // loop, so one run reports every kind that cannot be posted.
        for (Roadsigns kind : EnumValues<Roadsigns>()) EXPECT_NO_THROW(signs::AddPost(root, {}, {EnumName(kind)}));
    });
}

}  // namespace
