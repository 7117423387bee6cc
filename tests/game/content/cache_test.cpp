#include "engine/storage/files.h"
#include "game/content/downloader/cache_manager.h"
#include "support/engine_test.h"

using VNL::Downloader::CacheInfo;
using VNL::Downloader::CacheManager;

namespace {

using Entries = std::map<std::string, CacheInfo>;

class CacheTest : public EngineTest {
protected:
    static Entries Two() { return {{"/a", {"/a", "car_a", 10, 10, true}}, {"/b", {"/b", "car_b", 3, 0, false}}}; }
    static std::string IndexPath() { return files::DataPath(CacheManager::CacheInfoName); }
};

TEST_F(CacheTest, TheIndexReadsBackWhatWasWritten) {
    Entries read;
    ASSERT_TRUE(CacheManager::Decode(CacheManager::Encode(Two()), read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read["/a"].RelativeFilePath, "car_a");
    EXPECT_EQ(read["/a"].DownloadLength, 10);
    EXPECT_TRUE(read["/a"].FileDownloaded);
    EXPECT_EQ(read["/b"].ProcessedBytes, 3);
    EXPECT_FALSE(read["/b"].FileDownloaded);
}

TEST_F(CacheTest, ADamagedIndexIsRefusedWhole) {
    const std::string good = CacheManager::Encode(Two());
    for (const std::string& bytes : {good.substr(0, good.size() - 1), good + "x", good.substr(0, 3),
                                     std::string("\xff\xff\xff\xff", 4) + good.substr(4)}) {
        Entries read = Two();
        EXPECT_FALSE(CacheManager::Decode(bytes, read));
        EXPECT_EQ(read.size(), 2u) << "a failed read keeps what the caller had";
    }
}

TEST_F(CacheTest, EntriesWhosePathLeavesTheCacheAreDropped) {
    Entries hostile = Two();
    hostile["/c"] = {"/c", "../preferences.json", 1, 1, true};
    hostile["/d"] = {"/d", "/etc/passwd", 1, 1, true};
    Entries read;
    ASSERT_TRUE(CacheManager::Decode(CacheManager::Encode(hostile), read));
    EXPECT_EQ(read.size(), 2u);

    ASSERT_TRUE(files::Write(IndexPath(), CacheManager::Encode(hostile)));
    ASSERT_TRUE(files::Write(files::DataPath("preferences.json"), "{}"));
    CacheManager::Setup();
    CacheManager::DeleteCacheFile("http://host/c");
    EXPECT_TRUE(files::Exists(files::DataPath("preferences.json")));
    EXPECT_TRUE(CacheManager::CacheFilePath("../x").empty());
}

TEST_F(CacheTest, AtStartAFileThatWentMissingOrIsShortIsNotDownloaded) {
    ASSERT_TRUE(files::MakeFolders(CacheManager::CacheFolder()));
    ASSERT_TRUE(files::Write(CacheManager::CacheFilePath("car_a"), "12345"));  // 10 bytes were promised.
    Entries entries = Two();
    entries["/e"] = {"/e", "car_e", 4, 4, true};
    ASSERT_TRUE(files::Write(CacheManager::CacheFilePath("car_e"), "1234"));
    ASSERT_TRUE(files::Write(IndexPath(), CacheManager::Encode(entries)));
    CacheManager::Setup();
    EXPECT_FALSE(CacheManager::IsFileDownloaded("http://127.0.0.1:1/a"));
    EXPECT_TRUE(CacheManager::IsFileDownloaded("https://cdn.example/e"));  // The host does not matter.
}

TEST_F(CacheTest, AGarbageIndexStartsEmptyAndIsReplacedOnTheNextSave) {
    ASSERT_TRUE(files::Write(IndexPath(), "garbage"));
    CacheManager::Setup();
    EXPECT_FALSE(CacheManager::HasEntity("/a"));
    CacheManager::Add("http://x/a", "car_a").FileDownloaded = false;
    ASSERT_TRUE(CacheManager::SaveCacheInfo());
    Entries read;
    EXPECT_TRUE(CacheManager::Decode(files::Read(IndexPath()).value(), read));
    EXPECT_EQ(read.size(), 1u);
}

TEST_F(CacheTest, DeletingAFileCanKeepItsEntryAsOneStillToDownload) {
    CacheManager::Setup();
    EXPECT_EQ(CacheManager::CacheInfoPath(), CacheManager::RootCacheFolder() + "/VNLCacheInfo") << "beside the folder";
    CacheInfo& entry = CacheManager::Add("http://x/a", "car_a");
    ASSERT_TRUE(files::Write(entry.GetPath(), "12345"));
    entry.DownloadLength = entry.ProcessedBytes = 5;
    entry.FileDownloaded = true;
    EXPECT_EQ(entry.directoryName(), CacheManager::CacheFolder());
    EXPECT_TRUE(CacheManager::IsFileDownloaded("http://x/a"));

    EXPECT_TRUE(CacheManager::DeleteCacheFile("http://x/a", false));
    const CacheInfo* kept = CacheManager::GetCacheInfo("http://x/a");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsExist());
    EXPECT_FALSE(kept->FileDownloaded) << "a later partial file must not count as complete";
    EXPECT_EQ(kept->ProcessedBytes, 0);
    EXPECT_TRUE(CacheManager::DeleteCacheFile("http://x/a"));
    EXPECT_FALSE(CacheManager::HasEntity("http://x/a"));
    EXPECT_FALSE(CacheManager::DeleteCacheFile("http://x/a"));
}

}  // namespace
