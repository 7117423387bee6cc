/*
 * While enabled, answers each announced season by giving the shared materials their summer or
 * winter texture and setting the atmosphere's snow to 0 or 1.
 */
#include "game/weather/seasons/seasons_texture_changer.h"

#include "engine/render/atmosphere.h"

void SeasonsTextureChanger::OnEnable() {
    SeasonsChanger::OnSeasonChanged.Add(*this, &SeasonsTextureChanger::LoadActiveSeason);
}

void SeasonsTextureChanger::OnDisable() {
    SeasonsChanger::OnSeasonChanged.Remove(*this);
}

void SeasonsTextureChanger::ChangeTextures(SeasonsChanger::Season activeSeason) {
    const bool winter = activeSeason == SeasonsChanger::Season::Winter;
    for (const SeasonsMaterialAsset& asset : materialAssets) {
        // Everything drawn with the shared material changes with it.
        asset.material->SetTexture("_MainTex", winter ? asset.winterTexture : asset.summerTexture);
    }
    Atmosphere::Current().snow = winter ? 1 : 0;
}
