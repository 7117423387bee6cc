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

#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "game/core/score_manager.h"
#include "game/property/investment/investment_handler.h"
#include "game/property/investment_ui_manager.h"
#include "game/property/ui/options_panels.h"
#include "game/property/ui/portfolio_panels.h"
#include "support/engine_test.h"

extern char** environ;

using namespace VNL::PropertyInvestment;
using namespace VNL::PropertyInvestment::UI;

namespace {

constexpr const char* kFolderVariable = "PARDOVIX_INVESTMENT_WINDOW_KILL_FOLDER";
constexpr int kStartingCoins = 100'000;

/// The coins the player had before any investment: the wallet, plus what is invested, less what has been paid.
int CoinsBeforeInvesting(const Data::InvestmentData& stored) {
    int coins = ScoreManager::GetCoinBalance();
    for (const auto& record : stored.investments) {
        coins += record->InvestedAmount;
        for (const auto& day : *record->DailyEarnings)
            if (day->IsCollected()) coins -= day->Amount();
    }
    return coins;
}

}  // namespace

class InvestmentWindowKills : public EngineTest {};

// Invests through the plans' buttons and collects through the day cells without end, until it is killed.
TEST_F(InvestmentWindowKills, DISABLED_Worker) {
    const char* folder = std::getenv(kFolderVariable);
    ASSERT_TRUE(folder);
    files::OpenDataFolder(folder);
    prefs::Open();
    ScoreManager::LoadCoinBalance();
    if (!prefs::Has("investment_kill_started")) {
        ScoreManager::UpdateCoinBalance(kStartingCoins - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
        prefs::SetInt("investment_kill_started", 1);
        prefs::Flush();
    }
    LoadScene([](Object& root) { BuildInvestmentWindow(root); });
    InvestmentUIManager& window = *InvestmentUIManager::instance;
    InvestmentHandler& handler = InvestmentHandler::Instance();
    ASSERT_TRUE(RunUntil([&] { return handler.IsInitialized(); }, 5));
    // Finished investments stay, so that what is stored accounts for every coin.
    handler.CheckForInvestmentWithIntervalCancel();
    ASSERT_TRUE(files::Write(files::DataPath("working"), "1"));
    for (;;) {
        for (const auto& entity : InvestmentEntityDynamicData::instance->investmentEntities) {
            window.ShowInvestmentOptionsPanel(entity->name);
            for (InvestmentPlanView* row : FindComponents<InvestmentPlanView>())
                if (row->Self().IsActive() && row->investmentPlan->PeriodType() == Period::WEEKLY)
                    row->OnInvestNowClicked();
            RunFrames(1);
            clocks::Skip(25 * 3600.0);
            for (const auto& investment : std::vector(handler.Portfolio()->Investments())) {
                investment->CheckForEarnings();
                window.ShowInvestmentDetailsPanel(investment);
                for (DailyEarningView* cell : FindComponents<DailyEarningView>())
                    if (cell->Self().IsActive()) cell->collectEarningToggle->SetOn(true);
                RunFrames(1);
            }
        }
    }
}

TEST_F(InvestmentWindowKills, AKillAtAnyMomentOfInvestingOrCollectingInTheWindowNeverLosesOrMakesACoin) {
    const std::string own = files::DataFolder();
    const std::string shared = files::MakeTemporaryFolder();
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe");
    std::mt19937 random(20261231);
    int invested = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE(run);
        files::Remove(shared + "/working");
        const std::string variable = std::string(kFolderVariable) + "=" + shared;
        std::vector<std::string> environment{variable};
        for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=InvestmentWindowKills.DISABLED_Worker";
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

        // Started again on what reached the disk.
        files::OpenDataFolder(shared);
        prefs::Open();
        ScoreManager::LoadCoinBalance();
        Data::JsonInvestmentDataContext::InvestmentData.clear();
        Data::JsonInvestmentDataContext context("InvestmentData");
        StartRoutine(Forever(), context.Load());
        RunFrames(2);
        EXPECT_TRUE(context.LoadProblem().empty()) << context.LoadProblem();
        if (prefs::Has("investment_kill_started")) {
            EXPECT_EQ(CoinsBeforeInvesting(context.data), kStartingCoins);
        }
        invested = static_cast<int>(context.data.investments.size());
        files::OpenDataFolder(own);
        prefs::Open();
    }
    EXPECT_GT(invested, 1) << "the kills came before any investment";
    files::Remove(shared);
}
