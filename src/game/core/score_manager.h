#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "game/core/constants/consumable_change.h"
#include "game/core/constants/enums.h"
#include "game/core/lib/item_data.h"

namespace score {
NAMED_ENUM(GameItem, eLB = 999, Coin, Blueprint, Key, eUB)
}

/// The wallet and the level progress. Every change is saved at once and then announced. An instance serves the same
/// balances to reward code that works with item ids.
class ScoreManager : public IItemManager {
public:
    using GameItem = score::GameItem;

    // Each carries the new balance of its own currency.
    using CoinValueUpdateEvent = Signal<int>;
    using BluePrintValueUpdateEvent = Signal<int>;
    using KeysValueUpdateEvent = Signal<int>;
    static inline CoinValueUpdateEvent OnCoinValueUpdate;
    static inline BluePrintValueUpdateEvent OnbpValueUpdate;
    static inline KeysValueUpdateEvent OnkeysValueUpdate;
    /// Declared beside the three; nothing raises it.
    static inline Signal<> OnCoinBalanceUpdate;
    /// A running total of the wallet changed: the name of the user property that analytics keeps of it, and its value.
    static inline Signal<const std::string&, const std::string&> OnTotalChanged;

    // These announce a balance to the counters on screen, when any listens.
    static void TiggerCoinValueUpdateEvent(int newCoinValue);
    static void TriggerBluePrintValueUpdateEvent(int newBpValue);
    static void TriggerKeysValueUpdateEvent(int newKeyValue);

    static int GetCoinBalance();
    static int GetBluePrintsBalance();
    static int GetKeysBalance();
    /// Coins that came from store packs and are not yet spent on a car.
    static int GetCoinBalancePurchased();

    /// A negative amount takes away; a balance stops at 0. A coin spend that the balance covers is added to the
    /// analytics total of coins spent.
    static void UpdateCoinBalance(int coins, ConsumableChangeType reason);
    static void UpdateBluePrintBalance(int blueprints, ConsumableChangeType reason);
    static void UpdateKeysBalance(int keys, ConsumableChangeType reason);
    /// Adds to the lifetime total of a currency earned, which analytics keep as a user property; the balance is not
    /// touched.
    static void CountEarned(GameItem item, int amount);

    // These bring the player record in line at start-up, and tell nobody.
    static void LoadCoinBalance();
    static void SetBluePrintsBalance(int value);
    static void SetKeysBalance(int value);

    /// The item id of a currency's name, in any case; -1 for another name.
    static int GetItemIdForKey(std::string_view key);
    void AddItem(int itemId, int count) override;
    void RemoveItem(int itemId, int count) override;
    int GetItemCount(int itemId) const override;

    /// The name under which a level's progress is stored: "Level_1_7", "Mission_1_7", "Night_1_7", and in the seasons
    /// "Fog_1_7" or "Snow_1_7".
    static std::string ProgressName(ChapterMode mode, int level);
    /// 0 for a mode that has no levels of its own.
    static int LevelCount(ChapterMode mode);

    // Without a mode, these ask about the current one.
    static bool IsLevelUnlocked(int level);
    static bool IsLevelUnlocked(ChapterMode mode, int level);
    static int GetStarsFor(int level);
    static int GetStarsFor(ChapterMode mode, int level);
    static float GetScoreFor(int level);
    /// The level after the one being played, or last played; 0 when there is none.
    static int NextLogicalLevel(int unused = 0);
    static bool isNextLevelUnlocked(int unused = 0);

    /// Any mode but SCOLVAR, CHALLENGES and NIGHT counts those three together.
    static int GetCompletedLevelForChapter(ChapterMode mode);
    static int GetLastUnlockLevelForChapter(ChapterMode mode);
    static bool IsChapterUnlocked(ChapterMode mode);
    static bool IsChapterCompleted(ChapterMode mode);
    static bool IsThisChapterUnlockableWithCurrentCompletedLevelCount(ChapterMode mode);
};
