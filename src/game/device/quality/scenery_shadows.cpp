/*
 * Carries the quality level's shadow flags to the meshes of a town. AddShadowSwitches sets up the
 * parts; when the scene starts, the handler splits the static flags into the manager's three
 * booleans, and the manager raises a static signal. Each enabled switch listens to it and sets its
 * own renderer.
 */
#include "game/device/quality/scenery_shadows.h"

#include "engine/render/mesh_renderer.h"

namespace {

/// The town names its merged meshes after what they hold.
HLOD_Mode KindOf(const Object& piece) {
    // Any other name counts as a prop, so renaming a merged mesh moves it under another shadow
    // flag.
    if (piece.name == "Structure") return HLOD_Mode::Building;
    return piece.name == "Plants" ? HLOD_Mode::Tree : HLOD_Mode::Prop;
}

}  // namespace

void ShadowManager::ChangeShadowSetting(HLOD_Mode mode, bool flag) {
    switch (mode) {
        case HLOD_Mode::Building: buildingShadow = flag; break;
        case HLOD_Mode::Tree: treeShadow = flag; break;
        case HLOD_Mode::Prop: propShadow = flag; break;
        case HLOD_Mode::Decal: LogInfo("Decals will never cast shadows."); break;
    }
}

void ShadowManager::ApplyChange() const {
    OnNewShadowSettings(
        {{HLOD_Mode::Building, buildingShadow}, {HLOD_Mode::Tree, treeShadow}, {HLOD_Mode::Prop, propShadow}});
}

void ShadowHandler::UpdateShadowSettings() {
    ShadowManager* manager = shadowManager.Get();
    if (!manager) return;
    const auto has = [](ShadowOptions option) {
        // With flags of 5, TREE (1) and BUILDING (4) are on, while PROP gives 5 & 2 = 0 and is
        // off.
        return (static_cast<int>(shadowOptions) & static_cast<int>(option)) != 0;
    };
    manager->treeShadow = has(ShadowOptions::TREE);
    manager->propShadow = has(ShadowOptions::PROP);
    manager->buildingShadow = has(ShadowOptions::BUILDING);
    manager->ApplyChange();
}

void ShadowSwitch::OnEnable() {
    ShadowManager::OnNewShadowSettings.Add(*this, &ShadowSwitch::ApplyShadowChanges);
}

void ShadowSwitch::OnDisable() {
    ShadowManager::OnNewShadowSettings.Remove(*this);
}

void ShadowSwitch::ApplyShadowChanges(const std::vector<ShadowSettings>& settings) {
    for (const ShadowSettings& setting : settings) {
        if (setting.mode == _storedHLODType) _shadowRenderer->castsShadows = setting.isCastingShadow;
    }
}

void AddShadowSwitches(Object& town) {
    // The handler looks for the manager on the same object in its OnCreate, so the manager is
    // added first.
    town.Add<ShadowManager>();
    town.Add<ShadowHandler>();
    for (MeshRenderer* renderer : town.GetAllInChildren<MeshRenderer>(true)) {
        // A mesh that casts no shadow now gets no switch, so no quality level can give it one.
        if (!renderer->castsShadows) continue;
        auto& shadowSwitch = renderer->Self().Add<ShadowSwitch>();
        shadowSwitch._shadowRenderer = renderer;
        shadowSwitch._storedHLODType = KindOf(renderer->Self());
    }
}
