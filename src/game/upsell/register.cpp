/*
 * Wires the offers into the game: the car catalogue and video rewards first, then the
 * customisation order, the popup's template and the language refresh.
 */
#include "game/upsell/register.h"

#include "engine/scene/templates.h"
#include "game/device/languages/language_selection.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_popup.h"
#include "game/upsell/car_upsell_popup_layout.h"
#include "game/upsell/customisation_order.h"
#include "game/upsell/links/ads_link.h"
#include "game/upsell/links/cars_link.h"

void RegisterUpsell() {
    JoinUpsellToCars();
    JoinUpsellToAds();
    CarCustomisationUpsellOrderData::Register();
    RegisterTemplate(VNL::CarUpsellDecisionTree::CarUpsellPopupUIHandler::TemplatePath(), BuildCarUpsellPopup);
    // The panel is looked up at each refresh, since the language can change while no level-end
    // offer exists.
    LanguageSelection::JoinRefresh(LanguageSelection::Screen::CarUpsell, [] {
        if (CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->DynamicTextLocalisation();
    });
}
