/*
 * Turns the fleet's data file into catalogue records and writes the matching car document. A car's
 * entry is first translated into the keys of the car document and then read through
 * LoadDynamicCarProperties, the same call that lays later documents over the list. The price table
 * is read once and used for the whole list. The list's text comes last, because it is written from
 * the finished records.
 */
#include "game/cars/catalogue/built_in_cars.h"

#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "game/cars/catalogue/price_conversions.h"
#include "game/core/constants/documents.h"
#include "world/cars/fleet.h"

namespace {

constexpr std::pair<std::string_view, CustomiseOptions> kOptionNames[] = {
    {"colors", CustomiseOptions::COLORS},     {"decals", CustomiseOptions::DECALS},
    {"rims", CustomiseOptions::RIMS},         {"neons", CustomiseOptions::NEONS},
    {"spoilers", CustomiseOptions::SPOILERS}, {"police", CustomiseOptions::POLICE_DECAL},
};

// Names outside kOptionNames add nothing, and a name given twice counts once. For "colors" and
// "rims" the result is COLORS | RIMS; an empty list gives 0.
int OptionMask(const Json& names) {
    int mask = 0;
    for (const auto& [name, kind] : kOptionNames) {
        if (std::ranges::count(names.Items(), Json(name)) > 0) mask |= static_cast<int>(kind);
    }
    return mask;
}

/// What the data file says of a car, in the words of the car document.
Json EntryOf(const Json& car) {
    const Json& price = car["price"];
    // This is a copy, so the values set below do not leak into the shared tiers that the next car
    // starts from.
    Json entry = fleet::Catalogue()["optionTiers"];
    entry.Set("Name", car["id"]);
    entry.Set("Hlth", car["health"]);
    entry.Set("IsU", car["owned"].Bool() ? 1 : 0);
    entry.Set("U_IAP", price.Has("store") ? 1 : 0);
    entry.Set("Coin_V", price["coins"]);
    entry.Set("BP_V", price["blueprints"]);
    entry.Set("Key_V", price["keys"]);
    entry.Set("Ad_V", price["videos"]);
    entry.Set("TDAds_V", price["testDriveVideos"]);
    return entry;
}

CarRecord RecordOf(const Json& car, int position, const CustomisationPricingData& prices) {
    const CarRecord record = std::make_shared<_DynamicCarProperties>();
    record->_CarAssetName = car["id"].String();
    record->title = car["title"].String();
    record->_CarNumbInGarage = position;
    record->_Speed = car["speed"].Int();
    record->_IsAssetBundle(car["download"].Bool());
    // An unknown category or type name makes value() throw, which ends the building of the whole
    // list.
    record->_CarCategory = ParseEnum<VehicleCategory>(car["category"].String()).value();
    record->_CarType = ParseEnum<VehicleTypes>(car["type"].String()).value();
    record->_GarageCamMargin = car["cameraMargin"].Float(1);
    record->_heightOffset = car["cameraLift"].Float();
    record->_IapId = ToLower(record->_CarAssetName);
    record->_IAPValue = car["price"]["store"].String();
    record->_CustomiseOption = OptionMask(car["options"]);
    // The defaults go in before the entry is loaded; the other way round they would replace what
    // the entry had set.
    for (const OptionKind& option : OptionKinds()) option.Reset(*record, option.usualCount);
    record->LoadDynamicCarProperties(EntryOf(car), prices);

    const Json& swatches = fleet::Catalogue()["swatches"];
    // With more swatches than colour prices at() throws; with fewer, the remaining colours stay as
    // they were.
    for (size_t i = 0; i < swatches.Size(); ++i) record->_ColorPricing.at(i).color = swatches[i].AsColor();
    // The first colour is the car's own paint, as its model shows it from the factory.
    record->_ColorPricing.at(0).color = car["model"]["paint"].AsColor(record->_ColorPricing.at(0).color);
    return record;
}

}  // namespace

CustomisationPricingData BuiltInPrices() {
    const std::string path = VNLGameConstants::CarsCustomisationPriceDynamicDataLocalFileResourcesPath;
    return CustomisationPricingData(assets::ReadJson(path + ".json"));
}

CarData BuiltInCars() {
    const CustomisationPricingData prices = BuiltInPrices();
    CarData list;
    list.version = fleet::Catalogue()["version"].Float(1);
    for (const Json& car : fleet::Catalogue()["cars"].Items())
        list.cardata.push_back(RecordOf(car, static_cast<int>(list.cardata.size()), prices));
    // UpdateValues throws unless the list's text parses as an object, so an empty object serves
    // until the real text is dumped.
    list.txtCD_android = "{}";  // The document is written from the list.
    list.UpdateValues();
    // The document is kept as text only: the exchange leaves the parsed form null.
    list.txtCD_android = std::exchange(list._carDynamicData, Json()).Dump();
    return list;
}
