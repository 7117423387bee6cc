/*
 * Lays car documents over a list of records and writes the list back as a document. Entries and
 * records are matched by position, so the order of cardata is part of the format. Loading a given
 * document also takes over its version and raises carsRead; loading the list's own text does
 * neither. The authoring functions fill in default prices, derive tiers from price labels and look
 * for repeated names.
 */
#include "game/cars/catalogue/car_data.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/cars/catalogue/catalogue_state.h"
#include "game/cars/catalogue/price_conversions.h"
#include "game/cars/links/upsell_link.h"

namespace {

// The two enums are matched by the spelling of their names, not by value; a label with no tier of
// the same name becomes NONE.
OptionTier TierOf(const CustomOptionPricing& price) {
    return ParseEnum<OptionTier>(EnumName(price.Label)).value_or(OptionTier::NONE);
}

}  // namespace

CarData CarData::Copy() const {
    CarData copy = *this;
    // Copying the list copies only shared pointers, so without this step an overlay on the copy
    // would change the source's records too.
    for (CarRecord& record : copy.cardata) record = std::make_shared<_DynamicCarProperties>(*record);
    return copy;
}

void CarData::OverlayEntries(const Json& document, const CustomisationPricingData& table, bool notesDownloads) {
    const Json& entries = document["Cardata"];
    if (!entries.IsArray()) throw std::runtime_error("the car document has no \"Cardata\"");
    // The shorter side sets the length: 5 entries over 8 cars leave the last 3 records untouched,
    // and surplus entries are ignored.
    for (size_t i = 0; i < std::min(entries.Size(), cardata.size()); ++i) {
        // The flag is only ever raised here; a document without download cars does not clear it.
        if (notesDownloads && cardata[i]->isAssetBundle) VNLGameConstants::isAssetBundleCars = true;
        cardata[i]->LoadDynamicCarProperties(entries[i], table);
    }
}

void CarData::LoadValues(const Json& document, const CustomisationPricingData& table) {
    LogInfo("LoadValues : called " + document.Dump());
    _carDynamicData = document;
    // The entries are taken before the version, so that a document without them leaves the version as it was.
    if (!document["Cardata"].IsArray()) throw std::runtime_error("the car document has no \"Cardata\"");
    if (document.Has("Version") && !document["Version"].IsNumber())
        throw std::runtime_error("the car document's version is not a number");
    version = document["Version"].Float(version);
    OverlayEntries(document, table, true);
    // Raised only once the whole overlay has succeeded, so listeners do not see a half-laid list.
    CarsUpsell::carsRead.Raise(cardata);
}

/// The list's own document, which must be an object.
Json CarData::OwnDocument() {
    std::optional<Json> document = Json::Parse(txtCD_android);
    // Text that does not parse and text that is not an object both end as null, so one check
    // covers the two cases.
    _carDynamicData = document && document->IsObject() ? std::move(*document) : Json();
    if (_carDynamicData.IsNull()) throw std::runtime_error("the list's own car document is not an object");
    return _carDynamicData;
}

void CarData::LoadValues(const CustomisationPricingData& table) {
    OverlayEntries(OwnDocument(), table, false);
    LogInfo("cardata");
}

void CarData::UpdateValues() {
    UpdatePricingData();
    // Called for its check alone: it throws if the list's text is not an object, and the document
    // it stores is replaced below.
    OwnDocument();
    Json entries = Json::Array();
    for (size_t i = 0; i < cardata.size(); ++i) {
        LogInfo(Format("cardata [{0}] {1}", i, cardata[i]->_CarName));
        entries.Add(cardata[i]->Serialize());
    }
    // The version is rounded to one decimal in double, so a float 1.1 is written as 1.1 and not
    // with the float's stray digits; 1.26 becomes 1.3.
    _carDynamicData =
        Json::Object({{"Cardata", entries}, {"Version", RoundToInt(version * 10) / 10.0}, {"Name", "MT1"}});
}

void CarData::UpdatePricingData() {
    for (const CarRecord& car : cardata) {
        // Only empty lists of offered options are filled, so prices that are already there survive
        // a repeated call.
        if (car->Offers(CustomiseOptions::COLORS) && car->_ColorPricing.empty()) {
            car->_ColorPricing = pricing::InitialiseFinishOptionPricing(4);
            car->_ColorPricingSerialize = {};
        }
        for (const OptionKind& option : OptionKinds()) {
            if (car->Offers(option.kind) && (*car.*option.prices).empty()) option.Reset(*car, option.usualCount);
        }
    }
}

void CarData::SetPriceFromPriceData() {
    for (const CarRecord& car : cardata) {
        for (FinishOptionPricing& color : car->_ColorPricing) {
            // A spectrum colour is sold through the store in all its finishes, whatever its price
            // labels say.
            for (const FinishFields& finish : kFinishFields)
                color.*finish.label = color.isSpectrum ? OptionTier::IAP : TierOf(color.*finish.price);
        }
        for (const OptionKind& option : OptionKinds()) {
            _DynamicCarProperties::Labels& labels = *car.*option.labels;
            // Labels are rebuilt from nothing, which keeps one label for each price at the same
            // index.
            labels.clear();
            for (const CustomOptionPricing& price : *car.*option.prices) {
                const bool isStoreNeon = option.kind == CustomiseOptions::NEONS && price.unlockByIAP;
                labels.push_back(isStoreNeon ? OptionTier::IAP : TierOf(price));
            }
        }
    }
}

// Each ordered pair counts, so a name used twice adds 2 and a name used three times adds 6. A
// repeated empty name ends the search at its first match.
int CarData::CheckDuplicates() const {
    int count = 0;
    for (size_t first = 0; first < cardata.size(); ++first) {
        const std::string& name = cardata[first]->_CarName;
        for (size_t second = 0; second < cardata.size(); ++second) {
            if (second == first || cardata[second]->_CarName != name) continue;
            LogInfo(Format("Duplicate Value at {0} of {1}", first, name));
            ++count;
            if (name.empty()) return count;
        }
    }
    return count;
}

int CarData::GetVehicleIndexinCategory(const std::string& name) const {
    const auto named = std::ranges::find(cardata, name, &_DynamicCarProperties::_CarName);
    if (named == cardata.end()) return 0;
    // Cars of equal numbers keep their order in the list.
    const auto before = [&](const auto& car) {
        const int number = (*car)->_CarNumbInGarage, namedNumber = (*named)->_CarNumbInGarage;
        return (*car)->_CarCategory == (*named)->_CarCategory &&
               (number < namedNumber || (number == namedNumber && car < named));
    };
    // The position is one more than the number of cars ahead in the category. With garage numbers
    // 2, 7 and 7, the second 7 has two cars ahead and gets 3.
    int position = 1;
    for (auto car = cardata.begin(); car != cardata.end(); ++car) position += before(car) ? 1 : 0;
    return position;
}
