#pragma once

#include "game/level/screens/fader.h"

/// Dims all of the level-won screen but its right panel, for the crate tutorial.
class InterimHighlighter : public Component {
public:
    Ref<ui::Image> leftPanelFader;

    bool IsHighlightApplied() const { return leftPanelFader->Self().IsActiveSelf(); }
    void HighlightRightPanel() { FadeUp(*leftPanelFader, kDimAlpha, kDelay); }
    void ResetHighlights() { HideFader(*leftPanelFader); }

private:
    static constexpr float kDimAlpha = 0.7f;
    static constexpr float kDelay = 0.5f;  ///< Seconds.
};
