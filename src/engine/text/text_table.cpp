/*
 * Reads CSV into texts by language and key. Both parsers share ParseRows, which eats the input
 * from the front cell by cell, so every helper shortens the view it is given.
 */
#include "engine/text/text_table.h"

#include <vector>

namespace localisation {
namespace {

using Row = std::vector<std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Take(std::string_view& csv, std::string_view prefix) {
    if (!csv.starts_with(prefix)) return false;
    csv.remove_prefix(prefix.size());
    return true;
}

// Stops at the comma or line feed that ends the cell and leaves it for ParseRows. The input `"a
// ""b"", c",d` gives `a "b", c` and leaves `,d`.
std::string TakeCell(std::string_view& csv) {
    std::string cell;
    bool quoted = Take(csv, "\"");
    while (!csv.empty() && (quoted || (csv.front() != ',' && csv.front() != '\n'))) {
        // Doubled quotes are tried first, or the first of the pair would close the cell.
        if (quoted && Take(csv, "\"\"")) {
            cell += '"';
        } else if (quoted && Take(csv, "\"")) {
            quoted = false;
        } else if (Take(csv, "\\n")) {
            cell += '\n';
        } else {
            if (csv.front() != '\r') cell += csv.front();
            csv.remove_prefix(1);
        }
    }
    return cell;
}

std::vector<Row> ParseRows(std::string_view csv) {
    std::vector<Row> rows;
    Take(csv, kByteOrderMark);
    while (!csv.empty()) {
        Row row;
        do {
            row.push_back(TakeCell(csv));
        } while (Take(csv, ","));
        Take(csv, "\n");
        // A blank line parses as one empty cell, so the size check drops it, along with any line
        // that has no comma.
        if (row.size() > 1 && !row.front().starts_with('#')) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

TextTable ParseTexts(std::string_view csv, const std::string& language) {
    TextTable table;
    TextTable::Texts& texts = table.languages[language];
    for (Row& row : ParseRows(csv)) {
        // With only two columns, a further comma can only belong to the text.
        for (size_t extra = 2; extra < row.size(); ++extra) row[1] += "," + row[extra];
        // A key that comes twice keeps its last text.
        texts[row[0]] = std::move(row[1]);
    }
    return table;
}

std::optional<TextTable> ParseTable(std::string_view csv) {
    const std::vector<Row> rows = ParseRows(csv);
    if (rows.empty()) return std::nullopt;
    const Row& header = rows.front();
    if (header[0] != "Key" && header[0] != "KEY" && header[0] != "key") return std::nullopt;

    TextTable table;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        for (size_t column = 1; column < std::min(header.size(), row->size()); ++column) {
            // An empty cell adds no entry, so the key counts as absent in that language instead of
            // having a blank text.
            if (!(*row)[column].empty()) table.languages[header[column]][row->front()] = (*row)[column];
        }
    }
    return table;
}

}  // namespace localisation
