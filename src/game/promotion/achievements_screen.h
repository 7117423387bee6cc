#pragma once

#include "engine/scene/component.h"

/// The game services' list of achievements, laid over the screen it was opened from: every achievement of the game,
/// with those the service holds shown as won.
class AchievementsScreen : public Component {
public:
    static constexpr char kScene[] = "Achievements";

    void Close();
};

void BuildAchievementsScreen(Object& root);
/// The back key closes the screen.
void JoinAchievementsToBackKey();
