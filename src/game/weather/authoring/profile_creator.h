#pragma once

#include "engine/scene/component.h"
#include "game/weather/sky/profile.h"

/// The model of a weather-profile editor: picks an entry of a profile, previews it through the scene's drivers, and
/// saves it back.
class WaToD_ProfileCreator : public Component {
public:
    static inline Signal<> OnUnloadInputProfile;
    static inline Signal<const WaToD_Entry&> OnColorsChanged;
    static inline Signal<const std::string&> OnSkyBoxNameChanged;
    static inline Signal<float> OnUChanged;
    static inline Signal<float, float> OnUVChanged;  ///< The weather, then the time.

    std::vector<std::string> ArrayOfProfileNames, ArrayOfSkyBoxNames;
    int LoadedProfileIndex = 0, LoadedSkyBoxIndex = 0;
    std::string CreateNewProfile_name, LoadedProfile_name;
    int SelectedWidth = 1, SelectedHeight = 1;  ///< From 1; the top row is the first of the list.

    static float CalculateNewRange(int oldWH, int maxWH) { return float(oldWH - 1) / maxWH; }

    bool CanUseUnloadProfile() const { return profile.has_value(); }
    bool CanUseUnloadEntry() const { return selectedIndex.has_value(); }
    const WaToD_Entry& Edited() const { return edited; }

    void CreateEmptyProfile();
    void LoadProfile();
    void UnLoadProfile();
    /// Does nothing for a position outside the grid.
    void LoadEntry();
    void UnLoadEntry() { selectedIndex.reset(); }
    void SetColor(Color WaToD_Entry::*field, Color color);
    void LoadSkyBoxForEdit(int index);
    /// Writes the whole profile, and a picture of its fog colours beside it.
    void SaveEntry();
    void UnloadInputProfileEvent() const { OnUnloadInputProfile(); }

private:
    void LoadEntryData();

    std::optional<WaToD_Profile> profile;
    std::optional<int> selectedIndex;
    WaToD_Entry edited;
};
