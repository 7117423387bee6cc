#include "game/cars/register.h"

#include "engine/storage/assets.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/built_in_cars.h"
#include "game/core/constants/documents.h"

void RegisterCars() {
    assets::Register<std::string>(VNLGameConstants::CarsDynamicDataLocalFileResourcesPath,
                                  [] { return BuiltInCars().txtCD_android; });
}

void AddCarsServices(Object& root) {
    CarDynamicData& catalogue = root.AddChild("CarDynamicData").Add<CarDynamicData>();
    catalogue.localCarDataSO = BuiltInCars();
    catalogue.localCustomisationPricingDataSO = BuiltInPrices();
}
