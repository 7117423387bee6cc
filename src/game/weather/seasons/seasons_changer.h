#pragma once

#include "engine/scene/component.h"

/// Keeps the scenery scene of the active season loaded with a driving scene, and announces the season.
class SeasonsChanger : public Component {
public:
    enum class Season { Summer, Winter };

    static inline Signal<Season> OnSeasonChanged;

    Season _activeSeason = Season::Summer;
    std::string SummerSceneName, WinterSceneName;  ///< Empty for a season without scenery of its own.

    void LoadActiveSeasonEvent() const { OnSeasonChanged(_activeSeason); }
    /// Whether the summer scenery is loaded, then whether the winter scenery is.
    std::pair<bool, bool> CheckIfSceneIsLoaded() const;
    /// Leaves only the active season's scenery loaded, or about to be.
    void ManageScenes(bool summerSceneLoaded, bool winterSceneLoaded);

    void OnCreate() override;
    void OnStart() override { LoadActiveSeasonEvent(); }

private:
    Routine LoadYourAsyncScene(std::string sceneName);
    Routine UnLoadYourAsyncScene(std::string sceneName);
};
