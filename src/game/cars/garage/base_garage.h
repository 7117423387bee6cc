#pragma once

#include "engine/scene/component.h"

/// The garage. TODO(cars): its scene.
class BaseGarage : public Component {
public:
    static inline Ref<BaseGarage> _inst;
    static inline Signal<const std::string&> CarBought;

    void BackButtonPressed() {}
};
