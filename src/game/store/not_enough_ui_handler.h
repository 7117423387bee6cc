#pragma once

#include "engine/scene/component.h"

/// Turns a shortage of currency into an offer.
/// TODO(store): the not-enough popup.
class NotEnoughUIHandler : public Component {
public:
    /// Both act on the topmost open popup.
    static void UnlockCarbyAds() {}
    static void UnlockChapterByWatchAd() {}
};
