#pragma once

#include <string>

#include "engine/scene/component.h"

/// Clears what an install from before bundles left behind: one file per car, the old shared car files, the old
/// manifest and the cache index. Files are looked for in the data folder and then in its "VNL" folder. It tells
/// `oldCarsDeleted` when it is done, or when there was nothing to do, so that content delivery can start.
class DeleteOldCars : public Component {
public:
    static inline Ref<DeleteOldCars> instance;
    static inline Signal<> oldCarsDeleted;

    static DeleteOldCars* Instance() { return instance.Get(); }

    void OnCreate() override;

    void Init();
    void Delete_OldCars();
    /// The file of that name in the data folder, or in its "VNL" folder.
    static std::string GetFilePath(const std::string& name, bool inCacheFolder = false);
    /// Whether a file of that name was found and deleted. Names that are not plain file names are refused.
    static bool CheckAndDeleteFile(const std::string& name);
    static std::string GetPlatformName();
    /// The clean-up of one later update, kept for an install that would need it again: the car files in the data
    /// folder, and a current car that would have to be downloaded.
    Routine DeleteCars();

private:
    Routine CleanUp();
    /// Deletes every old file; true when one could not be read or deleted.
    static void DeleteOldFiles();
    /// Empties the folder of downloaded bundles.
    static void ClearBundleCache();
};
