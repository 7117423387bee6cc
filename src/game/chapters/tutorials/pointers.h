#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/node.h"

/// An arrow or a hand that bobs at the edge of its target.
class OnboardingPointer : public Component {
public:
    enum class Direction { Up, Right, Down, Left };

    Direction pointerDirection = Direction::Up;  ///< Where its art points.
    Direction targetDirection = Direction::Up;   ///< Where it is to point.
    float offset = 0;                            ///< How far it travels.
    float duration = 1;                          ///< Seconds of one sweep.
    float speed = 0;                             ///< Not read.
    Ref<Object> rectTransform;                   ///< Its own rectangle, kept when it is made.

    /// Makes a pointer from a template and turns it to point at `target` in that direction, `inset` from its edge.
    static OnboardingPointer& Point(const Builder& pointer, Object& target, Direction direction, Vec2 inset);

    void OnCreate() override {
        rectTransform = &Self();
        Init({});
    }
    void Update() override;
    void Init(Vec2 inset);
    void Fade(bool faded);

private:
    void Face(Direction direction);

    Vec2 axes{0};
    float startValue = 0, stopValue = 0;
    float currentDuration = 0;   ///< Seconds into the sweep.
    float currentDirection = 1;  ///< +1 out along the axis, -1 back.
};

/// Puts a pointer on each of several targets.
///
/// No tutorial of ours carries one: each points at its single target with `OnboardingPointer::Point` as it shows it.
class TutorialPointer : public Component {
public:
    struct PointerTarget {
        Ref<Object> target;
        Vec2 anchorPoint;
    };

    Builder pointerPrefab;
    std::vector<PointerTarget> targetData;

    void Show();
    void Hide();
    void Clear();

private:
    std::vector<Ref<Object>> pointers;
};

/// The template of a hand that points up.
void BuildHandPointer(Object& root);
