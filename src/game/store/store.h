#pragma once

#include "engine/scene/component.h"

class CrateSystemUIHandler;

/// TODO(store): the store screen.
class Store : public Component {
public:
    static inline Ref<Store> instance;

    Ref<CrateSystemUIHandler> crateSystemUIHandler;

    void UnlockNoAdsByWatchAd() {}
    /// Redraws the amounts, prices and purchased states.
    void UpdateTextAfterLocalization() {}
};
