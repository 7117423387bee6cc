#pragma once

#include "engine/scene/component.h"

/// TODO(customisation): the garage's option screens; no scene holds them yet, so the car's calls below change nothing.
class CarCustomisationUI : public Component {
public:
    static inline Ref<CarCustomisationUI> instance;

    bool isShowingButtons() const { return false; }
    /// True when it has closed its option buttons.
    bool BackButtonPressed() { return false; }
    /// True when it has closed the police-livery popup.
    bool PoliceDecalCloseByBackButton() { return false; }

    // What the car on show tells the screen.
    void ShowCustomiseOptions() {}
    void PoliceCarModApplied() {}
    void ShowColorSpectrumPanel() {}
    void ShowColorSpectrumPanelWithPurchase() {}
    void ShowNeonSpectrumPanel() {}
    void ShowNeonSpectrumPanelWithPurchase() {}
    /// Puts the palette of a kind back on the car's choice after a video that did not pay.
    void SetPaletteSelection(int /*kind*/, int /*number*/) {}
};
