/*
 * Holds the balances of coins, blueprints and keys and changes them on request. An update goes
 * through Currency, which clamps the amount in the player record and writes it to the store; the
 * update then reports earnings to the mission tracker and raises the new balance for the screen.
 * The balance getters read the store, not the record. The item methods translate an item id into
 * the matching currency call, so they follow the same path.
 */
#include "game/core/score_manager.h"

#include "engine/base/strings.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/player_record.h"

using namespace VNLGameConstants;

namespace {

PlayerRecord player;

/// A balance in the store together with its counter in the player record.
struct Currency {
    Stored<int> balance;
    PlayerRecord::Counter& counter;

    void Set(int amount) const {
        counter.Set(amount);
        // Stores the clamped amount rather than the argument, so Set(-5) leaves 0 in both places.
        balance = counter.Amount();
    }

    /// Starts from the stored balance, because remote configuration may credit before the record is loaded.
    void Add(int change) const {
        counter.Set(balance);
        counter.Add(change);
        // With 30 stored, a change of -50 is clamped to 0, and that 0 is what gets saved.
        balance = counter.Amount();
    }
};

constexpr Currency kCoins{{KEY_COINBALANCE}, player.coins};
constexpr Currency kBlueprints{{KEY_BLUEPRINTBALANCE}, player.bluePrints};
constexpr Currency kKeys{{KEY_KEYSBALANCE}, player.keys};

/// A currency's lifetime total of what was earned, and its name as a user property.
struct EarnedTotal {
    ScoreManager::GameItem item;
    const Computed<int>& total;
    const char* property;
};

const EarnedTotal kEarnedTotals[] = {
    {ScoreManager::GameItem::Coin, CoinsEarned, "total_coins_earned"},
    {ScoreManager::GameItem::Blueprint, TotalBlueprintsEarned, "total_blueprint_earned"},
    {ScoreManager::GameItem::Key, TotalKeysEarned, "total_keys_earned"},
};

void CountCoinsSpent(int amount) {
    fb_total_coins_spent += amount;
    ScoreManager::OnTotalChanged.Raise("total_coins_spent", std::to_string(fb_total_coins_spent));
}

}  // namespace

int ScoreManager::GetCoinBalance() {
    return kCoins.balance;
}

int ScoreManager::GetBluePrintsBalance() {
    return kBlueprints.balance;
}

int ScoreManager::GetKeysBalance() {
    return kKeys.balance;
}

int ScoreManager::GetCoinBalancePurchased() {
    return prefs::GetInt(KEY_COINSBALANCEPURCHASED);
}

void ScoreManager::UpdateCoinBalance(int coins, ConsumableChangeType reason) {
    // Worked out before Add, which alters the balance it compares with. With 100 coins, -40 is
    // covered, leaves 60 and counts 40 as spent; -150 is not, so the balance drops to 0 and the
    // spent total stays as it was.
    const bool isCovered = coins >= -GetCoinBalance();
    kCoins.Add(coins);
    if (coins > 0) {
        MissionSystem::MissionEventTracker::ConsumableItemEarnedEvent(coins, 0, 0, reason);
    } else if (isCovered) {
        CountCoinsSpent(-coins);
    }
    TiggerCoinValueUpdateEvent(GetCoinBalance());
}

void ScoreManager::CountEarned(GameItem item, int amount) {
    // An item without a row in the table, such as eLB, changes nothing and announces nothing.
    for (const EarnedTotal& earned : kEarnedTotals) {
        if (earned.item != item) continue;
        earned.total += amount;
        OnTotalChanged.Raise(earned.property, std::to_string(earned.total.Get()));
    }
}

void ScoreManager::UpdateBluePrintBalance(int blueprints, ConsumableChangeType reason) {
    kBlueprints.Add(blueprints);
    // Zero counts as earned here and is reported; a spend skips the mission event but is still
    // announced below.
    if (blueprints >= 0) MissionSystem::MissionEventTracker::ConsumableItemEarnedEvent(0, 0, blueprints, reason);
    LogInfo(Format("Blueprint balance update : Current Blueprint balance {0} Modified {1}", GetBluePrintsBalance(),
                   blueprints));
    TriggerBluePrintValueUpdateEvent(GetBluePrintsBalance());
}

void ScoreManager::UpdateKeysBalance(int keys, ConsumableChangeType reason) {
    kKeys.Add(keys);
    if (keys >= 0) MissionSystem::MissionEventTracker::ConsumableItemEarnedEvent(0, keys, 0, reason);
    LogInfo(Format("Keys balance update : Current Keys balance {0} Modified {1}", GetKeysBalance(), keys));
    TriggerKeysValueUpdateEvent(GetKeysBalance());
}

void ScoreManager::TiggerCoinValueUpdateEvent(int newCoinValue) {
    if (OnCoinValueUpdate.HasListeners()) OnCoinValueUpdate.Raise(newCoinValue);
}

void ScoreManager::TriggerBluePrintValueUpdateEvent(int newBpValue) {
    if (OnbpValueUpdate.HasListeners()) OnbpValueUpdate.Raise(newBpValue);
}

void ScoreManager::TriggerKeysValueUpdateEvent(int newKeyValue) {
    if (OnkeysValueUpdate.HasListeners()) OnkeysValueUpdate.Raise(newKeyValue);
}

void ScoreManager::LoadCoinBalance() {
    // Only the record is filled, as the amount comes from the store itself; the blueprint and key
    // setters below write both.
    player.coins.Set(GetCoinBalance());
}

void ScoreManager::SetBluePrintsBalance(int value) {
    kBlueprints.Set(value);
}

void ScoreManager::SetKeysBalance(int value) {
    kKeys.Set(value);
}

int ScoreManager::GetItemIdForKey(std::string_view key) {
    for (GameItem item : EnumValues<GameItem>()) {
        if (EqualsIgnoringCase(EnumName(item), key)) return static_cast<int>(item);
    }
    // AddItem ignores this id and GetItemCount answers 0 for it, so an unknown name passes through
    // them without effect.
    return -1;
}

void ScoreManager::AddItem(int itemId, int count) {
    switch (static_cast<GameItem>(itemId)) {
        case GameItem::Coin: return UpdateCoinBalance(count, ConsumableChangeType::None);
        case GameItem::Blueprint: return UpdateBluePrintBalance(count, ConsumableChangeType::None);
        case GameItem::Key: return UpdateKeysBalance(count, ConsumableChangeType::None);
        default: return;
    }
}

void ScoreManager::RemoveItem(int itemId, int count) {
    // Removal is a negative credit, so the balance stops at 0 and, for coins, a covered removal
    // joins the total spent.
    AddItem(itemId, -count);
}

int ScoreManager::GetItemCount(int itemId) const {
    switch (static_cast<GameItem>(itemId)) {
        case GameItem::Coin: return GetCoinBalance();
        case GameItem::Blueprint: return GetBluePrintsBalance();
        case GameItem::Key: return GetKeysBalance();
        default: return 0;
    }
}
