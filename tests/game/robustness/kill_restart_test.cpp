
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "game/cars/car_dynamic_data.h"
#include "game_process.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kUnlockedPrefix = "CarIsUnlock_";
constexpr int kStartingCoins = 5000000;

/// What a kill must never take: the cars owned, the coins, and the stars earned.
struct Holdings {
    std::set<std::string> cars;
    int coins = 0;
    int blueprints = 0;
    int keys = 0;
    std::map<std::string, int> stars;
    bool noAds = false;
};

Holdings Read(const Json& prefs) {
    Holdings held;
    for (const auto& [key, value] : prefs.Members()) {
        if (key.starts_with(kUnlockedPrefix) && value.Int() == 1) held.cars.insert(key.substr(kUnlockedPrefix.size()));
        if (key.starts_with("levelstars_")) held.stars[key] = value.Int();
    }
    held.coins = prefs["coinbalance"].Int(-1);
    held.blueprints = prefs["blueprintbalance"].Int(-1);
    held.keys = prefs["keybalance"].Int(-1);
    held.noAds = prefs["NoAdsPurchased"].Int() == 1;
    return held;
}

/// The game killed and started again on one data folder.
class KillAndRestart : public GameTest {
protected:
    void SetUp() override {
        if (!game.Available()) GTEST_SKIP() << "playtest is not built";
        // The prices are those of the built-in catalogue, which every offline run uses.
        Launch({.offline = true});
        for (const auto& car : CarDynamicData::carDynamicData->DynamicCars) coinPrice[car->_CarName] = car->_CoinValue;
    }

    GameProcess::Result Run(const std::string& commands, std::optional<std::chrono::microseconds> killAfter,
                            std::vector<std::string> options = {}) const {
        options.insert(options.begin(), {"--offline", "--pref", "ftueIntroOver=1"});
        return game.Run(commands, killAfter, options);
    }

