#include "game/events/screens/open_world_event_level_selection_screen.h"

#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/theme/theme.h"

void OpenWorldEventLevelSelectionScreen::ShowLevelSelectPanel() {
    if (levelSelectPopup) levelSelectPopup->SetActive(true);
    // Gone at once, not at the frame's end, so that the new buttons alone stand in the list.
    for (const Ref<Object>& button : destroyButtons) {
        if (button) DestroyNow(*button);
    }
    destroyButtons.clear();
    if (!parent || !eventIds) return;
    for (const int id : eventIds()) {
        const ui::Node button = theme::Secondary(ui::Node(*parent), Format("event_level_{0}", id), std::to_string(id),
                                                 {*this, [this, id] {
                                                      if (startEvent) startEvent(id);
                                                      HideLevelSelectPopup();
                                                  }});
        destroyButtons.emplace_back(static_cast<Object&>(button));
    }
}

void OpenWorldEventLevelSelectionScreen::HideLevelSelectPopup() {
    if (levelSelectPopup) levelSelectPopup->SetActive(false);
}
