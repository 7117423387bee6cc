#pragma once

#include "engine/scene/component.h"

/// Presents a newly unlocked car. TODO(cars): its screen.
class NewCarUnlocked : public Component {
public:
    static inline Ref<NewCarUnlocked> instance;

    bool CarUnlockPopUpActive = false;
};
