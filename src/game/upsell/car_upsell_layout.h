#pragma once

#include "engine/base/math.h"
#include "engine/ui/node.h"

class CarUpsellInGameOver;

/// The offer panels' pieces, for the screens that host them.
namespace upsell_layout {

/// The level-end panel in `box`: the offered car turning on its own lit stage, seen through the panel, its title and
/// its buttons. The stage stands under `sceneRoot`, far from whatever else the scene shows.
CarUpsellInGameOver& BuildLevelEndPanel(ui::Node box, Object& sceneRoot);
/// The same panel in `panel`, for a screen that adds the component itself.
void BuildPanel(ui::Node panel, CarUpsellInGameOver& offer, Object& sceneRoot);
/// The second offer, in `box`, with a stage and a view of its own; hidden until the panel shows a second car.
void BuildSecondOffer(ui::Node box, CarUpsellInGameOver& panel, Object& sceneRoot);
/// The title and buttons of a panel whose car is seen through the panel itself, inside the column `panel`.
void BuildOfferControls(ui::Node column, CarUpsellInGameOver& offer);

}  // namespace upsell_layout
