/*
 * Checks the town as built against the road network it holds. Rays cast at its colliders tell
 * whether lanes and kerb strips are clear, level street, and the sign posts found in the scene are
 * matched to the lanes' controls and speed limits. For each test the fixture acquires the city and
 * loads it twice, leaving the second scene standing for the test body.
 */
#include "world/town/city.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "world/roads/road_network.h"
#include "world/signs/sign_post.h"

namespace {

class TownTest : public EngineTest {
protected:
    TownTest() {
        // The second load is the one that stands the meshes that the first made.
        for (int load = 0; load < 2; ++load) LoadScene([this](Object& root) { city->AddTo(root); });
    }

    /// Whether a bus could drive along the path, `offset` metres to its right: on the street, and hitting nothing.
    static testing::AssertionResult IsDrivable(const Path& path, float from, float to, float offset) {
        constexpr float kStep = 2, kHalfWidth = 1.3f;
        // Stops while the next sample is still short of the end: from 0 to 10 the steps start at
        // 0, 2, 4 and 6, and the farthest point looked at is 8. A stretch of 2 m or less has no
        // samples and passes.
        for (float distance = from; distance + kStep < to; distance += kStep) {
            for (float across : {offset - kHalfWidth, offset, offset + kHalfWidth}) {
                const Vec3 here = path.PoseAt(distance).Shifted(across).position;
                const Vec3 next = path.PoseAt(distance + kStep).Shifted(across).position;
                // Looks from 3 m above the path to 1 m below it, so anything lower than 3 m
                // overhead is hit first and fails for want of the Street tag.
                const auto ground = physics::Raycast(here + kUp * 3.f, -kUp, 4);
                if (!ground || !ground->collider->HasTag("Street") || std::abs(ground->point.y - here.y) > 0.06f) {
                    return testing::AssertionFailure() << "no level street at " << here.x << ", " << here.z;
                }
                // Runs half a metre up, above the road surface, to the next sample along the same
                // line.
                if (physics::Raycast(here + kUp * 0.5f, Normalized(next - here), glm::distance(here, next))) {
                    return testing::AssertionFailure() << "blocked at " << here.x << ", " << here.z;
                }
            }
        }
        return testing::AssertionSuccess();
    }

    // Must stay above the network, which refers into this city; both are ready before the
    // constructor's body loads the scenes.
    const City::Handle city = City::Acquire("roadsigns");
    const RoadNetwork& network = city->Roads();
};

TEST_F(TownTest, EveryLaneAndStripLiesOnClearStreet) {
    for (const Lane& lane : network.lanes) {
        EXPECT_TRUE(IsDrivable(lane.path, 0, lane.Length(), 0));
        for (const KerbStrip& strip : lane.strips)
            EXPECT_TRUE(IsDrivable(lane.path, strip.from, strip.to, strip.offset));
    }
}

TEST_F(TownTest, RulesAreSignedAndNoPostStandsInTheRoad) {
    const std::vector<SignPost*> posts = FindComponents<SignPost>();
    const auto shows = [&](const Lane& lane, float distance, const std::string& face) {
        const PathPose driver = lane.path.PoseAt(distance);
        // A post counts by its first face only, within 16 m of the driver. Its forward must point
        // the way the driver travels, to within about 37 degrees, so signs meant for oncoming
        // traffic do not match.
        return std::ranges::any_of(posts, [&](SignPost* post) {
            return post->faces.front() == face && glm::distance(post->Self().Position(), driver.position) < 16 &&
                   glm::dot(post->Self().Forward(), driver.forward) > 0.8f;
        });
    };
    for (const Lane& lane : network.lanes) {
        if (lane.IsConnector()) continue;
        const std::string& junction = network.junctions[lane.junction].name;
        // Holds both ways: a missing Stop sign fails, and so does one where the lane does not
        // stop. The Yield check below only asks that yielding lanes have their sign.
        EXPECT_EQ(shows(lane, lane.Length(), "Stop"), lane.control == ArmControl::Stop) << junction;
        EXPECT_TRUE(lane.control != ArmControl::Yield || shows(lane, lane.Length(), "Yield")) << junction;
        for (int connector : lane.predecessors) {
            // Steps back over the connector to the lane that feeds it. Coming from a limit of 50
            // into one of 30 needs a sign for 30 near the 12 m mark; equal limits need none.
            const Lane& before = network.lanes[network.lanes[connector].predecessors.front()];
            EXPECT_TRUE(before.speedLimit == lane.speedLimit || shows(lane, 12, signs::SpeedLimitFace(lane.speedLimit)))
                << junction;
        }
    }
    for (SignPost* post : posts) {
        const Vec3 foot = post->Self().Position();
        const auto ground = physics::Raycast(foot + kUp, -kUp, 2);
        EXPECT_TRUE(ground && std::abs(ground->point.y - foot.y) < 0.08f)
            << post->faces.front() << " at " << foot.x << ", " << foot.z;
    }
}

}  // namespace
