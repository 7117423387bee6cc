#pragma once

#include "engine/scene/component.h"

/// The settings screen. TODO(device): its scene.
class Settings : public Component {
public:
    static inline Ref<Settings> settings;

    bool isLanguageSelection = false;

    void GoBack() {}
};
