#pragma once

#include "engine/scene/component.h"

/// Decides what the back key does on the menu screens: it offers each press to the chain of `BackKeyChain`, which the
/// screens join. The intro, the level and its screens read the key themselves.
class VNLBackButtonHelper : public Component {
public:
    /// Before the language panel, so that one press does not close both it and the settings.
    static constexpr int kPriority = -50;
    static inline Ref<VNLBackButtonHelper> instance;

    void OnCreate() override;
    void Update() override;
};
