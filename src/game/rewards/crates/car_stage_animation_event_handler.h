#pragma once

#include "engine/scene/component.h"

class CrateSystemUIHandler;

/// On the car stage's moving part: plays its entrance and, at its end, gives the popup its car buttons.
class CarStageAnimationEventHandler : public Component {
public:
    static constexpr float kEntranceSeconds = 1.6f;
    static constexpr float kEntranceFrom = -9;  ///< Metres to the side where the car starts its roll.
    Ref<CrateSystemUIHandler> crateSystemUIHandler;

    void Init(CrateSystemUIHandler* popup) {
        if (popup) crateSystemUIHandler = popup;
    }
    /// Rolls the stage in from the side; ends with `EnableCarCanvas`.
    void Play();
    void EnableCarCanvas();
    void DisableScript() {}
    void EnableScript() {}

private:
    Routine Entrance();
};
