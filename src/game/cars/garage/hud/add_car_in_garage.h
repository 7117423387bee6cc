#pragma once

#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_reports.h"

/// The invitation that stands past the last of the player's own cars.
class AddCarInGarage : public Component {
public:
    void OnEnable() override { garage_reports::AddCarPanelShown(); }

    void AddCarButtonPressed() {
        if (BaseGarage::_inst) BaseGarage::_inst->_Next();
    }
};
