#pragma once

#include "engine/scene/component.h"

/// The older headlight rig, which switches its own beams.
///
/// No car model of ours carries this rig: every car's beams are switched by its vehicle lights and their projectors.
class Headlight : public Component {
public:
    enum class State { None, Off, Dim, High, Max };

    /// Two objects, each of which holds an `ImageProjector`.
    struct HeadlightTransformConfig {
        Ref<Object> dim, high;

        void Apply(State status) const;
    };

    Ref<Object> common;  ///< Shown with either beam.
    HeadlightTransformConfig projector_NEW, projector_OLD;
    State currentStatus = State::None;

    void Init() { Set(State::Off); }
    void Set(State status);
};
