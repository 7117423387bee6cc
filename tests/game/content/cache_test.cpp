#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"
#include "game/content/downloader/download_manager.h"
#include "support/engine_test.h"

using VNL::Downloader::Cache::CacheInfo;
using VNL::Downloader::Cache::CacheManager;

namespace {

using Entries = std::map<std::string, CacheInfo>;

/// Bytes of an index, put together by hand.
struct Bytes {
    std::string out;
    Bytes& Int(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        return *this;
    }
    Bytes& Raw(std::initializer_list<int> bytes) {
        for (int byte : bytes) out.push_back(static_cast<char>(byte));
        return *this;
    }
    /// A text whose byte count fits one group.
    Bytes& Short(const std::string& text) { return Raw({static_cast<int>(text.size())}).Str(text); }
    Bytes& Str(const std::string& text) {
        out += text;
        return *this;
    }
    Bytes& Entry(const std::string& uri, const std::string& path, int64_t processed, int64_t length, int flag) {
        return Short(uri)
            .Short(path)
            .Int(static_cast<uint64_t>(processed), 8)
            .Int(static_cast<uint64_t>(length), 8)
            .Raw({flag});
    }
};

/// An independent reader of the index: a signed 32-bit count, then per entry two texts with a 7-bit
/// variable-length byte count, two signed 64-bit values and a byte; all little-endian; the rest is not looked at.
struct IndexEntry {
    std::string uri, path;
    int64_t processed = 0, length = 0;
    bool downloaded = false;
};
std::vector<IndexEntry> ReadIndex(const std::string& bytes) {
    size_t at = 0;
    const auto byte = [&] {
        if (at >= bytes.size()) throw std::runtime_error("cut off");
        return static_cast<unsigned char>(bytes[at++]);
    };
    const auto integer = [&](int size) {
        uint64_t value = 0;
        for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(byte()) << (8 * i);
        return value;
    };
    const auto text = [&] {
        uint64_t size = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char part = byte();
            size |= static_cast<uint64_t>(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        std::string out;
        for (uint64_t i = 0; i < size; ++i) out.push_back(static_cast<char>(byte()));
        return out;
    };
    const auto count = static_cast<int32_t>(integer(4));
    std::vector<IndexEntry> entries;
    for (int32_t i = 0; i < count; ++i) {
        IndexEntry entry;
        entry.uri = text();
        entry.path = text();
        entry.processed = static_cast<int64_t>(integer(8));
        entry.length = static_cast<int64_t>(integer(8));
        entry.downloaded = byte() != 0;
        entries.push_back(entry);
    }
    return entries;
}

class CacheTest : public EngineTest {
protected:
    CacheTest() {
        const RoutineHandle initialising =
            StartRoutine(Forever(), VNL::Downloader::DownloadManager::Instance().Initialize());
        EXPECT_TRUE(RunUntil([&initialising] { return !initialising.IsRunning(); }, 5));
    }

    static std::string IndexPath() { return files::DataPath(CacheManager::CacheInfoName); }
    static void Put(const std::string& relativePath, const std::string& body) {
        ASSERT_TRUE(files::MakeFolders(CacheManager::CacheFolder()));
        ASSERT_TRUE(files::Write(CacheManager::CacheFilePath(relativePath), body));
    }
};

TEST_F(CacheTest, TheSavedIndexIsTheBinaryFormByteForByte) {
    // An address longer than 127 bytes takes two length groups; the path holds multi-byte UTF-8.
    const std::string longUri = "https://cdn.example/content/" + std::string(200, 'q');
    Put("car_a", "1234567890");
    Put("wagen_\xc3\xa4", "12");
    CacheInfo& a = CacheManager::Store("http://host:8080/a", "car_a");
    a.ProcessedBytes = a.DownloadLength = 10;
    a.FileDownloaded(true);
    CacheInfo& b = CacheManager::Store(longUri, "wagen_\xc3\xa4");
    b.ProcessedBytes = 2;
    b.DownloadLength = -1;
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);

    const std::string bytes = files::Read(IndexPath()).value();
    const std::vector<IndexEntry> read = ReadIndex(bytes);
    ASSERT_EQ(read.size(), 2u);
    const IndexEntry& first = read[0].uri == longUri ? read[1] : read[0];
    const IndexEntry& second = read[0].uri == longUri ? read[0] : read[1];
    EXPECT_EQ(first.uri, "http://host:8080/a") << "the full address is the key";
    EXPECT_EQ(first.path, "car_a");
    EXPECT_EQ(first.processed, 10);
    EXPECT_EQ(first.length, 10);
    EXPECT_TRUE(first.downloaded);
    EXPECT_EQ(second.uri, longUri);
    EXPECT_EQ(second.path, "wagen_\xc3\xa4");
    EXPECT_EQ(second.length, -1);
    EXPECT_FALSE(second.downloaded);
    EXPECT_NE(bytes.find(std::string("\xe4\x01", 2) + "https://cdn"), std::string::npos) << "228 as 0xe4 0x01";
}

TEST_F(CacheTest, AHandMadeIndexReadsAsTheFormSays) {
    const std::string longUri = "http://h/" + std::string(121, 'z');  // 130 bytes: the count is 0x82 0x01.
    Put("car_a", "1234567890");
    Put("car_b", "123");
    Put("car_l", "x");
    Bytes index;
    index.Int(4, 4)
        .Entry("http://h/a", "car_a", 10, 10, 7)  // Any non-zero byte is true.
        .Entry("http://h/b", "car_b", 3, 9, 0)
        .Entry("http://h/gone", "car_gone", 5, 5, 1)  // Its file is gone: dropped.
        .Raw({0x82, 0x01})
        .Str(longUri)
        .Short("car_l")
        .Int(1, 8)
        .Int(1, 8)
        .Raw({1});
    index.Str(std::string(40, '\xee'));  // Left from an earlier, longer index.
    ASSERT_TRUE(files::Write(IndexPath(), index.out));
    CacheManager::Setup();

    EXPECT_TRUE(CacheManager::IsFileDownloaded("http://h/a"));
    ASSERT_TRUE(CacheManager::GetCacheInfo("http://h/b"));
    EXPECT_EQ(CacheManager::GetCacheInfo("http://h/b")->ProcessedBytes, 3);
    EXPECT_FALSE(CacheManager::IsFileDownloaded("http://h/b"));
    EXPECT_FALSE(CacheManager::HasEntity("http://h/gone"));
    EXPECT_TRUE(CacheManager::IsFileDownloaded(longUri));
    EXPECT_FALSE(CacheManager::HasEntity("http://other/a")) << "another host is another address";
}

TEST_F(CacheTest, AServerOnThisMachineKeepsItsFilesAcrossItsPorts) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:40123/content/a", "http://127.0.0.1/content/a"},
        {"http://localhost:8/x", "http://localhost/x"},
        {"http://[::1]:99/x", "http://[::1]/x"},
        {"https://cdn.example:8443/content/a", "https://cdn.example:8443/content/a"},
        {"http://10.0.0.2:80/a", "http://10.0.0.2:80/a"},
        {"http://127.0.0.1", "http://127.0.0.1"},
        // A file of the app package is keyed by a file address, which the index can read back.
        {"/app/assets/AssetBundles/Android/car_shared4", "file:///app/assets/AssetBundles/Android/car_shared4"},
    };
    for (const auto& [address, key] : cases) EXPECT_EQ(CacheManager::CanonicalAddress(address), key) << address;

    Put("car_a", "1");
    CacheInfo& stored = CacheManager::Store("http://127.0.0.1:40123/content/a", "car_a");
    stored.DownloadLength = stored.ProcessedBytes = 1;
    stored.FileDownloaded(true);
    EXPECT_TRUE(CacheManager::IsFileDownloaded("http://127.0.0.1:50999/content/a"));
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);
    EXPECT_EQ(ReadIndex(files::Read(IndexPath()).value()).at(0).uri, "http://127.0.0.1/content/a");
}

