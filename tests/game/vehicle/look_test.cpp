/*
 * Puts a car in the loaded town and takes it through the camera views by day and night, then
 * watches the instructor get in. The fixture loads the town first and adds the driving services to
 * it. Spawn places the car on a lane and starts its camera, which has to exist before a view is
 * changed. Shoot saves a picture at chosen moments, while the checks on pace, lights and animation
 * states run either way.
 */
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/platform/platform.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/register.h"
#include "proving_ground.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

/// The player's car in town, through the views a player sees. With PARDOVIX_CAR_SHOTS set to a folder, each view is
/// also drawn there.
class CarInTownTest : public GameTest {
protected:
    CarInTownTest() {
        Prepare();
        clocks::SetTargetFrameRate(30);
        scenes::Register("Drive", [](Object& root) { AddDrivingServices(root); });
        scenes::Load("roadsigns");
        // Additive, so that the town loaded just before stays.
        scenes::Load("Drive", scenes::Mode::Additive);
        RunFrames(2);
    }

    void Spawn(const std::string& id, const PathPose& at) {
        // The pose is set while the car is being built: a little above the lane, facing along it.
        // The 2.5 seconds at the end let it drop and come to rest.
        const auto place = [&](Object& root) { root.SetPose({at.position + kUp * 0.55f, LookRotation(at.forward)}); };
        car = Instantiate(CarTemplatePath(id), nullptr, place)->Get<MyCarControl>();
        Model().AddMyCarCamera();
        // AddMyCarCamera has to come first, since the camera is reached through its static
        // instance.
        MyCarCamera::instance->Start(MyCarCamera::instance->StartActiveCamera());
        RunFor(2.5f);
    }

    Cars& Model() const { return car->Self().Require<Cars>(); }

    void Shoot(const std::string& name) const {
        // Without the variable getenv gives null and nothing is drawn.
        if (const char* folder = std::getenv("PARDOVIX_CAR_SHOTS")) Screenshot(Format("{0}/{1}.png", folder, name));
    }

    /// The start of the longest straight lane.
    static PathPose LongStraight() {
        const Lane* best = nullptr;
        for (const Lane& lane : City::Shown()->Roads().lanes) {
            // Connectors are skipped, and of equally long lanes the first is kept. The town needs
            // at least one ordinary lane, as the result is used without a null test.
            if (!lane.IsConnector() && (!best || lane.Length() > best->Length())) best = &lane;
        }
        return best->path.PoseAt(4);
    }

    Ref<MyCarControl> car;
};

TEST_F(CarInTownTest, DrivesDownTheStreetByDayAndNight) {
    const PathPose start = LongStraight();
    Spawn(fleet::Ids().front(), start);
    car->CarAccelForward(1);
    RunFor(3);
    // Velocity along the car's nose, so sliding sideways adds nothing and rolling back counts as
    // negative.
    const float pace = glm::dot(car->MyRigidbody().Velocity(), car->Self().Forward());
    EXPECT_GT(pace, 5);
    Shoot("chase_day");

    car->CarAccelForward(0);
    car->CarAccelBack(-1);
    RunFor(0.4f);
    MyCarCamera::instance->ChangeCamera(CarViews::REAR, true, false);
    RunFor(1.5f);
    Shoot("rear_braking");
    car->CarAccelBack(0);

    MyCarCamera::instance->ChangeCamera(CarViews::INTERIOR, true, false);
    car->CarAccelForward(1);
    car->CarSteer(0.6f);
    RunFor(1.5f);
    Shoot("cabin");
    car->CarSteer(0);
    RunFor(1);

    Object& night = Object::Create("Night");
    Atmosphere& sky = night.Add<Atmosphere>();
    sky.night = 1;
    sky.sky.zenith = Color::Hex(0x070b1c);
    sky.sky.horizon = Color::Hex(0x1c2540);
    sky.sky.stars = 1;
    sky.sky.cloudCover = 0.2f;
    sky.ambientSky = Color::Hex(0x1a2238);
    sky.ambientEquator = Color::Hex(0x151a28);
    sky.ambientGround = Color::Hex(0x0c0e14);
    sky.fogColor = Color::Hex(0x141b30);
    night.AddChild("Moon", {}, {50, 30, 0}).Add<Light>().intensity = 0.12f;
    car->OnNightTime(true);
    // Set to 1 so that the toggle steps to 2, the state checked below.
    car->isUpperHeadlight = 1;
    car->ToggleUpperDipper();
    MyCarCamera::instance->ChangeCamera(CarViews::DEFAULT, true, false);
    car->CarAccelForward(0);
    // The back pedal is held so that the brake lights are lit in the night picture.
    car->CarAccelBack(-1);
    RunFor(3);
    EXPECT_EQ(car->isUpperHeadlight, 2);
    EXPECT_TRUE(car->brakeLightsObj.front()->IsActive());
    Shoot("chase_night");
}

TEST_F(CarInTownTest, TheInstructorWalksToTheDoorInFullView) {
    AddInstructor(Object::Create("Lesson"), InstructorStart::BesideTheCar);
    Spawn(fleet::Ids().front(), LongStraight());
    VehicleCharacterSettings& anchor = car->Self().Require<VehicleCharacterSettings>();
    // Tells the level's listeners that the camera is ready, which the instructor's walk waits for.
    GameManager::OnCamReady(car->Self());
    RunFrames();
    RunFor(1.5f);
    MyCarCamera::instance->ChangeCamera(CarViews::TOP, true, false);
    RunFor(1.5f);
    Shoot("instructor_walking");
    Animator& walker = *anchor.Character_InGame->GetInChildren<Animator>();
    // The states are awaited in order, getting in and then inside, with up to 10 seconds for each.
    ASSERT_TRUE(RunUntil([&] { return walker.IsInState("gettingIn"); }, 10));
    RunFor(0.4f);
    Shoot("instructor_at_door");
    EXPECT_TRUE(RunUntil([&] { return walker.IsInState("inside"); }, 10));
}

}  // namespace
