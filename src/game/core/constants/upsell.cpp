/*
 * Supplies the offer lists and the state that goes with them. A read of a stored order goes
 * through an accessor that falls back to a built-in list, and the accessors refer to those lists
 * by reference, so a list replaced during the run is the one that later reads fall back to. The
 * two offer statuses live in memory only, and writing one through its accessor logs the change.
 */
#include "game/core/constants/upsell.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/saved_later.h"
#include "game/core/constants/stored_lists.h"

namespace VNLGameConstants {
namespace {

// These carry no default of their own; the built-in list is paired with each key where the public
// accessors are defined below.
constexpr Stored<TextList> kGameOverOrder{"GetGameOverScreenUpsellOrder"};
constexpr Stored<TextList> kInterimOrder{"GetInterimScreenUpsellOrder"};
constexpr Stored<TextList> kCategoryOrder{"GetGameOverCarCategoryIAPOrder"};
constexpr Stored<TextList> kGarageUpsell{"GarageIAPUpsell"};
constexpr Stored<TextList> kPopularCars{"PopularCars"};

const TextList kBuiltInGarageUpsell{"mustHave"};
const TextList kBuiltInPopularCars{"Renault_Alpine_Vision_Gran_Turismo",
                                   "Lambo_Hurracan",
                                   "hm_spt_006",
                                   "BMW_i8",
                                   "GMC_Yukov",
                                   "Minibird_Bus",
                                   "Zonvord_Wraith",
                                   "Raptor",
                                   "Lamborghini_PoliceCar",
                                   "Shark"};

// Written at every offer shown; it goes to disk with the next save that anything asks for.
constexpr SavedLater<int> kLastTestDroveRight{"lastTestDroveGameOverCarUpsellOrderCounterRight", 0};
GameOverCarUpsellStatusEnum _gameOverCarUpsellStatusEnum = GameOverCarUpsellStatusEnum::None;
GameOverCarUpsellStatusEnum _lastTestDroveGameOverCarUpsellStatusEnum = GameOverCarUpsellStatusEnum::None;

// Each pair of status and pattern gets its own accessor. The pattern is a template argument, so it
// must be a named array such as those below; a string literal is not allowed there.
template <GameOverCarUpsellStatusEnum& status, const char* pattern>
constexpr Computed<GameOverCarUpsellStatusEnum> kLoggedStatus{
    [] { return status; },
    [](const GameOverCarUpsellStatusEnum& next) {
        // Logged before the assignment, while `status` still holds the old value that fills {0}.
        // Writing the same status again is logged as well.
        LogError(Format(pattern, EnumName(status), EnumName(next)));
        status = next;
    }};
constexpr char kStatusChanged[] = "CAR UPSELL: status changed from {0} to {1}";
constexpr char kLastDroveStatusChanged[] = "CAR UPSELL lastDrove car: status changed from {0} to {1}";

/// Goes round `pattern` until there are `count` entries.
TextList Cycled(const TextList& pattern, size_t count) {
    // The list's own size serves as the index, so five names cycled to 12 entries give two full
    // rounds and then the first two again. `pattern` must not be empty, since the index is taken
    // modulo its size.
    TextList list;
    while (list.size() < count) list.push_back(pattern[list.size() % pattern.size()]);
    return list;
}

TextList BuiltInGameOverOrder() {
    // Sixteen entries in all: the same offer fifteen times, then one "IAP:bargain".
    TextList order(15, "IAP:essential");
    order.push_back("IAP:bargain");
    return order;
}

}  // namespace

// Eleven offers stretched to 28 entries: two rounds make 22, and the last six run from
// "IAP:bestBuy" to "IAP:911".
TextList interimScreenUpsellOrder =
    Cycled({"IAP:bestBuy", "IAP:allinone", "IAP:mustHave", "IAP:hotDeal", "IAP:SUV", "IAP:911", "IAP:steal",
            "IAP:MUSCLE", "IAP:SPORTS", "IAP:allinone", "IAP:CONCEPT"},
           28);
TextList gameOverScreenUpsellOrder = BuiltInGameOverOrder();
TextList GameOverCarCategoryIAPOrder = Cycled({"SPORTS", "CONCEPT", "_911", "TRUCKS", "SUV"}, 12);
// Must stay below the two lists, because variables in one file are initialised from top to bottom.
// The text is joined once and does not follow a list that is replaced later.
std::string gameOverScreenUpsellOrderList = Join(gameOverScreenUpsellOrder, ",");
std::string GameOverCarCategoryIAPOrderList = Join(GameOverCarCategoryIAPOrder, ",");

TextList NotEnoughCoinSpecialOfferList{"special_offer_4", "special_offer_5"};
TextList NotEnoughCoinIAPList{"bargain", "steal", "bestBuy"};
// The same three packs as the list above, in reverse order.
TextList NotEnoughCoinIAPListOffline{"bestBuy", "steal", "bargain"};
const TextList NotEnoughCoin3IAPList{"steal", "bargain", "bestBuy"};
const TextList NotEnoughCoinsInvestmentsIAPList{"bestBuy", "steal", "bargain"};
const TextList NotEnoughBlueprint3IAPList{"BLUEPRINT_PACK_1"};
const TextList NotEnoughKey3IAPList{"KEY_PACK_1"};

constinit const Computed<TextList> GetGameOverScreenUpsellOrder =
    kListOrBuiltIn<kGameOverOrder, gameOverScreenUpsellOrder>;
constinit const Computed<TextList> GetInterimScreenUpsellOrder =
    kListOrBuiltIn<kInterimOrder, interimScreenUpsellOrder>;
constinit const Computed<TextList> GetGameOverCarCategoryIAPOrder =
    kListOrBuiltIn<kCategoryOrder, GameOverCarCategoryIAPOrder>;
// This fallback and the one for popular cars are const, so only a stored list can change what they
// answer.
constinit const Computed<TextList> GarageIAPUpsell = kListOrBuiltIn<kGarageUpsell, kBuiltInGarageUpsell>;
constinit const Computed<TextList> PopularCars = kListOrBuiltIn<kPopularCars, kBuiltInPopularCars>;

constinit const Computed<GameOverCarUpsellStatusEnum> eGameOverCarUpsellStatus =
    kLoggedStatus<_gameOverCarUpsellStatusEnum, kStatusChanged>;
constinit const Computed<GameOverCarUpsellStatusEnum> lastTestDroveGameOverCarUpsellStatus =
    kLoggedStatus<_lastTestDroveGameOverCarUpsellStatusEnum, kLastDroveStatusChanged>;
constinit const Computed<int> lastTestDroveGameOverCarUpsellOrderCounterRight{
    [] { return kLastTestDroveRight.Get(); },
    [](const int& position) {
        kLastTestDroveRight = position;
        LogInfo(Format("lastTestDroveGameOverCarUpsellOrderCounterRight : {0}", position));
    }};

}  // namespace VNLGameConstants
