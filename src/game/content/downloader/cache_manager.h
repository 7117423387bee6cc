#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace VNL::Downloader::Cache {

/// What the cache knows of one download address: where its file lies, how many bytes were processed, the expected
/// length and whether the download finished.
class CacheInfo {
public:
    CacheInfo() = default;
    /// A new entry: nothing processed, length unknown, not downloaded.
    CacheInfo(std::string uri, std::string relativePath);

    std::string Uri;            ///< The full download address: the key.
    std::string fileName;       ///< The file-name part of the full path.
    std::string directoryName;  ///< The folder part of the full path.
    std::string filePath;       ///< Below the cache folder; an unsafe path gives no full path.
    int64_t ProcessedBytes = 0;
    int64_t DownloadLength = 0;  ///< 0 when never asked, -1 after a reset.

    /// The full path: the cache folder joined with `filePath`, worked out once; empty when the path is not safe.
    const std::string& CacheFilePath() const;
    std::string GetPath() const { return CacheFilePath(); }
    /// The flag, as long as the file is there; a missing file reads false and is logged.
    bool FileDownloaded() const;
    void FileDownloaded(bool downloaded);
    bool IsExist() const;
    /// Deletes the file, ignoring any failure, and resets the counts.
    void Delete();
    /// Resets the counts without touching the file: nothing processed, the length -1.
    void Reset();
    /// Appends the path, the counts and the downloaded byte, as the index stores them after the address.
    void SaveTo(std::string& writer) const;

private:
    friend class CacheManager;
    /// Fills the file and folder names from the full path.
    void SetNames();

    bool fileDownloaded = false;
    mutable std::string cacheFilePath;
};

/// The download cache: one file per download under the folder "VNL" of the data folder, and the index
/// "VNLCacheInfo" that says which are complete. The index is binary and little-endian: the entry count (signed 32-bit),
/// then per entry the full address and the relative path (texts with a 7-bit variable-length byte count), the
/// processed bytes and the total length (signed 64-bit) and the downloaded byte. It is replaced whole, so a crash
/// while saving leaves the last good index.
class CacheManager {
public:
    static constexpr const char* ProcessedBytesKey = "ProcessedBytes";
    static constexpr const char* DownloadLengthKey = "DownloadLength";
    static constexpr const char* FileDownloadedKey = "FileDownloaded";
    /// The cache folder of a configuration that names none.
    static constexpr const char* CacheFolderName = "VNL";
    static constexpr const char* CacheInfoName = "VNLCacheInfo";

    /// Makes the cache folder, then reads the index; nothing before the downloader has read its configuration.
    static void Setup();
    /// The app's data folder, which holds the cache folder and, beside it, the index.
    static std::string RootCacheFolder();
    /// The data folder joined with the download configuration's cache folder name.
    static std::string CacheFolder();
    static std::string CacheInfoPath();
    /// Makes the cache folder and an empty index once for the data folder; after a clear the index stays missing
    /// until the next save.
    static void SetupCacheFolder();
    /// Reads the index once for the data folder. Entries whose file is gone, or whose path could leave the cache
    /// folder, are dropped; a damaged index keeps the entries read before the damage. An index of the earlier form
    /// is read once and written again in the current form.
    static void LoadCacheInfo();
    /// The file of an entry, or empty for a path that is not safe.
    static std::string CacheFilePath(const std::string& relativePath);

    /// The address as the cache keys it: the full address, except that the port of a server on this machine is left
    /// out, since the game's own server takes a free port at every launch and its files must outlive that. An absolute
    /// file path becomes its "file://" address.
    static std::string CanonicalAddress(const std::string& uri);
    /// The key of an entry of the earlier index: the address without its scheme and host. Entries are now kept by
    /// the full address.
    static std::string LegacyKeyOf(const std::string& uri);
    static bool HasEntity(const std::string& uri);
    static CacheInfo* GetCacheInfo(const std::string& uri);
    /// The entry of the address; else a new one with that relative path, whose folder is made.
    static CacheInfo& Store(const std::string& uri, const std::string& relativePath);
    static bool IsFileDownloaded(const std::string& uri);
    /// Whether downloaded files can be kept: the cache folder is there, or can be made, and takes a file. While it is
    /// not, it is probed again at most every two seconds, and logged once.
    static bool IsReady();
    /// Deletes the entry's file and, when asked, forgets the entry; a kept entry has its counts reset (the length to
    /// -1). True also when there was no entry.
    static bool DeleteCacheFile(const std::string& uri, bool removeFromLibrary = true);
    /// Starts deleting every cached file and the index on a worker; the entries are forgotten at once. A clear asked
    /// for while one runs is dropped.
    static void ClearCache();
    /// Starts writing the index on a worker, from the entries as they are now; false when there is nothing to save
    /// yet. A save asked for while one runs is written once that one ends, so that the last state always reaches the
    /// file.
    static bool SaveCacheInfo();
    /// Busy flags of the background save and clear.
    static bool InSaveThread() { return inSaveThread.load(); }
    static bool InClearThread() { return inClearThread.load(); }
    /// Waits for the background save and clear to end, and writes at once a save that was still to follow (at quit,
    /// when no frame runs any more).
    static void WaitForBackgroundWork();

    /// Lines of the cache, opened with "CACHE_MANAGER:- ".
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    static std::string Encode(const std::map<std::string, CacheInfo>& entries);
    /// Adds the entries as read; false at the first damage (the entries before it stay). Bytes after the counted
    /// entries are ignored, any non-zero downloaded byte reads as true; unsafe entries are skipped, not fatal.
    static bool Decode(const std::string& bytes, std::map<std::string, CacheInfo>& entries);
    /// The earlier form, with a 32-bit length before each text; false, with the entries untouched, for anything else.
    static bool DecodeLegacy(const std::string& bytes, std::map<std::string, CacheInfo>& entries);

private:
    /// Address -> entry; read from the index at the first set-up of a run.
    static inline std::map<std::string, CacheInfo> CacheLibrary;
    static CacheInfo* Find(const std::string& uri);

    static void StartSave();

    static inline bool isSetUp = false;
    static inline std::string foldersSetFor;  ///< The data folder whose cache folder and index were set up.
    static inline std::atomic<bool> inSaveThread{false}, inClearThread{false};
    static inline bool saveAgain = false;        ///< A save was asked for while one ran.
    static inline uint64_t clearGeneration = 0;  ///< A save started before a clear must not bring back its entries.
    static inline std::string loadedFrom;
    static inline std::string probedFolder;  ///< The cache folder of the last answer of `IsReady`.
    static inline double probedAt = 0;       ///< Unscaled seconds.
    static inline bool probedReady = false;
};

}  // namespace VNL::Downloader::Cache
