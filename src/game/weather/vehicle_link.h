#pragma once

#include "game/core/lib/answer.h"

class Object;

/// What the weather asks of the cars it falls on. The player's car joins these when it registers; until it does
/// there is no car, and the rain falls where it is put.
namespace WeatherCar {

/// The interior of the player's car, which holds the windscreen's rain; null without one.
inline const Answer<Object*> interior{[]() -> Object* { return nullptr; }};
/// The first car in the scene with driving controls, which the falling rain and snow follow; null without one.
inline const Answer<Object*> followed{[]() -> Object* { return nullptr; }};
/// The driver's eyes in the car that holds `object`; null outside a car or in one without them.
inline Object* (*eyesAbove)(Object& object) = [](Object&) -> Object* { return nullptr; };

}  // namespace WeatherCar
