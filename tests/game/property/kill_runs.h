#pragma once

#include <functional>
#include <string>

#include "game/property/investment/investment_data.h"

/// Kills of a worker test that spends and earns without end, for the tests that no coin is lost or made.
namespace kill_runs {

inline constexpr int kStartingCoins = 100'000;

/// The worker's first steps: opens the data folder named by `folderVariable` and, the first time, gives the wallet
/// the starting coins. False without a folder.
bool OpenWorkerFolder(const char* folderVariable);
/// Marks the worker as working: the kills come after this.
void Working();
/// Whether the worker of the folder open now came as far as its starting coins.
bool WorkerStarted();

/// Starts the test `worker` of this program in a process of its own 100 times on one data folder and kills it at a
/// random moment once it works. Each time it opens what reached the disk as the data folder, calls `afterKill`, and
/// opens this program's own folder again.
void KillWorker(const std::string& worker, const char* folderVariable, unsigned seed,
                const std::function<void()>& afterKill);

/// `KillWorker` on an investing worker: each time it reads back what reached the disk, running frames with `runFrames`,
/// expects that no coin was lost or made, and hands the stored investments to `check`.
void KillAtRandomMoments(const std::string& worker, const char* folderVariable, unsigned seed,
                         const std::function<void(int frames)>& runFrames,
                         const std::function<void(const VNL::PropertyInvestment::Data::InvestmentData&)>& check);

/// The coins the player had before any investment: the wallet, plus what is invested, less what has been paid.
int CoinsBeforeInvesting(const VNL::PropertyInvestment::Data::InvestmentData& stored);

}  // namespace kill_runs
