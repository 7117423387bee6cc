/*
 * Fills the coin-pack and starter-pack tiles from the store's catalogue and sells them for money.
 * `Init` has to run before `Buy`, which passes on the product id and source kept there. Both tiles
 * share one callback for a granted pack: it has the topmost popup redo its offers, then has every
 * open popup work out its shortage again.
 */
#include "game/store/not_enough_tiles.h"

#include "engine/text/localisation.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"

using namespace VNLGameConstants;

namespace {

// Only the first reward of the kind counts: a pack listing 500 coins and later 200 more gives 500.
// A pack without the kind gives 0.
int RewardOf(const IAPPack& pack, IAPRewardOptions option) {
    for (const IAPPack::IAPReward& reward : pack.rewards)
        if (reward.rewardOption == option) return reward.rewardValue;
    return 0;
}

// Gives an empty text while there is no store helper or it knows no price for the product.
std::string PriceOf(const std::string& productId) {
    return VNLIAPHelper::instance ? VNLIAPHelper::instance->GetIAPValueOfThisID(productId).value_or("") : "";
}

void AfterPackGranted(const std::string&) {
    NotEnoughUIHandler::NornalIAPPurchased();
    NotEnoughUIHandler::Refresh();
}

}  // namespace

// A coin pack.

void NotEnoughOfferTile::Init(int indexPara, const std::string& productIdPara, const std::string& sourcePara,
                              FirebaseEventSource sourceForEventPara) {
    index = indexPara;
    productId = productIdPara;
    source = sourcePara;
    sourceForEvent = sourceForEventPara;
    const StoreUIDataClass look = GiveMeTheStoreUIDataForThisID(productId);
    if (amountText) amountText->text = look.iapDescriptionText;
    if (bannerText) bannerText->text = look.bannerText;
    if (packImage) packImage->sprite = look.iapImage;
    UpdateButtonStatus();
}

void NotEnoughOfferTile::HideBanner() {
    if (banner) banner->SetActive(false);
}

void NotEnoughOfferTile::UpdateButtonStatus() {
    if (priceText) priceText->text = PriceOf(productId);
}

void NotEnoughOfferTile::Buy() {
    if (VNLIAPHelper::instance) VNLIAPHelper::instance->BuyPack(productId, source, {*this, AfterPackGranted});
}

// The starter pack.

void NotEnoughStarterTile::Init(const std::string& specialOfferPackID, const std::string& sourcePara) {
    source = sourcePara;
    IAPPack* starter =
        VNLIAPHelper::instance ? VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::STARTER_PACK) : nullptr;
    // An offer's own id wins; otherwise the catalogue's starter pack is sold, and with neither the
    // id stays empty.
    productId = !specialOfferPackID.empty() ? specialOfferPackID : starter ? starter->_productID : "";
    // The catalogue's pack is needed even when an offer id was passed, since the amounts and the
    // picture come from it. Without it, or once it has been bought, the tile hides itself.
    if (!starter || productId.empty() || starter->IsPurchased()) {
        Self().SetActive(false);
        return;
    }
    if (coinsText) coinsText->text = ConvertNumber(RewardOf(*starter, IAPRewardOptions::COINS));
    if (keysText) keysText->text = std::to_string(RewardOf(*starter, IAPRewardOptions::KEY));
    if (blueprintsText) blueprintsText->text = std::to_string(RewardOf(*starter, IAPRewardOptions::BLUEPRINT));
    if (priceText) priceText->text = PriceOf(productId);
    if (packImage) packImage->sprite = GiveMeTheStoreUIDataForThisID(starter->_productID).iapImage;
}

void NotEnoughStarterTile::Buy() {
    if (VNLIAPHelper::instance) VNLIAPHelper::instance->BuyPack(productId, source, {*this, AfterPackGranted});
}
