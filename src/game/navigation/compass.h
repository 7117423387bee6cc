#pragma once

#include "engine/scene/component.h"

#include "engine/animation/constraints.h"

/// The arrow on the screen that points at the next target.
class Compass : public Component {
public:
    static inline Ref<Compass> Instance;

    Ref<Object> compassVisual;
    ConstraintSource aimAt;     ///< What the arrow aims at, as the constraint's first source.
    Ref<AimConstraint> Anchor;  ///< Turns the arrow.

    void LookAtTarget(Object& target);
    void ToggleCompass(bool state) {
        if (compassVisual) compassVisual->SetActive(state);
    }

    void OnCreate() override;
    /// Keeps the arrow in view of whichever camera draws.
    void LateUpdate() override;
};

/// Adds the compass, hidden, to a level or city.
void BuildCompass(Object& root);
