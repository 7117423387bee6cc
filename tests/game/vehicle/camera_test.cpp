#include "engine/render/camera.h"
#include "engine/animation/camera/camera_director.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cameras/free_look_axes.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "proving_ground.h"

namespace {

class RigTest : public ProvingGround {
protected:
    RigTest() { StartLevel(); }

    void StartLevel(const std::string& id = fleet::Ids().front()) {
        Spawn(id);
        Model().AddMyCarCamera();
        Rig().Start(Rig().StartActiveCamera());
        RunFor(2.5f);
    }

    Cars& Model() const { return car->Self().Require<Cars>(); }
    static MyCarCamera& Rig() { return *MyCarCamera::instance; }
    /// Where the camera is, in the car's space.
    Vec3 Eye() const { return car->Self().PointToLocal(Camera::Main()->Self().Position()); }
};

TEST_F(RigTest, TheButtonGoesRoundTheViewsAndTheNextLevelOpensInTheLast) {
    EXPECT_LT(Eye().z, -5);
    for (const CarViews view : {CarViews::INTERIOR, CarViews::BONET, CarViews::DEFAULT, CarViews::INTERIOR}) {
        Rig().BackCam();
        RunFrames();
        EXPECT_EQ(Rig().CurrentCarView(), view);
        EXPECT_EQ(Model().interior->IsActive(), view == CarViews::INTERIOR);
        EXPECT_EQ(Model().body->IsEnabled(), view != CarViews::INTERIOR);
    }
    StartLevel();
    EXPECT_LT(glm::distance(Eye(), Model().interiorPoint->LocalPosition()), 0.01f);
}

TEST_F(RigTest, EveryModelWithACabinHearsTheInteriorViewThePoliceStopCopyToo) {
    const auto copy = [](Object& root) {
        root.SetPosition({30, kDrop, 0});
        root.Require<Cars>().copBustingCar = true;
    };
    const Cars& staged = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, copy)->Require<Cars>();
    RunFor(1);
    Rig().BackCam();
    RunFor(1.5f);
    ASSERT_EQ(Rig().CurrentCarView(), CarViews::INTERIOR);
    for (const Cars* model : {static_cast<const Cars*>(&Model()), &staged}) {
        EXPECT_FALSE(model->body->IsEnabled());
        EXPECT_TRUE(model->interior->IsActive());
    }
}

TEST_F(RigTest, ReversingSwingsRoundTheCarAndBackButWaitingInGearZeroDoesNot) {
    RunFor(3);
    EXPECT_EQ(Rig().CurrentCarView(), CarViews::DEFAULT);
    Pedals(0, -1);
    EXPECT_FALSE(RunUntil([&] { return glm::length(Eye()) < 5; }, 3)) << "flew through the car";
    EXPECT_GT(Eye().z, 5);
    Pedals(1, 0);
    RunFor(4);
    EXPECT_LT(Eye().z, -5);
}

// The chase view keeps its distance under an overhang that its line to the car passes through, such as a shop's
// awning over the pavement: stepping in front of it would put the camera on the car's roof.
TEST_F(RigTest, TheChaseViewKeepsItsDistanceUnderAnAwning) {
    ASSERT_LT(Eye().z, -6);
    Object& awning = AddSlab(*ground, Vec3(0), {20, 0.3f, 9});
    awning.SetPose({car->Self().PointToWorld({0, 2.3f, -6.5f}), car->Self().Rotation()});
    RunFor(1.5f);
    EXPECT_LT(Eye().z, -6);
}

