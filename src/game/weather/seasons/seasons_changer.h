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

    void OnCreate() override { ManageScenes(); }
    void OnStart() override { LoadActiveSeasonEvent(); }

private:
    void ManageScenes() const;
};
