#pragma once

#include "engine/scene/component.h"

/// The base of panels that slide or fade. It switches the object on and off and calls the hooks below at fixed points.
class PanelBase : public Component {
public:
    /// With TWEEN or ALPHA and a delay, the subclass animates and then calls `CompleteEnable` or `CompleteDisable`.
    enum class PanelTransition { NONE, TWEEN, ALPHA, DELAY };

    PanelTransition trans = PanelTransition::NONE;
    bool autoEnable = false;
    Vec3 posOn{0};
    Vec3 posOff{0, 4096, 0};
    float delayOn = 0;   ///< Scaled seconds.
    float delayOff = 0;  ///< Scaled seconds.
    float alphaOn = 0;
    float alphaOff = 0;

    bool inTransition = false;
    bool active = true;
    bool init = false;

    bool InTransition() const { return inTransition; }
    bool Active() const { return active; }
    bool Init() const { return init; }

    /// When not instant, the set-up waits one frame.
    void Initialize(bool instant);
    void Enable(bool instant);
    void Disable(bool instant);
    void CompleteEnable();
    void CompleteDisable();

    virtual void InitializePanel() {}
    virtual void PrepareEnablePanel(bool /*instant*/) {}
    virtual void CompleteEnablePanel() {}
    virtual void PrepareDisablePanel(bool /*instant*/) {}
    virtual void CompleteDisablePanel() {}
    virtual void DestroyPanel() { Destroy(Self()); }

private:
    /// For every kind but DELAY: whether the change is over now. NONE moves at once; TWEEN and ALPHA leave a delayed
    /// change to the subclass, and ALPHA never moves.
    bool Arrives(bool waits, Vec3 position);
    void MoveTo(Vec3 position);
    Routine DelayedInitialize();
    Routine DelayedEnable();
    Routine DelayedDisable();
};
