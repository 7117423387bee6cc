#pragma once

#include "game/level/screens/fader.h"

/// Dims all of the level-won screen but its right panel, for the crate tutorial.
class InterimHighlighter : public Component {
public:
    Ref<ui::Image> leftPanelFader;

    /// From when the dimmer starts to fade up, half a second of game time after it is asked for.
    bool IsHighlightApplied() const { return isHighlightApplied; }
    void HighlightRightPanel() {
        FadeUp(*leftPanelFader, kDimAlpha, kDelay);
        Cancel(&InterimHighlighter::MarkApplied);
        After(kDelay, &InterimHighlighter::MarkApplied);
    }
    /// Also before the dimmer has faded up: left waiting, it would dim the screen for good.
    void ResetHighlights() {
        Cancel(&InterimHighlighter::MarkApplied);
        HideFader(*leftPanelFader);
        isHighlightApplied = false;
    }

private:
    static constexpr float kDimAlpha = 0.7f;
    static constexpr float kDelay = 0.5f;  ///< Seconds.

    void MarkApplied() { isHighlightApplied = true; }

    bool isHighlightApplied = false;
};
