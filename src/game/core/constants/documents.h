#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"
#include "game/core/lib/answer.h"

class Json;

/// Lists, documents and addresses that remote configuration delivers. A document that is absent reads as the empty
/// text, as a text has no null: every reader takes the empty text for no document, so the two cannot be told apart.
namespace VNLGameConstants {

inline constexpr Stored<std::vector<std::string>> FeaturePromoLevels{"FeaturePromoLevels"};
inline constexpr Stored<std::vector<std::string>> FeaturePromoList{"FeaturePromoList"};
inline constexpr Stored<std::string> Special_Offer_Data{"specialOfferData"};
inline constexpr Stored<std::string> MultiplierData{"MultiplierData"};
inline constexpr Stored<std::string> OpenWorldEntryData{"OpenWorldEntryData"};
inline constexpr Stored<std::string> LocalisationAssetData{"locAssetData"};
inline constexpr Stored<std::string> StoreIAPsDiscountPriceData{"StoreIAPsDiscountPriceData"};
inline constexpr Stored<std::string> SummerSaleStartTime{"SummerSaleStartTime", "2018:11:05:06:30:00"};
extern const Computed<std::string> SummerSaleImageUrl;
extern const Computed<std::string> More_games;
extern const Computed<std::string> Ingame_multi_promo;
extern const Computed<std::string> CityDrivingDynamicLevelDataURL;
extern const Computed<std::string> MissionDynamicLevelDataURL;

/// What keeps a document from being one that its reader takes, or an empty text; `Json` is the parsed document.
using DocumentFault = std::function<std::string(const Json&)>;

/// Stores a server document under `key` only once it keeps to the cap of stored documents, parses as an object and
/// `fault` finds nothing wrong with it: the save holds the player's state, not whatever the server sent. A refused
/// one is logged and keeps the stored one, which is dropped in turn if it fails the same checks. An empty text means
/// no document and is stored as such. Answers whether the text was taken.
bool KeepDocument(std::string_view key, const std::string& text, const DocumentFault& fault = {});
/// Whether a stored document still keeps to the cap of stored documents; one that does not is dropped and logged.
bool KeepsToCap(std::string_view key);

/// What keeps a document from being a crate document, or the wheel's unlock table, or an empty text; the rewards,
/// which read them, answer.
inline const Answer<std::string, const Json&> crateDocumentFault{[](const Json&) { return std::string(); }};
inline const Answer<std::string, const Json&> spinWheelTableFault{[](const Json&) { return std::string(); }};

/// An empty crate document keeps the stored one.
void SetVIPCrateData(const std::string& document);
void SetFreeCrateData(const std::string& document);
void SetSpinWheelUnlockData(const std::string& document);

/// Only logged by the sale banner's download, which reads the stored `SummerSaleStartTime`.
inline std::string summerSaleStartTime = "2018:06:22:16:43:00";

// Copies that last for the run only.
inline std::string CarsDynamicData;
inline std::string CarsCustomisationPricingDynamicData;
inline std::string InvestmentData;

// The documents that ship with the app.
inline constexpr char CarsDynamicDataLocalFileResourcesPath[] = "Android/Car_Data_Android_1_1_1";
inline constexpr char CarsCustomisationPriceDynamicDataLocalFileResourcesPath[] =
    "Android/CarCustomisationPricingData_Android_3_6";
inline constexpr char ScolvarLevelDataLocalFileResourcesPath[] = "Android/Scolvar_Level_Data_MT_Android_3_5";
inline constexpr char MissionLevelDataLocalFileResourcesPath[] = "Android/Mission_Level_Data_MT_Android_3_5";
inline constexpr char NightLevelDataLocalFileResourcesPath[] = "Android/Night_Level_Data_MT_Android_3_5";
inline constexpr char Spin_wheel_unlock_filePath[] = "Spin_Wheel_Data";
inline constexpr char FreeCrate_data_filePath[] = "Free_Crate_Data";

inline constexpr char RateUsLink[] = "market://details?id=com.vornel.fenwirol";
/// The address of the promotion-data service.
std::string dynamicDataLink();

}  // namespace VNLGameConstants
