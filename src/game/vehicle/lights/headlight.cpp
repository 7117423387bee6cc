/*
 * Switches the beams of the new projector pair by state and keeps the old pair dark in every
 * state.
 */
#include "game/vehicle/lights/headlight.h"

#include "game/vehicle/lights/image_projector.h"
#include "game/vehicle/surroundings.h"

namespace {

void Switch(const Ref<Object>& beam, bool on) {
    if (!beam) return;
    beam->SetActive(on);
    if (auto* projector = beam->GetInChildren<ImageProjector>(true)) projector->SetLightStatus(on);
}

}  // namespace

// States other than Dim and High, including None and Max, put out both beams.
void Headlight::HeadlightTransformConfig::Apply(State status) const {
    Switch(dim, status == State::Dim);
    Switch(high, status == State::High);
}

void Headlight::Set(State status) {
    currentStatus = status;
    vehicle::Show(common, status == State::Dim || status == State::High);
    projector_NEW.Apply(status);
    projector_OLD.Apply(State::Off);
}
