/*
 * Answers a property plan the player cannot afford with the open-world form of the shortfall
 * popup. The request always asks for coins and carries the property's name and the closed
 * callback.
 */
#include "game/store/links/property_link.h"

#include "game/property/links/store_link.h"
#include "game/store/not_enough_ui_handler.h"

void JoinStoreToProperty() {
    PropertyStore::cannotAfford.Add(Forever(), [](const PropertyStore::Shortfall& wanted) {
        auto request = std::make_shared<NotEnoughPopup::NotEnoughPopupData>();
        request->priceValue = wanted.price;
        request->storePreference = StorePreference::COINS;
        request->offerTarget = NotEnoughPopup::OfferTarget::PROPERTY;
        request->sourceForEvent = wanted.source;
        request->propertyName = wanted.propertyName;
        request->PopupClosedEvent = wanted.closed;
        // The shared record is moved, so request is empty after this call.
        NotEnoughUIHandler::ShowNotEnoughPopupOpenWorld(std::move(request));
    });
}
