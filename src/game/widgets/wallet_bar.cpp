#include "game/widgets/wallet_bar.h"

#include "engine/base/strings.h"
#include "game/core/lib/ui/decorations.h"
#include "game/core/score_manager.h"
#include "game/theme/theme.h"
#include "game/widgets/balance_labels.h"

namespace {

/// A chip with the balance's icon; its label component keeps the amount.
template <class Label>
ui::Node Counter(ui::Node row, std::string_view name, std::string_view icon, int balance, Ref<ui::Text> Label::*field) {
    const ui::Node chip = theme::Chip(row, name, icon, Format("{0:N0}", balance));
    Label& label = chip->Add<Label>();
    label.*field = Ref<ui::Text>(&chip.As<ui::Text>());
    return chip;
}

}  // namespace

ui::Node BuildWalletBar(ui::Node row) {
    Counter(row, "blueprints", "blueprint", ScoreManager::GetBluePrintsBalance(), &BluePrintBalanceUpdate::bpValueText);
    Counter(row, "keys", "key", ScoreManager::GetKeysBalance(), &KayBalanceUpdate::keyValueText);
    const ui::Node coins =
        Counter(row, "coins", "coin", ScoreManager::GetCoinBalance(), &CoinBalanceUpdate::coinValueText);
    // The bar that carries the wallet is the screen's title bar; the latest screen's is the one known.
    row->GetOrAdd<TitleBar>().coinsText = Ref<ui::Text>(&coins.As<ui::Text>());
    return coins;
}
