/*
 * Assembles the windscreen in front of the driver's eyes: two panes for falling rain, a third for
 * the wiped area, two blades and their animators. The falling-rain panes share a material, which
 * the controller scrolls and rescales, while the wiped area has its own. All three animators use
 * the same two-state machine and the same sweep time, so one trigger moves the blades and clears
 * the drops together.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/device/audio_manager.h"
#include "game/weather/vehicle_link.h"
#include "game/weather/world/clean_up_controller.h"

namespace {

/// Metres ahead of the eyes: beyond the dashboard and the pillars of any cabin, which so stay dry.
constexpr float kGlassDistance = 1.3f;
// One sweep is the way there and back.
constexpr float kSweepSeconds = 1.1f;

MaterialPtr Drops() {
    return Material::Unlit(kWhite, Texture::Load("weather/drops"), Blend::Alpha);
}

MeshRenderer& AddPane(Object& glass, std::string_view name, MaterialPtr material) {
    Object& pane = glass.AddChild(name).SetLocalScale({3.6f, 2.4f, 1});
    return AddMesh(pane, Mesh::Quad(), std::move(material));
}

/// Waits for either trigger, plays one sweep and waits again.
AnimatorState& AddSweep(Animator& animator) {
    // Both triggers lead to the same sweep; hard and medium rain differ in how often they are
    // sent.
    animator.AddState("Rest").OnTrigger("CleanFromHardRain", "Sweep").OnTrigger("CleanFromMedRain", "Sweep");
    return animator.AddState("Sweep", kSweepSeconds).Then("Rest");
}

Animator& AddBlade(Object& glass, float x) {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0x14161a);
    mesh.Box({0, 0.3f, 0}, {0.014f, 0.6f, 0.01f});
    mesh.Box({0.012f, 0.62f, 0}, {0.024f, 0.66f, 0.01f});

    // Set slightly towards the driver from the panes, and turned to -88 degrees, the angle at
    // which a sweep begins and ends.
    Object& blade = glass.AddChild("Blade", {x, -0.5f, -0.02f}, {0, 0, -88}).SetActive(false);
    AddMesh(blade, mesh.Build(), Material::Lit()).castsShadows = false;
    auto& animator = blade.Add<Animator>();
    // The cosine eases the blade at both turns: -88 degrees at 0 s, -36 at 0.275 s, 16 at 0.55 s
    // and back to -88 at 1.1 s.
    AddSweep(animator).Sample([&blade](float seconds) {
        blade.SetLocalEuler({0, 0, -36 - 52 * std::cos(seconds / kSweepSeconds * 2 * kPi)});
    });
    return animator;
}

/// The drops gather again between two passes of the blades.
Animator& AddSweptArea(CleanUpController& controller) {
    auto& animator = controller.Self().AddChild("Swept area").Add<Animator>();
    // Off until StartWiper, as its samples would overwrite the full wetness of an unwiped glass.
    animator.SetEnabled(false);
    // The wetness climbs from 0 towards 0.3 twice a sweep and falls back to 0 at 0.55 s, just as
    // the blades turn. The sound hangs on this animator and not on the blades, so it plays once a
    // sweep.
    AddSweep(animator)
        .Sample([&controller](float seconds) { controller.SetWetness(0.3f * glm::fract(2 * seconds / kSweepSeconds)); })
        .Event(0, [] { AudioManager::PlayEffect("Wiper"); });
    return animator;
}

}  // namespace

void BuildRainEffect(Object& root) {
    // Without eyes the root keeps the pose it has.
    if (const Object* eyes = WeatherCar::eyesAbove(root)) root.SetPose(eyes->WorldPose());
    Object& glass = root.AddChild("Glass", {0, 0, kGlassDistance});

    auto& controller = root.Add<CleanUpController>();
    controller.WetMeterial = Drops();
    controller.WetMeterial->SetTextureScale("_RefractionNormal", {3, 3});
    controller.WetMeterial->SetFloat("_RefractionStrength", 0.6f);
    controller.HardRainGo = AddPane(glass, "Hard rain", controller.WetMeterial).Self();
    controller.MedRainGo = AddPane(glass, "Medium rain", controller.WetMeterial).Self().SetActive(false);
    // A material of its own, so that rescaling these drops leaves the falling rain alone.
    controller.wetArea = AddPane(glass, "Wet area", Drops());
    controller.wetArea->materials[0]->SetTextureScale("_MainTex", {3.6f, 2.4f});
    // The order matters: StartWiper and StopWiper take the third entry for the swept area.
    controller.Animators = {AddBlade(glass, -0.25f), AddBlade(glass, 0.55f), AddSweptArea(controller)};
    root.Add<WindscreenRainLook>().controller = controller;
}
