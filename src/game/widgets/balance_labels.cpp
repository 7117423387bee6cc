/*
 * Keeps three labels, for coins, blueprints and keys, in step with the balances of ScoreManager.
 * Each shows its balance on creation and again on every enable, then takes new values from its
 * signal until it is disabled. The three differ in the balance they read and the signal they
 * follow.
 */
#include "game/widgets/balance_labels.h"

#include "engine/base/strings.h"
#include "engine/ui/graphics.h"
#include "game/core/score_manager.h"

namespace {

// Grouped as every other amount of the game reads ("9,875"), whichever screen built the label.
void Show(const Ref<ui::Text>& label, int balance) {
    // A component without a text does nothing.
    if (label) label->text = Format("{0:N0}", balance);
}

/// Shows the balance and follows its event while `label` is active.
template <class Label>
void Follow(Label& label, const Ref<ui::Text>& text, int balance, Signal<int>& changed, void (Label::*handler)(int)) {
    // Shown anew at each enable, as changes made while the label was disabled did not reach it.
    Show(text, balance);
    changed.Add(label, handler);
}

}  // namespace

void CoinBalanceUpdate::OnCreate() {
    Show(coinValueText, ScoreManager::GetCoinBalance());
}
void CoinBalanceUpdate::OnEnable() {
    Follow(*this, coinValueText, ScoreManager::GetCoinBalance(), ScoreManager::OnCoinValueUpdate,
           &CoinBalanceUpdate::CoinValueUpdateEvent);
}
void CoinBalanceUpdate::OnDisable() {
    // Pairs with the Add in Follow, so each enable starts from no registration.
    ScoreManager::OnCoinValueUpdate.Remove(*this);
}
void CoinBalanceUpdate::CoinValueUpdateEvent(int newCoinValue) {
    // Shows the value the signal carries, without asking ScoreManager again.
    Show(coinValueText, newCoinValue);
}

void BluePrintBalanceUpdate::OnCreate() {
    Show(bpValueText, ScoreManager::GetBluePrintsBalance());
}
void BluePrintBalanceUpdate::OnEnable() {
    Follow(*this, bpValueText, ScoreManager::GetBluePrintsBalance(), ScoreManager::OnbpValueUpdate,
           &BluePrintBalanceUpdate::BpValueUpdateEvent);
}
void BluePrintBalanceUpdate::OnDisable() {
    ScoreManager::OnbpValueUpdate.Remove(*this);
}
void BluePrintBalanceUpdate::BpValueUpdateEvent(int newBpValue) {
    Show(bpValueText, newBpValue);
}

void KayBalanceUpdate::OnCreate() {
    Show(keyValueText, ScoreManager::GetKeysBalance());
}
void KayBalanceUpdate::OnEnable() {
    Follow(*this, keyValueText, ScoreManager::GetKeysBalance(), ScoreManager::OnkeysValueUpdate,
           &KayBalanceUpdate::KeyValueUpdateEvent);
}
void KayBalanceUpdate::OnDisable() {
    ScoreManager::OnkeysValueUpdate.Remove(*this);
}
void KayBalanceUpdate::KeyValueUpdateEvent(int newkeyValue) {
    Show(keyValueText, newkeyValue);
}
