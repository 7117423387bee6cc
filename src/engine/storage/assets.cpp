/*
 * Finds shipped files through an index of lower-case paths, and makes data assets on demand.
 * Makers and the values they made share one table keyed by type and lower-case path; the empty
 * path holds a type's fallback maker. LoadAs fills in a value once and then keeps handing out the
 * same one.
 */
#include "engine/storage/assets.h"

#include <filesystem>
#include <map>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace assets {
namespace {

struct DataAsset {
    std::string path;
    Maker make;
    std::shared_ptr<void> value;
};

using AssetKey = std::pair<std::type_index, std::string>;

std::map<AssetKey, DataAsset>& DataAssets() {
    static auto& all = *new std::map<AssetKey, DataAsset>;
    return all;
}

/// Every file's path, by its lower-case form.
const std::map<std::string, std::string>& Files() {
    // Built once at first use, so files added later are not seen. Of two paths that differ only in
    // case, the later one listed wins.
    static const auto index = [] {
        std::map<std::string, std::string> paths;
        for (const std::string& path : files::List(Folder())) paths[ToLower(path)] = path;
        return paths;
    }();
    return index;
}

}  // namespace

const std::string& Folder() {
    // Goes up two levels from the executable: /opt/game/bin/run gives /opt/game/assets.
    static const std::string folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

std::optional<std::string> FindFile(std::string_view path) {
    const auto found = Files().find(ToLower(path));
    return found == Files().end() ? std::nullopt : std::optional(Folder() + "/" + found->second);
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<std::string> file = FindFile(path);
    return file ? files::Read(*file) : std::nullopt;
}

Json ReadJson(std::string_view path) {
    const std::optional<std::string> text = Read(path);
    if (!text) return {};
    std::optional<Json> json = Json::Parse(*text);
    if (!json) ReportFault(Format("the asset {0} is not valid JSON", path));
    return json ? std::move(*json) : Json();
}

std::vector<std::string> List(std::string_view folder) {
    // The closing slash keeps "car" from matching "cars/a.json".
    const std::string prefix = ToLower(folder) + (folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (const auto& [key, path] : Files()) {
        if (key.starts_with(prefix)) paths.push_back(path);
    }
    for (const auto& [key, asset] : DataAssets()) {
        // Entries without a maker are left out: LoadAs adds them for paths it was merely asked
        // for.
        if (asset.make && key.second.starts_with(prefix)) paths.push_back(asset.path);
    }
    std::ranges::sort(paths);
    return paths;
}

void RegisterMaker(std::type_index type, std::string_view path, Maker maker) {
    // Replaces the whole entry, a value already made included, so the next load makes a new one
    // while earlier holders keep theirs.
    DataAssets()[{type, ToLower(path)}] = {std::string(path), std::move(maker)};
}

std::shared_ptr<void> LoadAs(std::type_index type, std::string_view path) {
    // The empty path is the key of the fallback maker, not an asset.
    if (path.empty()) return nullptr;
    // Adds an entry if there is none. The reference stays valid while the maker loads other
    // assets, since inserting into a std::map moves nothing.
    DataAsset& asset = DataAssets()[{type, ToLower(path)}];
    if (asset.value) return asset.value;
    const Maker& make = asset.make ? asset.make : DataAssets()[{type, ""}].make;
    // A null result is not remembered, so the next load tries again.
    if (make) asset.value = make(std::string(path));
    return asset.value;
}

void ForEachMade(std::type_index type, const std::function<void(const std::shared_ptr<void>&)>& visit) {
    for (const auto& [key, asset] : DataAssets()) {
        if (key.first == type && asset.value) visit(asset.value);
    }
}

}  // namespace assets
