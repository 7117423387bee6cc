#pragma once

#include "engine/scene/scenes.h"
#include "game/cars/car_template_path.h"

#include <functional>

struct CarDescription;
struct CarModel;

/// Makes `root` a complete, drivable car. Its origin lies on the road, halfway along it. Call it inside a template.
void BuildCar(Object& root, const CarDescription& car);

/// What features above the vehicle fit to every car model as it is built, before its hooks run: a template, a
/// showroom car or a car on a podium.
namespace CarModelFittings {

using Fitting = std::function<void(Object& root, const CarModel& model, const CarDescription& car)>;

/// Fittings run in the order they joined, for every model built after.
void Join(Fitting fitting);
/// Called by whatever builds a car model.
void Fit(Object& root, const CarModel& model, const CarDescription& car);

}  // namespace CarModelFittings
