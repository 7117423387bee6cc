/*
 * Darkens everything but one offer and hides the bottom buttons. Highlight clears and shows three
 * faders, and FadeIn raises them after a delay. ResetHighlights undoes this at either stage, using
 * the two flags to tell a waiting routine from running tweens. The buttons come back separately,
 * through EnableAllItemsInBottomPanel.
 */
#include "game/level/screens/level_end/game_over_highlighter.h"

#include "game/level/screens/fader.h"

namespace {

constexpr float kDimDelay = 1, kFadeSeconds = 0.5f, kItemFadeSeconds = 0.5f;  // Seconds.

}  // namespace

void GameOverHighlighter::Highlight(ui::Image& otherOfferFader) {
    const std::array<Ref<ui::Image>, 3> faders{bgFader, Ref<ui::Image>(&otherOfferFader), topPanelFader};
    for (const Ref<ui::Image>& fader : faders) {
        // Cleared before the fader is activated, so no old alpha shows during the one-second wait.
        fader->color.a = 0;
        fader->Self().SetActive(true);
    }
    Start(&GameOverHighlighter::FadeIn, faders);
    screenFadeInProgress = true;
    for (const Ref<Object>& item : bottomPanelItems) item->SetActive(false);
    isHighlightApplied = true;
}

Routine GameOverHighlighter::FadeIn(std::array<Ref<ui::Image>, 3> faders) {
    co_await Seconds(kDimDelay);
    tweens.clear();
    for (const Ref<ui::Image>& fader : faders) {
        tweens.push_back(TweenValue(*fader, 0.f, fadeThreshold, kFadeSeconds, [fader](float alpha) {
            // The image may be gone while its tween still runs, hence the check.
            if (fader) fader->color.a = alpha;
        }));
    }
    screenFadeInProgress = false;
}

void GameOverHighlighter::ResetHighlights() {
    if (!std::exchange(isHighlightApplied, false)) return;
    // Stops a routine that is still waiting; otherwise it would dim the screen after the reset.
    if (std::exchange(screenFadeInProgress, false)) Stop(&GameOverHighlighter::FadeIn);
    for (const Tween& tween : tweens) tween.Kill();
    tweens.clear();
    for (const auto& fader : {bgFader, leftUpsellFader, rightUpsellFader, bottomPanelFader, topPanelFader})
        HideFader(*fader);
}

void GameOverHighlighter::EnableAllItemsInBottomPanel() {
    for (const Ref<Object>& item : bottomPanelItems) {
        if (auto* group = item->Get<ui::Group>()) {
            group->alpha = 0;
            TweenValue(*group, 0.f, 1.f, kItemFadeSeconds, [group](float alpha) { group->alpha = alpha; });
        }
        // An item without a group appears at once, with no fade.
        item->SetActive(true);
    }
}
