/*
 * Draws the key art first and the logo after it, so the logo lies on top.
 */
#include "game/flow/startup/title_art.h"

#include "game/theme/theme.h"

ui::Node BuildTitleArt(ui::Node screen) {
    const ui::Node background = theme::KeyArt(screen, "art/title");
    ui::Picture(screen, "logo", "art/logo").Size(720, 216).At(ui::kCentre, {0, 216});
    return background;
}
