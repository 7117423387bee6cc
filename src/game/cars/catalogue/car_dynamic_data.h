/*
 * Declares a small car record and the component that lists such records, reachable through a
 * static reference.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

// The underscore in _911 is needed because a C++ identifier cannot begin with a digit.
NAMED_ENUM(VehicleCategory, POPULAR, MUSCLE, SPORTS, CONCEPT, TRUCKS, SEDAN, BUS, VINTAGE, DESIGNER, CRAZY, HATCH, _911, SUV, MYCARS)

/// One car of the catalogue.
struct _DynamicCarProperties {
    std::string _CarName;
    VehicleCategory _CarCategory = VehicleCategory::MUSCLE;
    bool isAssetBundle = false;
};

/// The car catalogue. TODO(cars): loading it.
class CarDynamicData : public Component {
public:
    static inline Ref<CarDynamicData> instance;

    // Shared pointers let other holders keep a record alive after it leaves this list.
    std::vector<std::shared_ptr<_DynamicCarProperties>> SortedDynamicCars;

    static VehicleCategory GetTheVehicleCategoryOfThisCar(const std::string&) { return VehicleCategory::MUSCLE; }
};
