#pragma once

#include <string>

#include "engine/scene/component.h"

/// The markers of a city's properties, as free drive, the garage's rentals and the investment window ask for them:
/// each move puts the player's car on the road before a property, facing its marker. The city's holder, made with
/// its markers, is `instance`; outside a city with properties there is none.
class PropertyMarkersHolder : public Component {
public:
    static inline Ref<PropertyMarkersHolder> instance;
    /// The next marker that `MovetoNextInvestment` takes; shared by every holder of the run.
    static inline int counter = 0;

    /// The marker at `counter`, which then moves on by one and starts again after the last.
    virtual void MovetoNextInvestment() = 0;
    /// A marker drawn at random; the car is started there.
    virtual void MovetoRandomInvestment() = 0;
    /// The marker of that property; an error and no move for a name that no marker carries.
    virtual void MovetoInvestment(const std::string& investmentEntityName) = 0;
};