// With its views hidden the level's camera still draws, so that a shown car's own view can take the screen: the
// stage car behind the event-lose screen has no camera of its own.
TEST_F(RigTest, WithItsViewsHiddenTheLevelCameraShowsAnotherSetsView) {
    Rig().ToggleCameraStates(false);
    for (const MyCarCamera::CameraView& view : Rig().MyGameCameras) EXPECT_FALSE(view.GameCamera->Self().IsActive());
    CarCameraSystem& set = *CarCameraSystem::instance;
    set.UpsellCam->blendTime = 0;
    set.EnableUpsellCam();
    RunFor(0.5f);
    ASSERT_TRUE(Camera::Main());
    EXPECT_LT(glm::distance(Camera::Main()->Self().Position(), set.UpsellCam->Self().Position()), 0.01f);
    Rig().ToggleCameraStates(true);
    for (const MyCarCamera::CameraView& view : Rig().MyGameCameras) EXPECT_TRUE(view.GameCamera->Self().IsActive());
}

TEST_F(RigTest, APressDuringABlendIsDropped) {
    Rig().NormalCam();
    RunFrames(3);
    Rig().NormalCam();
    RunFor(1);
    EXPECT_EQ(Rig().CurrentCarView(), CarViews::REAR);
    EXPECT_EQ(Rig().LastCarView(), CarViews::DEFAULT);
}

TEST_F(RigTest, TheCarDoesNotJudderInThePictureAtThirtyFramesASecond) {
    clocks::SetTargetFrameRate(30);
    Pedals(1, 0);
    RunFor(4);
    for (int i = 0; i < 30; ++i) {
        const Vec3 before = Eye();
        RunFrames();
        EXPECT_LT(glm::distance(before, Eye()), 0.02f);
    }
}

TEST_F(RigTest, AClimbShowsTheInclinedViewWithoutMakingItCurrent) {
    // A ramp off to the side, rising 12 degrees along +Z.
    Object& ramp = AddSlab(*ground, Vec3(0), {12, 2, 60});
    ramp.SetPose({{60, -1, 0}, Euler(-12, 0, 0)});
    car->Self().SetPose({{60, 1, 0}, Euler(-12, 0, 0)});
    RunFor(2);
    const VirtualCamera& inclined = *Rig().GetVirtualGameCamera(CarViews::INCLINED);
    EXPECT_TRUE(inclined.IsEnabled());
    EXPECT_EQ(Rig().CurrentCarView(), CarViews::DEFAULT);

    car->Self().SetPose({{0, 0.6f, 0}, Quat(1, 0, 0, 0)});
    RunFor(2);
    EXPECT_FALSE(inclined.IsEnabled());
    EXPECT_TRUE(Rig().GetVirtualGameCamera(CarViews::DEFAULT)->IsEnabled());
    EXPECT_EQ(Rig().LastCarView(), CarViews::DEFAULT) << "the inclined view is never kept";
}

// Tilts that come while the inclined view blends in wait it out: only the latest may act, whatever the moments at
// which the waiting ones look again.
TEST_F(RigTest, OnlyTheLatestTiltActsAfterABlend) {
    const VirtualCamera& inclined = *Rig().GetVirtualGameCamera(CarViews::INCLINED);
    car->OnInclinationChanged(1);
    RunFrames(1);
    car->OnInclinationChanged(0);
    RunFrames(2);
    car->OnInclinationChanged(1);
    RunFor(2.5f);
    EXPECT_TRUE(inclined.IsEnabled()) << "the car was last seen tilted";
    EXPECT_EQ(Rig().CurrentCarView(), CarViews::DEFAULT);
}

// A level-again tilt that waited out a blend goes back to the chase view, though a view was chosen in between.
TEST_F(RigTest, ALevelTiltThatWaitedReturnsToTheChaseView) {
    car->OnInclinationChanged(1);
    RunFrames(3);
    car->OnInclinationChanged(0);
    ASSERT_TRUE(RunUntil([] { return !Rig().IsChangingView(); }, 2));
    Rig().BackCam();
    ASSERT_EQ(Rig().CurrentCarView(), CarViews::INTERIOR);
    RunFor(0.5f);
    EXPECT_EQ(Rig().CurrentCarView(), CarViews::DEFAULT);
    EXPECT_TRUE(Rig().GetVirtualGameCamera(CarViews::DEFAULT)->IsEnabled());
}

