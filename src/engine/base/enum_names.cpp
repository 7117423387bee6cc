/*
 * Parses the text of an enumeration's list into name and value pairs and searches them linearly in
 * either direction.
 */
#include "engine/base/enum_names.h"

#include "engine/base/strings.h"

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& item : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(item, '=');
        if (Trim(sides.front()).empty()) continue;
        // An explicit value restarts the count: A, B=5, C gives 0, 5 and 6.
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        entries.push_back({std::string(Trim(sides.front())), next++});
    }
}

std::string EnumTable::Name(int value) const {
    // Where names share a value, the first declared wins.
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? std::to_string(value) : found->name;
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}
