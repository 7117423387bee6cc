/*
 * Builds shared layout pieces from the theme's and the UI library's builders; the node builders
 * create their piece under the parent they are given and answer it for the caller to fill or show,
 * while Instructor only makes a sprite path.
 */
#include "game/level/screens/screen_parts.h"

#include "engine/scene/scenes.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/text_keys.h"
#include "game/core/lib/ui/popup_manager.h"

using namespace theme;

namespace screen_parts {

ui::Node Screen(Object& root, const std::string& name) {
    const Node screen = theme::Screen(root, name);
    screen->Add<PopupCanvas>(name);
    return screen;
}

ui::Node Wallet(ui::Node screen) {
    return Chip(screen, "coins", "coin", "0").At(ui::kTopRight, {-kMargin, -kMargin});
}

ui::Node Toolbar(ui::Node screen) {
    return ui::Row(screen, kTight).At(ui::kTopLeft, {kMargin, -kGap});
}

ui::Node SceneButton(ui::Node parent, const char* scene, const std::string& name, const std::string& icon,
                     Action action) {
    const Node button = IconButton(parent, name, icon, std::move(action));
    // Asked once, while the screen is being built: a scene that becomes loadable later does not
    // bring the button back by itself.
    button->SetActive(scenes::CanLoad(scene));
    return button;
}

ui::Node NoInternetPopup(ui::Node screen) {
    using namespace VNLGameConstants;
    const Node popup =
        Dialog(screen, "no_internet", Tr(GetNoInternetLocaliseKey), Tr(GetNoInternetDescriptionLocaliseKey), {});
    Icon(popup.Find("content"), "offline", kButtonHeight).Tint(kMuted);
    // The handler outlives the local node, so it refers to the object behind it.
    Object& object = popup;
    Primary(popup.Find("buttons"), "ok", Tr(GetOkButtonLocaliseKey), {object, [&object] { object.SetActive(false); }});
    return popup;
}

ui::Node Fader(ui::Node parent, const std::string& name) {
    return ui::Shape(parent, name, kNight).Float().Fill().Hidden();
}

// The name lookup throws on an index outside the list. Index 0 with isHappy set gives "Char/", the
// first name, then "_happy".
std::string Instructor(bool isHappy) {
    const int index = VNLGameConstants::GetSelectedInstructorIndex();
    return Format("Char/{0}_{1}", VNLGameConstants::InstructorNames.at(index), isHappy ? "happy" : "stern");
}

}  // namespace screen_parts
