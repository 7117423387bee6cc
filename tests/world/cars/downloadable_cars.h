#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/storage/files.h"
#include "world/cars/fleet.h"

namespace downloadable_cars {

/// Makes the cars that players download known as if their bundles had arrived, from the file they are packed from.
/// Returns the ids it added.
inline std::vector<std::string> Add() {
    std::string source = __FILE__;
    source.erase(source.rfind("tests/"));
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
