#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

enum class VehicleCategory;

/// The current car, the cars the player owns, and test drives.
namespace VNLGameConstants {

inline constexpr char DefaultCar[] = "Ford_Mustang";
inline constexpr char WashingtonCar[] = "ts_suv_006";
inline constexpr char LaCar[] = "hm_mus_004";

// Parts of per-car keys.
inline constexpr char KEY_ISCARUNLOCKED[] = "CarIsUnlock_";
inline constexpr char KEY_ISCOLORUNLOCKED[] = "_colorUnlocked_";
inline constexpr char KEY_ISCOLORSPECTRUMUNLOCKEDCOUNT[] = "_colorSpectrumUnlockedCount_";
inline constexpr char KEY_NOADSWATCHED[] = "_NoAdsWatched";
inline constexpr char KEY_CARBEFORETESTDRIVE[] = "CarBeforeTestDrive";
inline constexpr char KEY_ISTESTDRIVEUNCLOCKFROM[] = "TDUnlockSource";
inline constexpr char KEY_TESTDRIVEUNLOCKWATCHADSCOUNT[] = "_testDriveUnlockWatchAdsCount";
inline constexpr char KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT[] = "_testDriveUnlockedLevelPlayedCount";
inline constexpr char KEY_TESTDRIVELEVELPLAYED[] = "_testDriveLevelPlayed_";
inline constexpr char KEY_ISCARTESTDRIVEUNLOCKED[] = "_TDU";

/// The car the player drives. Changing it also picks the owned car whose customisation the level end offers.
extern const Computed<std::string> CurrentCar;
inline constexpr Stored<std::string> LastDrivenUnlockedCar{"LastDrivenUnlockedCar", DefaultCar};
inline constexpr Stored<std::string> CarBeforeTestDrive{KEY_CARBEFORETESTDRIVE, DefaultCar};
inline constexpr Stored<std::string> CarNameForCarCustomisationInLevelEnd{"carNameCarCustomLevelEnd", DefaultCar};
inline constexpr Stored<int> CarCustomisationOptionsForLevelEndCustomise{"customOptionsForLevelEnd", 0};
inline constexpr Stored<std::string> GetOpenWorldEventTestCar{"OpenWorldEventTestCar"};
inline constexpr Stored<int> DownloadedCarCount{"DownloadedCarCount", 0};

/// The name of a `VehicleCategory`: the garage's list on show. Writing it is logged.
extern const Computed<std::string> CurrentCarCategory;
inline constexpr Stored<int> Last_Current_Index{"Last_Current_Index",
                                                30};  ///< Position of the car on show in the garage's list.
VehicleCategory CurrentCarCategoryEnum();
/// The name of the category in which the garage finds the current car.

void UnlockCar(const std::string& car);
/// Raised by `UnlockCar` with the car's name; the garage shows it as `BaseGarage::CarBought`.
inline Signal<const std::string&> carUnlocked;
bool IsCarUnlocked(const std::string& car);
/// Make a city's own car current. They do not unlock it.
void SelectWashingtonCar();
void SelectLaCar();
void SetOpenWorldEventTestCar(const std::string& car);
void SetTestDriveUnlockSource(const std::string& car, const std::string& source);
std::string GetTestDriveUnlockSource(const std::string& car);

/// Upper-case names of the cars that have no cabin view.
extern std::vector<std::string> NoInteriorViewCars;

}  // namespace VNLGameConstants
