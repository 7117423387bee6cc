#pragma once

#include <string>

#include "engine/base/signal.h"
#include "game/core/constants/customise_options.h"
#include "game/core/lib/answer.h"

class BaseGarage;
class Object;

/// What the catalogue and the garage ask of the customisation of cars and tell it. The customisation joins these when
/// it registers; until it does no car wears an option.
namespace CarsCustomisation {

/// The option of that kind which the car wears, or -1.
inline const Answer<int, const std::string&, CustomiseOptions, CarPaintFinish::Type> selectedOption{
    [](const std::string&, CustomiseOptions, CarPaintFinish::Type) { return -1; }};
/// A car model wears its customisation now: the customisation's own reports of an option apply.
inline const Answer<bool> hasCar{[] { return false; }};
/// The car whose model wears its customisation now, the one its options are bought for; empty without one.
inline const Answer<std::string> carName{[] { return std::string(); }};
/// The garage has read a newer catalogue: what shows the options of its car looks the car up again.
inline Signal<> catalogueReread;
/// The garage's screen is built, its own controls in place: the customisation adds its panels to `screen`.
inline Signal<Object&, BaseGarage&> garageScreenBuilt;

}  // namespace CarsCustomisation
