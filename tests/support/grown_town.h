#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/storage/assets.h"

/// The lessons' town's file with more junctions and roads listed after its own, as a growth of the town adds them:
/// each a comma-separated list of entries.
inline Json GrownLessonsTown(std::string_view junctions, std::string_view roads) {
    std::string text = *assets::Read("cities/roadsigns.json");
    const auto append = [&](std::string_view key, std::string_view entries) {
        const size_t list = text.find("\"" + std::string(key) + "\"");
        text.insert(text.find("\n  ]", list), ",\n" + std::string(entries));
    };
    append("junctions", junctions);
    append("roads", roads);
    return *Json::Parse(text);
}
