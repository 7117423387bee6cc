#pragma once

#include "engine/scene/component.h"
#include "game/cars/catalogue/car_data.h"
#include "game/core/constants/customise_options.h"

/// What covers a car's painted panels.
enum class CarPaintMode { COLOR, DECAL, POLICE_DECAL };

/// The car catalogue, which lasts for the whole run. It keeps the newest sound form of the car and price documents in
/// force (built in, cached or remote), sorts the cars into the garage's lists and answers questions about them.
class CarDynamicData : public Component {
public:
    static constexpr int NoOfCategories = static_cast<int>(VehicleCategory::MYCARS) + 1;
    static constexpr char fileNameCarData[] = "CarData";
    static constexpr char fileNameCarCustomisationData[] = "CarCustomisationData";

    static inline Ref<CarDynamicData> carDynamicData;
    static inline int maxCarCount = 0;  ///< The number of lists, once they have been built.

    std::vector<CarRecord> DynamicCars;        ///< In the order of the built-in list.
    std::vector<CarRecord> SortedDynamicCars;  ///< By garage number.
    std::vector<_SortedCarsPerCategory> SortedCategoryCars{NoOfCategories};
    float dragfactor = 0.4f;  ///< Share of the speed limit above which hard steering adds drag.
    bool isOnline = true;     ///< When false the remote documents are never used.
    CarData localCarDataSO;
    CustomisationPricingData localCustomisationPricingDataSO;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    // Loading.

    void LoadCarCustomisationPriceValuesOffline();
    void LoadValuesOffline();
    /// Processes whichever remote documents have not been processed yet. Online it starts a routine that reads them
    /// over the next frames and returns at once; `OnlineSetUp` follows that routine.
    Routine LoadGarageData();
    /// Running until the remote documents that the last `LoadGarageData` started to read are in force.
    RoutineHandle OnlineSetUp() const { return onlineSetUp; }
    void PopulateCarCustomisationPriceValues(bool offline, const std::string& text);
    void PopulateValues(bool offline, const std::string& text);
    float GetCarDataVersion() const;
    float GetCarCustomisationPriceDataVersion() const;

    // Lists and queries. Names are compared with their case, unless said otherwise.

    /// Marks the first `count` cars of the built-in order that the player owns as unlocked, and no longer for sale.
    void ApplyStoredUnlocks(size_t count = SIZE_MAX);
    void UpdateCategoryLists();
    const std::vector<CarRecord>& CarsOf(VehicleCategory category) const;
    /// Null for an unknown name.
    CarRecord GetCarProperties(std::string_view name) const;
    /// Ignores case, whatever the flag.
    CarRecord GetCarProperties(std::string_view name, bool lowerCase) const;
    /// Null also while there is no catalogue.
    static CarRecord Find(std::string_view name);
    bool IsCarExistInTheList(std::string_view name) const { return GetCarProperties(name) != nullptr; }
    /// These three throw for an unknown name.
    VehicleTypes GetCurrentCarType(std::string_view name) const { return Require(name)._CarType; }
    VehicleCategory GetCurrentCarCategory(std::string_view name) const { return Require(name)._CarCategory; }
    int GetCurrentCarNumber(std::string_view name) const { return Require(name)._CarNumbInGarage; }
    /// MUSCLE for an unknown name.
    static VehicleCategory GetTheVehicleCategoryOfThisCar(std::string_view name);
    /// Levels left of an open test drive, else 0.
    int GetTestDriveBalance(std::string_view name) const;
    /// The cars that need no download.
    std::vector<CarRecord> GetClientCars() const;
    std::vector<std::string> GetUnlockedCarList() const;
    static bool IsCarUnlocked(const std::string& name);
    bool isAllCarUnlocked() const;
    /// Whether the current car is a popular one; the name given is not what it asks about.
    static bool IsThisPopularCar(std::string_view name);
    /// The named car and the downloadable ones after it; only itself unless there are `count` of them, and for a count
    /// below 1, which would leave the garage waiting on a load of no car.
    std::vector<std::string> GetNextAssetBundleCarNames(const std::string& name, int count) const;
    void LoadAssetBundleCars() const;

    // Options.

    bool IsThisCarCustomisationAvalibleForThisCar(const _DynamicCarProperties& car, CustomiseOptions kind) const;
    /// For a tier: 0 nothing to offer, 1 a locked option (the offer is counted), 2 one that is owned, 3 one that is
    /// fitted.
    int IsCustomisationUnlockedForCar(const _DynamicCarProperties& car, CustomiseOptions kind, CustomOptionType tier,
                                      CarPaintFinish::Type finish) const;
    /// The first option of that tier, or -1.
    int GetCustomisationOptionIndexFromCustomisationType(const _DynamicCarProperties& car, CustomiseOptions kind,
                                                         CustomOptionType tier, CarPaintFinish::Type finish) const;
    CustomisationPricingData::PricingData GetPricingDataFromType(CustomiseOptions kind, OptionTier tier) const;
    static CarPaintMode CurrentPaintModeForTheCar(const std::string& name);

    // What the big packs grant.

    void CheckForAddedCarsUnlocked();
    void UnlockAllCars();
    void UnlockAllCarsCustomisation();
    void UnlockNoAds();
    void UnlockAllChapters();
    void UnlockAllCarColors();

private:
    const _DynamicCarProperties& Require(std::string_view name) const;
    void OnRemoteConfigFetched();
    Routine SetUpOnlineValues();
    Routine LoadCarCustomisationPriceValuesOnline();
    Routine LoadValuesOnline();
    /// A copy of the built-in list with its own tiers priced by the table in force. Prices are worked out only as a
    /// document is read, and a document covers only the cars it lists (the shipped remote one lists none): without
    /// this the others would keep the built-in table's prices while a newer table is in force.
    CarData PricedBuiltInList() const;
    /// The built-in list under a document; none for an empty or a faulty one.
    std::optional<CarData> Overlaid(const std::string& text) const;
    CarData ChooseCars(bool offline, const std::string& text) const;
    CustomisationPricingData ChoosePrices(bool offline, const std::string& text) const;

    CarData _dynamicCarDataSO;
    CustomisationPricingData _dynamicCustomisationPricingDataSO;
    RoutineHandle onlineSetUp;
};
