/*
 * Maps names from the network to files under one folder and builds the remote configuration from
 * what lies there. Locate decides whether a name may be used; Read opens what Locate returns, and
 * RemoteConfig reads its document and includes through Read, so an included name is confined too.
 * Nothing is cached, so a changed file shows at the next call.
 */
#include "services/server/served_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/json.h"

namespace fs = std::filesystem;

namespace services {
namespace {

constexpr std::pair<std::string_view, std::string_view> kContentTypes[] = {
    {".json", "application/json"},
    {".csv", "text/csv; charset=utf-8"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".html", "text/html; charset=utf-8"},
    {".asp", "text/html; charset=utf-8"},
    {".php", "text/html; charset=utf-8"},
    {".css", "text/css"},
};

// Judges the name alone, before the disk is touched. The leading-dot test covers "..", "." and
// hidden names at once: "cars/a.png" passes, "cars/../x" and ".inbox/x" do not.
bool IsPlainRelative(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    const auto isHiddenOrUpward = [](const fs::path& part) { return part.native().starts_with('.'); };
    return path.is_relative() && std::none_of(path.begin(), path.end(), isHiddenOrUpward);
}

// Compares whole path elements, so "/srv/data2" is not inside "/srv/data" although the text begins
// alike. Both paths must already be free of links.
bool IsInside(const fs::path& file, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
}

// Documents keep their key order, because some of their readers go by position.
Json ReadDocument(const ServedFolder& folder, const std::string& name) {
    const auto text = folder.Read(name);
    if (!text) throw std::runtime_error(name + " is missing");
    std::optional<Json> document = Json::Parse(*text);
    if (!document) throw std::runtime_error(name + " is not JSON");
    return std::move(*document);
}

// An include counts only as an object's sole member and goes one level deep. Parsing the included
// file before dumping it makes a damaged one throw.
std::string AsText(const ServedFolder& folder, const Json& value) {
    if (value.IsString()) return value.String();
    const bool isInclude = value.IsObject() && value.Size() == 1 && value.Has("include");
    return isInclude ? ReadDocument(folder, value["include"].String()).Dump() : value.Dump();
}

}  // namespace

ServedFolder::ServedFolder(const fs::path& folder) : root(fs::weakly_canonical(fs::absolute(folder))) {
    // A trailing slash can leave an empty last element, which IsInside would find in no file's
    // path.
    if (!root.has_filename()) root = root.parent_path();
}

std::optional<fs::path> ServedFolder::Locate(std::string_view name) const {
    if (!IsPlainRelative(name)) return std::nullopt;
    std::error_code error;
    // Links are resolved first, so the check sees the file's real place. A missing file sets the
    // error instead of throwing.
    fs::path file = fs::canonical(root / name, error);
    if (error || !IsInside(file, root) || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::string> ServedFolder::Read(std::string_view name) const {
    const std::optional<fs::path> file = Locate(name);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

std::string ServedFolder::RemoteConfig(const std::map<std::string, std::string>& overrides) const {
    const Json document = ReadDocument(*this, "remote_config.json");
    if (!document.IsObject()) throw std::runtime_error("remote_config.json is not an object");
    // The parsed document holds each key once, so only the overrides need looking up.
    std::vector<Json::Member> values;
    values.reserve(document.Size() + overrides.size());
    std::unordered_map<std::string_view, size_t> places;
    for (const auto& [key, value] : document.Members()) {
        // The index is noted before the append, so it is the place this key is about to take. With
        // {"a":1,"b":2} and overrides b="9", c="x", b has place 1 and the result is
        // {"a":"1","b":"9","c":"x"}.
        if (overrides.contains(key)) places.emplace(key, values.size());
        values.emplace_back(key, AsText(*this, value));
    }
    for (const auto& [key, text] : overrides) {
        const auto place = places.find(key);
        if (place == places.end()) {
            values.emplace_back(key, text);
        } else {
            values[place->second].second = text;
        }
    }
    return Json::Object(std::move(values)).Dump();
}

std::string ServedFolder::ContentType(std::string_view name) {
    for (const auto& [extension, type] : kContentTypes) {
        if (name.ends_with(extension)) return std::string(type);
    }
    return "application/octet-stream";
}

}  // namespace services
