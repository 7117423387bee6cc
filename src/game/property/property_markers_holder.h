#pragma once

#include "engine/scene/component.h"

/// TODO(property): the markers of a city's properties; no scene holds it yet.
class PropertyMarkersHolder : public Component {
public:
    static inline Ref<PropertyMarkersHolder> instance;

    void MovetoRandomInvestment() {}
};
