#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "game_process.h"
#include "support/engine_test.h"

// Purchases paid before the game last stopped, in a ledger that was damaged or grew long, and coin packs whose amounts
// come from outside: each paid purchase is delivered once, no frame is held long for it, and no pack is sold for
// nothing.
namespace fs = std::filesystem;

namespace {

constexpr const char* kPack = "com.vornel.qmrt.pack2";
constexpr int kPackCoins = 20000;  // Its coins in the built-in store table.

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

Json Entry(int number, bool delivered) {
    return Json::Object({{"number", number},
                         {"transaction", Format("T{0}", number)},
                         {"product", kPack},
                         {"kind", "consumable"},
                         {"delivered", delivered}});
}

std::string Ledger(std::vector<Json> entries) {
    return Json::Object({{"purchases", Json::Array(std::move(entries))}}).Dump(1) + "\n";
}

/// What one start of the game showed.
struct Start {
    int coins = -1;
    std::vector<int> longestFrames;  ///< Of each `show stats`, in milliseconds.
    std::string log;
    std::chrono::milliseconds took{0};
    std::vector<std::string> texts;  ///< Of each `show ui`.
};

class PaidPurchases : public EngineTest {
protected:
    void SetUp() override {
        if (!game->Available()) GTEST_SKIP() << "playtest is not built";
    }

    /// A new player on a new data folder, past the gifts of the first start.
    void NewPlayer() {
        game.reset();
        game = std::make_unique<GameProcess>();
        StartGame("hub\n", {"--pref", "coinbalance=0"});
    }

    /// Starts the game on the data folder; each command must succeed and every `show stats` find no fault.
    Start StartGame(std::string commands, std::vector<std::string> options = {}, bool offline = true) const {
        options.insert(options.begin(), {"--log", "--pref", "ftueIntroOver=1"});
        if (offline) options.insert(options.begin(), "--offline");
        const auto started = std::chrono::steady_clock::now();
        const GameProcess::Result run = game->Run(commands + "show prefs\n", std::chrono::seconds(120), options);
        Start shown;
        shown.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        shown.log = run.errors;
        EXPECT_EQ(run.status, 0) << "the run did not end by itself, or a command failed";
        for (const std::string& line : run.lines) {
            EXPECT_TRUE(line.starts_with(R"({"ok":true)")) << line;
            const Json value = Json::Parse(line).value_or(Json())["value"];
            if (value.Has("longest_frame_ms")) {
                EXPECT_EQ(value["faults"].Int(-1), 0) << line;
                shown.longestFrames.push_back(value["longest_frame_ms"].Int());
            }
            if (value.Has("coinbalance")) shown.coins = value["coinbalance"].Int(-1);
            if (value.IsArray()) {
                for (const Json& shownText : value.Items()) shown.texts.push_back(shownText["text"].String());
            }
        }
        return shown;
    }

    int Coins() const { return StartGame("hub\n").coins; }

    void WriteLedger(std::string_view main, std::string_view copy) const {
        WriteFile(game->Data() / "purchases.json", main);
        WriteFile(game->Data() / "purchases.copy.json", copy);
    }

    /// The entries of the ledger on the disk that wait for delivery; -1 if it is no whole ledger.
    int Undelivered() const {
        const std::optional<Json> ledger = Json::Parse(ReadFile(game->Data() / "purchases.json"));
        if (!ledger) return -1;
        int waiting = 0;
        for (const Json& entry : (*ledger)["purchases"].Items()) waiting += !entry["delivered"].Bool(true);
        return waiting;
    }

