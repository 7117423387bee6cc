#include "game/weather/sky/sun_movement.h"

#include "engine/render/atmosphere.h"
#include "engine/render/properties.h"
#include "engine/scene/object.h"
#include "game/weather/authoring/profile_creator.h"
#include "game/weather/sky/input.h"

namespace {

using Driver = WaToD_SunMovement_and_Coloring;

constexpr float kThickestMist = 0.04f;  ///< Per metre, for a fog colour without alpha.

/// Windows and lamps come on through dusk and are full when night begins.
float Darkness(float time) {
    return InverseLerp(0.21f, 0.05f, std::min(time, 1 - time));
}

}  // namespace

void Driver::OnEnable() {
    WaToD_Input::OnProfileChanged.Add(*this, &Driver::ChangeProfile);
    WaToD_Input::OnParametersChanged.Add(*this, &Driver::ChangeParameters);
    WaToD_ProfileCreator::OnColorsChanged.Add(*this, &Driver::ChangeColors);
    WaToD_ProfileCreator::OnUChanged.Add(*this, &Driver::RotateSun);
    WaToD_ProfileCreator::OnUVChanged.Add(*this, &Driver::SetCloudControl_In_Shader);
}

void Driver::OnDisable() {
    WaToD_Input::OnProfileChanged.Remove(*this);
    WaToD_Input::OnParametersChanged.Remove(*this);
    WaToD_ProfileCreator::OnColorsChanged.Remove(*this);
    WaToD_ProfileCreator::OnUChanged.Remove(*this);
    WaToD_ProfileCreator::OnUVChanged.Remove(*this);
}

TexturePtr Driver::ColorTexture(const WaToD_Profile& profile, Color WaToD_Entry::*color) {
    return Texture::Generate(profile._width, profile._height, [&](Vec2 uv) {
        const glm::ivec2 cell(uv * Vec2(profile._width, profile._height));
        return profile._weatherEntries_LIST.at(cell.x + cell.y * profile._width).*color;
    });
}

Color Driver::GetDataFromImage(const Texture& texture, float u, float v) {
    return texture.Sample({u, (texture.Height() - 1.f) / texture.Height() * v});
}

void Driver::ChangeProfile(const WaToD_Profile& profile) {
    colorTextures.clear();
    for (const auto& color : kEntryColors) colorTextures.push_back(ColorTexture(profile, color.field));
}

void Driver::ChangeParameters(float u, float v) {
    if (colorTextures.empty()) return;
    WaToD_Entry blended;
    for (std::size_t i = 0; i < colorTextures.size(); ++i) {
        blended.*kEntryColors[i].field = GetDataFromImage(*colorTextures[i], u, 1 - v);
    }
    ChangeColors(blended);
    RotateSun(u);
    SetCloudControl_In_Shader(v, u);
}

void Driver::ChangeColors(const WaToD_Entry& entry) {
    Environment& environment = Atmosphere::Current();
    environment.fogColor = entry._fogColor.WithAlpha(1);
    environment.mist = (1 - entry._fogColor.a) * kThickestMist;
    environment.ambientSky = entry._skyColor;
    environment.ambientEquator = entry._equatorColor;
    environment.ambientGround = entry._groundColor;
    if (_sun) _sun->color = entry._sunColor;
}

void Driver::RotateSun(float rotationX) {
    _sunMover->SetLocalEuler({rotationX * 180, 0, 0});
    Atmosphere::Current().night = Darkness(rotationX);
}

void Driver::SetCloudControl_In_Shader(float cloudCoverage, float uCoordinate) {
    render::Globals().SetVector("_CloudControl", {0.1f, uCoordinate, cloudCoverage, 0.023f});
}
