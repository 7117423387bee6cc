#include "engine/scene/scenes.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/scene_names.h"
#include "support/game_test.h"
#include "world/cars/car_model.h"
#include "world/figures/figure.h"
#include "world/town/city.h"

namespace {

/// The running game, at an empty scene that stands for the hub, which shows no city.
class LeavingFreeDriveTest : public GameTest {
protected:
    LeavingFreeDriveTest() {
        Launch();
        LoadScene([](Object&) {}, "Hub");
        RunFrames(3);
    }

    /// A city as free drive stands it: its town, traffic, parked cars and markers, the scene set's own.
    static void EnterFreeDrive(const char* town, const char* traffic, const char* parkedCars, const char* markers) {
        scenes::Load(town);
        scenes::Load(traffic, scenes::Mode::Additive);
        scenes::Load(parkedCars, scenes::Mode::Additive);
        scenes::Load(markers, scenes::Mode::Additive);
        RunFrames(3);
    }

    static void LeaveForTheHub() {
        LoadScene([](Object&) {}, "Hub");
        RunFrames(3);
    }
};

TEST_F(LeavingFreeDriveTest, TheHubKeepsNeitherTheCityNorTheCarBodiesAndPeopleItMade) {
    // The hub has the lessons' town made ready; waiting for it here leaves no worker running when the city loads.
    const std::weak_ptr<const City> lessonsTown = City::Acquire(VNLGameConstants::cityNameLA);
    const int cities = City::AliveCount(), cars = SharedCarMeshCount(), people = SharedFigureMeshCount();
    ASSERT_EQ(cities, 1);
    LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::WASHINGTON;
    EnterFreeDrive(VNLGameConstants::sceneNameWashington, "Traffic_Washington", "Statictraffic_Washington",
                   "OpenWorld_Markers_Washington");
    ASSERT_TRUE(City::Shown());
    EXPECT_EQ(City::Shown()->Name(), VNLGameConstants::cityNameWashington);
    EXPECT_TRUE(lessonsTown.expired()) << "the lessons' town is not kept beside the city shown";
    EXPECT_EQ(City::AliveCount(), 1);
    ASSERT_GT(SharedCarMeshCount(), cars) << "the parked cars share their bodies";

    LeaveForTheHub();
    EXPECT_FALSE(City::Shown());
    EXPECT_EQ(City::AliveCount(), cities) << "only the lessons' town, made ready for the next lesson";
    EXPECT_EQ(SharedCarMeshCount(), cars);
    EXPECT_LE(SharedFigureMeshCount(), people);
}

TEST_F(LeavingFreeDriveTest, ALessonKeepsTheCarBodiesForTheNextAndLeavingTheCityLetsThemGoOnce) {
    // Between lessons the bodies stay made: only the city's markers, which free drive alone loads, let them go.
    const int hubCars = SharedCarMeshCount();
    scenes::Load(VNLGameConstants::sceneNameRoadsigns);
    scenes::Load("VUR", scenes::Mode::Additive);
    scenes::Load("roadsigns_parked_cars_A", scenes::Mode::Additive);
    RunFrames(3);
    const int lessonCars = SharedCarMeshCount();
    ASSERT_GT(lessonCars, hubCars);
    LeaveForTheHub();
    EXPECT_EQ(SharedCarMeshCount(), lessonCars);

    EnterFreeDrive(VNLGameConstants::sceneNameRoadsigns, "VUR", "roadsigns_parked_cars_A", "OpenWorld_Markers_LA");
    LeaveForTheHub();
    EXPECT_EQ(SharedCarMeshCount(), hubCars);
    // Made again when a city needs them.
    EnterFreeDrive(VNLGameConstants::sceneNameRoadsigns, "VUR", "roadsigns_parked_cars_A", "OpenWorld_Markers_LA");
    EXPECT_GE(SharedCarMeshCount(), lessonCars);
}

}  // namespace
