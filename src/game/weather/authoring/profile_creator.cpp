#include "game/weather/authoring/profile_creator.h"

#include "engine/storage/files.h"
#include "game/weather/sky/sun_movement.h"

void WaToD_ProfileCreator::CreateEmptyProfile() {
    WaToD_ResourceManager::Write_WaToD_Profile({}, CreateNewProfile_name);
    CreateNewProfile_name.clear();
}

void WaToD_ProfileCreator::LoadProfile() {
    UnLoadEntry();
    LoadedProfile_name = ArrayOfProfileNames.at(LoadedProfileIndex);
    profile = WaToD_ResourceManager::Read_WaToD_Profile(LoadedProfile_name);
}

void WaToD_ProfileCreator::UnLoadProfile() {
    UnLoadEntry();
    LoadedProfile_name.clear();
    profile.reset();
    LoadedProfileIndex = 1;
}

void WaToD_ProfileCreator::LoadEntry() {
    if (!profile || SelectedWidth < 1 || SelectedWidth > profile->_width) return;
    if (SelectedHeight < 1 || SelectedHeight > profile->_height) return;
    selectedIndex = SelectedWidth - 1 + (profile->_height - SelectedHeight) * profile->_width;
    edited = profile->_weatherEntries_LIST.at(*selectedIndex);
    LoadEntryData();
}

void WaToD_ProfileCreator::LoadEntryData() {
    OnColorsChanged(edited);
    const float u = CalculateNewRange(SelectedWidth, profile->_width);
    OnUChanged(u);
    OnUVChanged(CalculateNewRange(SelectedHeight, profile->_height), u);
    const auto listed = std::ranges::find(ArrayOfSkyBoxNames, edited._skyBoxTextureName);
    if (listed != ArrayOfSkyBoxNames.end()) LoadedSkyBoxIndex = static_cast<int>(listed - ArrayOfSkyBoxNames.begin());
    OnSkyBoxNameChanged(edited._skyBoxTextureName);
}

void WaToD_ProfileCreator::SetColor(Color WaToD_Entry::*field, Color color) {
    edited.*field = color;
    OnColorsChanged(edited);
}

void WaToD_ProfileCreator::LoadSkyBoxForEdit(int index) {
    edited._skyBoxTextureName = ArrayOfSkyBoxNames.at(index);
    LoadedSkyBoxIndex = index;
    OnSkyBoxNameChanged(edited._skyBoxTextureName);
}

void WaToD_ProfileCreator::SaveEntry() {
    if (!selectedIndex) return;
    profile->_weatherEntries_LIST.at(*selectedIndex) = edited;
    WaToD_ResourceManager::Write_WaToD_Profile(*profile, LoadedProfile_name);
    const TexturePtr fog = WaToD_SunMovement_and_Coloring::ColorTexture(*profile, &WaToD_Entry::_fogColor);
    files::Write(WaToD_ResourceManager::PROFILE_FILE_PATH() + "/FOG_test.png", fog->EncodePng());
}
