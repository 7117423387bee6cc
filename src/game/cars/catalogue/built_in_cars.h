#pragma once

#include "game/cars/catalogue/car_data.h"

/// The price table that ships with the game.
CustomisationPricingData BuiltInPrices();

/// The cars of the fleet's data file as catalogue records, with the car document written from them.
CarData BuiltInCars();
