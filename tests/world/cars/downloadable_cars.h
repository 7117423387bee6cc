#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/json.h"
#include "engine/storage/files.h"
#include "world/cars/fleet.h"

namespace downloadable_cars {

/// Makes the cars that players download known as if their bundles had arrived, from the file they are packed from.
/// Returns the ids it added.
inline std::vector<std::string> Add() {
    // The build folder names its sources in source-dir.txt, beside bin/; the compile cache may have made this object
    // in another checkout, so the header's own path is not to be trusted.
    std::string source;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) std::getline(std::ifstream(exe.parent_path().parent_path() / "source-dir.txt"), source);
    if (source.empty()) {
        source = __FILE__;
        source.erase(source.rfind("tests/"));
    } else {
        source += "/";
    }
    const std::optional<std::string> text = files::Read(source + "assets/bundles/dlc_cars.json");
    const std::optional<Json> file = text ? Json::Parse(*text) : std::nullopt;
    std::vector<std::string> ids;
    if (!file) return ids;
    for (const auto& [id, model] : (*file)["cars"].Members()) {
        if (fleet::Find(id)) continue;
        fleet::Add(id, model);
        ids.push_back(id);
    }
    return ids;
}

}  // namespace downloadable_cars
