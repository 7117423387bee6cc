// `VehicleControl`: beams, brake and reverse lights, and blinkers.

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/analytics/analytics.h"
#include "game/vehicle/hud_link.h"
#include "game/vehicle/lights/image_projector.h"
#include "game/vehicle/lights/lights_link.h"
#include "game/vehicle/surroundings.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weather/world/time_of_day_object_changer.h"

using vehicle::Show;
using VNL::WaToD::TimeOfDayObjectChanger;

namespace {

using Status = VehicleControl::HeadlightStatus;

/// By `isUpperHeadlight`.
struct BeamPosition {
    Status status;
    int buttonState;
    const char* buttonName;
};
// The button state runs against the index: off is index 0 but button 2, and high is index 2 but
// button 0. Toggling steps through this order.
constexpr std::array kBeamPositions{BeamPosition{Status::Off, 2, "headlight_off"},
                                    BeamPosition{Status::Dim, 1, "headlight_dim"},
                                    BeamPosition{Status::High, 0, "headlight_on"}};

bool IsBeamPosition(int index) {
    return index >= 0 && index < std::ssize(kBeamPositions);
}

ImageProjector* ProjectorIn(const Ref<Object>& beam) {
    return beam ? beam->GetInChildren<ImageProjector>(true) : nullptr;
}

}  // namespace

void VehicleControl::OnEnable() {
    // The current time of day is read here because the event below reports only later changes.
    // OnDisable takes the subscription back.
    isnightScene = TimeOfDayObjectChanger::isNightTime;
    UpdateLights();
    TimeOfDayObjectChanger::OnNightTime.Add(*this, &VehicleControl::OnNightTime);
    Show(leftBlinker, false);
    Show(rightBlinker, false);
}

void VehicleControl::OnDisable() {
    TimeOfDayObjectChanger::OnNightTime.Remove(*this);
}

void VehicleControl::OnNightTime(bool night) {
    isnightScene = night;
    UpdateLights();
}

void VehicleControl::UpdateLights() {
    // This runs again at each change between day and night, so the old entries must go first or
    // the renderers would pile up.
    brakeLightRenderers.clear();
    for (const Ref<Object>& lamp : brakeLightsObj) {
        if (MeshRenderer* renderer = lamp ? lamp->Get<MeshRenderer>() : nullptr)
            brakeLightRenderers.emplace_back(*renderer);
    }
}

// Keeps the first projector found for each kind of beam. A kind without one is searched again at
// the next switch.
void VehicleControl::FindProjectors() {
    for (const Ref<Object>& beam : headLights) {
        if (!headlightImageProjector) headlightImageProjector = ProjectorIn(beam);
    }
    if (!dipperLightImageProjector) dipperLightImageProjector = ProjectorIn(dipperLights);
}

void VehicleControl::SetTailLights(bool on) {
    Show(brakeLightsObj, on);
}

void VehicleControl::SetReverseLights(bool on) {
    Show(reverseLights, on);
}

// The garage shows tail lights and both blinkers lit. Elsewhere the tail lights follow the pedals,
// but only at night or in a level; otherwise they are left as they are.
void VehicleControl::ShowBrakeLights() {
    if (vehicle::InGarage()) {
        SetTailLights(true);
        Show(leftBlinker, true);
        Show(rightBlinker, true);
    } else if (isnightScene || vehicle::InLevel()) {
        SetTailLights(accelBack != 0 || (InManualReverse() && brake));
    }
}

void VehicleControl::UpdateNightBrakeLights() {
    if (!brakeLightMat || brakeLightMat->materials.empty()) return;
    // Changes a copy of the list and assigns it back whole, so that only the first material is
    // replaced and the other slots keep theirs.
    mats = brakeLightMat->materials;
    mats.front() = brakeLightMaterial;
    brakeLightMat->materials = mats;
}

