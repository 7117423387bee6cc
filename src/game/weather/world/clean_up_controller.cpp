/*
 * Draws rain on the windscreen by scrolling one drop material over two panes, and runs the wipers
 * in step with it. Static signals for rain and wiper reach the controller, which sets its basic
 * state, and WindscreenRainLook, which then picks the drizzle or the downpour preset. Each preset
 * goes through Show, which restarts the single repeater that triggers the sweeps. The static rain
 * flag lets a windscreen enabled in mid-rain catch up, so both components read it in OnEnable.
 */
#include "game/weather/world/clean_up_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/weather/config_manager.h"

namespace {

using VNL::WaToD::ConfigPresets;
using Manager = VNL::WaToD::VNL_WaToD_ConfigManager;

constexpr std::string_view kDrops = "_RefractionNormal";
constexpr std::string_view kStrength = "_RefractionStrength";
// Also the index of the swept area in Animators, which follows the blades.
constexpr int kBlades = 2;
/// Drops across the swept area, which is as wide and tall as the glass.
constexpr Vec2 kDownpourDrops{3.6f, 2.4f};
// 2.5 times as many drops each way as in a downpour, so they keep their proportions.
constexpr Vec2 kDrizzleDrops{9, 6};

}  // namespace

// Everything that differs between the presets, applied as a whole by Show.
struct CleanUpController::Look {
    RainTypes type;
    Vec2 dropScale;
    float strength;
    float scrollSpeed;
    float wipeInterval;  ///< Seconds.
};

void CleanUpController::OnEnable() {
    toggleRainEvent.Add(*this, &CleanUpController::ToggleRain);
    toggleWiperEvent.Add(*this, &CleanUpController::ToggleWiper);
    // Signals raised while this was disabled were missed, so the current state is applied by hand.
    ToggleRain(raining);
    if (wiperOn) StartWiper();
}

void CleanUpController::OnDisable() {
    toggleRainEvent.Remove(*this);
    toggleWiperEvent.Remove(*this);
}

void CleanUpController::Update() {
    // The offset comes from the clock and is not accumulated: at a speed of 0.2 it stands at 2
    // texture heights after 10 seconds.
    WetMeterial->SetTextureOffset(kDrops, Vec2(ScrollSpeedX, ScrollSpeedY) * static_cast<float>(clocks::Time()));
    // The glass bends no light: the drops are a picture, as plain as the bending would be strong.
    WetMeterial->SetVector("_MainTex_ST",
                           Vec4(WetMeterial->GetTextureScale(kDrops), WetMeterial->GetTextureOffset(kDrops)));
    // The root keeps weak rain visible: strength 0.6 gives an alpha of about 0.39 and 0.08 still
    // gives 0.14, where plain halves would be 0.3 and 0.04. Zero, as Reset leaves it, hides the
    // drops.
    WetMeterial->SetColor("_Color", kWhite.WithAlpha(std::sqrt(WetMeterial->GetFloat(kStrength)) / 2));
}

// Brings up the big drops whatever the preset; under a drizzle WindscreenRainLook swaps the panes
// afterwards.
void CleanUpController::ToggleRain(bool isOn) {
    LogInfo(Format("Toggle Rain {0}", isOn ? "True" : "False"));
    HardRainGo->SetActive(isOn);
    wetArea->Self().SetActive(isOn);
    ScrollSpeedY = isOn ? 0.2f : 0;
}

void CleanUpController::ToggleWiper() {
    wiperOn = !wiperOn;
    wiperOn ? StartWiper() : StopWiper();
}

void CleanUpController::StartWiper() {
    for (const Ref<Animator>& animator : Animators) animator->Self().SetActive(true);
    // The swept area's object stays active throughout; its animator is what gets switched on and
    // off, since while it runs it rewrites the wetness.
    Animator& sweep = *Animators.at(kBlades);
    sweep.SetEnabled(true);
    sweep.Play(sweep.StateName());
    SetWetness(0);
    HardRainPreset();
}

void CleanUpController::HardRainPreset() {
    Show({RainTypes::Hard, {3, 3}, 0.6f, 0.2f, 0.2f});
}

