/*
 * Exercises the older chase camera, its obstacle trigger and several small camera parts, mostly by
 * calling their button methods and measuring where the camera ends up relative to the car.
 * StartLesson builds a level and camera, adds the town, then places the car and hands it to the
 * level. The view position lives in the stored counter GameConstants::camCounter, which a new
 * lesson reads, so tests set it before starting. Ramps and trigger events are tested with the
 * chase's own updates stopped. The small parts get bare scenes, and a final test saves pictures of
 * the views.
 */
#include "engine/animation/camera/camera_director.h"
#include "engine/animation/camera/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "game/analytics/vnl_firebase_initialize.h"
#include "game/core/constants/run_state.h"
#include "game/core/game_constants.h"
#include "game/flow/loading/loading_tips.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cameras/older/camera_pan_a_zoom.h"
#include "game/vehicle/cameras/older/car_cameras.h"
#include "game/vehicle/cameras/older/small_cameras.h"
#include "proving_ground.h"
#include "services/backends/analytics_log.h"
#include "services/services.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

/// An older lesson scene in the town: a level controller, the car on a street and the main camera chasing it with
/// the older camera and its obstacle trigger. No camera rig.
class OlderCameraTest : public ProvingGround {
protected:
    /// `firstFrame` looks at the scene after its first frame, before the car comes.
    void StartLesson(const std::function<void(GameManager&)>& setUp = {},
                     const std::function<void()>& firstFrame = {}) {
        VNLFirebaseInitialize::IsFirebaseInited = true;  // Reports go out at once.
        LoadScene(
            [&](Object& root) {
                GameManager& level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
                level.currentGameState = GameManager::AllGameStates::WAITING;
                // Runs before the camera is added, so a change such as rain or the level number is
                // in place when the camera starts.
                if (setUp) setUp(level);
                GameManager::gameManager = level;
                Object& eye = root.AddChild("Main Camera");
                eye.tag = "MainCamera";
                eye.Add<Camera>();
                follow = eye.Add<CarCameras>();
                eye.Add<SphereCollider>(1.5f).SetTrigger();
                duck = eye.Add<CameraDuck>();
            },
            "OlderLesson");
        // Called before the town and the car are there, so it may look at the camera and the level
        // but not at the car.
        if (firstFrame) firstFrame();
        // Additive, because the level and camera built above have to stay.
        scenes::Load("roadsigns", scenes::Mode::Additive);
        RunFrames(2);
        const Lane& street = City::Shown()->Roads().lanes.front();
        // Nearly a third of the way along the lane, away from the junction at its start.
        const PathPose pose = street.path.PoseAt(street.Length() * 0.3f);
        const auto place = [&](Object& root) {
            // Only the lane's yaw is used: the car is dropped level and takes up the road's slope
            // by itself.
            root.SetPosition(pose.position + kUp * kDrop).SetEulerAngles({0, pose.Yaw(), 0});
        };
        car = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, place)->Get<MyCarControl>();
        // The level learns of the car after it is built, so up to here the camera runs without
        // one.
        GameManager::gameManager->myCar = car;
        GameManager::gameManager->curCar = car->Self().Get<Cars>();
        RunFor(2.5f);
    }

    Object& Eye() const { return follow->Self(); }
    Cars& Model() const { return car->Self().Require<Cars>(); }
    /// Where the camera is, in the car's space.
    Vec3 EyeInCar() const { return car->Self().PointToLocal(Eye().Position()); }
    // Measured flat on the ground; the camera's height is checked separately.
    float DistanceBehind() const {
        const Vec3 apart = Eye().Position() - car->Self().Position();
        return glm::length(Vec2(apart.x, apart.z));
    }
    // True when the camera is a child of the point and stands on it. A missing point gives false,
    // so cars without a cabin need no special case.
    bool SitsOn(const Ref<Object>& point) const {
        return point && Eye().Parent() == point.Get() && glm::distance(Eye().Position(), point->Position()) < 0.01f;
    }

    /// The button named by the last tap that the camera reported.
    static std::string LastTap() {
        const std::vector<services::LoggedEvent> sent = services::Analytics().Sent("screen_button_tap");
        // An empty list gives "none", which keeps back() from being called on it.
        return sent.empty() ? "none" : sent.back().Params()["button_name"].String();
    }

    // A collider to pass to the trigger methods by hand; its tag decides whether it counts as an
    // obstacle.
    static Collider& Obstacle(std::string_view tag = "Obstacle") {
        Object& thing = Object::Create("Thing");
        thing.tag = tag;
        return thing.Add<BoxCollider>();
    }

    Ref<CarCameras> follow;
    Ref<CameraDuck> duck;
};

