/*
 * Records ownership and price texts for the packs on sale. The VIP pack is asked of the store
 * through an answer, the all-in-one and combo packs are computed from several flags, and the
 * remaining packs are plain stored flags. Prices are kept as text to be displayed, and
 * `ConvertCurencyText` gives the number where one is needed.
 */
#pragma once

#include <string>

#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"
#include "game/core/lib/answer.h"

/// Which packs the player owns, and the last known price text of each.
namespace VNLGameConstants {

/// Whether the store has the VIP pack as bought, which the store joins; not until it does.
inline const Answer<bool> vipPackInStore{[] { return false; }};
// Asks the store's answer on each call and caches nothing, so it can turn from false to true once
// the store has joined.
bool VIPPackPurchased();
// True if the pack was bought directly or as its special offer; a write sets both flags. Unlike
// the combo, it is not implied by the VIP pack.
extern const Computed<bool> AllInOnePurchased;
extern const Computed<bool> ComboPurchased;             ///< Also true for owners of the VIP or the all-in-one pack.
extern const Computed<float> AllInOnePurchasedVersion;  ///< 0 unless the pack is owned.
extern const Computed<float> ComboPurchasedVersion;     ///< 0 unless the pack is owned.

// These flags read only their own keys. Owning the combo or all-in-one pack does not by itself
// make them true, so code that asks about access has to consider the bigger packs too.
inline constexpr Stored<bool> NoAdsPurchased{"NoAdsPurchased", false};
inline constexpr Stored<bool> Deal1Purchased{"Deal1Purchased", false};
inline constexpr Stored<bool> SUV_DealPurchased{"SUV_DealPurchased", false};
inline constexpr Stored<bool> PoliceCars_DealPurchased{"PoliceCars_DealPurchased", false};
inline constexpr Stored<bool> IsColorPickerPurchased{"IsColorPickerPurchased", false};
inline constexpr Stored<bool> BestBuyPurchased{"BestBuyPurchased", false};
inline constexpr Stored<bool> UnlockEveryCar{"UnlockEveryCar", false};

inline constexpr Stored<bool> SPORTS_PackPurchased{"SPORTS_PackPurchased", false};
inline constexpr Stored<bool> CONCEPT_PackPurchased{"CONCEPT_PackPurchased", false};
inline constexpr Stored<bool> SUV_PackPurchased{"SUV_PackPurchased", false};
inline constexpr Stored<bool> VINTAGE_PackPurchased{"VINTAGE_PackPurchased", false};
inline constexpr Stored<bool> TRUCKS_PackPurchased{"TRUCKS_PackPurchased", false};
inline constexpr Stored<bool> MUSCLE_PackPurchased{"MUSCLE_PackPurchased", false};
inline constexpr Stored<bool> SEDAN_PackPurchased{"SEDAN_PackPurchased", false};
// The underscore is there because a C++ name cannot begin with a digit. It is part of the stored
// key as well, so both have to be kept.
inline constexpr Stored<bool> _911_PackPurchased{"_911_PackPurchased", false};
inline constexpr Stored<bool> HATCH_PackPurchased{"HATCH_PackPurchased", false};
inline constexpr Stored<bool> CRAZY_PackPurchased{"CRAZY_PackPurchased", false};
inline constexpr Stored<bool> BUS_PackPurchased{"BUS_PackPurchased", false};
inline constexpr Stored<bool> DESIGNER_PackPurchased{"DESIGNER_PackPurchased", false};

// The default stands in until a price text is stored. It holds a single number, so "$ 19.99"
// converts to 19.99.
inline constexpr Stored<std::string> SPORTS_Pack_IAP{"SPORTS_Pack_IAP", "$ 19.99"};
inline constexpr Stored<std::string> CONCEPT_Pack_IAP{"CONCEPT_Pack_IAP", "$ 14.99"};
inline constexpr Stored<std::string> SUV_Pack_IAP{"SUV_Pack_IAP", "$ 9.99"};
inline constexpr Stored<std::string> VINTAGE_Pack_IAP{"VINTAGE_Pack_IAP", "$ 5.99"};
inline constexpr Stored<std::string> TRUCKS_Pack_IAP{"TRUCKS_Pack_IAP", "$ 11.99"};
inline constexpr Stored<std::string> MUSCLE_Pack_IAP{"MUSCLE_Pack_IAP", "$ 7.99"};
inline constexpr Stored<std::string> SEDAN_Pack_IAP{"SEDAN_Pack_IAP", "$ 5.99"};
inline constexpr Stored<std::string> _911_Pack_IAP{"_911_Pack_IAP", "$ 11.99"};
inline constexpr Stored<std::string> HATCH_Pack_IAP{"HATCH_Pack_IAP", "$ 1.99"};
inline constexpr Stored<std::string> CRAZY_Pack_IAP{"CRAZY_Pack_IAP", "$ 3.99"};
inline constexpr Stored<std::string> BUS_Pack_IAP{"BUS_Pack_IAP", "$ 3.99"};
inline constexpr Stored<std::string> DESIGNER_Pack_IAP{"DESIGNER_Pack_IAP", "$ 2.99"};

// As with the coin amounts, the numbers are not in order of price: pack 3 has the highest default
// and pack 5 comes second.
inline constexpr Stored<std::string> Coin_Pack_1_IAP{"Coin_Pack_1_IAP", "$ 3.99"};
inline constexpr Stored<std::string> Coin_Pack_2_IAP{"Coin_Pack_2_IAP", "$ 4.99"};
inline constexpr Stored<std::string> Coin_Pack_3_IAP{"Coin_Pack_3_IAP", "$ 19.99"};
inline constexpr Stored<std::string> Coin_Pack_4_IAP{"Coin_Pack_4_IAP", "$ 9.99"};
inline constexpr Stored<std::string> Coin_Pack_5_IAP{"Coin_Pack_5_IAP", "$ 14.99"};
inline constexpr Stored<std::string> Combo_Pack_IAP{"Combo_Pack_IAP", "$ 24.99"};
inline constexpr Stored<std::string> AllInOne_Pack_IAP{"AllInOne_Pack_IAP", "$ 99.99"};
// This key has no "_IAP" ending, so it cannot be formed from a pack name as the neighbouring keys
// can.
inline constexpr Stored<std::string> NOADS{"NOADS", "$ 0.99"};
inline constexpr Stored<std::string> Pack_of_4_cars_IAP{"Pack_of_4_cars_IAP", "$ 2.99"};
inline constexpr Stored<std::string> Pack_of_4_SUVs_IAP{"Pack_of_4_SUVs_IAP", "$ 2.99"};
inline constexpr Stored<std::string> Pack_of_4_PoliceCars_IAP{"Pack_of_4_PoliceCars_IAP", "$ 2.99"};

/// The one number in a price text; 0 when there is none or more than one.
double ConvertCurencyText(const std::string& price);

}  // namespace VNLGameConstants
