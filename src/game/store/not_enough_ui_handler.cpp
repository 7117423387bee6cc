#include "game/store/not_enough_ui_handler.h"

#include "engine/text/localisation.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"

namespace {

/// The word in the text keys, and what the player has.
std::pair<std::string, int> Holding(StorePreference currency) {
    if (currency == StorePreference::KEYS) return {"Keys", ScoreManager::GetKeysBalance()};
    if (currency == StorePreference::BLUEPRINTS) return {"Blueprints", ScoreManager::GetBluePrintsBalance()};
    return {"Coins", ScoreManager::GetCoinBalance()};
}

}  // namespace

void NotEnoughUIHandler::ShowNotEnoughPopup(const NotEnoughPopup::NotEnoughPopupData& wanted) {
    const auto [word, balance] = Holding(wanted.storePreference);
    const std::string key = "Shortfall." + word;
    PopupManager::ShowAlert(Tr(key + ".Title"), Tr(key + ".Text", wanted.priceValue - balance), Tr("Button.Ok"));
}
