/*
 * Runs a panel through prepare, transition and complete, for showing and hiding alike. With DELAY
 * the routines here wait and then complete the change; the other kinds complete at once or leave
 * that to the subclass. `inTransition` is set before the prepare hook and cleared before the
 * complete hook, while `active` changes after the latter.
 */
#include "game/core/lib/ui/panel_base.h"

void PanelBase::Initialize(bool instant) {
    if (!instant) {
        Start(DelayedInitialize());
        return;
    }
    InitializePanel();
    if (autoEnable) {
        Enable(false);
    } else {
        // Instant, so no delay applies and the object is off before `init` is set. The enabling
        // above does keep its delay, and `init` may be set while it still waits.
        Disable(true);
    }
    init = true;
}

void PanelBase::Enable(bool instant) {
    Self().SetActive(true);
    inTransition = true;
    PrepareEnablePanel(instant);
    const bool waits = !instant && delayOn > 0;
    if (trans != PanelTransition::DELAY) {
        if (Arrives(waits, posOn)) CompleteEnable();
        return;
    }
    // A delayed hide still waiting would otherwise switch the panel off after it was shown again.
    StopAllRoutines();
    MoveTo(posOn);
    if (waits) {
        Start(DelayedEnable());
    } else {
        CompleteEnable();
    }
}

void PanelBase::Disable(bool instant) {
    inTransition = true;
    PrepareDisablePanel(instant);
    const bool waits = !instant && delayOff > 0;
    if (trans != PanelTransition::DELAY) {
        if (Arrives(waits, posOff)) CompleteDisable();
        return;
    }
    StopAllRoutines();
    // A panel whose delayed showing has not completed after an earlier hide is not active yet, so
    // it is hidden without the wait.
    if (active && waits) {
        Start(DelayedDisable());
    } else {
        MoveTo(posOff);
        CompleteDisable();
    }
}

bool PanelBase::Arrives(bool waits, Vec3 position) {
    switch (trans) {
        case PanelTransition::NONE: MoveTo(position); return true;
        case PanelTransition::TWEEN:
            if (waits) return false;
            MoveTo(position);
            return true;
        case PanelTransition::ALPHA: return !waits;
        default: return false;  // A kind this panel does not know leaves it in transition.
    }
}

void PanelBase::CompleteEnable() {
    inTransition = false;
    CompleteEnablePanel();
    active = true;
}

void PanelBase::CompleteDisable() {
    inTransition = false;
    CompleteDisablePanel();
    active = false;
    // Last, so that the hook runs while the object is still on.
    Self().SetActive(false);
}

void PanelBase::MoveTo(Vec3 position) {
    Self().SetLocalPosition(position);
}

Routine PanelBase::DelayedInitialize() {
    co_await NextFrame();
    Initialize(true);
}

Routine PanelBase::DelayedEnable() {
    co_await Seconds(delayOn);
    CompleteEnable();
}

Routine PanelBase::DelayedDisable() {
    co_await Seconds(delayOff);
    MoveTo(posOff);
    CompleteDisable();
}
