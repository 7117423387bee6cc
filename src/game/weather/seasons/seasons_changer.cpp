/*
 * Brings the loaded scenery into line with the active season at creation: the other season's scene
 * is unloaded and the wanted one is added to the scenes already there. Changing _activeSeason
 * alone moves no scene; ManageScenes has to be called again.
 */
#include "game/weather/seasons/seasons_changer.h"

#include "engine/scene/scenes.h"

void SeasonsChanger::OnCreate() {
    const auto [summerLoaded, winterLoaded] = CheckIfSceneIsLoaded();
    ManageScenes(summerLoaded, winterLoaded);
}

std::pair<bool, bool> SeasonsChanger::CheckIfSceneIsLoaded() const {
    return {scenes::IsLoaded(SummerSceneName), scenes::IsLoaded(WinterSceneName)};
}

void SeasonsChanger::ManageScenes(bool summerSceneLoaded, bool winterSceneLoaded) {
    const bool winter = _activeSeason == Season::Winter;
    const std::string& wanted = winter ? WinterSceneName : SummerSceneName;
    const std::string& other = winter ? SummerSceneName : WinterSceneName;
    const bool wantedLoaded = winter ? winterSceneLoaded : summerSceneLoaded;
    const bool otherLoaded = winter ? summerSceneLoaded : winterSceneLoaded;
    // Unloading and loading run as separate routines and do not wait for each other.
    if (otherLoaded) Start(UnLoadYourAsyncScene(other));
    if (wantedLoaded && !otherLoaded) LogInfo("We are fine");
    if (!wantedLoaded && !wanted.empty()) Start(LoadYourAsyncScene(wanted));
}

// The name is taken by value because the routine lives on over several frames, after the caller's
// string may have gone.
Routine SeasonsChanger::LoadYourAsyncScene(std::string sceneName) {
    const std::shared_ptr<SceneOperation> loading = scenes::LoadAsync(sceneName, scenes::Mode::Additive);
    while (!loading->isDone) co_await NextFrame();
}

Routine SeasonsChanger::UnLoadYourAsyncScene(std::string sceneName) {
    const std::shared_ptr<SceneOperation> unloading = scenes::Unload(sceneName);
    while (!unloading->isDone) co_await NextFrame();
}
