#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Holds every car's template for a developer's test play, which builds them one after another. A build that is not
/// locked opens the first lessons at every start.
class CarsPrefabContainerBundle : public Component {
public:
    static inline Ref<CarsPrefabContainerBundle> instance;
    static constexpr int kOpenedLessons = 50;  ///< The unlock keys written, "islevelunlocked_Level_1_0" onwards.

    bool lockedBuild = false;
    bool deleteData = false;           ///< Kept with the holder's settings; nothing reads it.
    std::vector<std::string> allCars;  ///< Template paths of the cars.

    void OnCreate() override;
    void OnStart() override;
};