TEST_F(CacheTest, ADamagedIndexKeepsTheEntriesBeforeTheDamage) {
    Put("car_a", "1");
    Put("car_b", "1");
    const std::string head = Bytes().Int(2, 4).Entry("http://h/a", "car_a", 1, 1, 1).out;
    const struct {
        const char* label;
        std::string bytes;
        size_t kept;
    } cases[] = {
        {"a cut-off entry", head + Bytes().Short("http://h/b").Short("car_b").Int(1, 4).out, 1},
        {"a repeated address", head + Bytes().Entry("http://h/a", "car_b", 1, 1, 1).out, 1},
        {"a text that is no address", head + Bytes().Entry("h/b", "car_b", 1, 1, 1).out, 1},
        {"a cut-off count", std::string("\x02\x00", 2), 0},
        {"an overlong length", head + Bytes().Raw({0xff, 0xff, 0xff, 0xff, 0xff, 0x0f}).out, 1},
    };
    for (const auto& c : cases) {
        Entries read;
        EXPECT_FALSE(CacheManager::Decode(c.bytes, read)) << c.label;
        EXPECT_EQ(read.size(), c.kept) << c.label;
    }
}

TEST_F(CacheTest, TheFirstRunMakesTheFolderAndAnEmptyIndex) {
    ASSERT_FALSE(files::Exists(IndexPath()));
    CacheManager::Setup();
    EXPECT_TRUE(files::Exists(CacheManager::CacheFolder()));
    EXPECT_EQ(files::Read(IndexPath()).value_or("missing"), "");
    EXPECT_EQ(CacheManager::CacheInfoPath(), CacheManager::RootCacheFolder() + "/VNLCacheInfo") << "beside the folder";
    EXPECT_FALSE(CacheManager::HasEntity("http://h/a"));

    // Loaded once a run: an index written behind the cache's back is not read again.
    Put("car_a", "1");
    ASSERT_TRUE(files::Write(IndexPath(), Bytes().Int(1, 4).Entry("http://h/a", "car_a", 1, 1, 1).out));
    CacheManager::Setup();
    EXPECT_FALSE(CacheManager::HasEntity("http://h/a"));
}

