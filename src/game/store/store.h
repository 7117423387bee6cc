#pragma once

#include "engine/scene/component.h"

/// TODO(store): the store screen.
class Store : public Component {
public:
    static inline Ref<Store> instance;

    void UnlockNoAdsByWatchAd() {}
};
