#include "game/widgets/balance_labels.h"

#include <string>

#include "engine/ui/graphics.h"
#include "game/core/score_manager.h"

namespace {

void Show(const Ref<ui::Text>& label, int balance) {
    if (label) label->text = std::to_string(balance);
}

}  // namespace

void CoinBalanceUpdate::OnCreate() {
    Show(coinValueText, ScoreManager::GetCoinBalance());
}
void CoinBalanceUpdate::OnEnable() {
    Show(coinValueText, ScoreManager::GetCoinBalance());
    ScoreManager::OnCoinValueUpdate.Add(*this, &CoinBalanceUpdate::CoinValueUpdateEvent);
}
void CoinBalanceUpdate::OnDisable() {
    ScoreManager::OnCoinValueUpdate.Remove(*this);
}
void CoinBalanceUpdate::CoinValueUpdateEvent(int newCoinValue) {
    Show(coinValueText, newCoinValue);
}

void BluePrintBalanceUpdate::OnCreate() {
    Show(bpValueText, ScoreManager::GetBluePrintsBalance());
}
void BluePrintBalanceUpdate::OnEnable() {
    Show(bpValueText, ScoreManager::GetBluePrintsBalance());
    ScoreManager::OnbpValueUpdate.Add(*this, &BluePrintBalanceUpdate::BpValueUpdateEvent);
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
    Show(keyValueText, ScoreManager::GetKeysBalance());
    ScoreManager::OnkeysValueUpdate.Add(*this, &KayBalanceUpdate::KeyValueUpdateEvent);
}
void KayBalanceUpdate::OnDisable() {
    ScoreManager::OnkeysValueUpdate.Remove(*this);
}
void KayBalanceUpdate::KeyValueUpdateEvent(int newkeyValue) {
    Show(keyValueText, newkeyValue);
}
