#pragma once

#include "engine/scene/component.h"

/// The garage's way to the first city's car: it gives the car when it is not yet owned and drives it straight into
/// free drive in LA.
class LACarGarageButton : public Component {
public:
    Ref<Object> button;

    void OnClick();
};
