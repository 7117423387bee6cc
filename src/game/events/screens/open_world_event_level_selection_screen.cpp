/*
 * Fills a popup with one button for each id that `eventIds` returns, and rebuilds them at every
 * showing, so the list follows the current ids.
 */
#include "game/events/screens/open_world_event_level_selection_screen.h"

#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "game/events/list/event_level_loader.h"

void OpenWorldEventLevelSelectionScreen::ShowLevelSelectPanel() {
    if (levelSelectPopup) levelSelectPopup->SetActive(true);
    // Gone at once, not at the frame's end, so that the new buttons alone stand in the list.
    for (const Ref<Object>& button : destroyButtons) {
        if (button) DestroyNow(*button);
    }
    destroyButtons.clear();
    // The old buttons are already gone here, so with no id source, parent or recipe the popup
    // stays open and empty.
    if (!parent || !eventIds || !levelPrefab) return;
    for (const int id : eventIds()) {
        Object& copy = Instantiate(levelPrefab, "EventLevelButton", parent.Get());
        if (auto* loader = copy.GetInChildren<EventLevelLoader>(true)) {
            loader->UpdateText(id);
            if (auto* button = copy.GetInChildren<ui::Button>(true))
                button->clicked.Add(*loader, [loader] { loader->LoadEvent(); });
        }
        // Remembered even without a loader, so that the next showing can remove it.
        destroyButtons.emplace_back(copy);
    }
}

void OpenWorldEventLevelSelectionScreen::HideLevelSelectPopup() {
    if (levelSelectPopup) levelSelectPopup->SetActive(false);
}
