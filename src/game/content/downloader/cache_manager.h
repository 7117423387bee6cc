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
    int64_t DownloadLength = 0;  ///< 0 when never asked, -1 after a reset.
    bool FileDownloaded = false;

    /// The file's full path; empty when its path is not safe.
    std::string GetPath() const;
    /// The folder that holds the file.
    std::string directoryName() const;
    bool IsExist() const;
};

/// The download cache: one file per download under the folder "VNL" of the data folder, and the index
/// "VNLCacheInfo" that says which are complete. The index is binary and little-endian: the entry count (signed 32-bit),
/// then per entry the full address and the relative path (texts with a 7-bit variable-length byte count), the
/// processed bytes and the total length (signed 64-bit) and the downloaded byte. It is replaced whole, so a crash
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
    /// Reads the index once for the data folder. Entries whose file is gone, or whose path could leave the cache
    /// folder, are dropped; a damaged index keeps the entries read before the damage. An index of the earlier form
    /// is read once and written again in the current form.
    static void LoadCacheInfo();
    /// The file of an entry, or empty for a path that is not safe.
    static std::string CacheFilePath(const std::string& relativePath);

    /// The address as the cache keys it: the full address, except that the port of a server on this machine is left
    /// out, since the game's own server takes a free port at every launch and its files must outlive that.
    static std::string CanonicalAddress(const std::string& uri);
    /// The key of an entry of the earlier index: the address without its scheme and host. Entries are now kept by
    /// the full address.
    static std::string LegacyKeyOf(const std::string& uri);
    static bool HasEntity(const std::string& uri);
    static CacheInfo* GetCacheInfo(const std::string& uri);
    static CacheInfo& Add(const std::string& uri, const std::string& relativePath);
    static bool IsFileDownloaded(const std::string& uri);
    /// Deletes the entry's file and, when asked, forgets the entry; a kept entry has its counts reset (the length to
    /// -1). True also when there was no entry.
    static bool DeleteCacheFile(const std::string& uri, bool removeFromLibrary = true);
    static void ClearAllCache();
    /// Writes the index now.
    static bool SaveCacheInfo();

    static std::string Encode(const std::map<std::string, CacheInfo>& entries);
    /// Adds the entries as read; false at the first damage (the entries before it stay). Bytes after the counted
    /// entries are ignored, any non-zero downloaded byte reads as true; unsafe entries are skipped, not fatal.
    static bool Decode(const std::string& bytes, std::map<std::string, CacheInfo>& entries);
    /// The earlier form, with a 32-bit length before each text; false, with the entries untouched, for anything else.
    static bool DecodeLegacy(const std::string& bytes, std::map<std::string, CacheInfo>& entries);

private:
    static inline std::map<std::string, CacheInfo> library;
    static CacheInfo* Find(const std::string& uri);

    static inline bool isSetUp = false;
    static inline std::string loadedFrom;
};

}  // namespace VNL::Downloader
