/*
 * Lays out the level end's promotion panel, hidden, and wires its picture, title and button into
 * the component that fills them when the panel is enabled. The entries' event names stay empty
 * here because the component writes them by index.
 */
#include "game/promotion/feature/game_over_promo_upsell_layout.h"
#include "game/promotion/feature/game_over_promo_upsell.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

/// In the order of the promotion ids: passenger rides, valet parking, speed control, investments, stunts.
const std::vector<PromoInfo> kPromos{
    {"", "Events.List.DrivePassengers", "ui/entry_pass/rides"},
    {"", "Events.List.ValetParking", "events/intro_valet"},
    {"", "Events.List.SpeedControl", "events/intro_speed"},
    {"", "FeaturePromo.Investments.Title", "property/skyline"},
    {"", "Events.List.Stunts", "events/intro_stunt"},
};

}  // namespace

Node BuildGameOverPromoUpsell(Node area) {
    const Node panel = Panel(area, "ow_promotion").Fill().Column(kGap, kMargin).Hidden();
    auto& promotion = panel->Add<GameOverPromoUpsell>();
    promotion.promos = kPromos;
    Caption(panel, Tr("FeaturePromo.InFreeDrive")).FillWidth().Tint(kAmber);
    // The first entry's picture holds the place until the component sets another sprite.
    promotion.promoImg =
        ui::Picture(panel, "picture", kPromos.front().promoPic).FillWidth().Grow().Round(kRadius).Cover();
    promotion.titleText = Title(panel, "").FillWidth();
    // The action is left empty, since the component adds its own click handler in OnStart.
    promotion.promoBtn = Primary(panel, "drive_now", Tr("Events.List.Drive"), {}, "car").FillWidth();
    return panel;
}