TEST_F(OlderCameraTest, TheChaseTakesItsDistanceAndHeightFromTheCarsType) {
    StartLesson();
    follow->startUpdatingCamera = false;  // Nothing holds the chase back.
    struct Case {
        VehicleTypes type;
        bool far;
        float distance, height, pitch;
    };
    // A type without a row keeps what the one before it left.
    for (const Case& expected :
         {Case{VehicleTypes::CAR, false, 5.7f, 1.3f, -0.5f}, Case{VehicleTypes::BUS, true, 15, 8.3f, -4.2f},
          Case{VehicleTypes::NEW_BUS, false, 15, 8.3f, -4.2f}, Case{VehicleTypes::TRUCK_01, false, 7, 2.3f, -1.5f}}) {
        follow->curVehicleType = expected.type;
        follow->isFarCam = expected.far;
        RunFor(4);
        // The setting is compared exactly, while the camera only eases towards it, hence the
        // tolerance on the measured distance.
        EXPECT_EQ(follow->distance, expected.distance) << EnumName(expected.type);
        EXPECT_EQ(follow->pitchAngle, expected.pitch);
        EXPECT_NEAR(DistanceBehind(), expected.distance, 0.05f);
        EXPECT_NEAR(Eye().Position().y, car->Self().Position().y + expected.height, 0.05f);
        EXPECT_LT(EyeInCar().z, 0) << "behind the car";
        // The pitch lowers the point looked at from the camera's height: for the car 1.3 - 0.5 =
        // 0.8 above its position, for the bus 8.3 - 4.2 = 4.1.
        const Vec3 aim = car->Self().Position() + kUp * (expected.height + expected.pitch);
        // A cosine of 0.9999 allows an error of about 0.8 degrees.
        EXPECT_GT(glm::dot(Eye().Forward(), glm::normalize(aim - Eye().Position())), 0.9999f);
    }
}

TEST_F(OlderCameraTest, TheParkingToggleSwingsInFrontOfTheCarAndBack) {
    StartLesson();
    follow->NormalCam();
    RunFor(3);
    // The car looks along +z in its own space, so a positive z puts the camera in front of it.
    EXPECT_GT(EyeInCar().z, 3) << "facing the car";
    EXPECT_EQ(GameConstants::camCounter.Get(), 3);
    EXPECT_EQ(LastTap(), "camera_rear");
    follow->NormalCam();
    RunFor(3);
    EXPECT_LT(EyeInCar().z, -3);
    EXPECT_EQ(LastTap(), "camera_thrid_person_view");
    EXPECT_EQ(GameConstants::camCounter.Get(), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs::GetInt("cam", -1), 0) << "stored";
}

// The view button from the swung view goes back behind the car, so that the look-back button faces it at its next
// press rather than at the second.
TEST_F(OlderCameraTest, AfterTheViewButtonTheLookBackFacesTheCarAtItsFirstPress) {
    StartLesson();
    follow->NormalCam();
    RunFor(3);
    ASSERT_GT(EyeInCar().z, 3) << "facing the car";
    follow->BackCam();
    RunFor(3);
    EXPECT_EQ(Model().currentCamPos(), Cars::allCamPos::normal);
    EXPECT_LT(EyeInCar().z, -3) << "behind the car";
    follow->NormalCam();
    RunFor(3);
    EXPECT_GT(EyeInCar().z, 3) << "facing the car";
}

TEST_F(OlderCameraTest, TheButtonSitsTheCameraInsideThenOnTheBonnetThenBehind) {
    StartLesson();
    struct Case {
        int stored;
        Cars::allCamPos position;
        bool inside, onBonnet;
        const char* label;
    };
    // The first round ends at position 0, so the second starts from the same place. Without a
    // cabin the counter, label and position still step to the interior, but the camera stays
    // behind the car.
    for (const bool hasCabin : {true, false}) {
        if (!hasCabin) Model().interiorPoint = nullptr;
        for (const Case& expected : {Case{1, Cars::allCamPos::interior, hasCabin, false, "camera_front_incar"},
                                     Case{2, Cars::allCamPos::bonet, false, true, "camera_front_bonnet"},
                                     Case{0, Cars::allCamPos::normal, false, false, "camera_front_normal"}}) {
            follow->BackCam();
            RunFor(2);
            EXPECT_EQ(GameConstants::camCounter.Get(), expected.stored) << hasCabin;
            EXPECT_EQ(LastTap(), expected.label);
            EXPECT_EQ(Model().currentCamPos(), expected.position);
            EXPECT_EQ(SitsOn(Model().interiorPoint), expected.inside);
            EXPECT_EQ(SitsOn(Model().interiorPoint2), expected.onBonnet);
            // The body is hidden in both close views, where it would stand in the picture.
            EXPECT_EQ(Model().body->IsEnabled(), !expected.inside && !expected.onBonnet);
            if (!expected.inside && !expected.onBonnet) {
                EXPECT_LT(EyeInCar().z, -3) << expected.stored;
            }
        }
    }
}

