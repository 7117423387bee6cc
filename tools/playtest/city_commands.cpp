#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/scene_names.h"
#include "game/weather/config_manager.h"
#include "playtest.h"

// `city` stands the player's car of a running level in another city, for looking at that city before free drive
// can take the player there. Only the town, its sky, traffic, signals and parked cars change: the level's controller,
// car, rule zones and route stay those of the lesson, laid out on the lessons' town, which stays in memory.
namespace playtest {
namespace {

/// The scenes that stand a city, in the order that they are loaded.
struct CityScenes {
    const char* town;
    const char* traffic;
    const char* parked;
};

const std::map<std::string, CityScenes> kCities{
    {"washington", {VNLGameConstants::sceneNameWashington, "Traffic_Washington", "Statictraffic_Washington"}},
};

const std::map<std::string, VNL::WaToD::ConfigPresets> kTimes{
    {"day", VNL::WaToD::ConfigPresets::DAY},
    {"dusk", VNL::WaToD::ConfigPresets::DUSK},
    {"night", VNL::WaToD::ConfigPresets::NIGHT},
};

void AwaitLoaded(const char* scene) {
    if (!WaitUntil([scene] { return scenes::IsLoaded(scene) && !scenes::IsLoading(); }, 30))
        Fail(Format("{0} did not load", scene));
}

void Enter(const CityScenes& city) {
    for (const char* scene : {"TrafficLight", "VUR", "roadsigns_parked_cars_A", "roadsigns_parked_cars_B"}) {
        scenes::Unload(scene);
    }
    // The lessons' town is the level's active scene, which the car and its cameras joined, so it stays loaded with
    // its scenery and sky put away.
    Object* lessonsTown = scenes::RootOf(VNLGameConstants::sceneNameRoadsigns);
    if (!lessonsTown) Fail("the level stands in no town");
    for (const char* part : {"Town", "Weather"}) {
        if (Object* child = lessonsTown->FindChild(part)) child->SetActive(false);
    }
    Step(2);
    for (const char* scene : {city.town, city.traffic, "TrafficLight", city.parked}) {
        scenes::LoadAsync(scene, scenes::Mode::Additive);
        AwaitLoaded(scene);
    }
}

Json StandInCity(const Words& words) {
    const auto city = kCities.find(ToLower(words[0]));
    if (city == kCities.end()) Fail(Format("there is no city \"{0}\" to stand in", words[0]));
    const auto time = kTimes.find(words.size() > 1 ? words[1] : "day");
    if (time == kTimes.end()) Fail("expected day, dusk or night");
    if (!Holds({"control", "gas"})) Fail("the car of a running level is stood in a city");
    if (!scenes::IsLoaded(city->second.town)) Enter(city->second);
    if (const auto weather = VNL::WaToD::VNL_WaToD_ConfigManager::instance) weather->ChangeConfig(time->second, false);
    if (words.size() > 4) Run({"place", words[2], words[3], words[4]});
    Wait(1);
    return {};
}

/// `city washington [day|dusk|night] [X Z YAW]`
const Command kCity{"city NAME [TIME] [X] [Z] [YAW]", StandInCity};

}  // namespace
}  // namespace playtest