TEST_F(CacheTest, AnIndexOfTheEarlierFormIsReadOnceAndWrittenAnew) {
    Put("car_a", "12345");
    Put("car_e", "1234");  // 9 bytes were promised: not downloaded.
    Bytes legacy;
    legacy.Int(2, 4);
    for (const auto& [key, path, length] : {std::tuple{"/a", "car_a", 5}, std::tuple{"/e", "car_e", 9}}) {
        legacy.Int(std::strlen(key), 4).Str(key).Int(std::strlen(path), 4).Str(path);
        legacy.Int(static_cast<uint64_t>(length), 8).Int(static_cast<uint64_t>(length), 8).Raw({1});
    }
    ASSERT_TRUE(files::Write(IndexPath(), legacy.out));
    CacheManager::Setup();

    // Rewritten at once in the current form, keyed as before until a full address asks for the entry.
    std::vector<IndexEntry> rewritten = ReadIndex(files::Read(IndexPath()).value());
    ASSERT_EQ(rewritten.size(), 2u);
    EXPECT_EQ(rewritten[0].uri, "/a");
    EXPECT_TRUE(CacheManager::IsFileDownloaded("https://cdn.example/a"));
    EXPECT_FALSE(CacheManager::IsFileDownloaded("https://cdn.example/e"));
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);
    rewritten = ReadIndex(files::Read(IndexPath()).value());
    ASSERT_EQ(rewritten.size(), 2u);
    EXPECT_EQ(rewritten[0].uri, "https://cdn.example/a");
    EXPECT_EQ(rewritten[0].path, "car_a");
    EXPECT_EQ(rewritten[1].uri, "https://cdn.example/e");
}

TEST_F(CacheTest, EntriesWhosePathLeavesTheCacheAreDropped) {
    Put("car_a", "1");
    const std::string hostile = Bytes()
                                    .Int(3, 4)
                                    .Entry("http://h/a", "car_a", 1, 1, 1)
                                    .Entry("http://h/c", "../preferences.json", 1, 1, 1)
                                    .Entry("http://h/d", "/etc/passwd", 1, 1, 1)
                                    .out;
    Entries read;
    ASSERT_TRUE(CacheManager::Decode(hostile, read));
    EXPECT_EQ(read.size(), 1u);

    ASSERT_TRUE(files::Write(IndexPath(), hostile));
    ASSERT_TRUE(files::Write(files::DataPath("preferences.json"), "{}"));
    CacheManager::Setup();
    CacheManager::DeleteCacheFile("http://h/c");
    EXPECT_TRUE(files::Exists(files::DataPath("preferences.json")));
    EXPECT_TRUE(CacheManager::CacheFilePath("../x").empty());
}