// The fog screen goes while the camera sits in the car or on the bonnet and comes back with the chase, in the seasons'
// fog levels only: elsewhere the button leaves a fog object as the level set it.
TEST_F(OlderCameraTest, TheButtonHidesTheFogScreenInsideTheCarOnlyInTheSeasonsFog) {
    struct Case {
        ChapterMode mode;
        SeasonsMode season;
        bool hides;
    };
    for (const Case& expected :
         {Case{ChapterMode::SEASONS, SeasonsMode::FOG, true}, Case{ChapterMode::SEASONS, SeasonsMode::SNOW, false},
          Case{ChapterMode::SCOLVAR, SeasonsMode::FOG, false}}) {
        VNLGameConstants::curMode = expected.mode;
        VNLGameConstants::curSeason = expected.season;
        // A lesson opens in the stored position, so it is reset to make the three presses below
        // mean cabin, bonnet and behind.
        GameConstants::camCounter = 0;
        StartLesson();
        ASSERT_TRUE(Model().interiorPoint);
        Object& screen = Object::Create("Fog screen");
        screen.tag = "Fog";
        // The first two presses give the close views and the third brings the chase back.
        for (const bool inside : {true, true, false}) {
            follow->BackCam();
            RunFor(1);
            EXPECT_EQ(screen.IsActiveSelf(), !(expected.hides && inside))
                << EnumName(expected.mode) << " " << EnumName(expected.season) << " "
                << GameConstants::camCounter.Get();
        }
    }
}

// Without a car the button still leaves the far chase and the cabin, and only the position steps wait for a car.
TEST_F(OlderCameraTest, TheButtonWithoutACarLeavesTheFarChaseAndMovesNothing) {
    StartLesson();
    follow->isFarCam = true;
    Destroy(car->Self());
    RunFrames(2);
    // The counter and the number of reported taps are noted first, so the press can be shown to
    // change neither.
    const int stored = GameConstants::camCounter;
    const size_t taps = services::Analytics().Sent("screen_button_tap").size();
    follow->BackCam();
    EXPECT_FALSE(follow->isFarCam);
    EXPECT_EQ(follow->mycamera, CarCameras::Cameras::SmoothLookAt);
    EXPECT_EQ(GameConstants::camCounter.Get(), stored);
    EXPECT_EQ(services::Analytics().Sent("screen_button_tap").size(), taps);
}

TEST_F(OlderCameraTest, ALevelOpensInTheStoredPositionAndRainAlwaysInside) {
    // Stored before the lesson starts, because the camera reads it while opening the view.
    GameConstants::camCounter = 2;
    StartLesson();
    EXPECT_TRUE(SitsOn(Model().interiorPoint2));
    GameConstants::camCounter = 0;
    StartLesson([](GameManager& level) { level.isRainOn = true; });
    EXPECT_TRUE(SitsOn(Model().interiorPoint));
    // Rain overrides the stored 0 and writes the interior's 1 back.
    EXPECT_EQ(GameConstants::camCounter.Get(), 1);
}

// The flag is the HUD's too, which opens the free-drive event list by itself only once the controls were explained.
TEST_F(OlderCameraTest, TheFirstChallengeExplainsTheControlsOnceWhereTheHudReadsIt) {
    VNLGameConstants::curMode = ChapterMode::CHALLENGES;  // Only there does the older camera load the HUD.
    const auto firstLevel = [](GameManager& level) { level.thisLevelNumber = 1; };
    // A HUD that is not loaded counts as explaining nothing.
    const auto explains = [] { return UIManager::ui() && UIManager::ui()->tutorialPanel->IsActive(); };
    StartLesson(firstLevel);
    EXPECT_TRUE(explains());
    EXPECT_TRUE(hud_prefs::tutorialPanelShown.Get());
    // The first lesson has set the flag, so this one keeps the panel hidden.
    StartLesson(firstLevel);
    EXPECT_FALSE(explains());

    // The new flag is wiped too, so the older key alone has to keep the panel away.
    prefs::DeleteAll();
    prefs::SetInt("istutorialPanel", 1);  // As earlier versions kept it.
    StartLesson(firstLevel);
    EXPECT_FALSE(explains());
}

