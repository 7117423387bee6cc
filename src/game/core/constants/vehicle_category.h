#pragma once

#include "engine/base/enum_names.h"

/// The garage's lists. POPULAR and MYCARS gather cars of the other twelve.
NAMED_ENUM(VehicleCategory, POPULAR, MUSCLE, SPORTS, CONCEPT, TRUCKS, SEDAN, BUS, VINTAGE, DESIGNER, CRAZY, HATCH, _911,
           SUV, MYCARS)

NAMED_ENUM(VehicleTypes, CAR, SUV, BUS, MINI_BUS, NEW_CAR, NEW_SUV, NEW_BUS, NEW_MINI_BUS, MONSTER_CAR, SUV_01, SUV_02,
           CAR_01, SUV_03, BUS_01, TAXI, MONSTER_CAR_01, TRUCK, TRUCK_01, CAR_02, SEDAN, BUS_02, OTHER)