    /// Starts the game again and reads what it holds; it must reach the hub with no fault.
    Holdings Restart() const {
        const GameProcess::Result run = Run("hub\nshow stats\nshow prefs\n", std::nullopt);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.lines.size(), 3u);
        if (run.lines.size() != 3) return {};
        EXPECT_EQ(run.lines[0], R"({"ok":true})") << "the game did not reach the hub again";
        const std::optional<Json> stats = Json::Parse(run.lines[1]);
        EXPECT_TRUE(stats && (*stats)["value"]["faults"].Int(-1) == 0) << run.lines[1];
        const std::optional<Json> prefs = Json::Parse(run.lines[2]);
        EXPECT_TRUE(prefs && (*prefs)["value"].IsObject()) << run.lines[2];
        return prefs ? Read((*prefs)["value"]) : Holdings{};
    }

    /// Browses the garage and buys every car it shows for coins.
    static std::string Purchases(Random& random) {
        static const std::vector<std::string> categories = {"POPULAR", "MUSCLE", "SPORTS", "CONCEPT", "TRUCKS"};
        std::string commands = "hub\ntap garage\nuntil scene Garage within 20\n";
        // A car that must first be downloaded answers offline with a notice, which is closed to go on.
        for (int visit = 0; visit < 40; ++visit) {
            commands += Format("tap {0}\nuntil control next within 30\n", random.Pick(categories));
            for (int car = 0; car < 8; ++car) commands += "tap buy_coins\nwait 0.2\ntap ok\ntap next\nwait 0.3\n";
        }
        return commands;
    }

    /// Takes the coin pack that every shortfall of coins offers, and buys whatever car it can pay for.
    static std::string CoinPacks(Random& random) {
        static const std::vector<std::string> categories = {"POPULAR", "MUSCLE", "SPORTS", "SEDAN", "TRUCKS"};
        std::string commands = "hub\ntap garage\nuntil scene Garage within 20\n";
        for (int visit = 0; visit < 20; ++visit) {
            commands += Format("tap {0}\nuntil control next within 30\n", random.Pick(categories));
            // The not-enough popup offers the pack; "ok" confirms the payment, "close" leaves the popup if the pack
            // fell short, and "ok" then closes a notice of a car that must first be downloaded.
            for (int car = 0; car < 6; ++car)
                commands +=
                    "tap buy_coins\nwait 0.2\ntap buy_pack\nwait 0.2\ntap ok\nwait 0.3\ntap close\ntap ok\ntap "
                    "next\nwait 0.2\n";
        }
        return commands;
    }

    /// Buys in the store: coin packs, a key pack for coins and the no-ads pack, confirming each payment.
    static std::string StoreShopping(Random& random) {
        static const std::vector<std::string> coinTiles = {"budget", "bargain", "bestBuy", "steal", "hotDeal"};
        std::string commands = "hub\ntap store\nuntil control buy_budget within 10\n";
        for (int purchase = 0; purchase < 80; ++purchase) {
            const float kind = random.Value();
            if (kind < 0.6f) {
                commands += Format("tap buy_{0}\nwait 0.1\ntap ok\nwait 0.2\n", random.Pick(coinTiles));
            } else if (kind < 0.85f) {
                commands += "tap keys\nwait 0.3\ntap buy_key_pack_1\nwait 0.1\ntap coins\nwait 0.3\n";
            } else {
                commands +=
                    "drag strip -640 0\nwait 0.3\ntap buy_essential\nwait 0.1\ntap ok\nwait 0.2\n"
                    "tap coins\nwait 0.3\n";
            }
        }
        return commands;
    }

    /// The purchases of the ledger in the data folder, and how many are delivered.
    struct Ledger {
        int coinPacks = 0;
        int undelivered = 0;
        std::set<std::string> transactions;
        std::map<std::string, int> products;  ///< Payments of each product.
    };
    Ledger ReadLedger(bool onlySmallPacks = true) const {
        Ledger ledger;
        std::ifstream file(game.Data() / "purchases.json");
        if (!file) return ledger;
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<Json> stored = Json::Parse(text.str());
        EXPECT_TRUE(stored) << "the ledger is no JSON";
        if (!stored) return ledger;
        for (const Json& entry : (*stored)["purchases"].Items()) {
            EXPECT_TRUE(ledger.transactions.insert(entry["transaction"].String()).second)
                << "a transaction twice: " << text.str();
            if (onlySmallPacks) {
                EXPECT_EQ(entry["product"].String(), "com.vornel.qmrt.pack2");
            }
            ++ledger.products[entry["product"].String()];
            ++ledger.coinPacks;
            if (!entry["delivered"].Bool()) ++ledger.undelivered;
        }
        return ledger;
    }

    /// Drives lessons and challenges, and taps about at random.
    static std::string Play(Random& random) {
        if (random.Chance(0.3f)) return "hub\nmonkey 1800\n";
        std::string commands = "hub\n";
        for (int level = 0; level < 3; ++level) {
            const bool lesson = random.Chance(0.7f);
            commands += Format("level {0}{1}\ndrive\ntap next\nwait 1\ntap home\nwait 1\n",
                               lesson ? "Level_1_" : "Mission_1_", random.Range(1, lesson ? 12 : 6));
        }
        return commands;
    }

    GameProcess game;
    std::map<std::string, int> coinPrice;
};

