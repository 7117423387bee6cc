#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"

/// Dims the level-end screen around one of its offers, and hides the bottom buttons until they are asked back.
class GameOverHighlighter : public Component {
public:
    static constexpr int BTM_PANEL_NEXT = 0;

    float fadeThreshold = 0.7f;  ///< The alpha that the faders reach.
    std::vector<Ref<Object>> bottomPanelItems;
    Ref<ui::Image> bgFader, leftUpsellFader, rightUpsellFader, bottomPanelFader, topPanelFader;

    bool IsHighlightApplied() const { return isHighlightApplied; }
    void HighlightRightUpsell() { Highlight(*leftUpsellFader); }
    void HighlightLeftUpsell() { Highlight(*rightUpsellFader); }
    void ResetHighlights();

    void EnableItemInBottomPanel(int index) { bottomPanelItems.at(index)->SetActive(true); }
    void EnableAllItemsInBottomPanel();

private:
    void Highlight(ui::Image& otherOfferFader);
    Routine FadeIn(std::array<Ref<ui::Image>, 3> faders);

    bool isHighlightApplied = false;
    bool screenFadeInProgress = false;  ///< Asked for, and not yet begun.
    std::vector<Tween> tweens;          ///< The fades of the present highlight.
};
