/*
 * Kills a process that keeps investing and collecting through the investment window, and checks
 * that the coins on disk still add up. The second test drives the first: kill_runs starts the
 * disabled worker in a child process, kills it at a random moment and hands back the investments
 * it had stored. The two meet in the data folder named by kFolderVariable, so the worker fails at
 * once when it is run without that variable.
 */
#include <gtest/gtest.h>

#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/options_panels.h"
#include "game/property/ui/portfolio_panels.h"
#include "kill_runs.h"
#include "support/engine_test.h"

using namespace VNL::PropertyInvestment;
using namespace ::PropertyInvestment::UI;

namespace {

constexpr const char* kFolderVariable = "PARDOVIX_INVESTMENT_WINDOW_KILL_FOLDER";

}  // namespace

class InvestmentWindowKills : public EngineTest {};

// Invests through the plans' buttons and collects through the day cells without end, until it is killed.
TEST_F(InvestmentWindowKills, DISABLED_Worker) {
    ASSERT_TRUE(kill_runs::OpenWorkerFolder(kFolderVariable));
    LoadScene([](Object& root) { BuildInvestmentWindow(root); });
    InvestmentUIManager& window = *InvestmentUIManager::instance;
    InvestmentHandler& handler = InvestmentHandler::Instance();
    ASSERT_TRUE(RunUntil([&] { return handler.IsInitialized(); }, 5));
    // Finished investments stay, so that what is stored accounts for every coin.
    handler.CheckForInvestmentWithIntervalCancel();
    kill_runs::Working();
    for (;;) {
        for (const auto& entity : InvestmentEntityDynamicData::instance->investmentEntities) {
            window.ShowInvestmentOptionsPanel(entity->name);
            for (InvestmentPlanView* row : FindComponents<InvestmentPlanView>())
                if (row->Self().IsActive() && row->investmentPlan->PeriodType() == InvestmentPlan::Period::WEEKLY)
                    row->OnInvestNowClicked();
            RunFrames(1);
            // An hour more than a day, so that a further day can come due before the earnings are
            // checked.
            clocks::Skip(25 * 3600.0);
            // Walks a copy of the list, since frames run inside the loop and a change to the
            // portfolio would invalidate iterators into the original.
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
    int invested = 0, collected = 0;
    kill_runs::KillAtRandomMoments(
        "InvestmentWindowKills.DISABLED_Worker", kFolderVariable, 20261231, [](int frames) { RunFrames(frames); },
        [&](const Data::InvestmentData& stored) {
            invested = static_cast<int>(stored.investments.size());
            // This runs after each kill, so the count starts afresh and the expectations below see
            // the state after the last one.
            collected = 0;
            for (const auto& record : stored.investments)
                for (const auto& day : *record->DailyEarnings) collected += day->IsCollected();
        });
    EXPECT_GT(invested, 1) << "the kills came before any investment";
    EXPECT_GT(collected, 1) << "the kills came before any day was collected";
}