void CleanUpController::StopWiper() {
    for (int blade = 0; blade < kBlades; ++blade) Animators.at(blade)->Self().SetActive(false);
    Animators.at(kBlades)->SetEnabled(false);
    // With the blades gone nothing clears this part of the glass, so its drops show in full.
    SetWetness(1);
}

void CleanUpController::MedRainPreset() {
    Show({RainTypes::Med, {10, 8}, 0.08f, 0.02f, 5});
}

// Clears the panes and ends the repeater, but leaves CurrentRainType and the wipers as they are.
void CleanUpController::Reset() {
    ClearPreviousCoroutine();
    HardRainGo->SetActive(false);
    MedRainGo->SetActive(false);
    WetMeterial->SetFloat(kStrength, 0);
}

// Set as an override on the renderer, apart from the colour that Update writes to WetMeterial.
void CleanUpController::SetWetness(float opacity) {
    wetArea->Overrides().SetColor("_Color", kWhite.WithAlpha(opacity));
}

void CleanUpController::Show(const Look& look) {
    CurrentRainType = look.type;
    WetMeterial->SetTextureScale(kDrops, look.dropScale);
    WetMeterial->SetFloat(kStrength, look.strength);
    ScrollSpeedY = look.scrollSpeed;
    HardRainGo->SetActive(look.type == RainTypes::Hard);
    MedRainGo->SetActive(look.type == RainTypes::Med);
    // The old repeater has to end first, or two would trigger sweeps at their own intervals.
    ClearPreviousCoroutine();
    _repeaterCoroutine = Start(Repeater(look.wipeInterval));
}

void CleanUpController::ClearPreviousCoroutine() {
    _repeaterCoroutine.Stop();
    _repeaterCoroutine = {};
}

// Triggers before the first wait, so a new preset wipes at once, even the drizzle with its five
// seconds.
Routine CleanUpController::Repeater(float repeatFrequency) {
    while (true) {
        ActivateCleaningAnimation();
        co_await Seconds(repeatFrequency);
    }
}

void CleanUpController::ActivateCleaningAnimation() {
    if (CurrentRainType == RainTypes::Off) return;
    // The blades and the swept area get the same trigger together, which keeps the clearing in
    // time with the blades.
    for (const Ref<Animator>& animator : Animators) {
        animator->SetTrigger(CurrentRainType == RainTypes::Hard ? "CleanFromHardRain" : "CleanFromMedRain");
    }
}

void WindscreenRainLook::OnEnable() {
    Manager::OnConfigChanged.Add(*this, &WindscreenRainLook::FollowPreset);
    CleanUpController::toggleRainEvent.Add(*this, &WindscreenRainLook::FollowRain);
    CleanUpController::toggleWiperEvent.Add(*this, &WindscreenRainLook::ShowLook);
    // The preset comes before the rain, so that FollowRain already knows whether it is a drizzle.
    if (Manager::instance) FollowPreset(Manager::instance->CurrentConfigPreset());
    FollowRain(CleanUpController::IsRaining());
}

void WindscreenRainLook::OnDisable() {
    Manager::OnConfigChanged.Remove(*this);
    CleanUpController::toggleRainEvent.Remove(*this);
    CleanUpController::toggleWiperEvent.Remove(*this);
}

void WindscreenRainLook::FollowPreset(ConfigPresets preset) {
    // The cycle keeps the weather of the preset before it.
    if (preset == ConfigPresets::DAY_NIGHT_CYCLE) return;
    // Every other preset that gets here counts as a downpour, should it rain.
    drizzle = preset == ConfigPresets::LIGHT_RAIN;
    if (CleanUpController::IsRaining()) ShowLook();
}

void WindscreenRainLook::FollowRain(bool isOn) {
    // Otherwise the drizzle's panel would stay on the glass after the rain.
    isOn ? ShowLook() : controller->Reset();
}

void WindscreenRainLook::ShowLook() {
    if (!CleanUpController::IsRaining()) return;
    drizzle ? controller->MedRainPreset() : controller->HardRainPreset();
    // The drops that gather between two passes are as fine as the rain.
    controller->wetArea->materials.at(0)->SetTextureScale("_MainTex", drizzle ? kDrizzleDrops : kDownpourDrops);
}
