#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
}

/// Makes the button on its object step back in the garage.
class BackButton : public Component {
public:
    static constexpr int kPriority = 50;  ///< After the garage, which must exist by then.

    Ref<ui::Button> button;  ///< On its own object.

    void OnCreate() override;
};

/// The base of a screen's own back action.
class BackButtonFunction : public Component {};
