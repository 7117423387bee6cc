#pragma once

#include "engine/ui/graphics.h"

/// A gauge cluster for the car whose object carries it: speed, gear, revs and boost.
class VehicleGUI : public Component {
public:
    Ref<Object> tachometerNeedle, barShiftGUI;
    Ref<ui::Text> speedText, GearText;

    void Update() override;
};
