#pragma once

#include <functional>
#include <string>

/// What the bundles do with the car models they bring. The player's car joins this when it registers; until then a
/// model that arrives is only kept in the fleet.
namespace BundleModels {

/// Registers the template of a car whose model a bundle has brought.
inline std::function<void(const std::string& car)> carArrived;
inline void CarArrived(const std::string& car) {
    if (carArrived) carArrived(car);
}

}  // namespace BundleModels
