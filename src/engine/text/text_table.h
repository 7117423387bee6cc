#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace localisation {

/// Texts by language name and key.
struct TextTable {
    using Texts = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Texts, std::less<>> languages;
};

/// Reads rows `key,text` as texts of `language`. Cells may be quoted, "\n" is a line break, and empty lines and lines
/// that start with '#' are skipped.
TextTable ParseTexts(std::string_view csv, const std::string& language);

/// Reads a table whose first row is `Key,English,French,...`; none if it has no such row.
std::optional<TextTable> ParseTable(std::string_view csv);

}  // namespace localisation
