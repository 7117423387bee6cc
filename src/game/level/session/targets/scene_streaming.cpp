#include "game/level/session/targets/scene_streaming.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float kUnloadDelay = 2;      ///< Seconds after the car has passed.
constexpr float kGateDelay = 1;        ///< Seconds between passing a gate and the swap.
constexpr float kOverlayDelay = 0.3f;  ///< Seconds between passing a gate and the overlay.
constexpr float kOverlayTime = 1.5f;   ///< Seconds that the overlay stays.
constexpr int kShortcutFingers = 4;

bool IsCar(const Collider& other) {
    return other.HasTag("Car");
}

/// Loads a scene beside the others unless its root object is already there. A load under way has no root yet.
Routine LoadUnlessPresent(std::string scene, std::string root) {
    if (!FindObject(root)) scenes::LoadAsync(scene, scenes::Mode::Additive);
    co_await Seconds(0.01f);
}

}  // namespace

void SeamlessLevelManager::OnStart() {
    if (!FindObject(kTunnelRoot)) scenes::LoadAsync(kTunnelScene, scenes::Mode::Additive);
}

void SeamlessLevelManager::OnTriggerEnter(Collider& other) {
    if (!IsCar(other)) return;
    if (isFade) {
        scenes::LoadAsync(kCityScene, scenes::Mode::Single);
        const std::vector<std::string> build = scenes::BuildList();
        if (kAfterCityScene < static_cast<int>(build.size())) {
            scenes::LoadAsync(build.at(kAfterCityScene), scenes::Mode::Additive);
        } else {
            LogWarning(Format("The build has no scene at position {0} to follow the city", kAfterCityScene));
        }
        return;
    }
    if (createCity) Start(&SeamlessLevelManager::LoadCity);
    if (createRoadSigns) Start(&SeamlessLevelManager::LoadRoadSigns);
    if (destroyCity) After(kUnloadDelay, &SeamlessLevelManager::DestroyCity);
    if (destroyRoadSigns) After(kUnloadDelay, &SeamlessLevelManager::DestroyRoadSigns);
}

Routine SeamlessLevelManager::LoadCity() {
    co_await LoadUnlessPresent(kCityScene, kCityRoot);
}

Routine SeamlessLevelManager::LoadRoadSigns() {
    co_await LoadUnlessPresent(kRoadSignsScene, kRoadSignsRoot);
}

void SeamlessLevelManager::DestroyCity() {
    scenes::Unload(kCityScene);
    Cancel(&SeamlessLevelManager::DestroyCity);
}

void SeamlessLevelManager::DestroyRoadSigns() {
    scenes::Unload(kRoadSignsScene);
    Cancel(&SeamlessLevelManager::DestroyRoadSigns);
}

void CityGate::OnTriggerEnter(Collider& other) {
    if (!IsCar(other)) return;
    After(kGateDelay, &CityGate::LoadCity);
    if (!levelToLoad.empty() && !scenes::IsLoaded(levelToLoad)) After(kOverlayDelay, &CityGate::StartAnime);
}

void CityGate::LoadCity() {
    if (!levelToUnload.empty() && scenes::IsLoaded(levelToUnload)) scenes::Unload(levelToUnload);
    if (!levelToLoad.empty() && !scenes::IsLoaded(levelToLoad)) scenes::Load(levelToLoad, scenes::Mode::Additive);
}

void CityGate::StartAnime() {
    if (!scenes::IsLoaded(kOverlayScene)) scenes::Load(kOverlayScene, scenes::Mode::Additive);
    After(kOverlayTime, &CityGate::StopAnime);
}

void CityGate::StopAnime() {
    if (scenes::IsLoaded(kOverlayScene)) scenes::Unload(kOverlayScene);
}

void CityGate::Update() {
    // A key for trying the gate out, as developer keys are, only in developer builds.
    if (platform::IsDeveloper() && input::KeyDown(Key::H)) {
        if (scenes::IsLoaded("roadsignsnight")) scenes::Unload("roadsignsnight");
        if (!levelToLoad.empty() && scenes::IsLoaded(levelToLoad)) scenes::SetActive(levelToLoad);
    }
    // Four fingers open the gate's scene once, in any build.
    if (!tunnelLoaded && input::Pointers().size() == kShortcutFingers) {
        LoadCity();
        tunnelLoaded = true;
    }
}
