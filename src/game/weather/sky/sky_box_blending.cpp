/*
 * Keeps the scene's sky mixed from the four skyboxes around the current time and weather. A new
 * profile rebuilds the names, the loaded skies and a table of corners; each change of parameters
 * then finds its cell in that table, refills the four slots if the first corner's name is new, and
 * mixes them by _uLerp and _vLerp. Until a profile has arrived the table is empty and parameter
 * changes do nothing. The profile creator's signal goes round the grid and puts one sky into all
 * the slots.
 */
#include "game/weather/sky/sky_box_blending.h"

#include "engine/render/properties.h"
#include "engine/storage/assets.h"
#include "game/weather/authoring/profile_creator.h"
#include "game/weather/sky/input.h"

namespace {

using Blending = WaToD_SkyBoxBlending;

std::shared_ptr<Sky> LoadSky(const std::string& name) {
    return assets::Load<Sky>(Format("{0}/{1}", Blending::_skyBoxPath, name));
}

}  // namespace

void Blending::OnEnable() {
    WaToD_Input::OnProfileChanged.Add(*this, &Blending::ChangeProfile);
    WaToD_Input::OnParametersChanged.Add(*this, &Blending::ChangeParameters);
    WaToD_ProfileCreator::OnSkyBoxNameChanged.Add(*this, &Blending::SetSkyBoxesForEdit);
}

void Blending::OnDisable() {
    WaToD_Input::OnProfileChanged.Remove(*this);
    WaToD_Input::OnParametersChanged.Remove(*this);
    WaToD_ProfileCreator::OnSkyBoxNameChanged.Remove(*this);
}

void Blending::ChangeProfile(const WaToD_Profile& profile) {
    // The sky in force until the first change fills the slots.
    skyboxMaterial._Tex.fill(Atmosphere::Current().sky);
    // The order counts: the table needs the dimensions, and the skies are loaded from the names
    // gathered just before.
    SetMatrixDimensions(profile);
    LoadStringArray(profile);
    LoadTextureResources();
    CreateBilinearMatrix();
    // So that the next change fills all four slots.
    _activeSkyBoxNames = {};
}

void Blending::SetMatrixDimensions(const WaToD_Profile& profile) {
    _originalWidth = profile._width;
    _originalHeight = profile._height;
    _newWidth = _originalWidth + 1;
    _newHeight = _originalHeight + 1;
}

void Blending::LoadStringArray(const WaToD_Profile& profile) {
    _textureNames.clear();
    for (const WaToD_Entry& entry : profile._weatherEntries_LIST) _textureNames.push_back(entry._skyBoxTextureName);
}

void Blending::LoadTextureResources() {
    _skyBoxCubeMaps.clear();
    // A sky that is not found still takes its place as a null, so that a sky and its name share
    // one index.
    for (const std::string& name : _textureNames) _skyBoxCubeMaps.push_back(LoadSky(name));
}

void Blending::CreateBilinearMatrix() {
    _bilinearMatrix.assign(static_cast<std::size_t>(_newWidth) * _newHeight, 0);
    for (int i = 0; i <= _originalHeight; ++i) {
        for (int j = 0; j <= _originalWidth; ++j) {
            // The extra column and row point back to the first ones, so the last column blends
            // into midnight. A 4 by 3 grid gives the rows 0 1 2 3 0, 4 5 6 7 4, 8 9 10 11 8 and 0
            // 1 2 3 0.
            const int column = j == _originalWidth ? 0 : j;
            const int row = i == _originalHeight ? 0 : i;
            _bilinearMatrix[j + i * _newWidth] = column + _originalWidth * row;
        }
    }
}

void Blending::ChangeParameters(float u, float v) {
    if (_bilinearMatrix.empty()) return;
    // The grid starts with the row for v = 1 and ends with clear weather at v = 0, so the weather
    // is turned round before it becomes a row.
    const float w = 1 - v;
    GetActiveSkyBoxes(CalculateDestionation(u, w));
    SetSkyBoxLerp_In_Shader();
}

