/*
 * Connects the CarsStore hooks to the purchase helper, the special offers and the shortfall popup.
 * Joined functions answer a question with a value, while added ones react to an event and return
 * nothing. The singletons are looked up inside the functions, at each call, so the joining itself
 * does not need them to exist yet.
 */
#include "game/store/links/cars_link.h"

#include "engine/base/ref.h"
#include "game/cars/links/store_link.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/special_offers.h"
#include "game/store/vnl_iap_helper.h"

void JoinStoreToCars() {
    CarsStore::isOpen.Join([] { return static_cast<bool>(VNLIAPHelper::instance); });
    CarsStore::ownsColorSpectrum.Join([] {
        const IAPPack* pack =
            VNLIAPHelper::instance ? VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::COLOR_SPECTRUM) : nullptr;
        // A missing helper or an unknown pack reads as not owned.
        return pack && pack->IsPurchased();
    });
    CarsStore::mayShowSpecialOffer.Join([] {
        const Ref<SpecialOfferManager> offers = SpecialOfferManager::Instance;
        return offers && offers->CanShowSpecialOffer();
    });
    CarsStore::buyPack.Add(
        Forever(), [](const std::string& productId, const std::string& source, const CarsStore::Granted& granted) {
            // The granted callback travels on to the helper with the purchase; with no helper the
            // request ends here.
            if (VNLIAPHelper::instance) VNLIAPHelper::instance->BuyPack(productId, source, granted);
        });
    CarsStore::cannotAfford.Add(Forever(), [](const CarsStore::Shortfall& wanted) {
        NotEnoughUIHandler::ShowNotEnoughPopup({.priceValue = wanted.price,
                                                .storePreference = wanted.currency,
                                                .carName = wanted.carName,
                                                .offerTarget = NotEnoughPopup::OfferTarget::ITEM,
                                                .sourceForEvent = wanted.source,
                                                .PopupClosedEvent = wanted.closed});
    });
}
