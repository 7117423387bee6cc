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
    if (SubclassAnimates(instant, delayOn)) return;

    MoveTo(posOn);
    if (trans == PanelTransition::DELAY) {
        StopAllRoutines();
        if (!instant && delayOn > 0) {
            Start(DelayedEnable());
            return;
        }
    }
    CompleteEnable();
}

void PanelBase::Disable(bool instant) {
    inTransition = true;
    PrepareDisablePanel(instant);
    if (SubclassAnimates(instant, delayOff)) return;

    if (trans == PanelTransition::DELAY) {
        StopAllRoutines();
        if (active && !instant && delayOff > 0) {
            Start(DelayedDisable());
            return;
        }
    }
    MoveTo(posOff);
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

bool PanelBase::SubclassAnimates(bool instant, float delay) const {
    return (trans == PanelTransition::TWEEN || trans == PanelTransition::ALPHA) && !instant && delay > 0;
}

void PanelBase::MoveTo(Vec3 position) {
    if (trans != PanelTransition::ALPHA) Self().SetLocalPosition(position);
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
