/*
 * Leaves the offer area to the special offer panels' builder and returns its object.
 */
#include "game/store/store_offer_area.h"

#include "game/store/offers/special_offer_panels.h"
#include "game/store/store.h"

Ref<Object> BuildStoreOfferArea(ui::Node strip, Store&) {
    return BuildSpecialOfferPanels(strip).Self();
}
