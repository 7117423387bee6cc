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
        Disable(true);
    }
    init = true;
}

void PanelBase::Enable(bool instant) {
    Self().SetActive(true);
    inTransition = true;
    PrepareEnablePanel(instant);
    const bool waits = !instant && delayOn > 0;
    switch (trans) {
        case PanelTransition::NONE: MoveTo(posOn); break;
        case PanelTransition::TWEEN:
            if (waits) return;
            MoveTo(posOn);
            break;
        case PanelTransition::ALPHA:
            if (waits) return;
            break;
        case PanelTransition::DELAY:
            StopAllRoutines();
            MoveTo(posOn);
            if (waits) {
                Start(DelayedEnable());
                return;
            }
            break;
        default: return;  // A kind this panel does not know leaves it in transition.
    }
    CompleteEnable();
}

void PanelBase::Disable(bool instant) {
    inTransition = true;
    PrepareDisablePanel(instant);
    const bool waits = !instant && delayOff > 0;
    switch (trans) {
        case PanelTransition::NONE: MoveTo(posOff); break;
        case PanelTransition::TWEEN:
            if (waits) return;
            MoveTo(posOff);
            break;
        case PanelTransition::ALPHA:
            if (waits) return;
            break;
        case PanelTransition::DELAY:
            StopAllRoutines();
            if (active && waits) {
                Start(DelayedDisable());
                return;
            }
            MoveTo(posOff);
            break;
        default: return;
    }
    CompleteDisable();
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
