#pragma once

#include "engine/scene/component.h"
#include "game/weather/sky/profile.h"

/// The model of a weather-profile editor: picks an entry of a profile, previews it through the scene's drivers, and
/// saves it back. Every write of a colour or of the skybox choice shows at once.
class WaToD_ProfileCreator : public Component {
public:
    static inline Signal<> OnUnloadInputProfile;
    static inline Signal<Color> OnFogColorChanged, OnSunColorChanged, OnSkyColorChanged, OnEquatorColorChanged,
        OnGroundColorChanged;
    static inline Signal<const std::string&> OnSkyBoxNameChanged;
    static inline Signal<float> OnUChanged;
    static inline Signal<float, float> OnUVChanged;  ///< The weather, then the time.

    int ToolbarSelection = 0;  ///< The inspector's page.
    std::vector<std::string> ArrayOfProfileNames, ArrayOfSkyBoxNames;
    int LoadedProfileIndex = 0;
    std::string CreateNewProfile_name;
    int CreateNewProfile_width = 0, CreateNewProfile_height = 0;  ///< Asked for; a new profile is always 4 x 3.
    std::string LoadedProfile_name;
    int LoadedProfile_width = 1, LoadedProfile_height = 1;
    bool CanUseUnloadProfile = false, CanUseUnloadEntry = false;
    int SelectedWidth = 1, SelectedHeight = 1;  ///< From 1; row `LoadedProfile_height` is the first of the list.
    std::string SkyBoxName;

    static float CalculateNewRange(int oldWH, int maxWH) { return float(oldWH - 1) / maxWH; }

    Color FogColor() const { return edited._fogColor; }
    Color SunColor() const { return edited._sunColor; }
    Color SkyColor() const { return edited._skyColor; }
    Color EquatorColor() const { return edited._equatorColor; }
    Color GroundColor() const { return edited._groundColor; }
    void FogColor(Color color) { SetColor(&WaToD_Entry::_fogColor, color); }
    void SunColor(Color color) { SetColor(&WaToD_Entry::_sunColor, color); }
    void SkyColor(Color color) { SetColor(&WaToD_Entry::_skyColor, color); }
    void EquatorColor(Color color) { SetColor(&WaToD_Entry::_equatorColor, color); }
    void GroundColor(Color color) { SetColor(&WaToD_Entry::_groundColor, color); }
    int LoadedSkyBoxIndex() const { return loadedSkyBoxIndex; }
    /// Also shows that skybox.
    void LoadedSkyBoxIndex(int index);

    const std::optional<WaToD_Profile>& LoadedProfile() const { return profile; }
    std::optional<int> SelectedEntryIndex() const { return selectedIndex; }

    void CreateEmptyProfile();
    void LoadProfile();
    void UnLoadProfile();
    /// Does nothing for a position outside the grid.
    void LoadEntry();
    void UnLoadEntry();
    void LoadSkyBoxForEdit();
    /// Writes the whole profile, and a picture of its fog colours beside it.
    void SaveEntry();
    void UnloadInputProfileEvent() const { OnUnloadInputProfile(); }

private:
    void LoadEntryData();
    void SetColor(Color WaToD_Entry::*field, Color color);

    std::optional<WaToD_Profile> profile;
    std::optional<int> selectedIndex;
    WaToD_Entry edited;  ///< Its skybox is `SkyBoxName`.
    int loadedSkyBoxIndex = 0;
};
