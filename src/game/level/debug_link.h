#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"

class GameManager;
class Object;

/// What a level asks of the developer tools, whose car switcher hands the wheel from one waiting car to the next in a
/// multi-car lesson. They join it when they register; until they do a multi-car lesson has no driven car.
namespace LevelDebug {

/// Puts the switcher on `holder` over `cars`, in driving order, and makes it the level's `switchCar`. The first call of
/// the switcher, when it starts, hands over the car at position 1; each checkpoint then the next one.
inline std::function<void(Object& holder, GameManager& level, const std::vector<Ref<Object>>& cars)> addCarSwitcher;

/// Adds the in-level cheat entry points to the HUD's controls as the HUD is built. They take themselves out of sight
/// at once, so a player never meets them.
inline std::function<void(Object& controls)> addHudCheats;

}  // namespace LevelDebug
