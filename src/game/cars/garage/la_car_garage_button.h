#pragma once

#include "engine/scene/component.h"

/// The garage's way into the first city: the player gets its car, if not yet theirs, and drives it there at once.
class LACarGarageButton : public Component {
public:
    Ref<Object> button;  ///< Taps on it run `DriveToLA`.

    void DriveToLA();
};
