#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"

/// The light at one time of day in one weather. The defaults are those of a new profile.
struct WaToD_Entry {
    Color _fogColor{0.5f, 0.5f, 0.5f, 1};  ///< An alpha below 1 adds mist.
    Color _sunColor{1, 0.9568627f, 0.8392157f, 1};
    Color _skyColor{0.212f, 0.227f, 0.259f, 1};
    Color _equatorColor{0.114f, 0.125f, 0.133f, 1};
    Color _groundColor{0.047f, 0.043f, 0.035f, 1};
    std::string _skyBoxTextureName = "_defaultSkyBox";

    bool operator==(const WaToD_Entry&) const = default;
};

/// The colours of an entry, in the order of its file.
struct EntryColor {
    const char* key;
    Color WaToD_Entry::*field;
};
inline constexpr EntryColor kEntryColors[] = {{"_fogColor", &WaToD_Entry::_fogColor},
                                              {"_sunColor", &WaToD_Entry::_sunColor},
                                              {"_skyColor", &WaToD_Entry::_skyColor},
                                              {"_equatorColor", &WaToD_Entry::_equatorColor},
                                              {"_groundColor", &WaToD_Entry::_groundColor}};

/// A grid of entries, row by row: time runs along a row from midnight, and the last row is clear weather.
struct WaToD_Profile {
    int _width = 4, _height = 3;
    std::vector<WaToD_Entry> _weatherEntries_LIST = std::vector<WaToD_Entry>(12);
};

/// The profiles' files.
namespace WaToD_ResourceManager {

/// The two folders; writable, so that a tool can work on the source tree.
std::string& PROFILE_FILE_PATH();
std::string& SKYBOX_FILE_PATH();

/// None for a file that cannot be read; throws for one that is not a whole grid.
std::optional<WaToD_Profile> Read_WaToD_Profile(const std::string& profileName);
/// Throws when the file cannot be written.
void Write_WaToD_Profile(const WaToD_Profile& container, const std::string& profileName);
std::vector<std::string> GetListOfProfiles();
std::vector<std::string> GetListOfSkyBoxes();

}  // namespace WaToD_ResourceManager
