/*
 * Drives a car through safe-point volumes and checks where, how high and which way it comes back
 * after overturning or after a press of the respawn button. Entering a volume records a place, a
 * later volume or a move for the next passenger replaces it, and a respawn uses the latest. After
 * a respawn the car blinks with its body held, so the tests also follow renderers and body through
 * time. Positions are measured from the car's pose once the lesson has run for a second.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/freedrive/safepoints/ow_safe_point.h"
#include "game/level/hud/hud_test.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/register.h"
#include "game/vehicle/respawn/safe_point_respawn.h"

namespace {

/// A lesson's street with a city's respawner: the car comes back to the safe-point volumes it drives through.
class SafePointsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StartLesson(5);
        Build([] { AddDrivingServices(Object::Create("Driving"), true); });
        Level().maxDamage = Level().currentDamage = 9;
        Level().currentGameState = GameManager::AllGameStates::INGAME;
        RunFor(1);
        start = Car().Self().WorldPose();
        safePoints = &Object::Create("SafePoints");
    }

    static MyCarControl& Car() { return *Level().myCar; }

    /// A volume `ahead` metres along the road and `above` it, turned `yaw` degrees, tall enough to reach the car.
    Object& AddSafePoint(float ahead, float above, float yaw) {
        Object& point = safePoints->AddChild("SafePoint");
        point.SetPosition(start.position + start.rotation * kForward * ahead + kUp * above);
        point.SetLocalEuler({0, yaw, 0});
        AddTriggerBox(point, {6, 12, 2});
        point.Add<OWSafePoint>();
        return point;
    }

    /// Puts the car into the volume, as driving through it would.
    void DriveThrough(const Object& point) const {
        // Only x and z come from the volume. Height and heading stay the car's own, so a test can
        // tell them from the volume's. The frames afterwards let the physics step notice the
        // overlap.
        Car().Self().SetPose({{point.Position().x, start.position.y, point.Position().z}, start.rotation});
        RunFrames(3);
    }

    // Lifts the car by 1.5 m, rolls it onto its roof and waits until it is upright and its body is
    // free again, which means the hold after the respawn is over. A failed ASSERT here leaves only
    // this helper, and the test goes on with its own checks.
    static void OverturnAndWait() {
        const Vec3 at = Car().Self().Position();
        Car().Self().SetPose({at + kUp * 1.5f, Car().Self().Rotation() * Euler(0, 0, 180)});
        ASSERT_TRUE(RunUntil([] { return Car().Self().Up().y > 0.99f && !Car().MyRigidbody().IsKinematic(); }, 5));
    }

    Pose start;
    Object* safePoints = nullptr;
};

TEST_F(SafePointsTest, TheCarComesBackAtTheVolumesPlaceAtTheHeightItPassedFacingAsTheVolumeFaces) {
    const float startYaw = EulerOf(start.rotation).y;
    // The volume stands 2 m above the car's height and is turned 90 degrees from its heading, so
    // neither the height nor the direction can match by chance.
    Object& point = AddSafePoint(30, 2, startYaw + 90);
    DriveThrough(point);
    // Back at the start the car is 30 m from the volume, so ending there takes a real respawn.
    Car().Self().SetPose(start);  // On along the road.
    RunFrames(3);
    OverturnAndWait();
    const Vec3 at = Car().Self().Position();
    EXPECT_NEAR(at.x, point.Position().x, 0.3f);
    EXPECT_NEAR(at.z, point.Position().z, 0.3f);
    EXPECT_NEAR(at.y, start.position.y, 0.5f) << "the height it passed at, not the volume's";
    // A product within 0.01 of 1 allows about 8 degrees; the car's old heading would give about 0.
    EXPECT_NEAR(glm::dot(Car().Self().Forward(), point.Forward()), 1, 0.01f) << "whichever way the car drove";
}

TEST_F(SafePointsTest, TheLastVolumeWinsEvenBehindTheCarAndTrafficRecordsNothing) {
    Object& ahead = AddSafePoint(40, 0, EulerOf(start.rotation).y);
    Object& behind = AddSafePoint(10, 0, EulerOf(start.rotation).y);
    // The far volume at 40 m is entered first and the near one at 10 m last, so the order of entry
    // decides, not the distance along the road.
    DriveThrough(ahead);
    DriveThrough(behind);
    // Another car, not the player's, through the first volume again.
    Object& other = Object::Create("Traffic");
    // The same tag, with a body and a collider, must not be enough to pass for the player's car.
    other.tag = "Car";
    other.SetPosition(start.position + kRight * 40.f);
    other.Add<Body>();
    other.Add<BoxCollider>(Vec3(2, 1.5f, 4));
    RunFrames(2);
    // Moved in from 40 m to the side, so it enters the volume anew. Had this been recorded, the
    // car would come back 30 m beyond the expected place.
    other.SetPosition(ahead.Position());
    RunFrames(3);
    Car().Self().SetPose(start);
    RunFrames(3);
    OverturnAndWait();
    EXPECT_LT(glm::distance(Car().Self().Position(), behind.Position()), 1);
}

TEST_F(SafePointsTest, AMoveForTheNextPassengerIsWhereTheCarComesBackAndTheCarBlinksAsItDoes) {
    Object& point = AddSafePoint(30, 0, EulerOf(start.rotation).y);
    DriveThrough(point);
    const Pose pickUp{start.position + start.rotation * kForward * 60.f, start.rotation};
    Car().MoveVehicleToPosition(pickUp.position);
    Car().MoveVehicleToRotation(pickUp.rotation);
    // Called after both moves, when the car already stands at the pick-up. That spot is 60 m along
    // the road, 30 m past the volume, so the two places cannot be confused.
    OWSafePointRespawn::instance->CarOriginSpawnPointAfterMove(Car().Self());
    RunFrames(3);
    Car().Self().SetPose(start);
    RunFrames(3);

    std::vector<MeshRenderer*> parts;
    for (MeshRenderer* part : Car().Self().GetAllInChildren<MeshRenderer>()) {
        // Parts already hidden are left out, as the blink does not bring them back and the later
        // check wants the whole list shown.
        if (part->IsEnabled()) parts.push_back(part);
    }
    ASSERT_FALSE(parts.empty());
    CarHud::respawnAsked();
    // Checked before a frame runs: the button moves the car at once, and only the blink takes
    // time.
    EXPECT_LT(glm::distance(Car().Self().Position(), pickUp.position), 1);
    // Early in the first blink, while the parts are still hidden. The second wait ends 1.35 s
    // after the button, when the blink is over.
    RunFor(0.05f);
    EXPECT_TRUE(std::ranges::none_of(parts, [](MeshRenderer* part) { return part->IsEnabled(); }));
    EXPECT_TRUE(Car().MyRigidbody().IsKinematic()) << "held while it blinks";
    EXPECT_TRUE(Car().MyRigidbody().freezePosition && Car().MyRigidbody().freezeRotation);
    RunFor(1.3f);
    EXPECT_TRUE(std::ranges::all_of(parts, [](MeshRenderer* part) { return part->IsEnabled(); }));
    EXPECT_FALSE(Car().MyRigidbody().IsKinematic());
    EXPECT_FALSE(Car().MyRigidbody().freezePosition || Car().MyRigidbody().freezeRotation);
    EXPECT_EQ(Level().currentDamage, 9) << "the button costs no life";
}

TEST_F(SafePointsTest, FromTheCabinTheBodyworkStaysHiddenHelperCubesKeepTheirStateAndASecondRespawnBlinksOn) {
    // One helper starts shown and the other hidden, so a blink that switched every renderer off or
    // on would disturb one of them.
    MeshRenderer& shownCube = AddMesh(Car().Self().AddChild("Helper"), Mesh::Cube(), MaterialPtr{});
    MeshRenderer& hiddenCube = AddMesh(Car().Self().AddChild("HiddenHelper"), Mesh::Cube(), MaterialPtr{});
    hiddenCube.SetEnabled(false);
    MyCarCamera::instance->ChangeCamera(CarViews::INTERIOR);
    RunFor(2);
    MeshRenderer* body = nullptr;
    // The parts expected to blink: those shown in the cabin view, without the bodywork and the
    // cube helpers.
    std::vector<MeshRenderer*> blinking;
    for (MeshRenderer* part : Car().Self().GetAllInChildren<MeshRenderer>()) {
        if (part->Self().name == "Body") {
            body = part;
        } else if (part->IsEnabled() && part->mesh != Mesh::Cube()) {
            blinking.push_back(part);
        }
    }
    ASSERT_TRUE(body);
    ASSERT_FALSE(body->IsEnabled()) << "the cabin's camera looks through the bodywork";
    ASSERT_FALSE(blinking.empty());
    const auto allShown = [&] { return std::ranges::all_of(blinking, &MeshRenderer::IsEnabled); };
    const auto noneShown = [&] { return std::ranges::none_of(blinking, &MeshRenderer::IsEnabled); };
    const auto helpersAsTheyWere = [&] { return shownCube.IsEnabled() && !hiddenCube.IsEnabled(); };

    CarHud::respawnAsked();
    RunFor(0.15f);  // The first blink's second half.
    EXPECT_TRUE(allShown());
    EXPECT_FALSE(body->IsEnabled());
    EXPECT_TRUE(helpersAsTheyWere());

    // Again before the blink is over: a second blink runs on, and the first still gives the car back as it ends.
    RunFor(0.3f);
    CarHud::respawnAsked();
    // The second press came 0.45 s after the first. The body is freed when the first blink ends,
    // while the second is still switching the parts.
    ASSERT_TRUE(RunUntil([] { return !Car().MyRigidbody().IsKinematic(); }, 1.5f));
    // Finding the parts hidden once more after the body was freed proves that the second blink is
    // still running.
    EXPECT_TRUE(RunUntil(noneShown, 0.3f)) << "still blinking";
    EXPECT_TRUE(helpersAsTheyWere());
    RunFor(1);
    EXPECT_TRUE(allShown());
    EXPECT_FALSE(body->IsEnabled());
    EXPECT_TRUE(helpersAsTheyWere());
}

}  // namespace
