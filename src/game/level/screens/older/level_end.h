#pragma once

#include "engine/scene/component.h"

/// The older win-or-lose panel, which works with `GameConstants` and with scenes' places in the build. No scene
/// holds it any more: "GameOver" ends every level today, and this panel placed beside it would be a second end screen
/// over the player's.
class LevelEnd : public Component {
public:
    Ref<Object> winScreen, loseScreen, garage, rateus, share;
    std::vector<Ref<Object>> hideText;  ///< Hidden in the city and weather modes.

    void GotoChapterSelect();
    void Home();

    void OnEnable() override;
    void OnStart() override;
    void Update() override;
};
