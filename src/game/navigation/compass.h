#pragma once

#include "engine/scene/component.h"

class AimConstraint;

/// The arrow on the screen that points at the next target.
class Compass : public Component {
public:
    static inline Ref<Compass> Instance;

    Ref<Object> compassVisual;
    Ref<AimConstraint> Anchor;  ///< Turns the arrow.

    void LookAtTarget(Object& target);
    void ToggleCompass(bool state) { compassVisual->SetActive(state); }

    void OnCreate() override;
    /// Keeps the arrow in view of whichever camera draws.
    void LateUpdate() override;
};

/// Adds the compass, hidden, to a level or city.
void BuildCompass(Object& root);
