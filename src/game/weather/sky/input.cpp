/*
 * Loads a weather profile and sends it, then the two coordinates, to listeners through signals.
 * Rain, fog and the cloud shadow bypass the signals and go to global shader values, which are
 * reset when the component is disabled.
 */
#include "game/weather/sky/input.h"

#include "engine/render/atmosphere.h"
#include "engine/render/properties.h"
#include "game/weather/authoring/profile_creator.h"

void WaToD_Input::OnEnable() {
    WaToD_ProfileCreator::OnUnloadInputProfile.Add(*this, &WaToD_Input::UnloadProfileForRead);
    if (!ArrayOfProfileNames.empty()) LoadProfileForRead();
}

void WaToD_Input::OnDisable() {
    WaToD_ProfileCreator::OnUnloadInputProfile.Remove(*this);
    // The globals outlive the scene, and the garage must not inherit its rain.
    render::Globals().SetFloat(RainParameterName, 0);
    render::Globals().SetFloat(FogParameterName, 0);
    render::Globals().SetTexture(CloudShadowName, nullptr);
}

void WaToD_Input::LoadProfileForRead() {
    LoadedProfile_name = ArrayOfProfileNames.at(LoadedProfileIndex);
    _currentWeatherProfile = WaToD_ResourceManager::Read_WaToD_Profile(LoadedProfile_name);
    // The profile goes out before the coordinates, so that listeners already hold it when they are
    // told where in it to be.
    ChangeWeatherProfileEvent();
    ChangeParametersEvent();
    CanUseUnloadProfile = true;
}

void WaToD_Input::ChangeWeatherProfileEvent() const {
    if (!OnProfileChanged.HasListeners()) return LogInfo("No subscribers to ChangeWeatherProfileEvent");
    if (_currentWeatherProfile) OnProfileChanged(*_currentWeatherProfile);
}

void WaToD_Input::ChangeParametersEvent() const {
    if (!OnParametersChanged.HasListeners()) return LogInfo("No subscribers to ChangeParametersEvent");
    if (!_currentWeatherProfile) return LogInfo("No active weather profile detected! You need to load one!");
    OnParametersChanged(U_Coordinate, V_Coordinate);
    // Reached only with a listener and a loaded profile; after an early return above, the rain
    // global keeps its old value.
    ChangeRainPatameter();
}

void WaToD_Input::ChangeRainPatameter() const {
    render::Globals().SetFloat(RainParameterName, RainValue);
}

void WaToD_Input::ChangeFogDensity() const {
    // The atmosphere takes the density as it is and the shaders a haze: 0.0105 becomes 0.0095 *
    // 52.63158, about 0.5.
    Atmosphere::Current().fogDensity = FogDensity;
    // Densities of 0.001 to 0.02 are hazes of 0 to 1.
    render::Globals().SetFloat(FogParameterName, (FogDensity - 0.001f) * 52.63158f);
}

void WaToD_Input::OnChangeCloudTexture() const {
    LogInfo(Format("String {0}Texture {1}", CloudShadowName, CloudShadowTexture ? CloudShadowTexture->name : "null"));
    // A null texture leaves the previous shadow in place; OnDisable is what clears it.
    if (!CloudShadowTexture) return;
    render::Globals().SetTexture(CloudShadowName, CloudShadowTexture);
    LogInfo("Shader done");
}
