#pragma once

#include "engine/scene/component.h"

/// Greets the player on the way into a city.
/// TODO(content): the panel and its template.
class MapLoadingPanel : public Component {
public:
    static inline Ref<MapLoadingPanel> instance;

    static void ShowArrival(const std::string& /*title*/, const std::string& /*message*/) {}
    void Dispose() { Destroy(Self()); }
};