// A challenge's camera starts by looking at the car from the front and loads the HUD itself, unless a loading screen
// introduces the level and hands play over; in rain it is ready in its very first frame.
TEST_F(OlderCameraTest, AChallengeStartsTheCameraItselfOnlyWithoutALoadingScreenAndInRainAtOnce) {
    VNLGameConstants::curMode = ChapterMode::OTHER;  // The screen introduces nothing then, and needs no panels.
    Object& loading = Object::Create("Loading");
    // StartLesson loads a new scene, and the loading screen has to outlive that.
    loading.KeepAcrossLoads();
    loading.Add<LoadingTips>();
    VNLGameConstants::curMode = ChapterMode::CHALLENGES;
    StartLesson({}, [&] {
        EXPECT_TRUE(follow->isCamReady);
        EXPECT_EQ(follow->yawAngle, 0);
    });
    EXPECT_FALSE(scenes::IsLoaded("HUD")) << "the camera left the start to the loading screen";

    // Removed, with a frame for it to go, before the next lesson looks for a loading screen.
    Destroy(loading);
    RunFrames();
    StartLesson({}, [&] {
        EXPECT_FALSE(follow->isCamReady);
        // 180 degrees of yaw is the view from the front; the car comes later, once the first frame
        // has been checked.
        EXPECT_EQ(follow->yawAngle, 180);
    });
    EXPECT_TRUE(scenes::IsLoaded("HUD"));
    EXPECT_TRUE(follow->isCamReady);

    StartLesson([](GameManager& level) { level.isRainOn = true; },
                [&] {
                    EXPECT_TRUE(follow->isCamReady) << "no frame turned away from behind the car";
                    EXPECT_EQ(follow->yawAngle, 0);
                });
}

// On a car without a driver's seat the interior position is a chase from a little aside, which shows while the
// camera does not stand behind the car (behind it, the button puts it straight again).
TEST_F(OlderCameraTest, ASeatlessInteriorLooksFromThirtyDegreesAside) {
    StartLesson();
    Model().interiorPoint = nullptr;
    Model().interior = nullptr;
    for (const bool behind : {true, false}) {
        // Back to 0 each time, so that the next press is the one to the interior.
        GameConstants::camCounter = 0;
        follow->isBackCam = behind;
        follow->yawAngle = 0;
        follow->BackCam();
        EXPECT_EQ(GameConstants::camCounter.Get(), 1);
        EXPECT_EQ(follow->yawAngle, behind ? 0 : 30) << behind;
    }
    RunFor(4);
    const Vec3 apart = Eye().Position() - car->Self().Position();
    // The bearing from car to camera, less the car's own heading. Straight behind is 180, and 30
    // more is 210, which remainder brings to -150.
    const float bearing = Degrees(std::atan2(apart.x, apart.z)) - car->Self().EulerAngles().y;
    EXPECT_NEAR(std::remainder(bearing, 360.f), -150, 1) << "30 degrees round from straight behind";
}

TEST_F(OlderCameraTest, ARampTakesTenEqualStepsAndANewOneTakesOver) {
    StartLesson();
    // Stops the chase from writing its own distance and height over the ramps.
    follow->stopCameraUpdate = true;
    follow->LerpDistance(0.5f, 7);
    // A tenth of the way: 0.5 + (7 - 0.5) / 10 = 1.15.
    EXPECT_FLOAT_EQ(follow->distance, 1.15f) << "the first step comes at once";
    RunFor(0.5f);
    // With steps of 0.65, these bounds mean that between four steps (3.1) and seven (5.05) have
    // been taken after half a second.
    EXPECT_GT(follow->distance, 3);
    EXPECT_LT(follow->distance, 5.1f);
    RunFor(1);
    EXPECT_EQ(follow->distance, 7) << "exactly, not a rounding error past it";

    follow->LerpHeight(1, 2);
    RunFor(0.1f);
    // Starts while the first ramp is still under way, so two ramps would fight over the height if
    // the older one were not dropped.
    follow->LerpHeight(5, 4);
    RunFor(0.5f);
    EXPECT_EQ(follow->height, 4) << "the first ramp no longer pulls towards 2";
    follow->pitchAngle = -2;
    follow->LerpPitch(-1, -1);
    RunFrames();
    EXPECT_EQ(follow->pitchAngle, -2) << "equal ends change nothing";
}

