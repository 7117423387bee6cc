/*
 * Drives barrier and gate animators by state name when the car enters or leaves a volume.
 */
#include "game/traffic/zones/gates.h"

#include "engine/animation/animator.h"

void GatePassScript::OnCarEnter() {
    Play(autoOpen && isEntryStopper ? "Entry_Stoper_Animation" : "Exit_Stoper_Animation");
    // Removing the zone means no exit can follow to play the resting state, so the barrier stays
    // open.
    if (!autoOpen) Destroy(Self());
}

void GatePassScript::OnCarExit() {
    if (autoOpen) Rest();
}

void GatePassScript::Rest() {
    Play(isEntryStopper ? "idel2" : "idel");
}

void GatePassScript::Play(std::string_view state) {
    exitpass->Require<Animator>().Play(state);
}

void Gateentry::OnStart() {
    gateanim = Self().Get<Animator>();
    Show(atStartOpen);
}

// Example: a right leaf that starts shut plays "close" at the start and "openright" when toggled.
void Gateentry::Show(bool open) {
    const std::string_view opening = isRight ? "openright" : "openleft";
    const std::string_view closing = isRight ? "close" : "closeleft";
    if (gateanim) gateanim->Play(open ? opening : closing);
}

void ToggleGates::OnCarEnter() {
    for (const Ref<Gateentry>& gate : gates) {
        if (gate) gate->toggleGate();
    }
}
