#include "game/widgets/wallet_bar.h"

#include "game/core/score_manager.h"
#include "game/theme/theme.h"

namespace {

ui::Node Counter(ui::Node row, std::string_view name, std::string_view icon, int balance, Signal<int>& changed) {
    const ui::Node chip = theme::Chip(row, name, icon, std::to_string(balance));
    ui::Text& amount = chip.As<ui::Text>();
    changed.Add(amount, [&amount](int newBalance) { amount.text = std::to_string(newBalance); });
    return chip;
}

}  // namespace

ui::Node BuildWalletBar(ui::Node row) {
    Counter(row, "blueprints", "blueprint", ScoreManager::GetBluePrintsBalance(), ScoreManager::OnbpValueUpdate);
    Counter(row, "keys", "key", ScoreManager::GetKeysBalance(), ScoreManager::OnkeysValueUpdate);
    return Counter(row, "coins", "coin", ScoreManager::GetCoinBalance(), ScoreManager::OnCoinValueUpdate);
}
