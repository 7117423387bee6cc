#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}

/// One button of the events' level-selection popup: it shows an event's number and loads that event through the
/// list entry of the kind the player opened, then closes the popup.
class EventLevelLoader : public Component {
public:
    Ref<ui::Text> levelNumber;
    int eventId = 0;

    void UpdateText(int number);
    /// The button's action.
    void LoadEvent() { LoadEvent(eventId); }
    void LoadEvent(int id);
};