    std::unique_ptr<GameProcess> game = std::make_unique<GameProcess>();
};

TEST_F(PaidPurchases, ADamagedLedgerDeliversEveryPaidPurchaseItCanStillReadOnceAndLogsWhatItSetAside) {
    // T1 was delivered; T2 to T4 were paid and wait.
    const std::string whole = Ledger({Entry(1, true), Entry(2, false), Entry(3, false), Entry(4, false)});
    const std::string cut = whole.substr(0, whole.find("\"T4\"") + 3);
    Json numbered = Entry(2, false);
    numbered.Set("transaction", Json(2));
    const std::string oneNumbered = Ledger({Entry(1, true), numbered, Entry(3, false), Entry(4, false)});
    struct Case {
        const char* what;
        std::string main, copy;
        int packs;
        const char* logged;
    };
    const Case cases[] = {
        {"both copies cut short", cut, cut, 2, "purchases were taken back from the damaged ledger"},
        {"a transaction id that is a number", oneNumbered, oneNumbered, 2, "ledger entries could not be read"},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        NewPlayer();
        const int before = Coins();
        WriteLedger(tried.main, tried.copy);
        const Start delivered = StartGame("hub\nshow stats\n");
        EXPECT_EQ(delivered.coins, before + tried.packs * kPackCoins) << "a paid pack was not delivered";
        EXPECT_NE(delivered.log.find(tried.logged), std::string::npos) << delivered.log.substr(0, 3000);
        EXPECT_EQ(Undelivered(), 0);
        EXPECT_EQ(Coins(), before + tried.packs * kPackCoins) << "a pack was delivered twice";
    }
}

TEST_F(PaidPurchases, ThousandsOfPurchasesWaitingAtTheStartAreDeliveredOnceWithoutALongFrame) {
    for (const int waiting : {2000, 20000}) {
        SCOPED_TRACE(Format("{0} waiting", waiting));
        NewPlayer();
        const int before = Coins();
        std::vector<Json> entries;
        for (int number = 1; number <= waiting; ++number) entries.push_back(Entry(number, false));
        const std::string ledger = Ledger(std::move(entries));
        WriteLedger(ledger, ledger);
        // The first figure is of the start, which reads the whole ledger; the second of the frames that deliver.
        const Start delivered = StartGame("show stats\nhub\nwait 10\nshow stats\n");
        ASSERT_EQ(delivered.longestFrames.size(), 2u);
        std::printf(
            "%d waiting: delivered within %lld ms of the start; longest frame %d ms at the start, %d ms after\n",
            waiting, static_cast<long long>(delivered.took.count()), delivered.longestFrames[0],
            delivered.longestFrames[1]);
        EXPECT_EQ(delivered.coins, before + waiting * kPackCoins);
        EXPECT_EQ(Undelivered(), 0);
        // The ledger is read off the main thread, so that even one near its cap holds no frame of the start up.
        EXPECT_LE(delivered.longestFrames[0], kLongestFrameMs);
        EXPECT_LE(delivered.longestFrames[1], kLongestFrameMs);
        EXPECT_EQ(Coins(), delivered.coins) << "a pack was delivered twice";
    }
}

TEST_F(PaidPurchases, ACoinPackOfLessThanOneCoinFromTheRemoteConfigurationIsRefusedAndTheStoreSellsTheBuiltInOne) {
    NewPlayer();
    const int before = Coins();
    // Online, so that the remote configuration is read; the budget and bargain packs are the first two.
    const Start bought = StartGame(
        "hub\ntap store\nuntil control buy_budget within 10\nwait 1\nshow ui\n"
        "tap buy_budget\nwait 0.1\ntap ok\nwait 0.5\ntap buy_bargain\nwait 0.1\ntap ok\nwait 0.5\n",
        {"--remote", "coin_pack_1=0", "--remote", "coin_pack_2=-5000"}, false);
    EXPECT_EQ(std::ranges::count(bought.texts, "0 coins"), 0) << "a pack of no coins is on sale";
    EXPECT_EQ(bought.coins, before + 20000 + kPackCoins) << "a pack was paid for and gave other than its coins";
    EXPECT_NE(bought.log.find("coin_pack_1 is 0, less than one coin"), std::string::npos) << bought.log.substr(0, 3000);
}

}  // namespace
