/*
 * Edits one weather entry at a time on a copy. `LoadEntry` copies the selected grid cell into
 * `edited`, the setters change that copy and announce each change through static signals, and
 * `SaveEntry` puts it back and writes the whole profile. Until then the loaded profile keeps its
 * old values.
 */
#include "game/weather/authoring/profile_creator.h"

#include "engine/storage/files.h"
#include "game/weather/sky/sun_movement.h"

namespace {

using Creator = WaToD_ProfileCreator;

/// Each colour of an entry, and the notice that shows it.
const std::pair<Color WaToD_Entry::*, Signal<Color>*> kColorNotices[] = {
    {&WaToD_Entry::_fogColor, &Creator::OnFogColorChanged},
    {&WaToD_Entry::_sunColor, &Creator::OnSunColorChanged},
    {&WaToD_Entry::_skyColor, &Creator::OnSkyColorChanged},
    {&WaToD_Entry::_equatorColor, &Creator::OnEquatorColorChanged},
    {&WaToD_Entry::_groundColor, &Creator::OnGroundColorChanged}};

}  // namespace

void Creator::CreateEmptyProfile() {
    WaToD_ResourceManager::Write_WaToD_Profile({}, CreateNewProfile_name);
    CreateNewProfile_name.clear();
    CreateNewProfile_width = CreateNewProfile_height = 0;
}

void Creator::LoadProfile() {
    // The selection goes first, so an index into the previous profile cannot outlive it.
    UnLoadEntry();
    LoadedProfile_name = ArrayOfProfileNames.at(LoadedProfileIndex);
    profile = WaToD_ResourceManager::Read_WaToD_Profile(LoadedProfile_name);
    if (!profile) return;
    LoadedProfile_width = profile->_width;
    LoadedProfile_height = profile->_height;
    CanUseUnloadProfile = true;
}

void Creator::UnLoadProfile() {
    UnLoadEntry();
    LoadedProfile_name.clear();
    // Sizes of 1 instead of 0 keep `CalculateNewRange` from dividing by zero.
    LoadedProfile_width = LoadedProfile_height = 1;
    profile.reset();
    LoadedProfileIndex = 1;
    CanUseUnloadProfile = false;
}

void Creator::LoadEntry() {
    if (!profile || SelectedWidth < 1 || SelectedWidth > profile->_width) return;
    if (SelectedHeight < 1 || SelectedHeight > profile->_height) return;
    // Rows are stored from the highest down. In a 4 x 3 profile, column 2 of row 3 is 2 + 0 - 1 =
    // 1, and column 2 of row 1 is 2 + 2 * 4 - 1 = 9.
    selectedIndex = SelectedWidth + std::abs(SelectedHeight - LoadedProfile_height) * profile->_width - 1;
    edited = profile->_weatherEntries_LIST.at(*selectedIndex);
    LoadEntryData();
    CanUseUnloadEntry = true;
}

void Creator::UnLoadEntry() {
    CanUseUnloadEntry = false;
    selectedIndex.reset();
}

void Creator::LoadEntryData() {
    const WaToD_Entry entry = edited;
    for (const auto& [field, notice] : kColorNotices) SetColor(field, entry.*field);
    SkyBoxName = entry._skyBoxTextureName;
    // Gives the start of the cell: column 3 of 4 is 0.5, and the last is 0.75, never 1.
    const float u = CalculateNewRange(SelectedWidth, LoadedProfile_width);
    OnUChanged(u);
    OnUVChanged(CalculateNewRange(SelectedHeight, LoadedProfile_height), u);
    const auto listed = std::ranges::find(ArrayOfSkyBoxNames, SkyBoxName);
    if (listed != ArrayOfSkyBoxNames.end()) LoadedSkyBoxIndex(static_cast<int>(listed - ArrayOfSkyBoxNames.begin()));
    // A name missing from the list leaves the index alone, so this call is what announces it.
    OnSkyBoxNameChanged(SkyBoxName);
}

void Creator::SetColor(Color WaToD_Entry::*field, Color color) {
    edited.*field = color;
    for (const auto& [colorField, notice] : kColorNotices) {
        if (colorField == field) (*notice)(color);
    }
}

void Creator::LoadedSkyBoxIndex(int index) {
    loadedSkyBoxIndex = index;
    LoadSkyBoxForEdit();
}

void Creator::LoadSkyBoxForEdit() {
    SkyBoxName = ArrayOfSkyBoxNames.at(loadedSkyBoxIndex);
    OnSkyBoxNameChanged(SkyBoxName);
}

void Creator::SaveEntry() {
    // A set index implies a loaded profile, since loading or unloading one clears it.
    if (!selectedIndex) return;
    WaToD_Entry& entry = profile->_weatherEntries_LIST.at(*selectedIndex);
    entry = edited;
    // The skybox choice lives outside `edited`, so it must be copied after the assignment above,
    // which would overwrite it.
    entry._skyBoxTextureName = SkyBoxName;
    WaToD_ResourceManager::Write_WaToD_Profile(*profile, LoadedProfile_name);
    // The authoring tool's own view of the fog, kept beside the profiles.
    const TexturePtr fog = WaToD_SunMovement_and_Coloring::ColorTexture(*profile, &WaToD_Entry::_fogColor);
    files::Write(WaToD_ResourceManager::PROFILE_FILE_PATH() + "/FOG_test.png", fog->EncodePng());
}