TEST_F(RigTest, EveryViewReachesAsFarAsTheDeviceAllows) {
    CameraSettings::FarClipDistance = 321;
    StartLevel();
    for (const MyCarCamera::CameraView& view : Rig().MyGameCameras) {
        EXPECT_EQ(view.GameCamera->farPlane, 321) << EnumName(view.CarView);
    }
}

/// The parts of the car that have a simpler level, and whether the main camera would draw each at it.
std::vector<std::pair<std::string, bool>> SimplerPartsSeen(const Object& car, std::string_view quality) {
    const std::string before(render::CurrentQuality().name);
    EXPECT_TRUE(render::SetQualityLevel(quality));
    const Vec3 eye = Camera::Main()->Self().Position();
    std::vector<std::pair<std::string, bool>> parts;
    for (const MeshRenderer* part : car.GetAllInChildren<MeshRenderer>()) {
        if (part->levels.empty()) continue;
        const Mesh* drawn = part->MeshAt(DistanceTo(part->WorldBounds(), eye));
        parts.emplace_back(part->Self().name, drawn == part->levels.back().mesh.get());
    }
    render::SetQualityLevel(before);
    return parts;
}

TEST_F(RigTest, TheChaseViewShowsTheFullCarAtMediumAndTheSimplerOneAtLowWhileStandingAndDriving) {
    // A small car, the longest that the ordinary rig frames, and a pick-up on the tall one.
    for (const std::string id : {"hm_spt_001", "Dodge_Charger", "Raptor"}) {
        SCOPED_TRACE(id);
        StartLevel(id);
        for (const float gas : {0.f, 1.f}) {
            Pedals(gas, 0);
            RunFor(gas * 3);
            const auto atMedium = SimplerPartsSeen(car->Self(), "Medium");
            const auto atLow = SimplerPartsSeen(car->Self(), "Low");
            ASSERT_GE(atMedium.size(), 11u) << "body, doors, tyres and rims";
            for (size_t i = 0; i < atMedium.size(); ++i) {
                EXPECT_FALSE(atMedium[i].second) << atMedium[i].first << " at medium, gas " << gas;
                EXPECT_TRUE(atLow[i].second) << atLow[i].first << " at low, gas " << gas;
            }
        }
    }
}

using ShowCameraTest = ProvingGround;

