#include "game/store/not_enough_tiles.h"

#include "engine/text/localisation.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/core/constants/bookkeeping.h"
#include "game/store/currency_purchaser.h"
#include "game/store/not_enough_popup.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"

using namespace VNLGameConstants;

namespace {

IAPPack* PackOf(const std::string& productId) {
    if (!VNLIAPHelper::instance) return nullptr;
    for (IAPPack& pack : VNLIAPHelper::instance->Store_IAPPacks)
        if (pack._productID == productId) return &pack;
    return nullptr;
}

int RewardOf(const IAPPack& pack, IAPRewardOptions option) {
    for (const IAPPack::IAPReward& reward : pack.rewards)
        if (reward.rewardOption == option) return reward.rewardValue;
    return 0;
}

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

// A key or blueprint pack for coins.

void NotEnoughStorePackTile::Init(const std::string& productID, const std::string& sourcePara,
                                  FirebaseEventSource sourceForEventPara) {
    packID = productID;
    source = sourcePara;
    sourceForEvent = sourceForEventPara;
    const IAPPack* catalogued = PackOf(packID);
    const StoreIAPDiscountPriceData* row =
        catalogued ? VNLIAPHelper::instance->GetIAPPackDiscountData(catalogued->iap_StorePacks) : nullptr;
    // A pack that is not in the catalogue, or has no price, is not offered.
    if (!catalogued || !row || row->value <= 0 || catalogued->rewards.empty()) {
        Self().SetActive(false);
        return;
    }
    pack = catalogued->iap_StorePacks;
    price = row->value;
    const IAPPack::IAPReward& first = catalogued->rewards.front();
    const bool isBlueprints = first.rewardOption == IAPRewardOptions::BLUEPRINT;
    if (amountText) amountText->text = Tr(isBlueprints ? "IAP.BluePrintsReward" : "IAP.KeysReward", first.rewardValue);
    if (icon) icon->sprite = GiveMeTheStoreUIDataForThisID(packID).iapImage;
    if (priceText) priceText->text = ConvertNumber(price);
}

void NotEnoughStorePackTile::Buy() {
    IAPPack* catalogued = VNLIAPHelper::instance ? VNLIAPHelper::instance->GetIAPPack(pack) : nullptr;
    if (!catalogued || price <= 0) return;
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("COINS_video", source);
    if (!CoinPurchaser().Purchase(price)) {
        const NotEnoughPopup::Request& current = NotEnoughPopup::notEnoughPopupData;
        auto request = std::make_shared<NotEnoughPopup::NotEnoughPopupData>();
        request->priceValue = price;
        request->offerTarget = NotEnoughPopup::OfferTarget::CURRENCY;
        request->targetCurrency = catalogued->rewards.front().rewardOption == IAPRewardOptions::BLUEPRINT
                                      ? StorePreference::BLUEPRINTS
                                      : StorePreference::KEYS;
        request->storePreference = StorePreference::COINS;
        request->sourceForEvent = sourceForEvent;
        if (current) request->customiseOptions = current->customiseOptions;
        return NotEnoughUIHandler::ShowNotEnoughPopup(request);
    }
    std::string itemType;
    for (const IAPPack::IAPReward& reward : catalogued->rewards) {
        if (reward.rewardOption == IAPRewardOptions::KEY) {
            VNLIAPHelper::instance->GiveKeys(reward.rewardValue);
            itemType = "keys";
        } else if (reward.rewardOption == IAPRewardOptions::BLUEPRINT) {
            VNLIAPHelper::instance->GiveBlueprints(reward.rewardValue);
            itemType = "blueprints";
        }
    }
    const StoreIAPDiscountPriceData* row = VNLIAPHelper::instance->GetIAPPackDiscountData(pack);
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent({.item_type = itemType,
                                                       .source = source + "_" + EnumName(sourceForEvent),
                                                       .item_name = EnumName(pack),
                                                       .type = itemType + "_coins",
                                                       .count = std::to_string(price),
                                                       .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
                                                       .curruncy_spent = IsCoinsBought(price),
                                                       .discount_spend_actual_amount = row ? row->discountValue : 0});
    NotEnoughUIHandler::Refresh();
}

// The starter pack.

void NotEnoughStarterTile::Init(const std::string& specialOfferPackID, const std::string& sourcePara) {
    source = sourcePara;
    IAPPack* starter =
        VNLIAPHelper::instance ? VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::STARTER_PACK) : nullptr;
    productId = !specialOfferPackID.empty() ? specialOfferPackID : starter ? starter->_productID : "";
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
