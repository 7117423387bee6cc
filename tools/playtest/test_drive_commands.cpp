#include "driver.h"
#include "engine/scene/scenes.h"
#include "game/freedrive/rides/ride_route.h"
#include "game/freedrive/testdrive/test_drive_marker.h"
#include "game/freedrive/testdrive/test_drive_ui_manager.h"
#include "game/traffic/course/town_rules.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/surroundings.h"
#include "playtest.h"

namespace playtest {
namespace {

constexpr float kOwnMarker = 8;  ///< Metres: a marker that the car stands in is not driven to.

/// The nearest test-drive marker that the car does not stand in; hidden ones count, for they show on approach.
TestDriveMarker* NearestMarker(const MyCarControl& car, float skipWithin) {
    TestDriveMarker* best = nullptr;
    float bestDistance = 1e9f;
    for (TestDriveMarker* marker : FindComponents<TestDriveMarker>()) {
        const float distance = glm::distance(marker->Self().Position(), car.Self().Position());
        if (distance < skipWithin || distance >= bestDistance) continue;
        best = marker;
        bestDistance = distance;
    }
    return best;
}

Json TestDrive(const Words&) {
    const auto route = RideRoute::instance;
    if (!route || !route->network) Fail("free drive is not being played");
    MyCarControl* car = vehicle::PlayerCar();
    if (!car) Fail("there is no car to drive");
    TestDriveMarker* marker = NearestMarker(*car, kOwnMarker);
    if (!marker) Fail("this city has no test-drive marker away from the car");
    const std::string name = marker->Self().name;
    const Course toMarker = CourseToMarker(*route->network, *car, marker->Self());
    const DriveResult drive = DriveCourse(toMarker, town_rules::Demands(toMarker.Way()), [] {
        const auto manager = TestDriveUIManager::Instance;
        return manager && manager->IsActive() ? std::string("listed") : std::string();
    });
    if (drive.result != "listed") Fail(Format("the drive to {0} ended {1}", name, drive.result));
    Json cars = Json::Array();
    for (const std::string& each : TestDriveUIManager::Instance->GetTestCarList()) cars.Add(Json(each));
    return Json().Set("marker", name).Set("cars", cars);
}

/// `testdrive` drives to the nearest test-drive marker and parks in it, until its list of cars shows.
const Command kTestDrive{"testdrive", TestDrive};

/// `testdrive-marker shown`: the nearest test-drive marker shows its body, or does not; `gone` when the markers were
/// taken away.
const Condition kMarker{"testdrive-marker shown|hidden|gone", [](const Words& words) {
                            const MyCarControl* car = vehicle::PlayerCar();
                            if (!car) return std::string("there is no car");
                            const bool gone = FindComponents<TestDriveMarker>().empty();
                            if (words.at(0) == "gone") return gone ? std::string() : std::string("markers stand");
                            const TestDriveMarker* nearest = NearestMarker(*car, -1);
                            if (!nearest) return std::string("no test-drive marker stands");
                            const bool shown = nearest->markerrenderer && nearest->markerrenderer->IsActive();
                            if (shown == (words.at(0) == "shown")) return std::string();
                            return Format("{0} is {1}", nearest->Self().name, shown ? "shown" : "hidden");
                        }};

}  // namespace
}  // namespace playtest
