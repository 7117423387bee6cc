#include "game/store/store_offer_area.h"

#include "game/store/store.h"
#include "game/theme/theme.h"

Ref<Object> BuildStoreOfferArea(ui::Node strip, Store&) {
    return ui::Column(strip, theme::kGap).Named("offer_area").Hidden();
}
