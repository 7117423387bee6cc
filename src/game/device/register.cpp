#include "game/device/register.h"

#include "engine/scene/scenes.h"
#include "game/core/back_key.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/device_size.h"
#include "game/device/audio_manager.h"
#include "game/device/languages/dynamic_localisation.h"
#include "game/device/languages/localisation_listener.h"
#include "game/device/quality/quality_components.h"
#include "game/device/screen/screen_fitting.h"
#include "game/device/settings/settings.h"
#include "game/device/settings/settings_state.h"
#include "world/sounds/sounds.h"

namespace {

std::vector<std::function<void(Object&)>>& BesideDeviceServices() {
    static std::vector<std::function<void(Object&)>> added;
    return added;
}

/// The screen itself ignores a press while its language list is open. The flag goes with the press, so that a flag
/// left behind without its screen takes one press, not every press.
bool LeaveSettings() {
    if (!VNLGameConstants::SettingsOpen) return false;
    if (!Settings::settings || !Settings::settings->isLanguageSelection) VNLGameConstants::SettingsOpen = false;
    if (Settings::settings) Settings::settings->GoBack();
    return true;
}

}  // namespace

void RegisterDevice() {
    sounds::Register();
    scenes::Register(VNLGameConstants::sceneNameSettings, BuildSettingsScreen);
    BackKeyChain::Join(BackKeyChain::Row::Settings, LeaveSettings);
}

void AddBesideDeviceServices(std::function<void(Object&)> add) {
    BesideDeviceServices().push_back(std::move(add));
}

void AddDeviceServices(Object& root) {
    root.AddChild("DeviceSize").Add<DeviceSize>();
    // The quality level chosen next draws the 3D picture at its own fraction of the screen (Low at 0.6); a second
    // lowering on top would only blur the road, so this one is kept off.
    root.AddChild("ScreenResManager").Add<ScreenResManager>().useLowRes = false;
    root.AddChild("WarmUpShaders").Add<WarmUpShaders>();
    BuildAudioManager(root);
    for (const auto& add : BesideDeviceServices()) add(root);

    Object& languages = root.AddChild("Localisation");
    languages.Add<LocalisationListener>();
    languages.Add<DynamicLocalisation>();
    languages.Add<LocalisationRemoteData>();
}
