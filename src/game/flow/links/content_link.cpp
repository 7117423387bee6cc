/*
 * Answers two questions of the content screens from the HUD: whether its on-screen panel is
 * active, and which signal tells that its event list closed.
 */
#include "game/flow/links/content_link.h"

#include "game/content/dialogs/no_internet_popup.h"
#include "game/content/maps/map_screens.h"
#include "game/level/hud/ui_manager.h"

void JoinFlowToContent() {
    NoInternetPopup::hudControlsShown.Join([] {
        const Ref<UIManager> hud = UIManager::ui();
        return hud && hud->onScreenUIPanel && hud->onScreenUIPanel->IsActive();
    });
    MapExtension::UI::DownloadMapButton::hudEventListClosed.Join([]() -> Signal<bool>* {
        const Ref<UIManager> hud = UIManager::ui();
        // Without a HUD there is no signal to hand out.
        return hud ? &hud->eventListClosed : nullptr;
    });
}
