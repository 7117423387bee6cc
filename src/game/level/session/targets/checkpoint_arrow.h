#pragma once

#include "engine/scene/component.h"

/// An arrow that points along a course of checkpoints at the one after the checkpoint passed last, and hides after
/// the last. It sits on the parent of the course; the scene's object "CheckpointArrow" is the arrow.
class Checkpointer : public Component {
public:
    static constexpr char kArrowName[] = "CheckpointArrow";

    /// This object, then every active object below it in hierarchy order, as they were at start.
    std::vector<Ref<Object>> cp;
    Vec3 cpPosition{0};  ///< Where the arrow aims; the origin until a checkpoint is passed.
    int lookAtIndex = 0;
    Ref<Object> arrow;

    /// Checkpoint `n` has been passed: aims at entry n + 1 of `cp`, or hides the arrow when there is none.
    void SetLast(int n);
    void PointAt();

    void OnStart() override;

private:
    void Collect(Object& object);
};

/// A checkpoint trigger of the course, named by its whole number.
class CheckpointCollision : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Checkpointer> cpr;
};