TEST_F(OlderCameraTest, AnObstacleInTheWayBringsTheCameraDownAndCloser) {
    StartLesson();
    follow->stopCameraUpdate = true;
    // Switching it off and on again starts the ramp to the open view, which can then be measured.
    duck->SetEnabled(false);
    duck->SetEnabled(true);
    RunFor(1);
    EXPECT_NEAR(follow->distance, duck->normDistance, 0.01f) << "the duck opens the view whenever it is enabled";
    EXPECT_NEAR(follow->height, duck->normHeight, 0.01f);

    // A wall along the chase line, which the camera stays in as it comes closer.
    Object& wall = Object::Create("Wall");
    wall.tag = "Obstacle";
    // Centred on the camera and turned with the car. At 20 long it reaches 10 towards the car, so
    // the camera is still inside after moving closer and the contact does not flicker.
    wall.SetPose({Eye().Position(), car->Self().Rotation()});
    wall.Add<BoxCollider>(Vec3(6, 12, 20));
    RunFor(0.5f);
    EXPECT_EQ(duck->obstructors, 1);
    EXPECT_EQ(follow->distance, duck->duckDistance);
    EXPECT_NEAR(follow->height, duck->duckHeight, 0.01f);
    EXPECT_NEAR(follow->pitchAngle, duck->duckPitch, 0.01f);
    // Lifting the wall away ends the contact, which brings the open view back.
    wall.SetPosition(wall.Position() + kUp * 100.f);
    RunFor(0.5f);
    EXPECT_EQ(duck->obstructors, 0);
    EXPECT_EQ(follow->distance, duck->normDistance);
    EXPECT_NEAR(follow->height, duck->normHeight, 0.01f);

    // This collider never entered, yet leaves twice: the count has to stay at 0 rather than fall
    // to -2, or later obstacles would go unnoticed.
    Collider& stray = Obstacle();
    follow->height = 1;
    duck->OnTriggerExit(stray);
    duck->OnTriggerExit(stray);
    RunFor(0.5f);
    EXPECT_EQ(duck->obstructors, 0);
    EXPECT_NEAR(follow->height, duck->normHeight, 0.01f) << "each leaving restores the open view";
    duck->OnTriggerEnter(Obstacle("Untagged"));
    EXPECT_EQ(duck->obstructors, 0);

    // An obstacle that comes while the open view is still ramping in wins over it.
    RunFor(2);
    duck->SetEnabled(false);
    duck->SetEnabled(true);
    // An arbitrary distance in the middle of the ramp. Had the opening ramp gone on, it would have
    // ended at normDistance instead of duckDistance.
    follow->distance = 2;
    RunFor(0.1f);
    duck->OnTriggerEnter(Obstacle());
    RunFor(0.5f);
    EXPECT_EQ(follow->distance, duck->duckDistance);
}

TEST_F(OlderCameraTest, TheCabinViewAndTheFlyAroundHoldTheChaseUntilTheButton) {
    StartLesson();
    follow->InteriorCam();
    RunFor(1);
    EXPECT_EQ(follow->mycamera, CarCameras::Cameras::Interior);
    // The cabin view hangs the camera on the car itself at a fixed local offset, not on the
    // interior point that the button uses.
    EXPECT_EQ(Eye().Parent(), &car->Self());
    EXPECT_LT(glm::distance(Eye().LocalPosition(), Vec3(-0.299f, 0.5655f, -0.199f)), 0.001f);

    follow->RotateCamAround();
    RunFor(8);
    EXPECT_EQ(follow->mycamera, CarCameras::Cameras::Temp);
    const Vec3 toCar = glm::normalize(car->Self().Position() - Eye().Position());
    EXPECT_GT(glm::dot(Eye().Forward(), toCar), 0.9f) << "keeps the car in view";
    EXPECT_GT(Eye().Position().y, car->Self().Position().y + 0.5f);

    // The button hands back to the positions it goes round.
    follow->BackCam();
    RunFor(2);
    EXPECT_EQ(follow->mycamera, CarCameras::Cameras::SmoothLookAt);
    // The one press both ends the fly-around and steps from position 0 to the interior.
    EXPECT_EQ(GameConstants::camCounter.Get(), 1);
    EXPECT_TRUE(SitsOn(Model().interiorPoint));
}

