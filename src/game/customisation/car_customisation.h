#pragma once

#include "engine/scene/component.h"
#include "game/core/constants/customise_options.h"

/// The options fitted to the car model in the scene.
/// TODO(customisation): choosing, storing and showing options; no car carries this yet.
class CarCustomisation : public Component {
public:
    static inline Ref<CarCustomisation> instance;

    // Below 0 while none is chosen.
    int _colorNumber = -1;
    int _decalNumber = -1;
    int _rimNumber = -1;
    int _spoilerNumber = -1;
    int _neonNumber = -1;
    int _policeDecalNumber = -1;

    /// Whether the car can take that kind of option and does not own it yet.
    bool CanBuy(CustomiseOptions) const { return false; }
    /// Puts that police livery on the car in the scene.
    void PoliceDecalOptionClicked(int /*number*/) {}
    /// Looks its car up in the catalogue again.
    void SetThisCarDataIfPossible() {}

    static std::string GetAdplacement(CustomiseOptions) { return "customisation_garage"; }
};
