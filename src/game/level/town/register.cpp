#include "game/level/town/register.h"

#include "game/core/constants/scene_names.h"
#include "game/device/quality/scenery_shadows.h"
#include "game/level/links/weather_link.h"
#include "game/level/town/parked_cars.h"
#include "game/weather/register.h"
#include "world/town/city.h"

namespace {

/// A city's scene: its scenery, and the sky and weather over it.
void StandCity(Object& root, const char* city) {
    Object& scenery = root.AddChild("Town");
    City::Acquire(city)->AddTo(scenery);
    AddShadowSwitches(scenery);
    AddWeather(root);
}

}  // namespace

void RegisterTown() {
    JoinLevelToWeather();
    // The town takes a good part of a second to make: it is made behind the splash screen, while the game starts,
    // and kept ready between levels by being prepared again whenever a scene loads. While another city is shown it
    // is not kept beside it, which would hold both cities' meshes at once: the one made ready goes when the other
    // is shown, and is made again once the player leaves.
    static Owner preparer;
    scenes::loaded.Bind(preparer, [](const std::string&, scenes::Mode) {
        const City::Handle shown = City::Shown();
        if (!shown || shown->Name() == VNLGameConstants::cityNameLA) {
            City::Prepare(VNLGameConstants::cityNameLA);
        } else {
            City::LetGoPrepared(VNLGameConstants::cityNameLA);
        }
    });
    scenes::Register("roadsigns", [](Object& root) { StandCity(root, VNLGameConstants::cityNameLA); });
    scenes::Register(VNLGameConstants::sceneNameWashington,
                     [](Object& root) { StandCity(root, VNLGameConstants::cityNameWashington); });
    scenes::Register("roadsigns_parked_cars_A", [](Object& root) {
        parked_cars::Build(root, HoldCity(root, VNLGameConstants::cityNameLA).Roads(), parked_cars::Set::A);
    });
    scenes::Register("roadsigns_parked_cars_B", [](Object& root) {
        parked_cars::Build(root, HoldCity(root, VNLGameConstants::cityNameLA).Roads(), parked_cars::Set::B);
    });
    scenes::Register("Statictraffic_Washington", [](Object& root) {
        parked_cars::Build(root, HoldCity(root, VNLGameConstants::cityNameWashington).Roads(), parked_cars::Set::A);
    });
}
