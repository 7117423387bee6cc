#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

/// Whole text files in the data folder.
namespace VNLHandleTextFile {

inline bool WriteFile(std::string_view name, std::string_view text) {
    LogInfo(Format("WriteFile before filename : {0} ,data : {1}", name, text));
    return files::Write(files::DataPath(name), text);
}

/// Empty when there is no such file.
inline std::string ReadFile(std::string_view name) {
    LogInfo(Format("ReadFile filename : {0}", name));
    std::optional<std::string> text = files::Read(files::DataPath(name));
    if (text) LogInfo(Format("ReadFile filename exsit: {0}", name));
    return std::move(text).value_or("");
}

}  // namespace VNLHandleTextFile
