#include "game/weather/seasons/seasons_changer.h"

#include "engine/scene/scenes.h"

void SeasonsChanger::ManageScenes() const {
    const bool winter = _activeSeason == Season::Winter;
    const std::string& wanted = winter ? WinterSceneName : SummerSceneName;
    const std::string& other = winter ? SummerSceneName : WinterSceneName;
    if (scenes::IsLoaded(other)) {
        scenes::Unload(other);
    } else if (scenes::IsLoaded(wanted)) {
        LogInfo("We are fine");
    }
    if (!wanted.empty() && !scenes::IsLoaded(wanted)) scenes::LoadAsync(wanted, scenes::Mode::Additive);
}
