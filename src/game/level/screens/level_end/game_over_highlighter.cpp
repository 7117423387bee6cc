#include "game/level/screens/level_end/game_over_highlighter.h"

#include "game/level/screens/fader.h"

namespace {

constexpr float kDimDelay = 1, kItemFadeSeconds = 0.5f;

}  // namespace

void GameOverHighlighter::Highlight(ui::Image& otherOfferFader) {
    for (ui::Image* fader : {&*bgFader, &otherOfferFader, &*topPanelFader}) FadeUp(*fader, fadeThreshold, kDimDelay);
    for (const Ref<Object>& item : bottomPanelItems) item->SetActive(false);
    isHighlightApplied = true;
}

void GameOverHighlighter::ResetHighlights() {
    if (!std::exchange(isHighlightApplied, false)) return;
    for (const auto& fader : {bgFader, leftUpsellFader, rightUpsellFader, bottomPanelFader, topPanelFader})
        HideFader(*fader);
}

void GameOverHighlighter::EnableAllItemsInBottomPanel() {
    for (const Ref<Object>& item : bottomPanelItems) {
        if (auto* group = item->Get<ui::Group>()) {
            group->alpha = 0;
            TweenValue(*group, 0.f, 1.f, kItemFadeSeconds, [group](float alpha) { group->alpha = alpha; });
        }
        item->SetActive(true);
    }
}
