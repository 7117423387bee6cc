#pragma once

#include "engine/render/atmosphere.h"
#include "game/weather/sky/profile.h"

/// Blends the scene's sky from the four skyboxes of the profile around the time and the weather. A skybox is a `Sky`,
/// the data asset at `_skyBoxPath`, "/" and its name.
class WaToD_SkyBoxBlending : public Component {
public:
    static constexpr std::string_view _skyBoxPath = "WaToD/Skyboxes";

    /// The entries in use: a corner, the next column, and the same two in the next row.
    std::array<int, 4> smallMatrixIndices{};

    void ChangeProfile(const WaToD_Profile& profile);
    void ChangeParameters(float u, float v);
    void SetSkyBoxesForEdit(const std::string& skyBoxName);

    void OnEnable() override;
    void OnDisable() override;

private:
    int _originalWidth = 0, _originalHeight = 0;
    std::vector<Sky> skies;
};
