#include "game/weather/sky/sky_box_blending.h"

#include "engine/render/properties.h"
#include "engine/storage/assets.h"
#include "game/weather/authoring/profile_creator.h"
#include "game/weather/sky/input.h"

namespace {

std::shared_ptr<Sky> LoadSky(const std::string& name) {
    return assets::Load<Sky>(Format("{0}/{1}", WaToD_SkyBoxBlending::_skyBoxPath, name));
}

}  // namespace

void WaToD_SkyBoxBlending::OnEnable() {
    WaToD_Input::OnProfileChanged.Add(*this, &WaToD_SkyBoxBlending::ChangeProfile);
    WaToD_Input::OnParametersChanged.Add(*this, &WaToD_SkyBoxBlending::ChangeParameters);
    WaToD_ProfileCreator::OnSkyBoxNameChanged.Add(*this, &WaToD_SkyBoxBlending::SetSkyBoxesForEdit);
}

void WaToD_SkyBoxBlending::OnDisable() {
    WaToD_Input::OnProfileChanged.Remove(*this);
    WaToD_Input::OnParametersChanged.Remove(*this);
    WaToD_ProfileCreator::OnSkyBoxNameChanged.Remove(*this);
}

void WaToD_SkyBoxBlending::ChangeProfile(const WaToD_Profile& profile) {
    _originalWidth = profile._width;
    _originalHeight = profile._height;
    skies.clear();
    for (const WaToD_Entry& entry : profile._weatherEntries_LIST) {
        const std::shared_ptr<Sky> sky = LoadSky(entry._skyBoxTextureName);
        skies.push_back(sky ? *sky : Sky());
    }
}

void WaToD_SkyBoxBlending::ChangeParameters(float u, float v) {
    if (skies.empty()) return;
    // Time wraps from the last column to the first; weather ends on the last row.
    const Vec2 place(glm::fract(u) * _originalWidth, Clamp01(1 - v) * (_originalHeight - 1));
    const glm::ivec2 cell(place);
    const Vec2 weight = place - Vec2(cell);
    for (int corner = 0; corner < 4; ++corner) {
        smallMatrixIndices[corner] =
            (cell.x + corner % 2) % _originalWidth + (cell.y + corner / 2) % _originalHeight * _originalWidth;
    }
    render::Globals().SetVector("_skyblend", Vec4(weight, 0, 0));

    const auto alongTime = [&](int first) {
        return Sky::Mix(skies.at(smallMatrixIndices[first]), skies.at(smallMatrixIndices[first + 1]), weight.x);
    };
    Atmosphere::Current().sky = Sky::Mix(alongTime(0), alongTime(2), weight.y);
}

void WaToD_SkyBoxBlending::SetSkyBoxesForEdit(const std::string& skyBoxName) {
    const std::shared_ptr<Sky> sky = LoadSky(skyBoxName);
    if (!sky) LogInfo("There is no skybox with the name: " + skyBoxName + "!");
    Atmosphere::Current().sky = sky ? *sky : Sky();
}
