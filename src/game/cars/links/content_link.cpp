/*
 * Answers the bundles' questions from the car catalogue, and copes with being asked before there
 * is one.
 */
#include "game/cars/links/content_link.h"

#include "game/cars/car_dynamic_data.h"
#include "game/content/links/cars_link.h"

void JoinCarsToContent() {
    BundleCars::catalogue.Join([] {
        std::vector<std::string> names;
        if (!CarDynamicData::carDynamicData) return names;
        for (const CarRecord& car : CarDynamicData::carDynamicData->DynamicCars) names.push_back(car->_CarName);
        return names;
    });
    BundleCars::isDownloadable.Join([](std::string_view name) {
        const CarRecord car = CarDynamicData::Find(name);
        return car && car->isAssetBundle;
    });
    BundleCars::nextBatch.Join([](const std::string& car, int count) {
        const auto& catalogue = CarDynamicData::carDynamicData;
        // Without a catalogue the batch is just the car that was asked for, whatever the count.
        return catalogue ? catalogue->GetNextAssetBundleCarNames(car, count) : std::vector<std::string>{car};
    });
}
