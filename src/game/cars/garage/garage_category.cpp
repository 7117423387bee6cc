/*
 * Chooses the category for the garage by the first case that fits: the player's own cars, the
 * popular list, then the category of the current car.
 */
#include "game/cars/garage/garage_category.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/cars.h"
#include "game/core/lib/helpers.h"

namespace VNLGameConstants {

std::string GetCarCategoryForGarage() {
    if (CarDynamicData::carDynamicData) {
        // Counts as a first visit while a garage exists and its OnStart has not yet set the flag.
        const bool firstVisit = BaseGarage::_inst && !prefs::GetBool("MyCarFTUEDone");
        if (firstVisit || CurrentCarCategoryEnum() == VehicleCategory::MYCARS) {
            LogInfo("Return VehicleCategory.MYCARS");
            return EnumName(VehicleCategory::MYCARS);
        }
        // The popular list is taken to be the first one; with no lists at all, at() throws.
        const std::vector<CarRecord>& popular =
            CarDynamicData::carDynamicData->SortedCategoryCars.at(0)._SortedCarsList;
        if (std::ranges::any_of(popular, [](const CarRecord& car) { return car->_CarName == CurrentCar.Get(); })) {
            LogInfo("Return Popular");
            return EnumName(VehicleCategory::POPULAR);
        }
    }
    // Without the catalogue there is no category to ask, and the garage opens on its first list.
    if (!CarDynamicData::carDynamicData) return EnumName(VehicleCategory::POPULAR);
    const std::string category = EnumName(CarDynamicData::GetTheVehicleCategoryOfThisCar(CurrentCar.Get()));
    LogInfo("Return" + category);
    return category;
}

}  // namespace VNLGameConstants
