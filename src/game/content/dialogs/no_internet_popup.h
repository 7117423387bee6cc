#pragma once

#include "engine/scene/component.h"
#include "game/core/lib/answer.h"

namespace ui {
class Node;
}

/// The notice in free drive that something needs a connection. Ok closes it only once the device is online again.
class NoInternetPopup : public Component {
public:
    static inline bool IsActive = false;
    /// Whether the HUD's driving controls are up, so that the minimap may come back with them. The HUD joins it.
    static inline const Answer<bool> hudControlsShown{[] { return false; }};

    void Show();
    void OkButtonPressed();
    void Close();
};

/// The notice, hidden, on a free-drive screen.
NoInternetPopup& BuildNoInternetPopup(ui::Node screen);
