#pragma once

#include "engine/scene/component.h"
#include "game/core/lib/answer.h"

class AudioSource;
class MyCarControl;

/// What a car needs to know of the scene it finds itself in, and two helpers for its optional parts.
namespace vehicle {

bool InLevel();
bool InGarage();
/// Whether the loading screen's introduction of the level is up. The loading screen stands above the car and joins
/// this; until it does, there is none.
inline const Answer<bool> loadingTipsShown{[] { return false; }};
/// Null outside a level, and until its car has been spawned.
MyCarControl* PlayerCar();
/// Sends a source to the mixer group of in-game effects, if there is a mixer.
void RouteToEffects(AudioSource& source);

inline void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void Show(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) Show(object, shown);
}

}  // namespace vehicle
