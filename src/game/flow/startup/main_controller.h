#pragma once

#include <string>

#include "engine/scene/component.h"

/// The boot step, alone in its scene: counts the session, repairs and migrates the save, gives a new player their
/// defaults and hands over to the intro.
class MainController : public Component {
public:
    static constexpr char kScene[] = "MainScene";

    void OnCreate() override;

    /// Adds the stars of every level to the stored total.
    static void TotalStarCalculator();
    Routine DelayIntro();
};
