#pragma once

#include "engine/scene/component.h"

/// The crate panel of a screen.
/// TODO(rewards): no screen has one yet.
class CrateSystemUIHandler : public Component {
public:
    /// Whether the panel used the press.
    bool DeviceBackButtonPressed() { return false; }
};
