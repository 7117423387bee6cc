#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"

struct _DynamicCarProperties;

/// What the catalogue tells the offers of a better car, which listen when they register.
namespace CarsUpsell {

/// The car document has been read: these are the cars, in the order of the built-in list.
inline Signal<const std::vector<std::shared_ptr<_DynamicCarProperties>>&> carsRead;

}  // namespace CarsUpsell
