#pragma once

#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/storage/stored.h"
#include "game/core/constants/computed.h"

/// The orders in which screens rotate through their offers, and the positions reached in them.
namespace VNLGameConstants {

NAMED_ENUM(GameOverCarUpsellStatusEnum, None, TestDriveShown, TestDriveShownInterest, DriveButtonShown,
           TestDriveNowButtonShown, TestDriveNowButtonShownInterest, UpsellOptionShown, UpsellOptionShownInterest)

/// A bit set of the ways in which the level end offers a car.
NAMED_ENUM(CarUpsellOption, None, Coins, VideoAds, CoinsAndVideoAds, IAP, CoinsAndIAP, VideoAdsAndIAP, All)

using TextList = std::vector<std::string>;

// Stored orders. Reading an empty one stores and returns the built-in list.
extern const Computed<TextList> GetGameOverScreenUpsellOrder;
extern const Computed<TextList> GetInterimScreenUpsellOrder;
extern const Computed<TextList> GetGameOverCarCategoryIAPOrder;
extern const Computed<TextList> GarageIAPUpsell;
extern const Computed<TextList> PopularCars;

// Built-in lists, which remote configuration replaces for the run. A "...List" text is the remote value as it came.
extern TextList interimScreenUpsellOrder;
extern TextList gameOverScreenUpsellOrder;
extern TextList GameOverCarCategoryIAPOrder;
inline std::string interimScreenUpsellOrderList = "IAP:bestBuy,IAP:allinone,IAP:mustHave,IAP:hotDeal,IAP:steal";
extern std::string gameOverScreenUpsellOrderList;
extern std::string GameOverCarCategoryIAPOrderList;
extern TextList NotEnoughCoinSpecialOfferList;
extern TextList NotEnoughCoinIAPList;
extern TextList NotEnoughCoinIAPListOffline;
extern const TextList NotEnoughCoin3IAPList;
extern const TextList NotEnoughCoinsInvestmentsIAPList;
extern const TextList NotEnoughBlueprint3IAPList;
extern const TextList NotEnoughKey3IAPList;
inline std::string originalStoreOrderCoin = "allinone,mustHave,bestBuy,hotDeal,steal,bargain,budget,essential";
inline std::string originalStoreOrderCar =
    "suv,muscle,hatch,police_911,bus,crazy,trucks,designer,sedan,vintage,concept,sports";
inline int InterimScreenFreeGiftOrderCounter = 2;
/// The order in which the level-end upsell and the test-drive offers walk through the cars.
extern const TextList GameOverCarUpsellOrder;

inline constexpr Stored<int> GameOverScreenUpsellOrderCounterLeft{"GameOverScreenUpsellOrderCounterLeft", 0};
inline constexpr Stored<int> GameOverIAPCounter{"GameOverIAPCounter", 0};
inline constexpr Stored<int> GameOverCategoryIAPCounter{"GameOverCategoryIAPCounter", 0};
inline constexpr Stored<int> GameOverScreenCarUpsellOrderCounterRight{"GameOverScreenCarUpsellOrderCounterRight", 0};
/// The right-side position of the car last test-driven from an offer; writing it logs the position.
extern const Computed<int> lastTestDroveGameOverCarUpsellOrderCounterRight;
inline constexpr Stored<int> InterimScreenUpsellOrderCounterRight{"InterimScreenUpsellOrderCounterRight", 0};
inline constexpr Stored<int> InterimScreenUpsellOrderCounterLeft{"InterimScreenUpsellOrderCounterLeft", 0};
inline constexpr Stored<int> InterimScreenFreeGiftOrderCounterLeft{"InterimScreenFreeGiftOrderCounterLeft", 0};
inline constexpr Stored<int> NotEnoughCoinSpecialOfferListCounter{"NECSpecialOfferListCounter", 0};
inline constexpr Stored<int> NotEnoughCoinIAPListCounter{"NECIAPListCounter", 0};
inline constexpr Stored<int> NotEnoughCoinIAPListOfflineCounter{"NECIAPListOfflineCounter", 0};
inline constexpr Stored<int> GarageIAPUpsellIndex{"GarageIAPUpsellIndex", 0};
inline constexpr Stored<int> DownloadingTextCount{"DownloadingTextCount", 0};
inline constexpr Stored<int> InterimScreenCarIAPTextCount{"InterimScreenCarIAPTextCount", 0};

inline constexpr Stored<int> GameOverBottomSlideUpDuration{"GameOverBottomSlideUpDuration", 3};  ///< Seconds.
inline constexpr Stored<int> GameOverUpSellBuyOptions{"GameOverUpSellBuyOptions", 1};
inline constexpr Stored<int> GameOverUpsellCarCustomiseEnable{"GameOverUpsellCarCustomiseEnable", 0};
inline CarUpsellOption carUpsellOption = CarUpsellOption::CoinsAndIAP;
/// Where the level end's car offer stands, and where the offer of the car last test-driven stood. Not stored; each
/// change is logged as an error, so that it shows in every build's log.
extern const Computed<GameOverCarUpsellStatusEnum> eGameOverCarUpsellStatus;
extern const Computed<GameOverCarUpsellStatusEnum> lastTestDroveGameOverCarUpsellStatus;

// Each visit shows one of two offers and inverts the toggle.
inline constexpr Stored<bool> multiplier2X3XToggle{"multiplier2X3XToggle", false};
inline constexpr Stored<bool> freeCrateAndMultiplerToggle{"freeCrateAndMultiplerToggle", false};
inline constexpr Stored<bool> GameOverFeedbackMoreCarGamesToggle{"GameOverFeedbackMoreCarGamesToggle", true};
inline constexpr Stored<bool> GameOverUpsellYoyoShow{"GameOverUpsellYoyoShow", true};

}  // namespace VNLGameConstants
