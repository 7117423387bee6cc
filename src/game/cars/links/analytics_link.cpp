/*
 * Answers the reports' questions about cars and the garage with functions that look at the state
 * when they are asked, not when they are joined.
 */
#include "game/cars/links/analytics_link.h"

#include "engine/scene/scenes.h"
#include "game/analytics/links/cars_link.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/legacy/featured_car_popup.h"

ReportedCar ReportOf(const _DynamicCarProperties& car) {
    return {.name = car._CarName,
            .category = car._CarCategory,
            .number = car._CarNumbInGarage,
            .isTestDrive = car._IsTestDrive,
            .testDriveVideos = car._TestDriveAdsValue};
}

void JoinCarsToAnalytics() {
    ReportedCars::find.Join([](std::string_view name) -> std::optional<ReportedCar> {
        const CarRecord car = CarDynamicData::Find(name);
        // A name outside the catalogue gives no car, not an empty record.
        return car ? std::optional(ReportOf(*car)) : std::nullopt;
    });
    ReportedCars::garageOpen.Join([] { return static_cast<bool>(BaseGarage::_inst); });
    ReportedCars::garageShortSource.Join([] {
        // An existing featured popup takes precedence over the source the garage has noted.
        return FindComponent<FeaturedCarPopup>() ? std::string("catalog_feature_car")
                                                 : EnumName(BaseGarage::NotEnougToBuyCarSource);
    });
}
