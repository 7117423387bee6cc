#pragma once

#include "engine/scene/component.h"

/// TODO(property): renting cars out from the garage; no scene holds it yet.
class CarRentalsGarageHandler : public Component {
public:
    static inline Ref<CarRentalsGarageHandler> Instance;

    Ref<Object> rentalBtnParent;

    /// False when the rentals popup was not open.
    bool CloseOpenPopup() { return false; }
};
