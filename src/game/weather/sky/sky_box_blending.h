#pragma once

#include "engine/render/atmosphere.h"
#include "game/weather/sky/profile.h"

/// Blends the scene's sky from the four skyboxes of the profile around the time and the weather. A skybox is a `Sky`,
/// the data asset at `_skyBoxPath`, "/" and its name.
class WaToD_SkyBoxBlending : public Component {
public:
    static constexpr std::string_view _skyBoxPath = "WaToD/Skyboxes";

    /// The sky's four slots "_Tex1" to "_Tex4": a corner, the next column, and the same two in the next row.
    struct SkyBoxMaterial {
        std::array<Sky, 4> _Tex;
    };

    /// The entries in use, in the order of the slots.
    std::array<int, 4> smallMatrixIndices{};
    /// The names given to the four slots last; the slots reload only when the first one changes.
    std::array<std::string, 4> _activeSkyBoxNames;
    float _uLerp = 0, _vLerp = 0;  ///< 0..1: along time, then along weather.
    SkyBoxMaterial skyboxMaterial;

    void ChangeProfile(const WaToD_Profile& profile);
    void ChangeParameters(float u, float v);
    void SetSkyBoxesForEdit(const std::string& skyBoxName);
    /// The entry whose cell holds time `u` at weather `w` (0 the first row), and the blend weights towards the next.
    int CalculateDestionation(float u, float w);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMatrixDimensions(const WaToD_Profile& profile);
    void LoadStringArray(const WaToD_Profile& profile);
    void LoadTextureResources();
    void CreateBilinearMatrix();
    void GetActiveSkyBoxes(int index);
    void SetActiveSkyBoxes();
    void SetSkyBoxLerp_In_Shader();

    int _originalWidth = 0, _originalHeight = 0;
    int _newWidth = 0, _newHeight = 0;  ///< One more each way: the first column and row repeat after the last.
    std::vector<std::string> _textureNames;
    std::vector<std::shared_ptr<Sky>> _skyBoxCubeMaps;  ///< None for a name without a sky.
    /// The entry at each corner of the blend grid, row by row.
    std::vector<int> _bilinearMatrix;
};
