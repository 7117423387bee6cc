#pragma once

#include "engine/scene/component.h"

/// TODO(customisation): the garage's option screens; no scene holds them yet.
class CarCustomisationUI : public Component {
public:
    static inline Ref<CarCustomisationUI> instance;

    bool isShowingButtons() const { return false; }
    /// True when it has closed its option buttons.
    bool BackButtonPressed() { return false; }
    /// True when it has closed the police-livery popup.
    bool PoliceDecalCloseByBackButton() { return false; }
};
