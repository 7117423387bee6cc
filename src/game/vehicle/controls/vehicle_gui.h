#pragma once

#include "engine/ui/graphics.h"

/// A gauge cluster for the car whose object carries it: speed, gear, revs and boost.
class VehicleGUI : public Component {
public:
    Ref<Object> tachometerNeedle, barShiftGUI;
    Ref<ui::Text> speedText, GearText;
    int gearst = 0;          ///< The gear shown.
    float thisAngle = -150;  ///< Degrees of the rev needle.

    void Update() override;
};
