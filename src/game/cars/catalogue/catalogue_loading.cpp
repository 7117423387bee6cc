#include "engine/base/log.h"
#include "engine/net/intake.h"
#include "engine/net/network.h"
#include "engine/storage/assets.h"
#include "game/analytics/remote/remote_state.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/catalogue_state.h"
#include "game/cars/catalogue/vnl_handle_text_file.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/lasting.h"

using namespace VNLGameConstants;

namespace {

std::optional<CustomisationPricingData> ParsePrices(const std::string& text, bool offline) {
    if (text.empty()) return std::nullopt;
    const auto refused = [offline](const std::string& error) {
        LogError(
            Format("CARDATA-->PopulateCarCustomisationPriceValues {0} e : {1}", offline ? "True" : "False", error));
    };
    const intake::Result document = intake::Document("priceDocument", text);
    if (!document) {
        refused(document.error);
        return std::nullopt;
    }
    try {
        CustomisationPricingData table(*document);
        // A document without a single price row decodes to nothing: taking it would make every option unbuyable.
        if (table.colorPricingData.empty() && table.decalPricingData.empty() && table.neonPricingData.empty() &&
            table.spoilerPricingData.empty() && table.rimPricingData.empty() && table.policeDecalPricingData.empty())
            throw std::runtime_error("the price document holds no prices");
        return table;
    } catch (const std::exception& error) {
        refused(error.what());
        return std::nullopt;
    }
}

float VersionOf(const CustomisationPricingData& table) {
    return table.colorPricingData.empty() ? 0 : table.version;
}

/// The version is stored only with its document, or a later start would look for a cache that is not there.
void Cache(std::string_view file, const std::string& text, const Stored<float>& storedVersion, float version) {
    if (VNLHandleTextFile::WriteFile(file, text)) storedVersion = version;
}

}  // namespace

void CarDynamicData::OnCreate() {
    KeepFirstInstance(carDynamicData, *this);
}

void CarDynamicData::OnEnable() {
    if (carDynamicData != this) return;
    if (isRemoteConfigDataReady) return OnRemoteConfigFetched();
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this, &CarDynamicData::OnRemoteConfigFetched);
}

void CarDynamicData::OnStart() {
    if (carDynamicData != this) return;
    LoadCarCustomisationPriceValuesOffline();
    LoadValuesOffline();
}

void CarDynamicData::OnRemoteConfigFetched() {
    Start(LoadGarageData());
}

void CarDynamicData::LoadCarCustomisationPriceValuesOffline() {
    PopulateCarCustomisationPriceValues(true, "");
}

void CarDynamicData::LoadValuesOffline() {
    PopulateValues(true, localCarDataSO.txtCD_android);
}

Routine CarDynamicData::LoadGarageData() {
    if (!isOnline) {
        LoadCarCustomisationPriceValuesOffline();
        LoadValuesOffline();
        co_return;
    }
    co_await Until([] { return AssetBundleDownloadManager::isInitialised; });
    onlineSetUp = Start(SetUpOnlineValues());
}

Routine CarDynamicData::SetUpOnlineValues() {
    if (!network::IsOnline()) co_return;
    // Prices first: the car document's tiers are priced by the table in force.
    if (!isCarCustomisationDynamicDataLoaded) co_await LoadCarCustomisationPriceValuesOnline();
    if (!isCarsDynamicDataLoaded) co_await LoadValuesOnline();
}

Routine CarDynamicData::LoadCarCustomisationPriceValuesOnline() {
    const std::string text = CarsCustomisationPricingDynamicData;
    co_await NextFrame();
    PopulateCarCustomisationPriceValues(false, text);
    isCarCustomisationDynamicDataLoaded = true;
}

Routine CarDynamicData::LoadValuesOnline() {
    const std::string text = CarsDynamicData;
    co_await NextFrame();
    PopulateValues(false, text);
    isCarsDynamicDataLoaded = true;
}

