/*
 * Runs a worker process that buys and collects investments without end, and has kill_runs kill it
 * at random moments to check the coins against the stored investments. Test and worker are tied
 * together by the worker's test name and the folder variable, so both strings must match on either
 * side.
 */
#include <gtest/gtest.h>

#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/property/investment/investment_handler.h"
#include "kill_runs.h"
#include "support/engine_test.h"

using namespace VNL::PropertyInvestment;

namespace {

constexpr const char* kFolderVariable = "PARDOVIX_INVESTMENT_KILL_FOLDER";

}  // namespace

class InvestmentKills : public EngineTest {};

// Buys and collects without end in the folder it is given, until it is killed.
TEST_F(InvestmentKills, DISABLED_Worker) {
    ASSERT_TRUE(kill_runs::OpenWorkerFolder(kFolderVariable));
    LoadScene([](Object&) {});
    InvestmentEntityDynamicData& keeper = InvestmentEntityDynamicData::Ensure();
    InvestmentHandler& handler = InvestmentHandler::Instance();
    handler.Start(&InvestmentHandler::Init);
    ASSERT_TRUE(RunUntil([&] { return handler.IsInitialized(); }, 5));
    kill_runs::Working();
    // Nothing leaves this loop, so the DISABLED_ prefix, which gtest skips by default, keeps an
    // ordinary run from hanging here.
    for (;;) {
        for (const auto& entity : keeper.investmentEntities) {
            handler.BuyPlan(entity->name, InvestmentPlan::Period::WEEKLY);
            clocks::Skip(25 * 3600.0);
            for (const auto& investment : handler.Portfolio()->Investments()) {
                investment->CheckForEarnings();
                handler.CollectAndPay(investment);
            }
            RunFrames(1);
        }
    }
}

TEST_F(InvestmentKills, AKillAtAnyMomentOfInvestingOrCollectingNeverLosesOrMakesACoin) {
    int invested = 0;
    kill_runs::KillAtRandomMoments(
        "InvestmentKills.DISABLED_Worker", kFolderVariable, 20261230, [](int frames) { RunFrames(frames); },
        [&](const Data::InvestmentData& stored) { invested = static_cast<int>(stored.investments.size()); });
    // The count comes from the last stored data handed to the callback.
    EXPECT_GT(invested, 1) << "the kills came before any investment";
}