TEST_F(KillAndRestart, EveryKillDuringPlayOrPurchaseStartsAgainWithPaidCarsAndKeptProgress) {
    const char* asked = std::getenv("PARDOVIX_KILL_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 40;
    Random random(2026);

    Run("hub\n", std::nullopt, {"--pref", Format("coinbalance={0}", kStartingCoins)});
    Holdings before = Restart();
    ASSERT_EQ(before.coins, kStartingCoins);
    int bought = 0, killed = 0;
    for (int round = 0; round < rounds; ++round) {
        const bool purchase = random.Chance(0.5f);
        // Purchases come thick and fast, a level takes seconds: the moments spread over each kind's run.
        const auto moment =
            std::chrono::microseconds(purchase ? random.Range(50'000, 2'500'000) : random.Range(300'000, 6'000'000));
        SCOPED_TRACE(
            Format("round {0}: killed {1} ms into {2}", round, moment.count() / 1000, purchase ? "purchases" : "play"));
        killed += Run(purchase ? Purchases(random) : Play(random), moment).killed;
        const Holdings after = Restart();
        if (HasFailure()) return;

        for (const std::string& car : before.cars) EXPECT_TRUE(after.cars.contains(car)) << car << " was lost";
        for (const auto& [level, stars] : before.stars) {
            const auto kept = after.stars.find(level);
            EXPECT_TRUE(kept != after.stars.end() && kept->second >= stars) << level << " lost its stars";
        }
        EXPECT_GE(after.coins, 0);
        if (purchase) {
            int paid = 0;
            for (const std::string& car : after.cars) {
                if (before.cars.contains(car)) continue;
                ASSERT_TRUE(coinPrice.contains(car)) << car;
                paid += coinPrice.at(car);
                ++bought;
            }
            EXPECT_EQ(before.coins - after.coins, paid) << "cars and coins disagree";
            EXPECT_EQ(after.blueprints, before.blueprints);
            EXPECT_EQ(after.keys, before.keys);
        }
        if (HasFailure()) return;
        before = after;
    }
    std::printf("%d rounds, %d ended by the kill, %d cars bought between kills\n", rounds, killed, bought);
    if (rounds >= 20) {
        EXPECT_GT(bought, 0) << "no purchase was ever made, so none was tested";
    }
}

TEST_F(KillAndRestart, EveryKillWhileBuyingCoinPacksGrantsEachPaymentOnceAtTheLatestOnTheNextStart) {
    // A store table that makes the pack that a shortfall offers a small one, so that the cars stay dear and the
    // shortfalls, and so the payments, come one after another. It stays stored for the runs after.
    constexpr int kPackCoins = 50;
    const std::vector<std::string> smallPack = {
        "--pref", R"(StoreIAPsDiscountPriceData="{\"iapsData\":[{\"iapStorePacks\":14,\"value\":50}]}")"};
    const char* asked = std::getenv("PARDOVIX_KILL_ROUNDS");
    const int rounds = asked ? std::max(std::atoi(asked), 1) * 5 / 2 : 100;
    Random random(2027);

    // The moments fall in the first second or so of a long run: they are stretched by how long a start takes here,
    // half a second on a quiet machine.
    const double stretch = Stretch(Run("hub\n", std::nullopt, smallPack), std::chrono::milliseconds(500));
    std::vector<std::string> first = smallPack;
    first.insert(first.end(), {"--pref", "coinbalance=0"});
    Run("hub\n", std::nullopt, first);
    Holdings before = Restart();
    Ledger paidBefore = ReadLedger();
    int killed = 0, packsBought = 0, carsBought = 0, deliveredAtStart = 0;
    KillMoments moments(stretch, std::chrono::microseconds(1'500'000));
    for (int round = 0; round < rounds; ++round) {
        // The buying starts within a second of the start on a quiet machine: a kill anywhere in it may fall between a
        // payment and its grant.
        const auto moment = moments.At(random.Range(100'000, 1'500'000));
        SCOPED_TRACE(Format("round {0}: killed {1} ms into buying", round, moment.count() / 1000));
        const GameProcess::Result run = Run(CoinPacks(random), moment, smallPack);
        moments.Ran(run);
        killed += run.killed;
        // Killed between a payment and its grant, the ledger holds it undelivered until the start below.
        deliveredAtStart += ReadLedger().undelivered;
        const Holdings after = Restart();
        const Ledger paid = ReadLedger();
        if (HasFailure()) return;

        // Every payment is delivered by the time the game is up again, and no payment of before is lost.
        EXPECT_EQ(paid.undelivered, 0) << "a payment was not delivered at the start";
        for (const std::string& transaction : paidBefore.transactions)
            EXPECT_TRUE(paid.transactions.contains(transaction)) << transaction << " left the ledger";
        int spent = 0;
        for (const std::string& car : after.cars) {
            if (before.cars.contains(car)) continue;
            ASSERT_TRUE(coinPrice.contains(car)) << car;
            spent += coinPrice.at(car);
            ++carsBought;
        }
        for (const std::string& car : before.cars) EXPECT_TRUE(after.cars.contains(car)) << car << " was lost";
        const int packs = paid.coinPacks - paidBefore.coinPacks;
        EXPECT_EQ(after.coins - before.coins, packs * kPackCoins - spent)
            << packs << " packs paid and " << spent << " coins spent on cars, but the coins disagree";
        EXPECT_EQ(after.blueprints, before.blueprints);
        EXPECT_EQ(after.keys, before.keys);
        if (HasFailure()) return;
        packsBought += packs;
        before = after;
        paidBefore = paid;
    }
    std::printf(
        "%d rounds, %d ended by the kill, %d coin packs and %d cars bought between kills, %d packs paid before "
        "a kill and granted at the next start\n",
        rounds, killed, packsBought, carsBought, deliveredAtStart);
    if (rounds >= 20) {
        EXPECT_GT(packsBought, 0) << "no coin pack was ever bought, so none was tested";
        EXPECT_GT(killed, rounds / 2) << "the kills came after the buying, so they tested little";
    }
}

TEST_F(KillAndRestart, EveryKillWhileBuyingInTheStoreLeavesNoPackWithoutItsPaymentAndNoPaymentWithoutItsPack) {
    // The built-in store table: the coins of each pack, and a key pack of 5 keys for 10,000 coins.
    const std::map<std::string, int> packCoins = {{"com.vornel.qmrt.pack1", 20000},
                                                  {"com.vornel.qmrt.pack2", 20000},
                                                  {"com.vornel.qmrt.pack3", 200000},
                                                  {"com.vornel.qmrt.pack04", 75000},
                                                  {"com.vornel.qmrt.pack5", 150000}};
    constexpr int kKeysOfPack = 5, kKeyPackCoins = 10000;
    const char* asked = std::getenv("PARDOVIX_KILL_ROUNDS");
    const int rounds = asked ? std::max(std::atoi(asked), 1) * 5 / 2 : 100;
    Random random(2029);

    // As above, the moments are stretched by how long a start takes here.
    const double stretch = Stretch(Run("hub\n", std::nullopt), std::chrono::milliseconds(500));
    Run("hub\n", std::nullopt, {"--pref", "coinbalance=0"});
    Holdings before = Restart();
    Ledger paidBefore = ReadLedger(false);
    int killed = 0, payments = 0, keyPacks = 0, deliveredAtStart = 0;
    KillMoments moments(stretch, std::chrono::microseconds(1'300'000));
    for (int round = 0; round < rounds; ++round) {
        const auto moment = moments.At(random.Range(100'000, 1'300'000));
        SCOPED_TRACE(Format("round {0}: killed {1} ms into buying in the store", round, moment.count() / 1000));
        const GameProcess::Result run = Run(StoreShopping(random), moment);
        moments.Ran(run);
        killed += run.killed;
        deliveredAtStart += ReadLedger(false).undelivered;
        const Holdings after = Restart();
        const Ledger paid = ReadLedger(false);
        if (HasFailure()) return;

        // Each payment was granted by the time the game is up again, once; nothing came without a payment.
        EXPECT_EQ(paid.undelivered, 0) << "a payment was not delivered at the start";
        int coinsPaidFor = 0;
        for (const auto& [product, count] : paid.products) {
            const int added = count - (paidBefore.products.contains(product) ? paidBefore.products.at(product) : 0);
            EXPECT_GE(added, 0) << product << " left the ledger";
            if (packCoins.contains(product)) coinsPaidFor += added * packCoins.at(product);
        }
        const int keysBought = after.keys - before.keys;
        EXPECT_EQ(keysBought % kKeysOfPack, 0) << "keys came apart from their packs";
        EXPECT_EQ(after.coins - before.coins, coinsPaidFor - keysBought / kKeysOfPack * kKeyPackCoins)
            << "the coins disagree with the packs paid for and the key packs bought";
        // Any payment removes the ads, and only a payment does.
        EXPECT_EQ(after.noAds, paid.coinPacks > 0) << "the ads disagree with the payments";
        EXPECT_EQ(after.blueprints, before.blueprints);
        EXPECT_EQ(after.cars, before.cars);
        if (HasFailure()) return;
        payments += paid.coinPacks - paidBefore.coinPacks;
        keyPacks += keysBought / kKeysOfPack;
        before = after;
        paidBefore = paid;
    }
    std::printf(
        "%d rounds, %d ended by the kill, %d payments and %d key packs for coins between kills, %d payments made "
        "before a kill and granted at the next start\n",
        rounds, killed, payments, keyPacks, deliveredAtStart);
    if (rounds >= 20) {
        EXPECT_GT(payments, 0) << "nothing was ever paid, so nothing was tested";
        EXPECT_GT(killed, rounds / 2) << "the kills came after the buying, so they tested little";
    }
}

}  // namespace

namespace {

/// The coins the save in the data folder holds now; -1 without one.
int SavedCoins(const std::filesystem::path& data) {
    std::ifstream file(data / "preferences.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<Json> stored = Json::Parse(text.str());
    return stored ? (*stored)["coinbalance"].Int(-1) : -1;
}

TEST_F(KillAndRestart, AKillRightAfterAPaymentOrRightAfterItsGrantDeliversItOnceAtTheNextStart) {
    constexpr int kPackCoins = 20000;  // The budget pack of the built-in store table.
    const char* asked = std::getenv("PARDOVIX_KILL_ROUNDS");
    const int rounds = asked ? std::max(std::atoi(asked) / 2, 2) : 12;
    const std::string buy =
        "hub\ntap store\nuntil control buy_budget within 10\ntap buy_budget\nwait 0.1\ntap ok\nwait 2\n";

    Run("hub\n", std::nullopt, {"--pref", "coinbalance=0"});
    Holdings before = Restart();
    Ledger paidBefore = ReadLedger(false);
    for (int round = 0; round < rounds; ++round) {
        // The payment is on the disk when its ledger is put in place, and the grant when the save that holds its
        // coins is: the run is stopped at that moment and killed there, before the game goes on to the next step.
        const bool granted = round % 2 == 1;
        SCOPED_TRACE(Format("round {0}: killed right after the {1}", round, granted ? "grant" : "payment"));
        const int coinsThen = before.coins + (granted ? kPackCoins : 0);
        const GameProcess::Moment moment{
            {granted ? "preferences.json" : "purchases.json"},
            [&] { return ReadLedger(false).undelivered == 1 && SavedCoins(game.Data()) == coinsThen; }};
        std::vector<std::string> options = {"--offline", "--pref", "ftueIntroOver=1"};
        ASSERT_TRUE(game.Run(buy, moment, std::chrono::seconds(60), options).killed) << "the moment never came";
        const Ledger atTheKill = ReadLedger(false);
        EXPECT_EQ(atTheKill.coinPacks, paidBefore.coinPacks + 1);
        EXPECT_EQ(atTheKill.undelivered, 1) << "the kill came after the ledger heard of the delivery";
        EXPECT_EQ(SavedCoins(game.Data()), coinsThen);

        // Delivered at the next start, once: a start after that gives nothing more.
        const Holdings after = Restart();
        const Ledger paid = ReadLedger(false);
        EXPECT_EQ(paid.undelivered, 0) << "the payment was not delivered at the start";
        EXPECT_EQ(paid.coinPacks, paidBefore.coinPacks + 1);
        EXPECT_EQ(after.coins, before.coins + kPackCoins) << "the pack was granted other than once";
        EXPECT_EQ(Restart().coins, after.coins);
        EXPECT_EQ(after.keys, before.keys);
        if (HasFailure()) return;
        before = after;
        paidBefore = paid;
    }
}

}  // namespace
