#pragma once

#include "engine/scene/component.h"

/// Decides what the back key does on the menu screens. The intro, the level and its screens read the key themselves.
class VNLBackButtonHelper : public Component {
public:
    /// Before the language panel, so that one press does not close both it and the settings.
    static constexpr int kPriority = -50;
    static inline Ref<VNLBackButtonHelper> instance;

    void OnCreate() override;
    void Update() override;
};

/// Makes the button on its object step back in the garage.
class BackButton : public Component {
public:
    static constexpr int kPriority = 50;  ///< After the garage, which must exist by then.

    void OnCreate() override;
};

/// The base of a screen's own back action.
class BackButtonFunction : public Component {};
