/*
 * Applies the preset through the manager at the start, and restores summer if its object has a
 * SeasonsTextureChanger.
 */
#include "game/weather/world/still_weather.h"

#include "game/weather/seasons/seasons_texture_changer.h"

void StillWeather::OnStart() {
    manager->ChangeConfig(preset);
}

void StillWeather::OnDestroy() {
    if (auto* textures = Self().Get<SeasonsTextureChanger>()) textures->ChangeTextures(SeasonsChanger::Season::Summer);
}
