#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

/// The numbered buttons of every event of the kind last started from the event list. Nothing in the game opens it:
/// the hub holds it hidden.
class OpenWorldEventLevelSelectionScreen : public Component {
public:
    static inline Ref<OpenWorldEventLevelSelectionScreen> instance;
    /// The ids of the kind last started from the event list, in the order of its buttons; the event lists join it.
    static inline std::function<std::vector<int>()> eventIds;
    /// One button: a button carrying an `EventLevelLoader`, which starts its event and closes the popup.
    Builder levelPrefab;
    Ref<Object> parent;  ///< Where the buttons go.
    Ref<Object> levelSelectPopup;
    std::vector<Ref<Object>> destroyButtons;  ///< The buttons of the last showing.

    void OnCreate() override { instance = this; }
    void ShowLevelSelectPanel();
    void HideLevelSelectPopup();
};
