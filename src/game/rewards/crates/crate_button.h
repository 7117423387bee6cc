#pragma once

#include "engine/scene/component.h"
#include "game/analytics/screen_triggers.h"
#include "game/analytics/store_preference.h"

/// A screen's way to the crates: opens the store over the screen on the tab of its choice and says where from.
class CrateButton : public Component {
public:
    StorePreference _storepreference = StorePreference::FREE;  ///< The store tab it opens on.
    VNLGameConstants::SourceForScreenButtonTap source =
        VNLGameConstants::SourceForScreenButtonTap::chapter_select_screen;

    /// The tap: the store opens, once, over the screen.
    void OnClick();
};
