/*
 * Runs small physics scenes on the test clock and compares where bodies end up with values worked
 * out by hand. The fixture lays a ground at height 0 for each test; a test then adds bodies, lets
 * frames or seconds pass, and reads positions, velocities or ray hits. Changes to the scene show
 * in the physics once time has been run, so the order of change, run and check matters.
 */
#include "engine/physics/hinge.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

// Keeps the count of contacts begun and the details of the latest. The name is that of the object
// holding the touching collider, which may be a child of the body.
struct Bumps : Component {
    int enters = 0;
    std::string own;
    Vec3 relativeVelocity{0};

    void OnCollisionEnter(const Collision& collision) override {
        ++enters;
        own = collision.own.Self().name;
        relativeVelocity = collision.relativeVelocity;
    }
};

// Moves a kinematic body 5 m/s along the world's forward axis, whichever way the object faces. It
// needs a Body on the same object.
struct Glide : Component {
    void PhysicsUpdate() override {
        Body& body = Self().Require<Body>();
        body.MovePosition(Self().Position() + kForward * 5.f * clocks::DeltaTime());
    }
};

class BodyTest : public EngineTest {
protected:
    // The ground is a single triangle that narrows towards +z. At z = 0 it spans x from -49.5 to
    // 49.5, enough for the plates and rays placed out to 43.5.
    BodyTest() {
        LoadScene([](Object& root) {
            root.AddChild("ground").Add<MeshCollider>(std::vector<Vec3>{{-99, 0, -99}, {0, 0, 99}, {99, 0, -99}},
                                                      std::vector<uint32_t>{0, 1, 2});
        });
    }

    static Body& Crate(Vec3 position) {
        Object& crate = Object::Create("crate").SetPosition(position);
        crate.Add<BoxCollider>();
        return crate.Add<Body>(10.f);
    }
};

// The foot is 0.4 high, so the stool comes to rest at 0.2 after falling 1.8 m: sqrt(2 x 9.81 x
// 1.8) is about 5.9 m/s, reported as positive. Switching kinematic on and off while it rests must
// not count as a second contact.
TEST_F(BodyTest, AFallIsReportedOnceWithTheColliderThatTouched) {
    Object& stool = Object::Create("stool").SetPosition({0, 2, 0});
    Body& body = stool.Add<Body>(5.f);
    stool.AddChild("seat", {0, 0.5f, 0}).Add<BoxCollider>(Vec3(1, 0.2f, 1));
    stool.AddChild("foot").Add<BoxCollider>(Vec3(2, 0.4f, 2));
    const Bumps& bumps = stool.Add<Bumps>();
    RunFor(3);
    body.SetKinematic(true);
    RunFor(0.5f);
    body.SetKinematic(false);
    RunFor(0.5f);
    EXPECT_NEAR(stool.Position().y, 0.2f, 0.05f);
    EXPECT_EQ(bumps.enters, 1);
    EXPECT_EQ(bumps.own, "foot");
    EXPECT_NEAR(bumps.relativeVelocity.y, 6, 0.5f);
}

TEST_F(BodyTest, AKinematicMoveHasAVelocityAndShovesASleepingBody) {
    // The boxes are 1 m wide, so the pusher arrives after 19 m, or 3.8 s, by when the crate has
    // long been at rest. By 5 s the pusher is at 25 and the crate ahead of it.
    Body& crate = Crate({0, 0.5f, 20});
    Body& pusher = Crate({0, 0.6f, 0});
    pusher.SetKinematic(true);
    pusher.Self().Add<Glide>();
    RunFor(5);
    EXPECT_NEAR(pusher.Velocity().z, 5, 0.01f);
    EXPECT_GT(crate.Self().Position().z, 25);
}

TEST_F(BodyTest, DragIsUnboundedAndMotionIsShownEvenlyBetweenSteps) {
    Body& body = Crate({0, 9, 0});
    body.useGravity = false;
    body.SetVelocity({3, 0, 0});
    RunFrames(3);
    for (int i = 0; i < 6; ++i) {
        const float before = body.Self().Position().x;
        RunFrames();
        // At 3 m/s a frame of 1/30 s covers 0.1 m, and each frame must show just that however the
        // physics steps fall between frames.
        EXPECT_NEAR(body.Self().Position().x - before, 0.1f, 1e-3f);
    }
    body.drag = 250;
    RunFrames();
    // Drag this strong takes all the speed at once; it must stop at zero and not turn the motion
    // round.
    EXPECT_EQ(body.Velocity(), Vec3(0));
}

TEST_F(BodyTest, ATurningParentCarriesABody) {
    Object& platform = Object::Create("platform");
    Body& body = Crate({0, 0.5f, 4});
    body.Self().SetParent(&platform);
    // 30 turns of 3 degrees make 90, which swings the body from 4 m ahead to 4 m along x.
    for (int i = 0; i < 30; ++i) {
        platform.Rotate({0, 3, 0});
        RunFrames();
    }
    EXPECT_NEAR(body.Self().Position().x, 4, 0.05f);
}

