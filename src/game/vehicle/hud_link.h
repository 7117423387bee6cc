#pragma once

#include <string>

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

/// What the player's car tells the level's driving screen, the HUD, which stands above it: the HUD joins `current`
/// while it is up, and raises `respawnAsked`. Without a HUD the car tells nobody.
namespace CarHud {

/// The driving screen, as the car sees it.
class Hud {
public:
    virtual ~Hud() = default;

    /// The panel of all driving controls, and nothing else.
    virtual void ShowControls(bool shown) = 0;
    /// The panel that explains the controls on the first run.
    virtual void ShowTutorial(bool shown) = 0;
    virtual void ShowBrakes() = 0;
    /// The controls, with what the mode shows beside them.
    virtual void ShowOnScreenUI() = 0;
    virtual void HideOnScreenUI() = 0;
    virtual bool EngineStarted() const = 0;
    /// Lets go of the accelerator and the brake.
    virtual void ReleasePedals() = 0;
    virtual void ResetBackward() = 0;
    /// Centres the wheel and lets go of the turn buttons.
    virtual void ReleaseSteering() = 0;
    /// 0 high beam, 1 dipped, 2 off.
    virtual void UpdateHeadlightButton(int state) = 0;
    virtual void UpdateUpperDipperButtonForNight(bool night) = 0;
    /// Shows the lives left.
    virtual void UpdateDamage() = 0;
    virtual void UpdateCharacter() = 0;
    /// `key` is a text key.
    virtual void ShowCrashWarning(const std::string& key) = 0;
};

/// The HUD that is up; null without one.
inline const Answer<Hud*> current{[]() -> Hud* { return nullptr; }};

/// The player asked for the car to be put back on the road.
inline Signal<> respawnAsked;

}  // namespace CarHud
