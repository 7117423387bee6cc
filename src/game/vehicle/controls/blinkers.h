#pragma once

#include "engine/scene/component.h"

/// One of the HUD's two blinker buttons. A lit blinker goes out by itself.
class Blinkers : public Component {
public:
    enum class BlinkerType { Left, Right };

    BlinkerType myType = BlinkerType::Left;
    Ref<Blinkers> otherBlinker;
    Ref<Object> myChild;  ///< The lit indicator.
    bool blinkerOn = false;

    /// Switches this side on, or off if it is lit.
    void StartBlinker();
    void StopBlinker();

private:
    void Switch(bool on);
};
