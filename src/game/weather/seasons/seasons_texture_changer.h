#pragma once

#include "engine/render/material.h"
#include "game/weather/seasons/seasons_changer.h"

/// A shared material whose main texture follows the season.
struct SeasonsMaterialAsset {
    MaterialPtr material;
    TexturePtr summerTexture, winterTexture;
};

/// Swaps textures and lays or lifts the snow whenever the season is announced.
class SeasonsTextureChanger : public Component {
public:
    std::vector<SeasonsMaterialAsset> materialAssets;

    void LoadActiveSeason(SeasonsChanger::Season activeSeason) { ChangeTextures(activeSeason); }
    void ChangeTextures(SeasonsChanger::Season activeSeason);

    void OnEnable() override;
    void OnDisable() override;
};
