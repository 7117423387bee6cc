#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

class Object;

/// What the garage and the showroom ask of the car models that the vehicle's templates make, and tell them. The
/// vehicle joins these when it registers; until it does no object is a car model.
namespace CarModels {

/// The catalogue name of the car model that the object is, or none.
inline const Answer<std::optional<std::string>, const Object&> nameOf{
    [](const Object&) { return std::optional<std::string>(); }};
/// The figure that sits in the car model, or null.
inline const Answer<Object*, const Object&> driverOf{[](const Object&) -> Object* { return nullptr; }};
/// The bounds of the body of a car model (for null, of the car model made last), in world space, as it stood when it
/// was made; none without one.
inline const Answer<std::optional<Bounds>, const Object*> bodyBounds{
    [](const Object*) { return std::optional<Bounds>(); }};
/// A car model stands in a loaded scene.
inline const Answer<bool> anyInScene{[] { return false; }};

/// A car model has been placed on show: it stands still.
inline Signal<Object&> placedOnShow;
/// The showroom puts its car model away: the cameras that came with it go too.
inline Signal<> putAway;
/// The showroom frames its car with its classic camera (true) or the car's default one.
inline Signal<bool> framed;

}  // namespace CarModels
