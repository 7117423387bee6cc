#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VNL::Downloader {

/// What the cache knows of one downloaded file.
struct CacheInfo {
    std::string Uri;
    std::string RelativeFilePath;  ///< Below the cache folder; always a safe relative path.
    int64_t ProcessedBytes = 0;
    int64_t DownloadLength = 0;  ///< 0 while unknown.
    bool FileDownloaded = false;

    /// The file's full path; empty when its path is not safe.
    std::string GetPath() const;
    /// The folder that holds the file.
    std::string directoryName() const;
    bool IsExist() const;
};

/// The download cache: one file per download under the folder "VNL" of the data folder, and the index
/// "VNLCacheInfo" that says which are complete. The index is binary: the entry count, then per entry the address,
/// the relative path, the processed bytes, the total length and the downloaded flag. It is replaced whole, so a crash
/// while saving leaves the last good index.
class CacheManager {
public:
    static constexpr const char* CacheFolderName = "VNL";
    static constexpr const char* CacheInfoName = "VNLCacheInfo";

    /// Makes the cache folder, then reads the index.
    static void Setup();
    /// The app's data folder, which holds the cache folder and, beside it, the index.
    static std::string RootCacheFolder();
    static std::string CacheFolder();
    static std::string CacheInfoPath();
    static void SetupCacheFolder();
    /// Reads the index; entries whose path could leave the cache folder are dropped, a damaged index counts as empty.
    static void LoadCacheInfo();
    /// The file of an entry, or empty for a path that is not safe.
    static std::string CacheFilePath(const std::string& relativePath);

    /// Entries are kept by the address without its scheme and host, so that a server on another port, or behind
    /// another name, finds the files it served before.
    static std::string KeyOf(const std::string& uri);
    static bool HasEntity(const std::string& uri);
    static CacheInfo* GetCacheInfo(const std::string& uri);
    static CacheInfo& Add(const std::string& uri, const std::string& relativePath);
    static bool IsFileDownloaded(const std::string& uri);
    /// Deletes the entry's file and, when asked, forgets the entry; false when there was no entry.
    static bool DeleteCacheFile(const std::string& uri, bool removeFromLibrary = true);
    static void ClearAllCache();
    /// Writes the index now.
    static bool SaveCacheInfo();

    static std::string Encode(const std::map<std::string, CacheInfo>& entries);
    /// False for a damaged index; unsafe entries are skipped, not fatal.
    static bool Decode(const std::string& bytes, std::map<std::string, CacheInfo>& entries);

private:
    static inline std::map<std::string, CacheInfo> library;
    static inline bool isSetUp = false;
};

}  // namespace VNL::Downloader
