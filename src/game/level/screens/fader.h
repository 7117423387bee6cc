#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"

/// Shows a dark overlay, clear at first, and after `delay` seconds of game time fades it up to `alpha`.
inline void FadeUp(ui::Image& fader, float alpha, float delay) {
    constexpr float kFadeSeconds = 0.5f;
    Tween::KillAll(fader);
    fader.color.a = 0;
    fader.Self().SetActive(true);
    TweenValue(fader, 0.f, alpha, kFadeSeconds, [&fader](float now) { fader.color.a = now; }).Delay(delay);
}

inline void HideFader(ui::Image& fader) {
    Tween::KillAll(fader);
    fader.Self().SetActive(false);
}
