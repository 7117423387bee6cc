#pragma once

#include <string>

#include "engine/storage/files.h"

/// Whole text files in the data folder.
namespace VNLHandleTextFile {

inline bool WriteFile(std::string_view name, std::string_view text) {
    return files::Write(files::DataPath(name), text);
}

/// Empty when there is no such file.
inline std::string ReadFile(std::string_view name) {
    return files::Read(files::DataPath(name)).value_or("");
}

}  // namespace VNLHandleTextFile