// The fly-around goes round the car, never closer than the whole body needs to be in the picture nor further out or
// higher than its reach, and keeps all of it in view.
TEST_F(OlderCameraTest, TheFlyAroundCirclesTheWholeCarFromOutside) {
    StartLesson();
    follow->RotateCamAround();
    // Taken once, which holds because no pedal is pressed and the car stands still throughout.
    const Mat4 toCar = glm::inverse(car->Self().WorldMatrix());
    Bounds body;
    for (const MeshRenderer* part : car->Self().GetAllInChildren<MeshRenderer>()) {
        // Each mesh's box is carried through the world into the car's space, so wheels and other
        // parts under their own transforms land in one common box. Parts without a mesh are
        // skipped.
        if (part->mesh) body.Include(part->mesh->LocalBounds().Transformed(toCar * part->Self().WorldMatrix()));
    }
    // Makes sure that a real body was measured, since an empty box would let the checks below pass
    // too easily.
    ASSERT_GT(body.Size().z, 3);
    const Camera& lens = Eye().Require<Camera>();
    float turned = 0, lastBearing = 0;
    for (int sample = 0; sample < 50; ++sample) {
        RunFor(0.5f);
        // From the middle of the body, which need not be the car's origin.
        const Vec3 apart = Eye().Position() - car->Self().PointToWorld(body.Centre());
        const float bearing = Degrees(std::atan2(apart.x, apart.z));
        // The difference is wrapped to within 180 degrees, so a step from 170 to -170 adds 20 and
        // not 340.
        if (sample > 0) turned += std::abs(std::remainder(bearing - lastBearing, 360.f));
        lastBearing = bearing;
        if (sample < 6) continue;  // Still leaving the chase position.
        const float along = glm::length(Vec2(apart.x, apart.z));
        // The length of the size vector is the box's diagonal, so the camera stays outside the
        // body from any side.
        EXPECT_GT(glm::length(apart), glm::length(body.Size())) << sample;
        EXPECT_LE(along, 7.01f) << sample;
        EXPECT_TRUE(apart.y >= 0.9f && apart.y <= 5.01f) << apart.y << " at " << sample;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the low or high side on each axis: corner 5 is
            // high x, low y, high z.
            const Vec3 point{corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                             corner & 4 ? body.max.z : body.min.z};
            const Vec3 seen = lens.WorldToViewport(car->Self().PointToWorld(point));
            // A positive z lies in front of the lens, and x and y from 0 to 1 are inside the
            // picture.
            EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                << "corner " << corner << " at " << seen.x << ", " << seen.y << " in sample " << sample;
        }
    }
    EXPECT_GT(turned, 270) << "goes round the car";
}

