/*
 * Turns weather profiles into JSON files and back, and lists the names of the profiles and
 * skyboxes in their folders. Reading and writing both find the file through PathOf, which checks
 * the name first, and both walk kEntryColors, so the colour keys of the two directions cannot
 * drift apart. A profile that comes out of Read_WaToD_Profile has positive sides and exactly one
 * entry per cell, and the code that indexes the grid relies on that.
 */
#include "game/weather/sky/profile.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace WaToD_ResourceManager {
namespace {

constexpr std::string_view kProfilePattern = "*.json";
/// Pictures in the order a skybox list gives them, then our own described skies.
constexpr std::string_view kSkyBoxPatterns[] = {"*.tga", "*.exr", "*.png", "*.jpg", "*.jpeg", "*.json"};

std::string PathOf(const std::string& profileName) {
    if (!files::IsSafeName(profileName)) throw std::invalid_argument("not a profile's name: " + profileName);
    // The pattern loses its "*" and serves as the extension: "coast" becomes the profile folder,
    // "/" and "coast.json".
    return PROFILE_FILE_PATH() + "/" + profileName + std::string(kProfilePattern.substr(1));
}

WaToD_Entry EntryFrom(const Json& json) {
    WaToD_Entry entry;
    for (const auto& [key, field] : kEntryColors) {
        const Json& color = json[key];
        entry.*field = {color["r"].Float(), color["g"].Float(), color["b"].Float(), color["a"].Float(1)};
    }
    entry._skyBoxTextureName = json["_skyBoxTextureName"].String();
    return entry;
}

Json JsonOf(const WaToD_Entry& entry) {
    Json json;
    for (const auto& [key, field] : kEntryColors) {
        const Color color = entry.*field;
        json.Set(key, Json::Object({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}));
    }
    json.Set("_skyBoxTextureName", entry._skyBoxTextureName);
    return json;
}

/// Adds the files of `folder` that match `pattern` ("*" and an extension), without the extension, in the order the
/// folder lists them.
void AddNamesIn(const std::string& folder, std::string_view pattern, std::vector<std::string>& names) {
    const std::string_view extension = pattern.substr(1);
    for (const std::string& file : files::List(folder)) {
        // The match is by the exact letters of the ending: with "*.json", "coast.json" adds
        // "coast" but "coast.JSON" adds nothing.
        if (file.ends_with(extension)) names.push_back(file.substr(0, file.size() - extension.size()));
    }
}

}  // namespace

std::string& PROFILE_FILE_PATH() {
    // Built on the first call and kept from then on. Callers get the string itself, so assigning
    // to it moves later reads, writes and listings to another folder.
    static std::string folder = assets::Folder() + "/watod/profiles";
    return folder;
}

std::string& SKYBOX_FILE_PATH() {
    static std::string folder = assets::Folder() + "/watod/skyboxes";
    return folder;
}

std::optional<WaToD_Profile> Read_WaToD_Profile(const std::string& profileName) {
    const std::optional<std::string> text = files::Read(PathOf(profileName));
    if (!text) {
        LogInfo("exception: cannot read " + PathOf(profileName));
        return std::nullopt;
    }
    // Text that does not parse becomes an empty Json here, which leaves its rejection to the size
    // check below.
    const Json json = Json::Parse(*text).value_or(Json());
    WaToD_Profile profile{json["_width"].Int(), json["_height"].Int(), {}};
    for (const Json& entry : json["_weatherEntries_LIST"].Items())
        profile._weatherEntries_LIST.push_back(EntryFrom(entry));
    // Multiplied in 64 bits, since 65536 by 65536 would overflow an int. The sides are tested as
    // well as the product, because -4 by -3 also makes 12 and would pass with twelve entries.
    const int64_t cells = int64_t{profile._width} * profile._height;
    if (profile._width <= 0 || profile._height <= 0 || std::ssize(profile._weatherEntries_LIST) != cells) {
        throw std::runtime_error("malformed weather profile " + profileName);
    }
    return profile;
}

void Write_WaToD_Profile(const WaToD_Profile& container, const std::string& profileName) {
    Json entries = Json::Array();
    // Entries go out in grid order without their row or column, so their position in the list is
    // the only record of their time and weather.
    for (const WaToD_Entry& entry : container._weatherEntries_LIST) entries.Add(JsonOf(entry));
    const Json json =
        Json::Object({{"_width", container._width}, {"_height", container._height}, {"_weatherEntries_LIST", entries}});
    if (!files::Write(PathOf(profileName), json.Dump()))
        throw std::runtime_error("cannot write " + PathOf(profileName));
}

std::vector<std::string> GetListOfProfiles() {
    std::vector<std::string> names;
    AddNamesIn(PROFILE_FILE_PATH(), kProfilePattern, names);
    return names;
}

std::vector<std::string> GetListOfSkyBoxes() {
    std::vector<std::string> names;
    // One pass per pattern, so names are grouped by extension. A name that exists as both a .png
    // and a .json appears twice.
    for (const std::string_view pattern : kSkyBoxPatterns) AddNamesIn(SKYBOX_FILE_PATH(), pattern, names);
    return names;
}

}  // namespace WaToD_ResourceManager
