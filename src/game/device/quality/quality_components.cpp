/*
 * Components that depend on the graphics quality level: one switches its object, one fills a text
 * with a report, and one compiles shaders early and drops them again as scenes come and go. The
 * last works through the scene signals it joins on creation.
 */
#include "game/device/quality/quality_components.h"

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/lasting.h"
#include "game/device/quality/graphics_quality.h"

using VNL::Display::QualityLevel;

void QualityModder::OnEnable() {
    // Only an exact match keeps the object, so a higher level does not count. The test runs on
    // enabling alone; a later change of level does not repeat it.
    Self().SetActive(static_cast<int>(VNL::Display::Settings::Level()) == EnableForQuality);
}

void DisplayQualityInfo::OnCreate() {
    displayQualityInfoText->text = VNL::Device::Detector::DisplayInfo() + "\n" +
                                   VNL::Display::Settings::DisplayQualitySettings() + "\n" +
                                   VNL::Display::Settings::DisplayQualityLevelCalculation();
}

void WarmUpShaders::OnCreate() {
    // A surplus instance leaves before it joins the signals, so one scene change is not handled
    // twice.
    if (!KeepFirstInstance(instance, *this)) return;
    scenes::loaded.Add(*this, [this](const std::string& scene, scenes::Mode) {
        if (scene == VNLGameConstants::sceneNameRoadsigns) WarmUp();
    });
    // A city's programs go with it, either city's: the hub draws no world, and a software driver keeps a megabyte or
    // more for each.
    scenes::unloaded.Add(*this, [](const std::string& scene) {
        if (scene == VNLGameConstants::sceneNameRoadsigns || scene == VNLGameConstants::sceneNameWashington)
            render::ForgetWorldShaders();
    });
}

void WarmUpShaders::WarmUp() {
    // Leaves before the flag is set, so that a later load at a higher level can still do the
    // warm-up.
    if (VNL::Display::Settings::Level() == QualityLevel::LOW) return;
    LogInfo("Warming up shaders");
    if (std::exchange(warmedUp, true)) return;
    LogInfo("Warmed up shaders");
    render::WarmUp();
}
