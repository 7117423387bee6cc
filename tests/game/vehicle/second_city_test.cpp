/*
 * Puts the player's car on a lane of the second city, drives it off, brakes it and checks at both
 * stages that it is still on a lane. The fixture loads the town first and the driving services
 * beside it; Spawn then places the car and starts its camera, which has to happen before a test
 * drives or changes the view.
 */
#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/register.h"
#include "game/weather/register.h"
#include "proving_ground.h"
#include "world/town/city.h"

namespace {

/// The player's car in the second city, which stands in a scene the way the lessons' town does. With
/// PARDOVIX_CAR_SHOTS set to a folder, the views are also drawn there.
class SecondCityTest : public GameTest {
protected:
    SecondCityTest() {
        Prepare();
        clocks::SetTargetFrameRate(30);
        scenes::Register("SecondCity", [](Object& root) {
            City::Acquire(VNLGameConstants::cityNameWashington)->AddTo(root.AddChild("Town"));
            AddWeather(root);
        });
        scenes::Register("Drive", [](Object& root) { AddDrivingServices(root); });
        scenes::Load("SecondCity");
        // Additive loading keeps the town in place, and the two frames after it let both scenes
        // come up.
        scenes::Load("Drive", scenes::Mode::Additive);
        RunFrames(2);
    }

    void Spawn(const PathPose& at) {
        // The car starts 0.55 above the lane, facing along it, and the 2.5 seconds below let it
        // drop and settle before anyone measures it.
        const auto place = [&](Object& root) { root.SetPose({at.position + kUp * 0.55f, LookRotation(at.forward)}); };
        car = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, place)->Get<MyCarControl>();
        car->Self().Require<Cars>().AddMyCarCamera();
        MyCarCamera::instance->Start(MyCarCamera::instance->StartActiveCamera());
        RunFor(2.5f);
    }

    void Shoot(const std::string& name) const {
        if (const char* folder = std::getenv("PARDOVIX_CAR_SHOTS")) Screenshot(Format("{0}/{1}.png", folder, name));
    }

    /// Within a lane's width of the middle of a lane, and standing on its surface.
    static bool OnALane(const RoadNetwork& roads, Vec3 position) {
        const Vec3 lane = roads.PoseAt(roads.NearestLane(position)).position;
        // Sideways distance and height are judged apart: 2 to the side and 0.5 up passes, while
        // 0.9 up fails even over the middle of the lane.
        return glm::distance(Vec2(lane.x, lane.z), Vec2(position.x, position.z)) < 2.5f &&
               std::abs(position.y - lane.y) < 0.8f;
    }

    Ref<MyCarControl> car;
};

TEST_F(SecondCityTest, ACarDrivesDownTheAvenueAndStopsInItsLane) {
    const City::Handle city = City::Shown();
    ASSERT_TRUE(city);
    ASSERT_EQ(city->Name(), VNLGameConstants::cityNameWashington);
    const Lane& avenue = *city->Roads().FindLane("union_ninth", "union_seventh");
    Spawn(avenue.path.PoseAt(6));
    Shoot("second_city_start");

    car->CarAccelForward(1);
    RunFor(3);
    const Vec3 position = car->Self().Position();
    EXPECT_GT(glm::dot(car->MyRigidbody().Velocity(), car->Self().Forward()), 5);
    EXPECT_GT(position.x, avenue.path.PoseAt(6).position.x + 10) << "it went east along the avenue";
    EXPECT_TRUE(OnALane(city->Roads(), position));
    Shoot("second_city_drive");

    // The gas is released before the back pedal is pressed, so the two never act together.
    car->CarAccelForward(0);
    car->CarAccelBack(-1);
    RunFor(2);
    car->CarAccelBack(0);
    MyCarCamera::instance->ChangeCamera(CarViews::TOP, true, false);
    RunFor(1.5f);
    Shoot("second_city_above");
    EXPECT_TRUE(OnALane(city->Roads(), car->Self().Position()));
}

}  // namespace
