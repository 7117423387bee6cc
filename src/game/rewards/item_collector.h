#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// The fly-in of collected coins: a handful of coins that leave one place of a screen and land on another, such as
/// the wallet. It stands on a frame that covers the screen's part where they fly.
class ItemCollector : public Component {
public:
    int coins = 8;
    std::string icon = "coin";  ///< The theme icon that flies.
    float seconds = 0.9f;       ///< From leaving to landing, for one coin.

    /// Flies the coins from the middle of `from` to the middle of `to`; `done` runs when the last has landed.
    void Collect(Object& from, Object& to, std::function<void()> done = {});

private:
    Vec2 LocalPoint(Object& of);
};
