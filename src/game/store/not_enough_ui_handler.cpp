#include "game/store/not_enough_ui_handler.h"

#include "engine/text/localisation.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/store/purchase_dialogs.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"

using namespace VNLGameConstants;

namespace {

/// The word in the text keys, and what the player has.
std::pair<std::string, int> Holding(StorePreference currency) {
    if (currency == StorePreference::KEYS) return {"Keys", ScoreManager::GetKeysBalance()};
    if (currency == StorePreference::BLUEPRINTS) return {"Blueprints", ScoreManager::GetBluePrintsBalance()};
    return {"Coins", ScoreManager::GetCoinBalance()};
}

void BuyCoinsForShortfall() {
    if (VNLIAPHelper::instance)
        VNLIAPHelper::instance->BuyCoinPack(IAP_PACK_2, Coin_Pack_2_IAP, "not_enough_coins_popup", {});
}

}  // namespace

void NotEnoughUIHandler::ShowNotEnoughPopup(const NotEnoughPopup::NotEnoughPopupData& wanted) {
    const auto [word, balance] = Holding(wanted.storePreference);
    const std::string key = "Shortfall." + word;
    const std::string title = Tr(key + ".Title"), message = Tr(key + ".Text", wanted.priceValue - balance);
    // A shortfall of coins is offered the pack that the popup of the store offers first.
    if (wanted.storePreference == StorePreference::COINS && VNLIAPHelper::instance) {
        const std::string offer =
            Tr("Shortfall.Offer.Button", GiveMeTheLocaliseCoinTextAccordingToPara(CoinPack_2), Coin_Pack_2_IAP.Get());
        return purchase_dialogs::OfferCoins(title, message, offer, {Forever(), BuyCoinsForShortfall});
    }
    PopupManager::ShowAlert(title, message, Tr("Button.Ok"));
}