// Set-up waits for the rig's start and needs the car: without one the views stay as built (a view made for another
// state of the car still shows) and nothing hears that the rig is ready; with one it is set up once.
TEST_F(ShowCameraTest, TheLevelCameraSetsUpOnceAtItsStartAndOnlyWithACar) {
    int initialised = 0;
    MyCarCamera::OnInitialised.Add(Forever(), [&] { ++initialised; });
    const auto rearForAnotherState = [](Object& rig) {
        rig.Require<MyCarCamera>().MyGameCameras.at(1).CarState = MyCarCamera::ATTACHED;
    };
    Instantiate("CAMERA_SET_INGAME", nullptr, rearForAnotherState);
    RunFrames();
    MyCarCamera& carless = *MyCarCamera::instance;
    ASSERT_EQ(carless.MyGameCameras.at(1).CarView, CarViews::REAR);
    carless.ChangeCamera(CarViews::REAR);
    EXPECT_TRUE(carless.GetVirtualGameCamera(CarViews::REAR)->IsEnabled());
    EXPECT_EQ(initialised, 0);

    Spawn();
    SetLogging(true);
    testing::internal::CaptureStderr();
    car->Self().Require<Cars>().AddMyCarCamera();
    RunFrames();
    const std::string log = testing::internal::GetCapturedStderr();
    SetLogging(false);
    size_t reports = 0;
    for (size_t at = log.find("Camera Setting Far Clip Distance"); at != std::string::npos;
         at = log.find("Camera Setting Far Clip Distance", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(MyCarCamera::instance->myactiveCar.Get(), car.Get());
}

// The touch axis answers for both axes whenever it is asked: still while the free look is off or no finger is down,
// so that nothing left in the value turns the camera.
TEST_F(ShowCameraTest, TheTouchAxisGivesNothingWithoutAFingerOrWithTheFreeLookOff) {
    SpawnSettled();
    CarCameraSystem& set = *CarCameraSystem::instance;
    const auto axis = [](std::string_view name) {
        float value = -7;
        FreeLookCamera::axisInput(name, value);
        return value;
    };
    EXPECT_EQ(axis("Mouse X"), 0) << "the free look is off";
    set.EnableFreeLookCamera();
    RunFrames();
    EXPECT_EQ(axis("Mouse X"), 0) << "no finger";
    EXPECT_EQ(axis("Mouse Y"), 0) << "no finger";
    input::PostPointerDown(0, {100, 100});
    RunFrames();
    input::PostPointerMove(0, {120, 130});
    RunFrames();
    EXPECT_NEAR(axis("Mouse X"), 2, 1e-4f);
    EXPECT_NEAR(axis("Mouse Y"), 3, 1e-4f);
    EXPECT_EQ(axis("Zoom"), 0) << "not an axis of the free look";
}

TEST_F(ShowCameraTest, CloseUpsCentreTheirPartAndADragOrbits) {
    Object& eye = Object::Create("camera");
    const Camera& camera = eye.Add<Camera>();
    eye.Add<CameraDirector>();
    SpawnSettled();
    CarCameraSystem& set = *CarCameraSystem::instance;
    const auto placeOf = [&](const Object& part) { return Vec2(camera.WorldToViewport(part.Position())); };

    set.EnableSpoilerCam();
    RunFor(1);
    EXPECT_LT(glm::distance(placeOf(*set.spoilerAnchor), Vec2(0.5f)), 0.01f);

    set.EnableWheelCamForUpsell();
    RunFor(1.4f);
    EXPECT_TRUE(set.UpsellCam->IsEnabled());
    RunFor(1.2f);
    EXPECT_LT(glm::distance(placeOf(*car->carWheels.wheels.frontLeft), Vec2(0.5f, 0.43f)), 0.02f);

    set.EnableDecalCam();
    RunFor(1.5f);
    EXPECT_GT(std::abs(glm::dot(eye.Forward(), car->Self().Right())), 0.9f) << "decals are on the flanks";
    EXPECT_LT(glm::distance(placeOf(car->Self()), Vec2(0.5f)), 0.15f);

    set.EnableFreeLookCamera();
    RunFor(1);
    const float heading = YawOf(eye.Forward());
    input::PostPointerDown(0, {100, 100});
    RunFrames();
    input::PostPointerMove(0, {300, 100});
    RunFor(1);
    EXPECT_NEAR(DeltaAngle(heading, YawOf(eye.Forward())), 60, 1);
}

TEST_F(ShowCameraTest, TheDragAxisAloneTurnsTheFreeLookAndOnlyWhileAFingerIsDown) {
    Object& eye = Object::Create("camera");
    eye.Add<Camera>();
    eye.Add<CameraDirector>();
    SpawnSettled();
    CarCameraSystem& set = *CarCameraSystem::instance;
    set.EnableFreeLookCamera();
    set.FreeLookCam->Self().Add<FreeLookDragAxis>();
    RunFrames();
    const auto axis = [](std::string_view name) {
        float value = -7;
        FreeLookCamera::axisInput(name, value);
        return value;
    };
    EXPECT_EQ(axis("Mouse X"), 0) << "no finger";

    input::PostPointerDown(0, {100, 100});
    RunFrames();
    input::PostPointerMove(0, {120, 130});
    RunFrames();
    // The touch axis of the set, whose sensitivity would divide these, no longer answers.
    EXPECT_NEAR(axis("Mouse X"), 2, 1e-4f);
    EXPECT_NEAR(axis("Mouse Y"), 3, 1e-4f);
    EXPECT_NEAR(axis("Zoom"), 2, 1e-4f) << "any other axis reads as the horizontal one";

    set.EnableWheelCam();
    RunFrames();
    EXPECT_EQ(axis("Mouse X"), 0) << "the free look is off";
}

}  // namespace
