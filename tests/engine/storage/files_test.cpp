/*
 * Checks that work on the data folder stays inside it when symbolic links or hard links are
 * planted there, or when the folder is renamed while in use. The fixture makes a second temporary
 * folder with one file in it, and the tests read that file again to see whether anything reached
 * it.
 */
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;

namespace {

/// A data folder with a file outside it that a planted link or second name leads to.
class DataFolderFiles : public EngineTest {
protected:
    void SetUp() override {
        outside = files::MakeTemporaryFolder();
        ASSERT_FALSE(outside.empty());
        ASSERT_TRUE(files::Write(Outside(), "outside"));
    }
    void TearDown() override { files::Remove(outside); }

    std::string Outside() const { return outside + "/target"; }

    std::string outside;
};

}  // namespace

TEST_F(DataFolderFiles, NoWriteFollowsALinkOrASecondNameOutOfTheFolder) {
    struct Case {
        const char* what;
        const char* planted;  ///< The name in the data folder that leads outside.
        bool isLink;          ///< Else a second name of the outside file.
        std::function<bool()> write;
        // Null where the write must be refused and so leaves no file to check.
        const char* name;  ///< The file that must hold what was written.
        const char* wanted;
    };
    const Case cases[] = {
        {"a link as the temporary", "save.json.tmp", true,
         [] { return files::Write(files::DataPath("save.json"), "new"); }, "save.json", "new"},
        {"a link as the file itself", "save.json", true,
         [] { return files::Write(files::DataPath("save.json"), "new"); }, "save.json", "new"},
        {"a link as a log", "log.jsonl", true, [] { return files::Append(files::DataPath("log.jsonl"), "line\n"); },
         "log.jsonl", "line\n"},
        {"a second name as a log", "log.jsonl", false,
         [] { return files::Append(files::DataPath("log.jsonl"), "line\n"); }, "log.jsonl", "line\n"},
        {"a link as a folder", "cache", true, [] { return files::Write(files::DataPath("cache/target"), "new"); },
         nullptr, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string planted = files::DataPath(each.planted);
        // An earlier case may have left a real file under this name, and a link cannot be made
        // over it.
        files::Remove(planted);
        if (each.isLink) {
            // The cache case writes to cache/target, so its link must lead to the outside folder
            // for that path to reach the target file.
            fs::create_symlink(std::string_view(each.planted) == "cache" ? outside : Outside(), planted);
        } else {
            // A hard link cannot cross file systems, so both temporary folders must lie on the
            // same one.
            ASSERT_EQ(link(Outside().c_str(), planted.c_str()), 0);
        }
        const bool written = each.write();
        EXPECT_EQ(files::Read(Outside()), "outside") << "a file outside the data folder was written";
        if (each.name) {
            EXPECT_TRUE(written);
            EXPECT_EQ(files::Read(files::DataPath(each.name)), each.wanted);
            // The status is taken without following links. A link left in place would fail here
            // even if the right text could be read through it.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(files::DataPath(each.name))));
        } else {
            EXPECT_FALSE(written) << "a folder was reached through a link";
        }
        // Both log cases append to the same name and expect exactly one line, so the first log
        // must be gone before the second case.
        files::Remove(planted);
    }
    // Nor is a link read, or emptied with the folder that holds it.
    fs::create_symlink(Outside(), files::DataPath("read.json"));
    EXPECT_FALSE(files::Read(files::DataPath("read.json")));
    files::MakeFolders(files::DataPath("old"));
    fs::create_symlink(outside, files::DataPath("old/link"));
    // The link goes with the folder, while the folder it leads to keeps its file, as the last
    // check shows.
    EXPECT_TRUE(files::Remove(files::DataPath("old")));
    EXPECT_FALSE(files::Exists(files::DataPath("old")));
    EXPECT_EQ(files::Read(Outside()), "outside");
}

TEST_F(DataFolderFiles, AFolderRenamedAwayKeepsTheWritesAndTheOneAtItsPathIsLeftAlone) {
    const std::string folder = files::DataFolder(), moved = outside + "/moved";
    ASSERT_TRUE(files::Write(files::DataPath("save.json"), "before"));
    ASSERT_EQ(std::rename(folder.c_str(), moved.c_str()), 0);
    // A new, empty folder takes over the old path. Writes that looked the path up again would land
    // in it.
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);

    EXPECT_TRUE(files::Write(files::DataPath("save.json"), "after"));
    EXPECT_TRUE(files::Append(files::DataPath("log.jsonl"), "line\n"));
    EXPECT_TRUE(files::Write(files::DataPath("cache/picture"), "bytes"));
    EXPECT_TRUE(files::Rename(files::DataPath("save.json"), files::DataPath("save.old.json")));
    EXPECT_TRUE(fs::is_empty(folder)) << "the folder now at the old path was written into";
    EXPECT_EQ(files::Read(moved + "/save.old.json"), "after");
    EXPECT_EQ(files::Read(moved + "/log.jsonl"), "line\n");
    EXPECT_EQ(files::Read(moved + "/cache/picture"), "bytes");
    fs::remove(folder);
    ASSERT_EQ(std::rename(moved.c_str(), folder.c_str()), 0);
}