int Blending::CalculateDestionation(float u, float w) {
    const float W = static_cast<float>(_originalWidth), H = static_cast<float>(_originalHeight);
    const float k = static_cast<float>(_originalWidth * _originalHeight / 1000);
    // A time of 1 is the midnight at the start of the row, so it counts as 0.
    const float time = static_cast<int>(u) == 1 ? 0 : u;
    // Time spans all W columns because the day wraps, while weather spans only H - 1 rows because
    // it does not. In a 4 by 3 grid, where k is 0, u = 0.3 gives 1.2, which is column 1 with
    // _uLerp 0.2, and w = 0.25 gives 0.5, which is row 0 with _vLerp 0.5; the result is entry 1.
    const float su = (k + time * (W / (W + 1))) * (W + 1);
    const float sw = (k + w * ((H - 1) / (H + 1))) * (H + 1);
    int iu = static_cast<int>(su), iw = static_cast<int>(sw);
    _uLerp = su - static_cast<float>(iu);
    _vLerp = sw - static_cast<float>(iw);
    // Rounding can carry a time just short of midnight onto the repeated column, or a weather past the last row: the
    // same place, seen from the cell before it.
    if (iu >= _originalWidth) iu = _originalWidth - 1, _uLerp = 1;
    if (iw >= _originalHeight) iw = _originalHeight - 1, _vLerp = 1;
    if (iu < 0) iu = 0, _uLerp = 0;
    if (iw < 0) iw = 0, _vLerp = 0;
    return iu + _originalWidth * iw;
}

void Blending::GetActiveSkyBoxes(int index) {
    // Repeated corners hold the same numbers as the first column and row, but the first match is
    // the real cell, which has a neighbour to the right and below. In a 4 by 3 grid, entry 5 is
    // found at place 6 and brings the corners 5, 6, 9 and 10.
    const auto found = std::ranges::find(_bilinearMatrix, index);
    if (found == _bilinearMatrix.end()) return;
    const int p = static_cast<int>(found - _bilinearMatrix.begin());
    smallMatrixIndices = {_bilinearMatrix.at(p), _bilinearMatrix.at(p + 1), _bilinearMatrix.at(p + _newWidth),
                          _bilinearMatrix.at(p + _newWidth + 1)};
    // Profiles give neighbouring cells different names, so a new first corner always brings a new name.
    if (_activeSkyBoxNames[0] == _textureNames.at(smallMatrixIndices[0])) return;
    for (int slot = 0; slot < 4; ++slot) _activeSkyBoxNames[slot] = _textureNames.at(smallMatrixIndices[slot]);
    SetActiveSkyBoxes();
}

void Blending::SetActiveSkyBoxes() {
    for (int slot = 0; slot < 4; ++slot) {
        for (std::size_t entry = 0; entry < _textureNames.size(); ++entry) {
            if (_textureNames[entry] != _activeSkyBoxNames[slot]) continue;
            // Several entries may share a name; the last of them fills the slot, with a sky loaded
            // under that same name. A missing sky leaves a default Sky instead of the previous
            // one.
            skyboxMaterial._Tex[slot] = _skyBoxCubeMaps[entry] ? *_skyBoxCubeMaps[entry] : Sky();
        }
    }
}

void Blending::SetSkyBoxLerp_In_Shader() {
    // The weights go out with each change of parameters, even when the slots stay as they are,
    // since movement inside a cell alters only these.
    render::Globals().SetVector("_skyblend", Vec4(_uLerp, _vLerp, 0, 0));
    // What the sky shader does with the slots: the first two and the last two along time, then the pairs by weather.
    const std::array<Sky, 4>& slot = skyboxMaterial._Tex;
    Atmosphere::Current().sky =
        Sky::Mix(Sky::Mix(slot[0], slot[1], _uLerp), Sky::Mix(slot[2], slot[3], _uLerp), _vLerp);
}

void Blending::SetSkyBoxesForEdit(const std::string& skyBoxName) {
    // With the same sky in all the slots, later blending shows it unmixed whatever the weights.
    // _activeSkyBoxNames is left alone, so the sky stays until the first corner's name changes or
    // a profile is loaded.
    for (Sky& slot : skyboxMaterial._Tex) {
        const std::shared_ptr<Sky> sky = LoadSky(skyBoxName);
        if (!sky) LogInfo("There is no skybox with the name: " + skyBoxName + "!");
        slot = sky ? *sky : Sky();
    }
    Atmosphere::Current().sky = skyboxMaterial._Tex[0];
}