TEST_F(BodyTest, AHingeTowsUntilItsOtherBodyIsGone) {
    Body& trailer = Crate({0, 0.5f, -2});
    Body& tractor = Crate({0, 0.5f, 0});
    tractor.SetKinematic(true);
    trailer.Self().Add<Hinge>().Connect(&tractor);
    RunFrames(3);
    tractor.Self().Add<Glide>();
    RunFor(2);
    EXPECT_NEAR(tractor.Self().Position().z - trailer.Self().Position().z, 2, 0.2f);
    // The hinge outlives the body it is connected to and has to let go, after which the trailer
    // comes to rest.
    Destroy(tractor.Self());
    RunFor(4);
    EXPECT_LT(glm::length(trailer.Velocity()), 0.1f);
}

TEST_F(BodyTest, RaysMissWhatTheyStartInAndSkipTriggers) {
    Object::Create("box").SetPosition({0, 5, 0}).Add<BoxCollider>();
    Object::Create("ball").SetPosition({0, 3, 0}).Add<SphereCollider>();
    AddTriggerBox(Object::Create("zone").SetPosition({0, 1, 0}), Vec3(1));
    const auto hitFrom = [](float height, bool triggers) {
        const auto hit = physics::Raycast({0, height, 0}, -kUp, 20, {.hitTriggers = triggers});
        return hit ? hit->collider->Self().name : "";
    };
    EXPECT_EQ(hitFrom(9, false), "box");
    // Height 5 is the middle of the box, so the ray passes out of it and meets the ball; from 3,
    // inside the ball, it goes on to the zone or the ground.
    EXPECT_EQ(hitFrom(5, false), "ball");
    EXPECT_EQ(hitFrom(3, false), "ground");
    EXPECT_EQ(hitFrom(3, true), "zone");
    // The box ends at 4.5 and the ball at 3.5, so both are 0.5 from the sphere's centre: a radius
    // of 0.6 reaches them, 0.4 neither.
    EXPECT_EQ(physics::OverlapSphere({0, 4, 0}, 0.6f).size(), 2u);
    EXPECT_TRUE(physics::OverlapSphere({0, 4, 0}, 0.4f).empty());
}

TEST_F(BodyTest, ASharedMeshServesEveryLevelAtAnyScaleWithoutACopy) {
    auto shared = std::make_shared<const CollisionMesh>(
        CollisionMesh{.points = {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}, .indices = {0, 1, 2, 0, 2, 3}});
    const auto addPlate = [&](const char* name, float x, float scale) -> MeshCollider& {
        return Object::Create(name).SetPosition({x, 0, 0}).SetLocalScale(Vec3(scale)).Add<MeshCollider>(shared);
    };
    const auto heightAt = [](float x) {
        const auto hit = physics::Raycast({x, 9, 0}, -kUp, 20);
        // No surface here lies at -1, so a ray that hits nothing cannot pass for a hit.
        return hit ? hit->point.y : -1;
    };
    const MeshCollider& plain = addPlate("plain", 20, 1);
    MeshCollider& large = addPlate("large", 40, 3);
    RunFrames();
    EXPECT_EQ(&plain.Points(), &shared->points);
    // Held weakly, so that the test itself does not keep the tree alive and can see it go at the
    // end.
    const std::weak_ptr<void> tree = shared->tree;
    ASSERT_FALSE(tree.expired()) << "the plain plate's triangles are searched by a tree kept with the mesh";
    // A plate scaled by s lies at height s and reaches s to each side: the large one covers 37 to
    // 43, so 42.5 meets it and 43.5 falls through to the ground.
    for (const auto& [x, height] : {std::pair{20.f, 1.f}, {21.5f, 0.f}, {40.f, 3.f}, {42.5f, 3.f}, {43.5f, 0.f}}) {
        EXPECT_NEAR(heightAt(x), height, 1e-3f) << x;
    }

    // The next level's colliders come from the same mesh once the first ones are gone.
    Destroy(plain.Self());
    RunFrames();
    MeshCollider& again = addPlate("again", -20, 1);
    RunFrames();
    EXPECT_NEAR(heightAt(20), 0, 1e-3f);
    EXPECT_NEAR(heightAt(-20), 1, 1e-3f);
    EXPECT_NEAR(heightAt(42.5f), 3, 1e-3f);
    EXPECT_EQ(shared->tree, tree.lock()) << "built once";

    // Once the mesh is gone, nothing keeps its tree.
    Destroy(large.Self());
    Destroy(again.Self());
    RunFrames();
    shared.reset();
    EXPECT_TRUE(tree.expired());
}

}  // namespace
