#pragma once

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// Versions of the app and of the documents it has applied. Versions compare as floats: 3.10 is older than 3.9.
namespace VNLGameConstants {

inline constexpr char InstalledVersion[] = "3.6";
inline float ApplicationVersion = 1.1f;  ///< `InstalledVersion` as a number once the boot step has run.
inline constexpr int ApplicationVersionCode = 1000028;

// An update from below one of these needs the migration that it is named after.
inline constexpr float ApplicationVersionWhenCarDataChange = 3.1f;
inline constexpr float ApplicationVersionWhenCarCustomisationPriceDataChange = 3.5f;
inline constexpr float ApplicationVersionWhenAssetBundleChange = 1.1f;
inline constexpr float ApplicationVersionWhenNightChallengesMerged = 2.9f;
inline constexpr float ApplicationVersionWhenLevelDataChange = 3.5f;
inline constexpr float ApplicationVersionWhenMissionAdded = 2.7f;
inline constexpr float ApplicationVersionWhenSpecialOfferChanged = 3.1f;

inline constexpr char CURRENT_APP_VERSION[] = "currentAppVersion";
inline constexpr char KEY_OLDAPPVERSIONFOR2_1[] = "oldAppVersionFor2_1";

extern const Computed<float> CurrentAppVersion;  ///< The version that last ran the migrations.
extern const Computed<float> LatestAppVersion;   ///< The newest published version.
bool HasCurrentAppVersionKey();
/// True on the first start of a version, a first install included, until the intro has run the migrations.
bool IsUpdatedInstall();

inline constexpr Stored<float> dynamicVersionCityDriving{"dynamicVersionCityDriving", 0};
inline constexpr Stored<float> dynamicVersionMission{"dynamicVersionMission", 0};
inline constexpr Stored<float> dynamicVersionNight{"dynamicVersionNight", 0};
inline constexpr Stored<float> dynamicVersionFog{"dynamicVersionFog", 0};
inline constexpr Stored<float> dynamicVersionSnow{"dynamicVersionSnow", 0};
inline constexpr Stored<float> dynamicVersionDynamicCars{"dynamicVersionDynamicCars", 0};
inline constexpr Stored<float> dynamicCarCustomisationPriceDataVersion{"dynamicCarCustomisationPriceDataVersion", 0};

}  // namespace VNLGameConstants
