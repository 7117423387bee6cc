#pragma once

#include <string>

/// Clears what an install from before bundles left behind: one file per car, the old shared car files, the old
/// manifest and the cache index. Files are looked for in the data folder and then in its "VNL" folder.
class DeleteOldCars {
public:
    static void Delete_OldCars();
    /// Whether a file of that name was found and deleted. Names that are not plain file names are refused.
    static bool CheckAndDeleteFile(const std::string& name);
};
