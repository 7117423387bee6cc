#pragma once

#include <string>

#include "engine/scene/component.h"

/// TODO(property): the markers of a city's properties; no scene holds it yet.
class PropertyMarkersHolder : public Component {
public:
    static inline Ref<PropertyMarkersHolder> instance;

    void MovetoRandomInvestment() {}
    void MovetoNextInvestment() {}
    /// Puts the player's car before the marker of that property; nothing when it has none.
    void MovetoInvestment(const std::string& /*investmentEntityName*/) {}
};
