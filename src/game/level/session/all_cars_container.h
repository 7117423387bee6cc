#pragma once

#include "engine/scene/component.h"

/// Holds a level's car spots. The first is where the player's car starts.
class AllCarsContainer : public Component {
public:
    /// The one created last.
    static inline Ref<AllCarsContainer> instance;

    std::vector<Ref<Object>> allCars;

    // The spots stand where the level puts them: a multi-car lesson parks its waiting cars at the checkpoints, so
    // they are not gathered at the first spot.
    void OnCreate() override {
        instance = *this;
        Self().SetLocalScale(Vec3(1));
    }
};
