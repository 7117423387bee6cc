/*
 * Turns the stored category name into its VehicleCategory, handing POPULAR to the conversion as
 * the fallback.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/upsell.h"
#include "game/core/constants/vehicle_category.h"
#include "game/core/lib/helpers.h"

namespace VNLGameConstants {

VehicleCategory CurrentCarCategoryEnum() {
    return EnumHelper<VehicleCategory>::ToEnum(CurrentCarCategory.Get(), VehicleCategory::POPULAR);
}

}  // namespace VNLGameConstants
