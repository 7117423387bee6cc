#pragma once

#include <vector>

#include "engine/scene/component.h"

/// An object that a constraint follows, and how much it counts among the others.
struct ConstraintSource {
    Ref<Object> object;
    float weight = 1;
    Vec3 translationOffset{0};  ///< Metres along the source's own axes.
};

/// Drives its object from weighted sources after `LateUpdate`. Destroyed sources are skipped.
class Constraint : public Component {
public:
    std::vector<ConstraintSource> sources;
    bool constraintActive = true;

    void OnEnable() override;
    void OnDisable() override;

    /// Applies every running constraint; the frame loop calls it.
    static void ApplyAll();

protected:
    /// `blended` is the weighted mean of the sources' poses.
    virtual void Follow(const Pose& blended) = 0;

private:
    void Apply();
};

/// Moves its object as if it were a child of the sources.
class ParentConstraint : public Constraint {
public:
    bool followsRotation = true;

protected:
    void Follow(const Pose& blended) override;
};

/// Turns its object's forward axis towards the sources.
class AimConstraint : public Constraint {
public:
    bool yawOnly = false;  ///< Stays level.

protected:
    void Follow(const Pose& blended) override;
};