TEST(ClampAngleTest, WrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // One turn at most is added or taken off before clamping: 370 becomes 10 and -400 becomes -40,
    // but 800 becomes 440 and is cut to 360.
    for (const Case& c : {Case{370, -360, 360, 10}, Case{-400, -90, 90, -40}, Case{800, -360, 360, 360},
                          Case{45, 0, 30, 30}, Case{-10, 0, 30, 0}}) {
        EXPECT_EQ(CarCameras::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    }
}

/// The small camera parts, each in a scene of its own on the proving ground.
class SmallCameraTest : public ProvingGround {
protected:
    // The tag is what makes this the main camera for the parts under test.
    static Camera& MainCamera() {
        Object& eye = Object::Create("Main Camera");
        eye.tag = "MainCamera";
        eye.SetPosition({0, 3, -10});
        return eye.Add<Camera>();
    }
};

TEST_F(SmallCameraTest, TheCarInATriggerLetsTheMainCameraDrawEverything) {
    Camera& camera = MainCamera();
    SpawnSettled();
    Object& gate = Object::Create("Gate");
    gate.SetPosition(Position() + Vec3(0, 1, 30));
    gate.Add<BoxCollider>(Vec3(8, 4, 8)).SetTrigger();
    gate.Add<CullingOffTrigger>();
    // Something past its draw distance, right in front of the camera.
    Object& far = Object::Create("Far");
    far.SetPosition(camera.Self().Position() + kForward * 50.f);
    MeshRenderer& sign = far.Add<MeshRenderer>();
    // The car's own mesh is borrowed to give the sign something to draw.
    sign.mesh = car->Self().Require<Cars>().body->mesh;
    sign.drawDistance = 10;
    RunFrames();
    // 50 from the camera with a draw distance of 10, so it is hidden until the trigger lifts the
    // limit.
    EXPECT_FALSE(sign.IsVisible());

    Object& box = Object::Create("Box");
    box.SetPosition(gate.Position());
    // With a body and a collider the box can set the trigger off, so culling staying on shows that
    // the trigger asks for a car.
    AddKinematicBody(box);
    box.Add<BoxCollider>();
    RunFor(0.5f);
    EXPECT_TRUE(camera.occlusionCulling) << "not a car";

    car->Self().SetPosition(gate.Position());
    RunFor(0.5f);
    EXPECT_FALSE(camera.occlusionCulling);
    EXPECT_TRUE(sign.IsVisible());
    // 30 further on, well outside a trigger that is 8 deep, so culling comes back.
    car->Self().SetPosition(gate.Position() + Vec3(0, 0, 30));
    RunFor(0.5f);
    EXPECT_TRUE(camera.occlusionCulling);
}

TEST_F(SmallCameraTest, TheDebugOrbitSwingsRoundTheCarAndStopsAtWalls) {
    MainCamera();
    SpawnSettled();
    Object& eye = Object::Create("Orbit");
    Orbit& orbit = eye.Add<Orbit>();
    RunFrames(2);
    ASSERT_TRUE(orbit.player && orbit.player->IsUnder(car->Self()));

    input::PostPointerDown(0, {600, 300});
    RunFrames();
    input::PostPointerMove(0, {640, 300});
    RunFrames();
    // Distances are measured from the orbit's own target, which is a part under the car and not
    // the car's root.
    const Vec3 centre = orbit.player->Position();
    EXPECT_NEAR(glm::distance(eye.Position(), centre), 5, 0.01f);
    // The 40-pixel drag works out to 48 degrees.
    EXPECT_NEAR(eye.EulerAngles().y, 4 * 120 * 5 * 0.02f, 0.01f);

    // The middle button jumps to the far side of the car and back.
    input::PostButton(MouseButton::Middle, true);
    RunFrames();
    input::PostButton(MouseButton::Middle, false);
    input::PostPointerMove(0, {641, 300});
    RunFrames(2);
    // A negative distance puts the camera on the other side of the centre; the second press
    // restores 5.
    EXPECT_EQ(orbit.distance, -1);
    input::PostButton(MouseButton::Middle, true);
    RunFrames();
    EXPECT_EQ(orbit.distance, 5);
    input::PostButton(MouseButton::Middle, false);

    Object& wall = Object::Create("Wall");
    // Across the line of sight, 3 from the centre. The wall is 0.2 thick, so its inner face is at
    // 2.9, where the camera has to stop.
    wall.SetPose({centre - eye.Forward() * 3.f, eye.Rotation()});
    wall.Add<BoxCollider>(Vec3(10, 10, 0.2f));
    input::PostPointerMove(0, {642, 300});
    RunFrames(2);
    EXPECT_NEAR(glm::distance(eye.Position(), centre), 2.9f, 0.05f);
    input::PostPointerUp(0);
}

TEST_F(SmallCameraTest, AFollowerKeepsItsHeightOverTheCarAndTheTurntableTipsNoFurtherThanThirtyDegrees) {
    Spawn();
    Object& map = Object::Create("Map camera");
    map.SetPosition({0, 40, 0});
    CamFollw& above = map.Add<CamFollw>();
    above.isCompass = true;
    GameManager& level = Object::Create(GameManager::kObjectName).Add<GameManager>();
    GameManager::gameManager = level;
    level.myCar = car;
    RunFrames(2);
    car->Self().SetPose({{12, 1, -7}, Euler(0, 70, 0)});
    RunFrames(2);
    // Compared with where the car is now, as it may have dropped since it was moved. The follower
    // takes x and z from it and keeps its own height of 40.
    EXPECT_EQ(map.Position(), Vec3(car->Self().Position().x, 40, car->Self().Position().z));
    EXPECT_NEAR(map.EulerAngles().y, car->Self().EulerAngles().y, 0.01f);

    MainCamera().Self().LookAt({0, 0, 0});
    Object& stand = Object::Create("Turntable");
    stand.Add<BoxCollider>(Vec3(3, 1, 3));
    DragMouseOrbit& turntable = stand.Add<DragMouseOrbit>();
    turntable._sensitivity = 0.5f;
    turntable.smoothing = 50;  // Follows the drag at once.
    // The stand is at the world's origin, so this is where it shows on screen and the press lands
    // on its collider.
    const Vec2 press(Camera::Main()->WorldToScreen({0, 0, 0}));
    input::PostPointerDown(0, press);
    RunFrames();
    // Thirty steps drag 60 pixels across and 240 down. At a sensitivity of 0.5 that is 30 degrees
    // of turn, and would be 120 of tip without the limit.
    for (int step = 1; step <= 30; ++step) {
        input::PostPointerMove(0, press + Vec2(2, -8) * static_cast<float>(step));
        RunFrames();
    }
    EXPECT_NEAR(stand.EulerAngles().y, 30, 0.01f) << "a press on its own collider turns it";
    EXPECT_NEAR(stand.EulerAngles().x, 30, 0.01f) << "and tips it no further";
    input::PostPointerUp(0);
}

TEST_F(SmallCameraTest, TheFlyByStopperAndTheChaserAskNothingOfTheirObject) {
    Object& flight = Object::Create("Flight");
    CamAutoStop& stopper = flight.Add<CamAutoStop>();
    RunFor(6);
    // The object has nothing on it but the stopper, and neither the timed stop nor this one may
    // need more.
    stopper.Stop();
    Object& chase = Object::Create("Chase");
    chase.Add<Body>();
    chase.Add<Chaser>();
    RunFrames();
    // The chaser takes the body off its object.
    EXPECT_EQ(chase.Get<Body>(), nullptr);
}

/// Pictures of every older camera, for looking at: PARDOVIX_CAMERA_SHOTS names the folder.
TEST_F(OlderCameraTest, Pictures) {
    const char* folder = std::getenv("PARDOVIX_CAMERA_SHOTS");
    if (!folder) GTEST_SKIP() << "set PARDOVIX_CAMERA_SHOTS to a folder";
    StartLesson();
    const auto shot = [&](std::string_view name) { Screenshot(Format("{0}/{1}.png", folder, name)); };
    Pedals(1, 0);
    RunFor(2);
    Pedals(0, 0);
    RunFor(2);
    shot("chase");
    follow->NormalCam();
    RunFor(3);
    shot("facing");
    follow->NormalCam();
    RunFor(2);
    // Three presses go once round the button's positions and end behind the car.
    for (const char* name : {"interior", "bonnet", "chase_again"}) {
        follow->BackCam();
        RunFor(2);
        shot(name);
    }
    follow->stopCameraUpdate = true;
    // Called by hand, so the ducked view appears without a wall in the picture.
    duck->OnTriggerEnter(Obstacle());
    RunFor(1);
    shot("ducked");
    follow->RotateCamAround();
    RunFor(8);
    shot("fly_around");

    // The small cameras take the main camera over in turn.
    follow->SetEnabled(false);
    // At 2 the next press steps to 0, the view behind the car, which leaves the camera free of the
    // car's seats for the parts that follow.
    GameConstants::camCounter = 2;
    follow->BackCam();
    RunFrames();
    Orbit& orbit = Eye().Add<Orbit>();
    orbit.distance = 7;
    RunFrames(2);
    input::PostPointerDown(0, {640, 360});
    RunFrames();
    input::PostPointerMove(0, {700, 330});
    RunFrames(2);
    input::PostPointerUp(0);
    RunFrames(2);
    shot("orbit");
    // Disabled before it is destroyed, so that it cannot move the camera again while the next part
    // takes over.
    orbit.SetEnabled(false);
    Destroy(orbit);

    // Looking straight down from 45 above. The follower keeps the height it finds, so the pose is
    // set before it is added.
    Eye().SetPose({car->Self().Position() + kUp * 45.f, Euler(90, 0, 0)});
    Eye().Add<CamFollw>();
    // The car is moved so that the picture shows the follower catching up with it.
    car->Self().SetPosition(car->Self().Position() + car->Self().Forward() * 10.f);
    RunFrames(3);
    shot("map");

    Object& overview = Object::Create("Overview");
    overview.SetPosition(car->Self().Position() + Vec3(0, 30, -30));
    VirtualCamera& view = overview.Add<VirtualCamera>();
    Object& aim = Object::Create("Overview target");
    const Vec3 middle = car->Self().Position();
    aim.SetPosition(middle);
    // One fixed target serves for both position and aim, so panning moves the view without
    // touching the car.
    view.follow = view.lookAt = aim;
    view.body = FollowBody{.offset = {0, 30, -30}};
    CameraPanAZoom& pan = overview.Add<CameraPanAZoom>();
    // The pan may go 20 to each side of the car's place on x and z.
    pan.BoundsX = {middle.x - 20, middle.x + 20};
    pan.BoundsZ = {middle.z - 20, middle.z + 20};
    // The director lets the main camera show what the virtual camera sees.
    Eye().Add<CameraDirector>();
    RunFor(1);
    input::PostWheel(40);
    input::PostKey(Key::Left, true);
    RunFor(0.2f);
    input::PostKey(Key::Left, false);
    RunFor(1);
    shot("overview");
}

}  // namespace
