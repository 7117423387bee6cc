/*
 * Checks that settings and saves survive damaged files, values of the wrong kind, oversized
 * stores, a full disk and a killed process. The settings live in a main file and a copy beside it.
 * Many tests plant their own text in one or both, call prefs::Open and look at what was read,
 * refused or set aside. Restart writes out waiting changes before it opens the store again, so it
 * serves to check what was saved, while planted files are read with Open alone.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"
#include "engine/storage/saved_later.h"
#include "support/engine_test.h"

namespace {

class SaveTest : public EngineTest {
protected:
    // The default suffix names the main file, and ".copy.json" the copy beside it.
    static std::string StorePath(std::string_view suffix = ".json") {
        return files::DataPath("preferences") + std::string(suffix);
    }

    /// Reads the store again, as a restart would.
    static void Restart() {
        // Must come before Open, which reads from the disk and would not find changes still
        // waiting in memory. Open is called here without expected keys, even in tests that passed
        // them before.
        prefs::Flush();
        prefs::Open();
    }
};

/// Coins spent and the car bought: two values that are only ever changed together.
Json Purchase(int number) {
    // Coins and cars add up to 1000 in every state, so a file that mixes two states shows. The
    // long string shows a file that was cut short.
    return Json::Object({{"coins", 1000 - number}, {"cars", number}, {"garage", std::string(4000, 'x')}});
}

}  // namespace

TEST_F(SaveTest, AThousandSavesInOneFrameMakeOneWriteThatHoldsThemAll) {
    // Writes are compared with this number, as the store may have written before the test began.
    const int before = prefs::WriteCount();
    for (int i = 0; i < 1000; ++i) {
        prefs::SetInt(Format("Level{0}", i), i);
        prefs::Save();
    }
    RunFrames(1);
    EXPECT_EQ(prefs::WriteCount(), before + 1);
    RunFrames(3);
    EXPECT_EQ(prefs::WriteCount(), before + 1) << "nothing changed since";

    Restart();
    EXPECT_EQ(prefs::GetInt("Level0", -1), 0);
    EXPECT_EQ(prefs::GetInt("Level999", -1), 999);
}

TEST_F(SaveTest, ADamagedStoreIsSetAsideAndTheLastGoodCopyIsUsed) {
    struct Damage {
        const char* name;
        std::function<std::string(const std::string&)> spoil;
    };
    const Damage damages[] = {
        {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"garbage",
         [](const std::string&) {
             // The literal is split because the E would otherwise be read as part of the hex
             // escape. The length of 19 takes in the closing zero byte.
             return std::string(
                 "\x7f"
                 "ELF\x01\x02 not a store",
                 19);
         }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"not an object", [](const std::string&) { return std::string("[1, 2, 3]"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        prefs::SetInt("Coins", 250);
        prefs::SetString("Car", "bus");
        Restart();
        // Taken after the restart, so that the text to be spoilt is what the store itself wrote.
        const std::string good = files::Read(StorePath()).value();
        const std::string spoilt = damage.spoil(good);
        ASSERT_TRUE(files::Write(StorePath(), spoilt));

        // Not Restart, whose flush comes before the reading and could touch the file just planted.
        prefs::Open();
        EXPECT_EQ(prefs::GetInt("Coins"), 250);
        EXPECT_EQ(prefs::GetString("Car"), "bus");
        // The damaged file is kept as it was, for whoever wants to look at it, and never written over.
        EXPECT_TRUE(std::ranges::any_of(files::List(files::DataFolder()), [&](const std::string& name) {
            return name.find("damaged") != name.npos && files::Read(files::DataPath(name)) == spoilt;
        }));

        // The store must go on saving after a recovery, not merely read the copy.
        prefs::SetInt("Coins", 200);
        Restart();
        EXPECT_EQ(prefs::GetInt("Coins"), 200);
        // Clears the files set aside in this round, so that the next one cannot find them and pass
        // because of them.
        for (const std::string& name : files::List(files::DataFolder())) {
            if (name.find("damaged") != name.npos) files::Remove(files::DataPath(name));
        }
    }
}

TEST_F(SaveTest, BothCopiesDamagedStartsAFreshStore) {
    prefs::SetInt("Coins", 250);
    Restart();
    ASSERT_TRUE(files::Write(StorePath(), "{\"Coins\": 2"));
    ASSERT_TRUE(files::Write(StorePath(".copy.json"), "nonsense"));
    prefs::Open();
    // The main file breaks off after a 2, which must not be taken for the number of coins.
    EXPECT_FALSE(prefs::Has("Coins"));
    prefs::SetInt("Coins", 5);
    Restart();
    EXPECT_EQ(prefs::GetInt("Coins"), 5);
}

namespace {

using Kind = prefs::Expected::Kind;
// The prefix entry covers any key that begins with it, such as CarIsOwned_bus. In the tests below,
// a kept key that is missing from the main file but present in the copy marks the main file as
// damaged, and a kept key never gives way when the store is too large.
const prefs::Expected kExpected[] = {
    {.key = "Coins", .kind = Kind::Int, .isKept = true},
    {.key = "CarIsOwned_", .kind = Kind::Flag, .isPrefix = true, .isKept = true},
};
// Holds no van, so a refused CarIsOwned_van falls back to the default. Name is not among the
// expected keys.
const std::string kGoodCopy = R"({"CarIsOwned_bus": 1, "Coins": 250, "Name": "Ann"})";

// Gives whole paths, ready for Read and Remove, where List gives bare names.
std::vector<std::string> DamagedFiles() {
    std::vector<std::string> damaged;
    for (const std::string& name : files::List(files::DataFolder())) {
        if (name.find(".damaged-") != name.npos) damaged.push_back(files::DataPath(name));
    }
    return damaged;
}

}  // namespace

TEST_F(SaveTest, AValueThatCannotBeReadCostsOnlyItsOwnKey) {
    struct Case {
        const char* key;
        const char* stored;
        std::optional<int>
            read;  ///< None: the key reads as the copy's value, or as its default when the copy has none.
    };
    // An int may be written as a whole number, with a fraction of zero or in quotes, as long as it
    // fits 32 bits: 2147483648 is one too many. Spaces or words inside the quotes make it
    // unreadable. A flag takes only 0 and 1, in the same spellings.
    const Case cases[] = {
        {"Coins", "3855", 3855},
        {"Coins", "3855.0", 3855},
        {"Coins", R"("3855")", 3855},
        {"Coins", R"("-12")", -12},
        {"Coins", "-2147483648", INT32_MIN},
        {"Coins", "true", {}},
        {"Coins", "null", {}},
        {"Coins", "{}", {}},
        {"Coins", "[3855]", {}},
        {"Coins", "1e20", {}},
        {"Coins", "1e10", {}},
        {"Coins", "3855.5", {}},
        {"Coins", "2147483648", {}},
        {"Coins", R"("3855 coins")", {}},
        {"Coins", R"("abc")", {}},
        {"Coins", R"(" 3855")", {}},
        {"Coins", R"("")", {}},
        {"Coins", R"("NaN")", {}},
        {"CarIsOwned_bus", "1", 1},
        {"CarIsOwned_bus", R"("1")", 1},
        {"CarIsOwned_bus", "1.0", 1},
        {"CarIsOwned_van", "0", 0},
        {"CarIsOwned_bus", "2", {}},
        {"CarIsOwned_bus", "-1", {}},
        {"CarIsOwned_bus", "true", {}},
        {"CarIsOwned_bus", R"("yes")", {}},
        {"CarIsOwned_van", "2", {}},  // The copy has no van: it reads as not owned.
    };
    const Json copy = *Json::Parse(kGoodCopy);
    // The first pass leaves the copy good, so it can supply the value. The second spoils both, so
    // nothing but the default is left.
    for (const bool bothCopies : {false, true}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(Format("{0} = {1}{2}", each.key, each.stored, bothCopies ? " in both copies" : ""));
            // For Coins and the bus the key stands twice in the text, first with a good value and
            // then with the one under test. The expected results need the later one to win.
            // Doubled braces give single ones in the output.
            const std::string spoilt =
                Format(R"({{"CarIsOwned_bus": 1, "Coins": 250, "Name": "Ann", "{0}": {1}}})", each.key, each.stored);
            ASSERT_TRUE(files::Write(StorePath(".copy.json"), bothCopies ? spoilt : kGoodCopy));
            ASSERT_TRUE(files::Write(StorePath(), spoilt));
            prefs::Open(kExpected);

            EXPECT_TRUE(prefs::LastReading().setAside.empty()) << "a bad value made the whole file damaged";
            EXPECT_TRUE(DamagedFiles().empty());
            EXPECT_FALSE(prefs::LastReading().progressLost);
            EXPECT_EQ(prefs::GetString("Name"), "Ann");
            // A refused key is listed even when the copy made up for it.
            EXPECT_EQ(prefs::LastReading().refused,
                      each.read ? std::vector<std::string>{} : std::vector<std::string>{each.key});
            const bool fromCopy = !bothCopies && copy.Has(each.key);
            // For Coins stored as true, the good copy gives 250. With both files spoilt, or for a
            // van of 2, the answer is the fallback of -99.
            const int wanted = each.read ? *each.read : fromCopy ? copy[each.key].Int() : -99;
            EXPECT_EQ(prefs::GetInt(each.key, -99), wanted);
            EXPECT_EQ(prefs::Has(each.key), each.read || fromCopy);
            // Held as an int from now on, and written so; the other keys as they were.
            prefs::SetString("Name", "Bo");
            // The changed name gives the flush something to write, so the file read below is one
            // the store wrote itself.
            Restart();
            const Json written = *Json::Parse(files::Read(StorePath()).value());
            // A key that was refused and had no copy is left out of the new file, not written as a
            // default.
            EXPECT_EQ(written.Has(each.key), each.read || fromCopy);
            if (written.Has(each.key)) {
                EXPECT_TRUE(written[each.key].IsInteger());
            }
            // In the Coins cases the value is the one under test and was checked above.
            if (std::string_view(each.key) != "Coins") {
                EXPECT_EQ(written["Coins"].Int(), 250);
            }
            // Stops at the first case that fails, so that its trace is not buried under those that
            // follow.
            if (HasFailure()) return;
        }
    }
}

TEST_F(SaveTest, AKeyTheGameDoesNotKnowIsKeptAsItIsAndWrittenBackSo) {
    const std::string stored =
        R"({"CarIsOwned_bus": 1, "Coins": 250, "Later": true, "Long": 5000000000, "Nested": {"a": [1, null]},)"
        R"( "Other": "1"})";
    // Both files hold the same text, so nothing here can be explained by a value taken from the
    // copy.
    ASSERT_TRUE(files::Write(StorePath(".copy.json"), stored));
    ASSERT_TRUE(files::Write(StorePath(), stored));
    prefs::Open(kExpected);
    EXPECT_TRUE(prefs::LastReading().setAside.empty());
    EXPECT_TRUE(prefs::LastReading().refused.empty());
    EXPECT_EQ(prefs::GetInt("Coins"), 250);
    // Read by its own kind, as before; what the store cannot hold reads as the fallback.
    EXPECT_EQ(prefs::GetString("Other"), "1");
    // Quoted numbers are turned into ints for expected keys such as Coins, but this key is unknown
    // and stays a string.
    EXPECT_EQ(prefs::GetInt("Other", -1), -1);
    EXPECT_EQ(prefs::GetInt("Later", -1), -1);
    // Has tells whether the key is there, not whether its value can be read as some kind.
    EXPECT_TRUE(prefs::Has("Later"));

    prefs::SetInt("Coins", 300);
    Restart();
    const Json written = *Json::Parse(files::Read(StorePath()).value());
    EXPECT_EQ(written["Coins"].Int(), 300);
    for (const char* key : {"Later", "Long", "Nested", "Other"}) {
        // Compares parsed values, so the spacing of the file and the order of its keys are free to
        // change.
        EXPECT_EQ(written[key], (*Json::Parse(stored))[key]) << key << " was not written back as it was";
    }
}

TEST_F(SaveTest, AMainFileThatLostWhatItsCopyHoldsIsDamaged) {
    // All three are valid JSON. The first lacks both kept values, the second the coins and the
    // third the bus.
    const char* spoilt[] = {
        "{}",
        R"({"CarIsOwned_bus": 1, "Name": "Ann"})",
        R"({"Coins": 250, "Name": "Ann"})",
    };
    for (const char* main : spoilt) {
        SCOPED_TRACE(main);
        // Leaves none from the round before, as exactly one is expected after Open.
        for (const std::string& damaged : DamagedFiles()) files::Remove(damaged);
        ASSERT_TRUE(files::Write(StorePath(".copy.json"), kGoodCopy));
        ASSERT_TRUE(files::Write(StorePath(), main));
        prefs::Open(kExpected);
        EXPECT_EQ(prefs::GetInt("Coins"), 250);
        EXPECT_TRUE(prefs::GetBool("CarIsOwned_bus"));
        ASSERT_EQ(DamagedFiles().size(), 1u);
        // The file set aside is the main one, byte for byte, while the values above came from the
        // copy.
        EXPECT_EQ(files::Read(DamagedFiles()[0]), main);
    }
    // A damaged copy beside a good main file is set aside as well, so that the next write does not go over it.
    for (const std::string& damaged : DamagedFiles()) files::Remove(damaged);
    ASSERT_TRUE(files::Write(StorePath(), kGoodCopy));
    ASSERT_TRUE(files::Write(StorePath(".copy.json"), R"({"Coins": 25)"));
    prefs::Open(kExpected);
    EXPECT_EQ(prefs::GetInt("Coins"), 250);
    ASSERT_EQ(DamagedFiles().size(), 1u);
    EXPECT_EQ(files::Read(DamagedFiles()[0]), R"({"Coins": 25)");

    // Without a copy to compare with, a store that lost nothing it must hold is read as it is.
    files::Remove(StorePath(".copy.json"));
    // Has no coins either, as in the second text above, but with no copy nothing shows that any
    // were lost.
    ASSERT_TRUE(files::Write(StorePath(), R"({"Name": "Ann"})"));
    prefs::Open(kExpected);
    EXPECT_EQ(prefs::GetString("Name"), "Ann");
    EXPECT_TRUE(prefs::LastReading().setAside.empty());
}

TEST_F(SaveTest, WhenNeitherFileCanBeReadBothAreKeptAndTheLossIsReported) {
    const std::string main = R"({"Coins": tr)";
    // Spaces before the text are valid JSON, so it is the size alone, 5 MiB, that makes this copy
    // unreadable.
    const std::string copy = std::string(5 << 20, ' ') + kGoodCopy;  // Above the cap of the settings file.
    ASSERT_TRUE(files::Write(StorePath(), main));
    ASSERT_TRUE(files::Write(StorePath(".copy.json"), copy));
    prefs::Open(kExpected);
    EXPECT_TRUE(prefs::LastReading().progressLost);
    EXPECT_EQ(prefs::LastReading().setAside.size(), 2u);
    EXPECT_FALSE(prefs::Has("Coins"));

    // The new game is saved beside them and never over them.
    prefs::SetInt("Coins", 5);
    // Reads the store written after the loss, so the loss must not be reported a second time.
    Restart();
    EXPECT_EQ(prefs::GetInt("Coins"), 5);
    EXPECT_FALSE(prefs::LastReading().progressLost);
    std::vector<std::string> kept;
    for (const std::string& path : DamagedFiles()) kept.push_back(files::Read(path).value_or(""));
    // The order of the listing is not relied on. Sorted, the copy comes first, as a space sorts
    // before a brace.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{copy, main}));

    // A fresh installation has lost nothing.
    for (const std::string& path : files::List(files::DataFolder())) files::Remove(files::DataPath(path));
    // No main file and no copy means a first start, which differs from two files that cannot be
    // read.
    prefs::Open(kExpected);
    EXPECT_FALSE(prefs::LastReading().progressLost);
}

TEST_F(SaveTest, AStoreThatWouldPassTheCapStillWritesThePlayersOwnKeys) {
    prefs::Open(kExpected);
    prefs::SetInt("Coins", 250);
    // Puts 250 on the disk, so that the 900 expected later can only come from the large save.
    Restart();
    int told = 0;
    prefs::saveFailed.Add(Object::Create("Notice"), [&] { ++told; });
    // Two documents that together pass the cap, and one that alone does; the player's own values beside them.
    prefs::SetString("DocumentA", std::string(3 << 20, 'a'));
    prefs::SetString("DocumentB", std::string(1 << 20, 'b'));
    prefs::SetString("Garage", std::string(5 << 20, 'g'));
    prefs::SetString("Name", "Ann");
    prefs::SetInt("Coins", 900);
    prefs::SetInt("CarIsOwned_bus", 1);
    prefs::Flush();
    // Gives a failure notice a frame in which to arrive before the count is checked.
    RunFrames(1);
    EXPECT_EQ(told, 0) << "the save was refused";
    // Reads the file again, as the values in memory would not show what was left out of it.
    prefs::Open(kExpected);
    EXPECT_TRUE(prefs::LastReading().setAside.empty());
    EXPECT_EQ(prefs::GetInt("Coins"), 900) << "the session's coins were lost";
    EXPECT_TRUE(prefs::GetBool("CarIsOwned_bus"));
    EXPECT_EQ(prefs::GetString("Name"), "Ann");
    // The largest gave way, only as many as it took.
    EXPECT_FALSE(prefs::Has("Garage"));
    // With the 5 MiB of Garage gone, 3 and 1 MiB together are still too much. DocumentA goes next
    // as the larger, and DocumentB then fits.
    EXPECT_FALSE(prefs::Has("DocumentA"));
    EXPECT_EQ(prefs::GetString("DocumentB").size(), 1u << 20);

    // Where nothing may give way, nothing is written, and the old save stays.
    prefs::SetInt("Coins", 5);
    // The name matches the kept prefix, so this value may not be dropped however large it is.
    prefs::SetString("CarIsOwned_van", std::string(5 << 20, 'v'));
    prefs::Flush();
    RunFrames(1);
    EXPECT_EQ(told, 1);
    prefs::Open(kExpected);
    // The 5 was never written: a store that does not fit is refused whole, not saved in part.
    EXPECT_EQ(prefs::GetInt("Coins"), 900);
}

TEST_F(SaveTest, WithTheDiskFullTheOldSaveStaysAndThePlayerIsTold) {
    prefs::SetInt("Coins", 250);
    Restart();
    int told = 0;
    prefs::saveFailed.Add(Object::Create("Notice"), [&] { ++told; });

    // A file size limit makes every longer write fail as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past the limit returns an error. By default the signal
    // would end the process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // Only the soft limit is lowered, so that it can be raised again without special rights. The
    // 500 characters below are sure to pass 64 bytes.
    tiny.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &tiny);
    prefs::SetInt("Coins", 10);
    prefs::SetString("Garage", std::string(500, 'c'));
    prefs::Save();
    RunFrames(2);
    prefs::Flush();
    RunFrames(1);
    // The limit holds for the whole process, so it is lifted before the checks, which may need to
    // write output of their own.
    setrlimit(RLIMIT_FSIZE, &old);

    // Save and Flush both run into the limit, yet the player is told once, not at each attempt.
    EXPECT_EQ(told, 1);
    // Neither file was touched: they still agree, and the next check finds the old 250 in the main
    // one.
    EXPECT_EQ(files::Read(StorePath(".copy.json")), files::Read(StorePath()));
    EXPECT_NE(files::Read(StorePath()).value_or("").find("250"), std::string::npos);

    // Once there is room again, the waiting changes are written without being asked for.
    const int writes = prefs::WriteCount();
    // No Save or Flush is called here, so a write in this time is the store's own new attempt.
    RunFor(3);
    EXPECT_GT(prefs::WriteCount(), writes);
    Restart();
    EXPECT_EQ(prefs::GetInt("Coins"), 10);
}

TEST_F(SaveTest, KillingTheProcessWhileItSavesLeavesAStateThatReallyExisted) {
    Random random(7);
    // The highest state found on disk so far, or -1 while no round has left one.
    int lastSeen = -1;
    for (int round = 0; round < 12; ++round) {
        // Only the calling thread lives on in the child, so the child makes a SaveFile of its own
        // instead of using one from the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes every state from the last one it finds, as fast as the disk lets it, until it is killed.
            SaveFile store("purchases", {});
            // Goes on from the state the last child left, or from 1 when there is none, so the
            // numbers rise across the rounds.
            const int first = store.Load().content["cars"].Int(0) + 1;
            // Never ends, so the child cannot fall through into the checks meant for the parent.
            for (int number = first;; ++number) {
                store.Write([number] { return Purchase(number); });
                // Without the wait, a newer state could be handed over before the last one reached
                // the disk.
                store.WaitUntilWritten();
            }
        }
        // Between 2 and 40 milliseconds, so that the kill meets the child at different points of
        // its work.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(2000, 40000)));
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it might still be changing it.
        waitpid(child, nullptr, 0);

        const Json stored = SaveFile("purchases", {}).Load().content;
        ASSERT_TRUE(stored.IsObject());
        const int cars = stored["cars"].Int(-1);
        SCOPED_TRACE(Format("round {0}, {1} cars", round, cars));
        // Allowed only until a state has been seen. After that, a file without cars fails the
        // checks below, since -1 would call for 1001 coins.
        if (cars < 0 && lastSeen < 0) continue;  // Killed before its first write.
        EXPECT_EQ(stored["coins"].Int(), 1000 - cars);
        EXPECT_EQ(stored["garage"].String().size(), 4000u);
        EXPECT_GE(cars, lastSeen) << "a later state was lost";
        lastSeen = cars;
    }
    // Without this, a run in which each child was killed before its first write would pass without
    // having checked anything.
    EXPECT_GT(lastSeen, 0);
}

TEST_F(SaveTest, AValueThatWaitsForTheNextSaveGoesToDiskWithIt) {
    // Both are constexpr and yet assigned to below: they name a key and its default, while the
    // value itself lives in the store.
    constexpr SavedLater<bool> tutorialAhead{"TutorialAhead", true};
    constexpr Stored<int> coins{"Coins", 0};
    // Lets writes that are still waiting finish, so that the count taken next stands still.
    RunFrames(1);
    const int before = prefs::WriteCount();
    tutorialAhead = false;
    RunFrames(2);
    EXPECT_EQ(prefs::WriteCount(), before) << "a write of its own";
    // The new value can be read at once, though it is not on the disk yet.
    EXPECT_FALSE(tutorialAhead.Get());

    coins = 5;
    RunFrames(1);
    // One write carries both values: the coins asked for it, and the flag went along.
    EXPECT_EQ(prefs::WriteCount(), before + 1);
    Restart();
    EXPECT_FALSE(tutorialAhead.Get());
    EXPECT_EQ(coins.Get(), 5);
}