// The member function passed in decides how projectors are told: the plain switch, or the cheat
// that also changes their off colour.
void VehicleControl::SwitchBeams(Status status, void (ImageProjector::*setStatus)(bool)) {
    FindProjectors();
    // The dipped beam lights the road alone: the high beams hang from the car itself, switched off.
    if (status == Status::Dim) {
        for (const Ref<Object>& beam : headLights) {
            if (beam) beam->SetParent(&Self().Root());
        }
    }
    Show(headLights, status == Status::High);
    Show(dipperLights, status == Status::Dim);
    // The lit projector writes last, so that its beam is the one that stays.
    std::array projectors{std::pair(headlightImageProjector, Status::High),
                          std::pair(dipperLightImageProjector, Status::Dim)};
    // For High the dipped projector is told false first and the high one true last. For Dim the
    // unswapped order already ends with the dipped one.
    if (status == Status::High) std::swap(projectors[0], projectors[1]);
    for (const auto& [projector, litAt] : projectors) {
        if (projector) (*projector.*setStatus)(status == litAt);
    }
}

void VehicleControl::SetHeadLights(Status status) {
    // Indexed by the enum's value, so the names must keep its order.
    constexpr const char* kNames[] = {"None", "Off", "Dim", "High", "Max"};
    LogError(Format("HEADLIGHT: SetHeadLights : {0}", kNames[static_cast<int>(status)]));
    SwitchBeams(status, &ImageProjector::SetLightStatus);
}

void VehicleControl::SetHeadLightsCheat(Status status) {
    SwitchBeams(status, &ImageProjector::SetLightStatusCheatButton);
}

void VehicleControl::SetHeadLights(int index) {
    // An index outside 0 to 2 puts the lights out.
    SetHeadLights(IsBeamPosition(index) ? kBeamPositions[index].status : Status::Off);
}

void VehicleControl::HeadlightsOn(bool on) {
    SetHeadLights(on ? Status::High : Status::Off);
}

void VehicleControl::Headlights(bool flag) {
    After(0.5f, [this, flag] { HeadlightsOn(flag); });
}

// Steps from off to dipped to high and back to off, and keeps the HUD button in line when there is
// a HUD. If isUpperHeadlight is out of range, no beam changes and the tap is reported as
// headlight_off.
void VehicleControl::ToggleUpperDipper(bool triggerEvent) {
    LogError(Format("ToggleUpperDipper, isUpperHeadlight: {0}", isUpperHeadlight));
    const char* buttonName = kBeamPositions[0].buttonName;
    if (IsBeamPosition(isUpperHeadlight)) {
        isUpperHeadlight = (isUpperHeadlight + 1) % static_cast<int>(kBeamPositions.size());
        const BeamPosition& position = kBeamPositions[isUpperHeadlight];
        SetHeadLights(position.status);
        if (CarHud::Hud* hud = CarHud::current()) hud->UpdateHeadlightButton(position.buttonState);
        buttonName = position.buttonName;
    }
    if (triggerEvent) VNLFirebaseEventsManager::ScreenButtonTap(buttonName, "ingame_screen");
}

void VehicleControl::SetHeadlightsForNightScene() {
    if (!isnightScene || isForUpsell || vehicle::InGarage()) return;
    // The toggle moves one step on, so this is set one short of the goal: 1 becomes 2, high beam,
    // after the tutorial, and 2 wraps to 0, off, without it.
    isUpperHeadlight = LightsLink::nightTutorialDone() ? 1 : 2;
    ToggleUpperDipper();
}

void VehicleControl::StartLeftBlinker(bool start) {
    if (leftBlinker.empty()) return;
    // Starting one side hides the other's lamps; stopping leaves the other side alone. A car
    // without left lamps has already returned, with its flag unchanged.
    if (start) Show(rightBlinker, false);
    Show(leftBlinker, isLeftBlinkerOn = start);
}

void VehicleControl::StartRightBlinker(bool start) {
    if (rightBlinker.empty()) return;
    if (start) Show(leftBlinker, false);
    Show(rightBlinker, isRightBlinkerOn = start);
}
