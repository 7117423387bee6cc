/*
 * Passes clicks on this object's button to the current garage, and stays idle if none exists at
 * creation.
 */
#include "game/cars/garage/back_button.h"

#include "engine/ui/controls.h"
#include "game/cars/garage/base_garage.h"

namespace {

void StepBackInGarage() {
    // Checked again at the click, as the garage may be gone by then.
    if (BaseGarage::_inst) BaseGarage::_inst->BackButtonPressed();
}

}  // namespace

void BackButton::OnCreate() {
    if (!BaseGarage::_inst) return;
    button = Self().Require<ui::Button>();
    button->clicked.Add(*this, StepBackInGarage);
}
