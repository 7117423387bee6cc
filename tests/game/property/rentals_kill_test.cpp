/*
 * Kills a worker while it buys rental cars and collects rents, and checks that the stored coins,
 * ownership and paid days still agree. The worker is a disabled test that KillWorker is given by
 * name, with its folder passed through kFolderVariable. It loops without end, so a kill can fall
 * between two writes. The check reads the same stores back and balances them against one another.
 */
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/cars.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/property/rentals/car_rent_item.h"
#include "game/property/rentals/car_rental_ui_handler.h"
#include "game/property/rentals/rentals_state.h"
#include "kill_runs.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kFolderVariable = "PARDOVIX_RENTAL_KILL_FOLDER";
using kill_runs::kStartingCoins;
constexpr int kPrice = 1000;  ///< What the worker pays for each rental car.

bool Owned(const std::string& car) {
    return Stored<bool>(std::string(VNLGameConstants::KEY_ISCARUNLOCKED) + car).Get();
}

// A car with no stored count reads as 0 days, so cars that have not paid yet add nothing to the
// sums.
int DaysPaid(const std::string& car) {
    return prefs::GetInt(CarRentItem::TimerKey + car + "_days", 0);
}

}  // namespace

class RentalKills : public EngineTest {};

// Buys the rental cars and collects their rents without end in the folder it is given, until it is killed.
TEST_F(RentalKills, DISABLED_Worker) {
    ASSERT_TRUE(kill_runs::OpenWorkerFolder(kFolderVariable));
    Ref<CarRentalUIHandler> screen;
    LoadScene([&](Object& root) { screen = root.AddChild("Rentals").Add<CarRentalUIHandler>(); });
    const std::shared_ptr<RentalData> rents = RentalData::Load();
    kill_runs::Working();
    for (int turn = 0;; ++turn) {
        for (size_t i = 0; i < rents->rentalData.size(); ++i) {
            const CarRent& entry = rents->rentalData[i];
            CarRentData car{entry.carName, kPrice, static_cast<int>(i), Owned(entry.carName), entry.rent};
            if (!car.isUnLocked) {
                screen->BuyTheCar(car);
                // Ownership is read back from the store, so the tile gets what the purchase really
                // left there.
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
        // Without a step of more than a day, later rounds would find the rents already collected.
        ServerTimeManager::OffsetTimeByDay(1.05f);
    }
}

TEST_F(RentalKills, AKillAtAnyMomentOfBuyingOrCollectingNeverGivesACarUnpaidOrARentTwice) {
    int paid = 0;
    kill_runs::KillWorker("RentalKills.DISABLED_Worker", kFolderVariable, 20261231, [&] {
        // Every car owned was paid for, and every rent counted was paid once.
        if (!kill_runs::WorkerStarted()) return;
        int rentsPaid = 0, carsBought = 0;
        for (const CarRent& entry : RentalData::Load()->rentalData) {
            rentsPaid += DaysPaid(entry.carName) * entry.rent;
            carsBought += Owned(entry.carName);
            if (DaysPaid(entry.carName) > 0) {
                EXPECT_TRUE(Owned(entry.carName)) << entry.carName << " paid rent before it was bought";
            }
        }
        // With two cars bought and 300 coins of rent, the balance must be the starting coins -
        // 2000 + 300.
        EXPECT_EQ(ScoreManager::GetCoinBalance(), kStartingCoins - carsBought * kPrice + rentsPaid);
        EXPECT_EQ(CarRentalUIHandler::TotalRentalEarnings(), rentsPaid);
        paid = rentsPaid;
    });
    // Without this the test would pass even if no check ever saw a rent.
    EXPECT_GT(paid, 0) << "the kills came before any rent";
}
