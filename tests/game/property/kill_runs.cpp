/*
 * Runs a worker test in a child process, kills it with SIGKILL and checks what it left on disk.
 * Parent and child share one temporary data folder that survives from run to run, so each worker
 * carries on from what the last one stored. A file named "working" in that folder tells the parent
 * that the killing may begin. Between runs the parent opens the shared folder as its own, checks
 * it and switches back.
 */
#include "kill_runs.h"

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
#include <vector>

#include "engine/scene/routine.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/core/score_manager.h"

extern char** environ;

namespace kill_runs {

bool OpenWorkerFolder(const char* folderVariable) {
    const char* folder = std::getenv(folderVariable);
    if (!folder) return false;
    files::OpenDataFolder(folder);
    prefs::Open();
    ScoreManager::LoadCoinBalance();
    // The mark keeps later runs from refilling the wallet. A worker killed before the flush may
    // come here again, which is harmless to the sum because the difference sets the balance
    // instead of adding to it.
    if (!prefs::Has("kill_run_started")) {
        ScoreManager::UpdateCoinBalance(kStartingCoins - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
        prefs::SetInt("kill_run_started", 1);
        prefs::Flush();
    }
    return true;
}

bool WorkerStarted() {
    return prefs::Has("kill_run_started");
}

void Working() {
    files::Write(files::DataPath("working"), "1");
}

void KillWorker(const std::string& worker, const char* folderVariable, unsigned seed,
                const std::function<void()>& afterKill) {
    const std::string own = files::DataFolder();
    const std::string shared = files::MakeTemporaryFolder();
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe");
    std::mt19937 random(seed);
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        // A file left from the previous run would end the wait below before the new worker is
        // ready.
        files::Remove(shared + "/working");
        const std::string variable = std::string(folderVariable) + "=" + shared;
        // Placed first because getenv takes the first match, ahead of an inherited variable of the
        // same name.
        std::vector<std::string> environment{variable};
        for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
        std::vector<char*> envp;
        // Pointers are taken only once the vector is complete, as its growth would move the
        // strings.
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=" + worker;
        std::string disabled = "--gtest_also_run_disabled_tests";
        std::vector<char*> argv{const_cast<char*>(exe.c_str()), filter.data(), disabled.data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);

        const auto started = std::chrono::steady_clock::now();
        while (!files::Exists(shared + "/working") &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 150'000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once this returns the child is gone and no longer writes to the folder.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the worker ended by itself";

        // Started again on what reached the disk.
        files::OpenDataFolder(shared);
        prefs::Open();
        ScoreManager::LoadCoinBalance();
        afterKill();
        files::OpenDataFolder(own);
        prefs::Open();
    }
    files::Remove(shared);
}

void KillAtRandomMoments(const std::string& worker, const char* folderVariable, unsigned seed,
                         const std::function<void(int frames)>& runFrames,
                         const std::function<void(const VNL::PropertyInvestment::Data::InvestmentData&)>& check) {
    using VNL::PropertyInvestment::Data::JsonInvestmentDataContext;
    KillWorker(worker, folderVariable, seed, [&] {
        // Empties the static data, so that the investments come from disk and not from the
        // previous round.
        JsonInvestmentDataContext::InvestmentData.clear();
        JsonInvestmentDataContext context("InvestmentData");
        StartRoutine(Forever(), context.Load());
        // Load is a routine and needs frames to finish.
        runFrames(2);
        EXPECT_TRUE(context.LoadProblem().empty()) << context.LoadProblem();
        if (WorkerStarted()) {
            EXPECT_EQ(CoinsBeforeInvesting(context.data), kStartingCoins);
        }
        check(context.data);
    });
}

// For example, 99,620 in the wallet with 500 invested and one day of 120 collected gives 99,620 +
// 500 - 120 = 100,000.
int CoinsBeforeInvesting(const VNL::PropertyInvestment::Data::InvestmentData& stored) {
    int coins = ScoreManager::GetCoinBalance();
    for (const auto& record : stored.investments) {
        coins += record->InvestedAmount;
        for (const auto& day : *record->DailyEarnings)
            if (day->IsCollected()) coins -= day->Amount();
    }
    return coins;
}

}  // namespace kill_runs