TEST_F(CacheTest, AGarbageIndexStartsEmptyAndIsReplacedOnTheNextSave) {
    ASSERT_TRUE(files::Write(IndexPath(), "garbage"));
    CacheManager::Setup();
    EXPECT_FALSE(CacheManager::HasEntity("http://x/a"));
    Put("car_a", "1");
    CacheManager::Store("http://x/a", "car_a").FileDownloaded(false);
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);
    Entries read;
    EXPECT_TRUE(CacheManager::Decode(files::Read(IndexPath()).value(), read));
    EXPECT_EQ(read.size(), 1u);
}

TEST_F(CacheTest, DeletingAFileCanKeepItsEntryAsOneStillToDownload) {
    CacheManager::Setup();
    CacheInfo& entry = CacheManager::Store("http://x/a", "car_a");
    ASSERT_TRUE(files::Write(entry.GetPath(), "12345"));
    entry.DownloadLength = entry.ProcessedBytes = 5;
    entry.FileDownloaded(true);
    EXPECT_EQ(entry.directoryName, CacheManager::CacheFolder());
    EXPECT_TRUE(CacheManager::IsFileDownloaded("http://x/a"));

    EXPECT_TRUE(CacheManager::DeleteCacheFile("http://x/a", false));
    const CacheInfo* kept = CacheManager::GetCacheInfo("http://x/a");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsExist());
    EXPECT_FALSE(kept->FileDownloaded());
    ASSERT_TRUE(files::Write(kept->GetPath(), "12"));
    EXPECT_FALSE(kept->FileDownloaded()) << "a later partial file must not count as complete";
    EXPECT_EQ(kept->ProcessedBytes, 0);
    EXPECT_EQ(kept->DownloadLength, -1);
    EXPECT_TRUE(CacheManager::DeleteCacheFile("http://x/a"));
    EXPECT_FALSE(CacheManager::HasEntity("http://x/a"));
    EXPECT_TRUE(CacheManager::DeleteCacheFile("http://x/a")) << "an unknown address has nothing to delete";
    EXPECT_FALSE(CacheManager::HasEntity("http://x/a"));
}

TEST_F(CacheTest, ASaveThatCannotWriteLeavesTheLastGoodIndexWhole) {
    CacheManager::Setup();
    Put("car_a", "1");
    CacheManager::Store("http://x/a", "car_a").FileDownloaded(true);
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);
    const std::string good = files::Read(IndexPath()).value();
    ASSERT_EQ(ReadIndex(good).size(), 1u);

    // The new index cannot be written beside the old one: the old one stays as it was, not half overwritten.
    ASSERT_TRUE(files::MakeFolders(IndexPath() + ".tmp"));
    Put("car_b", "2");
    CacheManager::Store("http://x/b", "car_b").FileDownloaded(true);
    SetLogging(true);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    SetLogging(false);
    EXPECT_FALSE(CacheManager::InSaveThread());
    EXPECT_EQ(files::Read(IndexPath()).value(), good);
    // The failure is a plain line of its own, not one of the cache's prefixed lines.
    EXPECT_NE(log.find("info save error: "), std::string::npos) << log;
    EXPECT_EQ(log.find("CACHE_MANAGER:- info save error"), std::string::npos) << log;

    std::filesystem::remove(IndexPath() + ".tmp");
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);
    EXPECT_EQ(ReadIndex(files::Read(IndexPath()).value()).size(), 2u) << "the next save writes it";
}

