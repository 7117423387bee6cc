#pragma once

#include "engine/scene/component.h"

/// Holds a level's car spots. The first is where the player's car starts.
class AllCarsContainer : public Component {
public:
    std::vector<Ref<Object>> allCars;
};
