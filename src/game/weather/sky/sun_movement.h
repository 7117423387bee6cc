#pragma once

#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "game/weather/sky/profile.h"

/// Turns the sun with the time of day, and colours it, the fog and the ambient light from the profile.
class WaToD_SunMovement_and_Coloring : public Component {
public:
    Ref<Object> _sunMover;
    Ref<Light> _sun;
    /// One colour of every entry each, the profile's size.
    TexturePtr _fogColorTexture, _sunColorTexture, _skyColorTexture, _equatorColorTexture, _groundColorTexture;

    /// One colour of every entry as a picture, the first entry at its bottom left.
    static TexturePtr ColorTexture(const WaToD_Profile& profile, Color WaToD_Entry::*color);
    static Color GetDataFromImage(const Texture& texture, float u, float v);

    void ChangeProfile(const WaToD_Profile& profile);
    void ChangeParameters(float u, float v);
    /// An alpha below 1 adds mist.
    void ChangeFogColor(Color color);
    void ChangeSunColor(Color color);
    void ChangeSkyColor(Color color);
    void ChangeEquatorColor(Color color);
    void ChangeGroundColor(Color color);
    void RotateSun(float rotationX);
    void SetCloudControl_In_Shader(float cloudCoverage, float uCoordinate);

    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateFogColorTexture(const WaToD_Profile& profile);
    void CreateSunColorTexture(const WaToD_Profile& profile);
    void CreateSkyColorTexture(const WaToD_Profile& profile);
    void CreateEquatorColorTexture(const WaToD_Profile& profile);
    void CreateGroundColorTexture(const WaToD_Profile& profile);
};
