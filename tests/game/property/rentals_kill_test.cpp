#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/cars.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/property/rentals/car_rent_item.h"
#include "game/property/rentals/car_rental_ui_handler.h"
#include "game/property/rentals/rentals_state.h"
#include "support/engine_test.h"

extern char** environ;

namespace {

constexpr const char* kFolderVariable = "PARDOVIX_RENTAL_KILL_FOLDER";
constexpr int kStartingCoins = 100'000;
constexpr int kPrice = 1000;  ///< What the worker pays for each rental car.

bool Owned(const std::string& car) {
    return Stored<bool>(std::string(VNLGameConstants::KEY_ISCARUNLOCKED) + car).Get();
}

int DaysPaid(const std::string& car) {
    return prefs::GetInt(CarRentItem::TimerKey + car + "_days", 0);
}

}  // namespace

class RentalKills : public EngineTest {};

// Buys the rental cars and collects their rents without end in the folder it is given, until it is killed.
TEST_F(RentalKills, DISABLED_Worker) {
    const char* folder = std::getenv(kFolderVariable);
    ASSERT_TRUE(folder);
    files::OpenDataFolder(folder);
    prefs::Open();
    ScoreManager::LoadCoinBalance();
    if (!prefs::Has("rental_kill_started")) {
        ScoreManager::UpdateCoinBalance(kStartingCoins - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
        prefs::SetInt("rental_kill_started", 1);
        prefs::Flush();
    }
    Ref<CarRentalUIHandler> screen;
    LoadScene([&](Object& root) { screen = root.AddChild("Rentals").Add<CarRentalUIHandler>(); });
    const std::shared_ptr<RentalData> rents = RentalData::Load();
    ASSERT_TRUE(files::Write(files::DataPath("working"), "1"));
    for (int turn = 0;; ++turn) {
        for (size_t i = 0; i < rents->rentalData.size(); ++i) {
            const CarRent& entry = rents->rentalData[i];
            CarRentData car{entry.carName, kPrice, static_cast<int>(i), Owned(entry.carName), entry.rent};
            if (!car.isUnLocked) {
                screen->BuyTheCar(car);
                car.isUnLocked = Owned(entry.carName);
            }
            Object& holder = Object::Create("Tile");
            CarRentItem& tile = holder.Add<CarRentItem>();
            tile.carRentalData = car;
            tile.Init();
            tile.Collect();
            // A tap in the same frame must not pay again.
            tile.Collect();
            Destroy(holder);
            RunFrames(1);
        }
        ServerTimeManager::OffsetTimeByDay(1.05f);
    }
}

TEST_F(RentalKills, AKillAtAnyMomentOfBuyingOrCollectingNeverGivesACarUnpaidOrARentTwice) {
    const std::string own = files::DataFolder();
    const std::string shared = files::MakeTemporaryFolder();
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe");
    std::mt19937 random(20261231);
    int paid = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        files::Remove(shared + "/working");
        const std::string variable = std::string(kFolderVariable) + "=" + shared;
        std::vector<std::string> environment{variable};
        for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=RentalKills.DISABLED_Worker";
        std::string disabled = "--gtest_also_run_disabled_tests";
        std::vector<char*> argv{const_cast<char*>(exe.c_str()), filter.data(), disabled.data(), nullptr};
        pid_t worker = 0;
        ASSERT_EQ(posix_spawn(&worker, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);

        const auto started = std::chrono::steady_clock::now();
        while (!files::Exists(shared + "/working") &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 150'000)(random)));
        ::kill(worker, SIGKILL);
        int status = 0;
        waitpid(worker, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the worker ended by itself";

        // Started again on what reached the disk: every car owned was paid for, and every rent counted was paid once.
        files::OpenDataFolder(shared);
        prefs::Open();
        ScoreManager::LoadCoinBalance();
        if (prefs::Has("rental_kill_started")) {
            int rentsPaid = 0, carsBought = 0;
            for (const CarRent& entry : RentalData::Load()->rentalData) {
                rentsPaid += DaysPaid(entry.carName) * entry.rent;
                carsBought += Owned(entry.carName);
                if (DaysPaid(entry.carName) > 0) {
                    EXPECT_TRUE(Owned(entry.carName)) << entry.carName << " paid rent before it was bought";
                }
            }
            EXPECT_EQ(ScoreManager::GetCoinBalance(), kStartingCoins - carsBought * kPrice + rentsPaid);
            EXPECT_EQ(CarRentalUIHandler::TotalRentalEarnings(), rentsPaid);
            paid = rentsPaid;
        }
        files::OpenDataFolder(own);
        prefs::Open();
    }
    EXPECT_GT(paid, 0) << "the kills came before any rent";
    files::Remove(shared);
}