CustomisationPricingData CarDynamicData::ChoosePrices(bool offline, const std::string& text) const {
    const auto cached = [&] { return ParsePrices(VNLHandleTextFile::ReadFile(fileNameCarCustomisationData), offline); };
    if (offline || text.empty()) {
        const bool cacheIsNewer = VersionOf(localCustomisationPricingDataSO) < dynamicCarCustomisationPriceDataVersion;
        return cacheIsNewer ? cached().value_or(localCustomisationPricingDataSO) : localCustomisationPricingDataSO;
    }
    // A served document that cannot be read leaves the built-in table in force for the run; the cache is kept.
    const std::optional<CustomisationPricingData> remote = ParsePrices(text, offline);
    if (!remote) return localCustomisationPricingDataSO;
    if (remote->version <= dynamicCarCustomisationPriceDataVersion) return cached().value_or(*remote);
    Cache(fileNameCarCustomisationData, text, dynamicCarCustomisationPriceDataVersion, remote->version);
    return *remote;
}

void CarDynamicData::PopulateCarCustomisationPriceValues(bool offline, const std::string& text) {
    _dynamicCustomisationPricingDataSO = ChoosePrices(offline, text);
    _dynamicCustomisationPricingDataSO.SetFlag();
}

CarData CarDynamicData::PricedBuiltInList() const {
    CarData list = localCarDataSO.Copy();
    try {
        list.LoadValues(_dynamicCustomisationPricingDataSO);
    } catch (const std::exception& error) {
        LogError(Format("CARDATA-->PopulateValues {0}", error.what()));
        return localCarDataSO.Copy();
    }
    return list;
}

std::optional<CarData> CarDynamicData::Overlaid(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    const intake::Result document = intake::Document("carDocument", text, {.required = {"Cardata"}});
    if (!document) return std::nullopt;
    try {
        CarData list = PricedBuiltInList();
        list.LoadValues(*document, _dynamicCustomisationPricingDataSO);
        return list;
    } catch (const std::exception& error) {
        LogError(Format("CARDATA-->PopulateValues {0}", error.what()));
        return std::nullopt;
    }
}

CarData CarDynamicData::ChooseCars(bool offline, const std::string& text) const {
    if (text.empty()) return PricedBuiltInList();
    std::optional<CarData> given = Overlaid(text);
    // A remote document that does not overlay is logged and passed over for what an offline start would take (the
    // cache when it is newer, else the built-in document): stopping at the bare built-in list would put back every
    // price and unlock the documents changed.
    if (!given) return offline ? PricedBuiltInList() : ChooseCars(true, localCarDataSO.txtCD_android);

    const bool hasVersion = given->_carDynamicData.Has("Version");
    const float stored = dynamicVersionDynamicCars;
    if (!offline && hasVersion && stored < given->version) {
        Cache(fileNameCarData, text, dynamicVersionDynamicCars, given->version);
        return std::move(*given);
    }
    if (offline && !(hasVersion && stored > given->version)) return std::move(*given);
    return Overlaid(VNLHandleTextFile::ReadFile(fileNameCarData)).value_or(std::move(*given));
}

void CarDynamicData::PopulateValues(bool offline, const std::string& text) {
    _dynamicCarDataSO = ChooseCars(offline, text);
    DynamicCars = _dynamicCarDataSO.cardata;
    // Every load, a failed one too, replaces each record: the category lists are rebuilt from the new records and the
    // owned packs granted on them again, or the garage would show records the catalogue no longer holds, and a
    // bought pack's cars as locked.
    UpdateCategoryLists();
    CheckForAddedCarsUnlocked();
}

float CarDynamicData::GetCarDataVersion() const {
    return _dynamicCarDataSO.cardata.empty() ? 0 : _dynamicCarDataSO.version;
}

float CarDynamicData::GetCarCustomisationPriceDataVersion() const {
    return VersionOf(_dynamicCustomisationPricingDataSO);
}
