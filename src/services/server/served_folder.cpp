#include "services/server/served_folder.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace services {
namespace {

// Documents keep their key order, because some of their readers go by position.
using Document = nlohmann::ordered_json;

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

bool IsPlainRelative(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    const auto isHiddenOrUpward = [](const fs::path& part) { return part.native().starts_with('.'); };
    return path.is_relative() && std::none_of(path.begin(), path.end(), isHiddenOrUpward);
}

bool IsInside(const fs::path& file, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
}

Document ReadDocument(const ServedFolder& folder, const std::string& name) {
    const auto text = folder.Read(name);
    if (!text) throw std::runtime_error(name + " is missing");
    return Document::parse(*text);
}

std::string AsText(const ServedFolder& folder, const Document& value) {
    if (value.is_string()) return value.get<std::string>();
    const bool isInclude = value.is_object() && value.size() == 1 && value.contains("include");
    return isInclude ? ReadDocument(folder, value["include"].get<std::string>()).dump() : value.dump();
}

}  // namespace

ServedFolder::ServedFolder(const fs::path& folder) : root(fs::weakly_canonical(fs::absolute(folder))) {
    if (!root.has_filename()) root = root.parent_path();
}

std::optional<std::string> ServedFolder::Read(std::string_view name) const {
    if (!IsPlainRelative(name)) return std::nullopt;
    std::error_code error;
    const fs::path file = fs::canonical(root / name, error);
    if (error || !IsInside(file, root) || !fs::is_regular_file(file, error)) return std::nullopt;

    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

std::string ServedFolder::RemoteConfig(const std::map<std::string, std::string>& overrides) const {
    Document values = ReadDocument(*this, "remote_config.json");
    if (!values.is_object()) throw std::runtime_error("remote_config.json is not an object");
    for (Document& value : values) value = AsText(*this, value);
    for (const auto& [key, text] : overrides) values[key] = text;
    return values.dump();
}

std::string ServedFolder::ContentType(std::string_view name) {
    for (const auto& [extension, type] : kContentTypes) {
        if (name.ends_with(extension)) return std::string(type);
    }
    return "application/octet-stream";
}

}  // namespace services
