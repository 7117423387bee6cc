/*
 * Copies ScoreManager's balances into wallet texts, either by polling while enabled or once at
 * each enabling.
 */
#include "game/store/store_counters.h"

#include "engine/scene/routine.h"
#include "engine/ui/graphics.h"
#include "game/core/score_manager.h"
#include "game/store/store_names.h"
#include "game/widgets/balance_labels.h"

using namespace VNLGameConstants;

// StoreCurrencyCounter ---------------------------------------------------------------------------------------------

void StoreCurrencyCounter::OnEnable() {
    Start(&StoreCurrencyCounter::Count);
}

void StoreCurrencyCounter::OnDisable() {
    // A disabled component keeps its routines: the count stops here, not only with its object.
    Stop(&StoreCurrencyCounter::Count);
}

// StoreCoinsCounterCheck -------------------------------------------------------------------------------------------

void StoreCoinsCounterCheck::OnEnable() {
    if (_counter) _counter->CoinValueUpdateEvent(ScoreManager::GetCoinBalance());
}

Routine StoreCurrencyCounter::Count() {
    // The loop has no end of its own and relies on the Stop in OnDisable. It writes before it
    // waits, so the texts are right as soon as the counter is enabled.
    while (true) {
        if (coinText) coinText->text = ConvertNumber(ScoreManager::GetCoinBalance());
        if (keysText) keysText->text = ConvertNumber(ScoreManager::GetKeysBalance());
        if (bpText) bpText->text = ConvertNumber(ScoreManager::GetBluePrintsBalance());
        // Real seconds, so the count goes on when game time is slowed or stopped.
        co_await RealSeconds(1);
    }
}
