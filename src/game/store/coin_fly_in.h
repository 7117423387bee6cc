#pragma once

#include "engine/ui/effects.h"

/// Flies a handful of coins from one UI object to another, as a reward lands in its counter. It runs in real time,
/// so that it also plays over a stopped level.
class CoinFlyIn : public Component {
public:
    int coins = 8;
    float flightTime = 0.7f;  ///< Seconds, of each coin.
    float spread = 0.06f;     ///< Seconds between coins.
    float coinSize = 44;

    /// `done` runs when the last coin has landed; an end that is gone runs it at once.
    void Collect(const Ref<Object>& from, const Ref<Object>& to, std::function<void()> done);
    bool IsFlying() const { return flights > 0; }

private:
    Routine Land(std::vector<Ref<Object>> flying, float seconds, std::function<void()> done);

    int flights = 0;
};

/// Carries a picture along a line, easing in and out, and fades it as it arrives.
class FlyAlong : public ui::Effect {
public:
    Vec2 by{0};  ///< In the units of the frame's parent.
    float delay = 0, duration = 0.7f;

    void Animate(ui::Placement& placement) const override;
};
