#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cars/catalogue/option_pricing.h"
#include "game/core/constants/vehicle_category.h"

/// The catalogue's record of one car: its stats, how it is unlocked, and what its options cost.
struct _DynamicCarProperties {
    using Prices = std::vector<CustomOptionPricing>;
    using Labels = std::vector<CustomisationPricingData::PricingType>;

    std::string _CarName;       ///< The id, from which every per-car key is formed. Players never see it.
    std::string _CarAssetName;  ///< The id of its model.
    std::string title;          ///< What players call it.
    int _CarNumbInGarage = 0;
    int _Health = 0;             ///< Lives.
    int _Speed = 0;              ///< Top speed; 1.3 to the mile an hour.
    bool isAssetBundle = false;  ///< Its model has to be downloaded.
    VehicleCategory _CarCategory = VehicleCategory::MUSCLE;
    bool _IsCarUnlocked = false;
    std::string _UnlockEventBTS, _UnlockEventETS;  ///< ISO dates between which it is free to drive.
    float _GarageCamMargin = 0;                    ///< How much room the garage camera gives it; 1 fits a saloon.
    float _heightOffset = 0;                       ///< Metres by which that camera aims higher.
    VehicleTypes _CarType = VehicleTypes::CAR;

    bool _UnlockByCoin = false, _UnlockByIAP = false, _UnlockByBluePrints = false, _UnlockByKeys = false;
    bool _UnlockByAds = false;
    std::string _IapId, _IAPValue;  ///< Its store product's suffix and default price text.
    int _CoinValue = 0, _BluePrintsValue = 0, _KeysValue = 0, _AdsValue = 0;
    bool _IsTestDrive = false;
    int _TestDriveAdsValue = 0;

    int _CustomiseOption = 0;  ///< Bits of `CustomiseOptions`.
    std::vector<FinishOptionPricing> _ColorPricing;
    FinishOptionPricingForSerialize _ColorPricingSerialize;
    Prices _DecalsPricing, _RimPricing, _SpoilerPricing, _NeonPricing, _PoliceDecalPricing;
    Labels _DecalsPricingLabel, _RimPricingLabel, _SpoilerPricingLabel, _NeonPricingLabel, _PoliceDecalPricingLabel;
    std::string _neonSpectrumIAP;

    std::string _IAP_id() const;
    std::string _NeonSpectrumIAP() const;
    bool Offers(CustomiseOptions kind) const { return (_CustomiseOption & static_cast<int>(kind)) != 0; }
    /// The price of each option of a kind; for colours, in that finish.
    Prices PricesOf(CustomiseOptions kind, CarPaintFinish::Type finish) const;

    /// Overlays an entry of the car document, pricing its tiers by `table`. Throws for a value of the wrong type or an
    /// unsafe name.
    void LoadDynamicCarProperties(const Json& entry, const CustomisationPricingData& table);
    /// Its entry of the car document.
    Json Serialize() const;

    bool IsUnlockedForLiveEvent() const;
    /// Whether test-drive levels are left.
    bool _IsAssetBundle() const { return isAssetBundle; }
    void _IsAssetBundle(bool fromBundle) { isAssetBundle = fromBundle; }

    bool IsUnlockedForTestDrive() const;
    /// Rewarded videos still to watch before a test drive, and before it is owned.
    int TestDriveVideosLeft() const;
    int UnlockVideosLeft() const;
    int TestDriveLevelsLeft() const;

    static int GetDigit(int packed, int index);
    static int SetDigit(int digit, int index, int sum);
};

/// Records are shared. Every load of the catalogue makes new ones, so look a kept one up again by name.
using CarRecord = std::shared_ptr<_DynamicCarProperties>;

/// A kind of option other than colour, and where a record and the car document keep it.
struct OptionKind {
    CustomiseOptions kind;
    std::string_view key;
    _DynamicCarProperties::Prices _DynamicCarProperties::*prices;
    _DynamicCarProperties::Labels _DynamicCarProperties::*labels;
    int usualCount;
    bool countFromDocument;

    /// Gives the car that many options at the default price.
    void Reset(_DynamicCarProperties& car, size_t count) const;
};
std::span<const OptionKind> OptionKinds();

/// One list of the garage.
struct _SortedCarsPerCategory {
    std::string _categoryName;
    std::vector<CarRecord> _SortedCarsList;
};
