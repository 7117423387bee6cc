/*
 * Lets push messages choose the store tab by writing the shared store preference.
 */
#include "game/flow/links/promotion_link.h"

#include "game/cars/garage/garage_state.h"
#include "game/promotion/push_messages.h"

void JoinFlowToPromotion() {
    VNLPNSAndroid::setStoreTab = [](StorePreference tab) { VNLGameConstants::_storepreference = tab; };
}
