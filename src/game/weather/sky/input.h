#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/weather/sky/profile.h"

/// Holds the four numbers that steer a scene's look, and hands them and the profile to the drivers.
class WaToD_Input : public Component {
public:
    static inline Signal<float, float> OnParametersChanged;
    static inline Signal<const WaToD_Profile&> OnProfileChanged;
    /// The names of the shader globals the holder publishes.
    static constexpr std::string_view CloudShadowName = "_CloudTex";
    static constexpr std::string_view RainParameterName = "_rainParameter";
    static constexpr std::string_view FogParameterName = "_hazeParameter";

    float U_Coordinate = 0.5f;  ///< The time of day, 0..1.
    float V_Coordinate = 0;     ///< The weather, 0..1.
    float RainValue = 0;
    float FogDensity = 0.0016f;
    TexturePtr CloudShadowTexture;

    std::vector<std::string> ArrayOfProfileNames;
    int LoadedProfileIndex = 0;
    std::string LoadedProfile_name;
    std::string CurrentProfileName;  ///< Kept with the scene; nothing reads it back but the inspector.
    bool CanUseUnloadProfile = false;

    void LoadProfileForRead();
    void UnloadProfileForRead() { CanUseUnloadProfile = false; }
    void ChangeWeatherProfileEvent() const;
    void ChangeParametersEvent() const;
    void ChangeRainPatameter() const;
    void ChangeFogDensity() const;
    void OnChangeCloudTexture() const;

    void OnEnable() override;
    void OnStart() override { OnChangeCloudTexture(); }
    void OnDisable() override;

private:
    std::optional<WaToD_Profile> _currentWeatherProfile;
};
