#pragma once

#include <string_view>

#include "game/theme/theme.h"

/// The glass pill under the top edge of the free-drive HUD, where a ride shows its line and the ad break how long the
/// player may drive before the next one. It starts hidden; its content goes in a row.
inline ui::Node TopPill(ui::Node screen, std::string_view name) {
    return theme::Glass(screen, name)
        .At(ui::kTop, {0, -theme::kGap})
        .Round()
        .Row(theme::kTight, {theme::kGap, theme::kTight})
        .Hidden();
}
