#include "game/cars/garage/garage_category.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/upsell.h"
#include "game/core/lib/helpers.h"

namespace VNLGameConstants {

std::string GetCarCategoryForGarage() {
    if (CurrentCarCategoryEnum() == VehicleCategory::MYCARS) {
        LogInfo("Return VehicleCategory.MYCARS");
        return EnumName(VehicleCategory::MYCARS);
    }
    const bool isPopular = std::ranges::count(PopularCars.Get(), CurrentCar.Get()) > 0;
    if (isPopular || !CarDynamicData::carDynamicData) {
        LogInfo("Return Popular");
        return EnumName(VehicleCategory::POPULAR);
    }
    const std::string category = EnumName(CarDynamicData::GetTheVehicleCategoryOfThisCar(CurrentCar.Get()));
    LogInfo("Return " + category);
    return category;
}

}  // namespace VNLGameConstants
