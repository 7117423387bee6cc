/*
 * Appends timestamped JSON records to a log of limited size.
 */
#include "services/backends/json_lines_file.h"

#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/storage/files.h"

namespace services {

void JsonLinesFile::Append(Json record) const {
    record.Set("time", clocks::UtcNow().EpochMilliseconds());
    const std::string line = record.Dump() + '\n';
    const std::string path = files::DataPath(name);
    // Renames before writing: 524,200 bytes plus a 100-byte line would exceed 524,288, so that
    // line starts a new file.
    if (files::Size(path) + std::ssize(line) > kMaxBytes) files::Rename(path, path + ".old");
    files::Append(path, line);
}

}  // namespace services
