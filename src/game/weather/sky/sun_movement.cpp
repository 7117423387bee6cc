/*
 * Sets the sun's angle and colour, the fog and mist, the ambient colours, the night level and the
 * cloud vector from time and weather. A new profile is baked into five small textures, one per
 * entry colour; a change of parameters samples them all at one point and hands the results to the
 * Change methods. The profile creator's signals call those same methods directly, so an edited
 * colour takes the same path as a sampled one. Without a profile, ChangeParameters does nothing.
 */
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
    // The smaller of time and 1 - time is the distance to the nearest midnight, which makes dawn
    // mirror dusk: 0.13 and 0.87 both give (0.21 - 0.13) / (0.21 - 0.05) = 0.5.
    return InverseLerp(0.21f, 0.05f, std::min(time, 1 - time));
}

}  // namespace

void Driver::OnEnable() {
    WaToD_Input::OnProfileChanged.Add(*this, &Driver::ChangeProfile);
    WaToD_Input::OnParametersChanged.Add(*this, &Driver::ChangeParameters);
    WaToD_ProfileCreator::OnFogColorChanged.Add(*this, &Driver::ChangeFogColor);
    WaToD_ProfileCreator::OnSunColorChanged.Add(*this, &Driver::ChangeSunColor);
    WaToD_ProfileCreator::OnSkyColorChanged.Add(*this, &Driver::ChangeSkyColor);
    WaToD_ProfileCreator::OnEquatorColorChanged.Add(*this, &Driver::ChangeEquatorColor);
    WaToD_ProfileCreator::OnGroundColorChanged.Add(*this, &Driver::ChangeGroundColor);
    WaToD_ProfileCreator::OnUChanged.Add(*this, &Driver::RotateSun);
    WaToD_ProfileCreator::OnUVChanged.Add(*this, &Driver::SetCloudControl_In_Shader);
}

void Driver::OnDisable() {
    WaToD_Input::OnProfileChanged.Remove(*this);
    WaToD_Input::OnParametersChanged.Remove(*this);
    // The five colour signals share one type and can go through a loop; the two that carry
    // coordinates are removed separately. A signal added in OnEnable needs its removal here.
    for (Signal<Color>* notice :
         {&WaToD_ProfileCreator::OnFogColorChanged, &WaToD_ProfileCreator::OnSunColorChanged,
          &WaToD_ProfileCreator::OnSkyColorChanged, &WaToD_ProfileCreator::OnEquatorColorChanged,
          &WaToD_ProfileCreator::OnGroundColorChanged}) {
        notice->Remove(*this);
    }
    WaToD_ProfileCreator::OnUChanged.Remove(*this);
    WaToD_ProfileCreator::OnUVChanged.Remove(*this);
}

TexturePtr Driver::ColorTexture(const WaToD_Profile& profile, Color WaToD_Entry::*color) {
    return Texture::Generate(profile._width, profile._height, [&](Vec2 uv) {
        // Scaling and cutting off the fraction gives the cell: in a 4 by 3 profile, uv (0.375,
        // 0.5) becomes (1.5, 1.5), so cell (1, 1) and entry 5. The picture's y must stay below 1,
        // or the index passes the last entry and at() throws.
        const glm::ivec2 cell(uv * Vec2(profile._width, profile._height));
        return profile._weatherEntries_LIST.at(cell.x + cell.y * profile._width).*color;
    });
}

Color Driver::GetDataFromImage(const Texture& texture, float u, float v) {
    // Squeezes the weather into H - 1 of the H rows, the same span the sky blend gives it, while
    // time keeps the full width. With 3 rows, v = 0.5 is sampled at 1/3 and v = 1 at 2/3.
    return texture.Sample({u, (texture.Height() - 1.f) / texture.Height() * v});
}

void Driver::ChangeProfile(const WaToD_Profile& profile) {
    CreateFogColorTexture(profile);
    CreateSunColorTexture(profile);
    CreateSkyColorTexture(profile);
    CreateEquatorColorTexture(profile);
    CreateGroundColorTexture(profile);
}

void Driver::CreateFogColorTexture(const WaToD_Profile& profile) {
    _fogColorTexture = ColorTexture(profile, &WaToD_Entry::_fogColor);
}
void Driver::CreateSunColorTexture(const WaToD_Profile& profile) {
    _sunColorTexture = ColorTexture(profile, &WaToD_Entry::_sunColor);
}
void Driver::CreateSkyColorTexture(const WaToD_Profile& profile) {
    _skyColorTexture = ColorTexture(profile, &WaToD_Entry::_skyColor);
}
void Driver::CreateEquatorColorTexture(const WaToD_Profile& profile) {
    _equatorColorTexture = ColorTexture(profile, &WaToD_Entry::_equatorColor);
}
void Driver::CreateGroundColorTexture(const WaToD_Profile& profile) {
    _groundColorTexture = ColorTexture(profile, &WaToD_Entry::_groundColor);
}

void Driver::ChangeParameters(float u, float v) {
    // ChangeProfile makes all five textures together, so the fog's stands for the rest.
    if (!_fogColorTexture) return;
    // The first row of the profile lies at the bottom of the textures and belongs to v = 1, hence
    // the turn, the same as for the sky.
    const float w = 1 - v;
    ChangeFogColor(GetDataFromImage(*_fogColorTexture, u, w));
    ChangeSunColor(GetDataFromImage(*_sunColorTexture, u, w));
    ChangeSkyColor(GetDataFromImage(*_skyColorTexture, u, w));
    ChangeEquatorColor(GetDataFromImage(*_equatorColorTexture, u, w));
    ChangeGroundColor(GetDataFromImage(*_groundColorTexture, u, w));
    RotateSun(u);
    // Coverage comes first in this call, and it takes v as it is, not the turned w: clear weather,
    // at v = 0, gives no coverage.
    SetCloudControl_In_Shader(v, u);
}

void Driver::ChangeFogColor(Color color) {
    Environment& environment = Atmosphere::Current();
    // The alpha only carries the mist, so the fog itself is made opaque. An alpha of 0.75 gives a
    // mist of 0.25 * 0.04 = 0.01 per metre, and an alpha of 1 gives none.
    environment.fogColor = color.WithAlpha(1);
    environment.mist = (1 - color.a) * kThickestMist;
}

void Driver::ChangeSunColor(Color color) {
    if (_sun) _sun->color = color;
}

void Driver::ChangeSkyColor(Color color) {
    Atmosphere::Current().ambientSky = color;
}

void Driver::ChangeEquatorColor(Color color) {
    Atmosphere::Current().ambientEquator = color;
}

void Driver::ChangeGroundColor(Color color) {
    Atmosphere::Current().ambientGround = color;
}

void Driver::RotateSun(float rotationX) {
    // A whole day is half a turn: 0.25 gives 45 degrees and noon, 0.5, gives 90. _sunMover is used
    // without a test, unlike _sun, so the scene has to set it.
    _sunMover->SetLocalEuler({rotationX * 180, 0, 0});
    Atmosphere::Current().night = Darkness(rotationX);
}

void Driver::SetCloudControl_In_Shader(float cloudCoverage, float uCoordinate) {
    // The vector holds time in y and coverage in z, the reverse of the parameters' order.
    render::Globals().SetVector("_CloudControl", {0.1f, uCoordinate, cloudCoverage, 0.023f});
}
