#pragma once

#include "world/cars/car_description.h"
#include "world/cars/shape/sculpt.h"

namespace coach {

// Each shapes a right-hand wheel around the origin, with its axle along X.

void ShapeTyre(Sculpt& mesh, const WheelShape& wheel, bool whitewall);
void ShapeRim(Sculpt& mesh, const WheelShape& wheel);
/// Tyre and rim in one; for a far car, little more than a drum.
void ShapeWholeWheel(Sculpt& mesh, const CarDescription& car, const WheelShape& wheel, Detail detail);

}  // namespace coach