TEST_F(CacheTest, ACacheFolderThatCannotBeMadeIsToldOnceAndProbedAgainNowAndThen) {
    // A file where the folder should be: the folder cannot be made until the file goes.
    ASSERT_TRUE(files::Write(CacheManager::CacheFolder(), "in the way"));
    SetLogging(true);
    testing::internal::CaptureStderr();
    int answeredReady = 0;
    for (int frame = 0; frame < 90; ++frame) {  // Three seconds of a wait that asks every frame.
        answeredReady += CacheManager::IsReady();
        RunFrames(1);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    SetLogging(false);
    EXPECT_EQ(answeredReady, 0);
    size_t told = 0;
    for (size_t at = log.find("cannot be written"); at != std::string::npos; at = log.find("cannot be written", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << log;

    // Once the way is clear the next probe finds the folder, within a few seconds and not at every ask.
    ASSERT_TRUE(files::Remove(CacheManager::CacheFolder()));
    EXPECT_FALSE(CacheManager::IsReady()) << "probed again at once";
    EXPECT_TRUE(RunUntil([] { return CacheManager::IsReady(); }, 3));
    EXPECT_TRUE(std::filesystem::is_directory(CacheManager::CacheFolder()));
}

TEST_F(CacheTest, AnEntryKnowsItsPathsAndTheFirstStoreOfAnAddressKeepsItsFile) {
    CacheInfo& entry = CacheManager::Store("http://x/a", "cars/car_a");
    EXPECT_EQ(entry.filePath, "cars/car_a");
    EXPECT_EQ(entry.CacheFilePath(), CacheManager::CacheFolder() + "/cars/car_a");
    EXPECT_EQ(entry.fileName, "car_a");
    EXPECT_EQ(entry.directoryName, CacheManager::CacheFolder() + "/cars");
    EXPECT_TRUE(files::Exists(entry.directoryName)) << "storing makes the entry's folder";
    EXPECT_EQ(entry.DownloadLength, 0);
    EXPECT_EQ(&CacheManager::Store("http://x/a", "other"), &entry);
    EXPECT_EQ(entry.filePath, "cars/car_a");

    entry.FileDownloaded(true);
    EXPECT_FALSE(entry.FileDownloaded()) << "a flag without its file reads false";
    ASSERT_TRUE(files::Write(entry.GetPath(), "12"));
    EXPECT_TRUE(entry.FileDownloaded());
    entry.ProcessedBytes = 2;
    entry.Reset();
    EXPECT_TRUE(entry.IsExist()) << "a reset leaves the file";
    EXPECT_EQ(entry.ProcessedBytes, 0);
    EXPECT_EQ(entry.DownloadLength, -1);
}

TEST_F(CacheTest, BackgroundSavesWriteTheLatestEntriesAndAClearEmptiesEverything) {
    CacheManager::Setup();
    Put("car_a", "1");
    Put("car_b", "2");
    CacheManager::Store("http://x/a", "car_a").FileDownloaded(true);
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    CacheManager::Store("http://x/b", "car_b").FileDownloaded(true);
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(4);
    EXPECT_FALSE(CacheManager::InSaveThread());
    Entries read;
    ASSERT_TRUE(CacheManager::Decode(files::Read(IndexPath()).value(), read));
    EXPECT_EQ(read.size(), 2u) << "a save asked for while one runs is queued: dropped, the index would lose car_b";

    // A save taken before a clear must not bring its entries back.
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    CacheManager::ClearCache();
    EXPECT_FALSE(CacheManager::HasEntity("http://x/a"));
    RunFrames(4);
    EXPECT_FALSE(CacheManager::InClearThread());
    EXPECT_FALSE(files::Exists(IndexPath()));
    CacheManager::Setup();
    EXPECT_FALSE(files::Exists(IndexPath())) << "a set-up after a clear makes no new empty index";
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("car_a")));
    EXPECT_FALSE(files::Exists(CacheManager::CacheFilePath("car_b")));
    EXPECT_FALSE(CacheManager::IsFileDownloaded("http://x/b"));

    CacheManager::Store("http://x/c", "car_c");
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    RunFrames(2);
    read.clear();
    ASSERT_TRUE(CacheManager::Decode(files::Read(IndexPath()).value(), read)) << "the next save writes a fresh index";
    EXPECT_EQ(read.size(), 1u);
}

}  // namespace
