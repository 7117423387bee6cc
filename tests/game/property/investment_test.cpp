/*
 * Checks property investments from the arithmetic of a plan up to purchases that outlive a
 * restart. Plain tests cover plans, earnings and the catalogue, InvestmentFile takes records
 * through the file and its copies, and Investing drives the handler with coins, a clock and the
 * catalogue's keeper. The static text JsonInvestmentDataContext::InvestmentData outlives any one
 * context, so a test that wants records from the disk clears it first. With the handler the order
 * is to start it, wait until it is initialized, buy, move the clock, let a check unlock the days
 * due, then collect.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/property/investment/investment_handler.h"
#include "support/engine_test.h"

using namespace VNL::PropertyInvestment;
using Data::InvestmentData;
using Data::InvestmentDetail;
using Data::JsonInvestmentDataContext;
using testing::ElementsAre;

namespace {

// Builds a seven-day plan without the catalogue. DistributeProfitOverDays takes no arguments and
// so comes last, once the earnings it spreads are set: Weekly(3, 2) pays 3, 2, 3, 2, 3, 2, 3,
// which is 18 in all.
InvestmentPlan Weekly(int maxEarning, int minEarning, int price = 1000) {
    InvestmentPlan plan(InvestmentPlan::Period::WEEKLY, {0.45f, 0.55f}, 0.6f);
    plan.Amount = price;
    plan.MaxEarning = maxEarning;
    plan.MinEarning = minEarning;
    plan.DistributeProfitOverDays();
    return plan;
}

// Gives one flag per day in day order, so index 0 is what CollectEarnings calls day 1.
std::vector<bool> Collected(const Earnings& earnings) {
    std::vector<bool> collected;
    for (const auto& day : *earnings.DailyEarnings()) collected.push_back(day->IsCollected());
    return collected;
}

constexpr double kHour = 3600;

}  // namespace

// Four days at 300 and three at 200 make 1800. Less a stake of 1000 that is a profit of 800, and
// less 2000 it is a loss of 200, because the daily amounts do not grow with the stake.
TEST(InvestmentPlans, DaysAlternateMaxAndMinWhateverTheAmountAndProfitIsTheirSumLessTheStake) {
    const InvestmentPlan plan = Weekly(300, 200);
    EXPECT_THAT(*plan.GetDailyEarningDistribution(50), ElementsAre(300, 200, 300, 200, 300, 200, 300));
    EXPECT_EQ(plan.GetTotalEarnings(1000), 1800);
    EXPECT_EQ(plan.GetProfits(1000), 800);
    EXPECT_EQ(plan.GetProfits(2000), -200);

    // Six amounts do not fill a week. The plan then gives no distribution at all and a total of 0,
    // not the sum of the six days it has.
    InvestmentPlan shortPlan = plan;
    shortPlan.profitDistribution.resize(6);
    EXPECT_FALSE(shortPlan.GetDailyEarningDistribution(1000));
    EXPECT_EQ(shortPlan.GetTotalEarnings(1000), 0);
}

TEST(InvestmentEarnings, UnlockingAndCollectingPayEachDayOnceAndOnlyWhenUnlocked) {
    Earnings earnings(1000, Weekly(300, 200));
    int unlocked = 0;
    // Counts unlock events, not unlocked days: the same check runs twice below, and the count
    // stays at 3 because a day already unlocked raises no second event.
    for (const auto& day : *earnings.DailyEarnings()) day->OnUnlocked.Add(Forever(), [&] { ++unlocked; });
    earnings.CheckForUnlockedEarnings(3);
    earnings.CheckForUnlockedEarnings(3);
    EXPECT_EQ(unlocked, 3);

    // Without the second argument just the day named is paid, here day 2 with 200 coins. The
    // listener for payments is added later, so this 200 is missing from the list of paid amounts
    // but is part of the total earned: 200 + 300 + 300 + 200 + 300 = 1300.
    EXPECT_TRUE(earnings.CollectEarnings(2));
    earnings.CheckForUnlockedEarnings(5);
    std::vector<int> paid;
    earnings.OnEarningsCollected.Add(Forever(), [&](int coins) { paid.push_back(coins); });
    // With true the call pays the unlocked and unpaid days up to the one named, raising one event
    // for each day paid.
    EXPECT_TRUE(earnings.CollectEarnings(7, true));  // days 6 and 7 are locked, day 2 already paid
    EXPECT_THAT(paid, ElementsAre(300, 300, 200, 300));
    EXPECT_THAT(Collected(earnings), ElementsAre(true, true, true, true, true, false, false));
    // TotalEarningsCollected counts days, while GetTotalEarned counts coins.
    EXPECT_EQ(earnings.TotalEarningsCollected(), 5);
    EXPECT_EQ(earnings.GetTotalEarned(), 1300);

    EXPECT_FALSE(earnings.CollectEarnings(7, true));  // nothing pending
    EXPECT_EQ(earnings.TotalEarningsCollected(), 5);
    // Reset takes back the collected marks but keeps the amounts, so the days still add up to
    // 1800.
    earnings.Reset();
    EXPECT_EQ(earnings.TotalEarningsCollected(), 0);
    EXPECT_EQ(earnings.GetTotalOfDays(), 1800);
}

// Saves and loads through a new context each time, so records that come back have been through
// stored text and not through the memory of the context that wrote them.
class InvestmentFile : public EngineTest {
protected:
    static std::string Path() { return files::DataPath("InvestmentData.json"); }

    // Makes a record with every state a day can be in: days 1 and 2 are collected, day 3 is
    // unlocked but unpaid, and the rest are locked. Amounts count up from 100, so a day that is
    // lost or out of place shows.
    static std::shared_ptr<InvestmentDetail> Record(const std::string& name, int days = 7) {
        auto record = std::make_shared<InvestmentDetail>(name);
        record->InvestmentPeriod = days;
        record->DateOfInvestment = Data::StoredDate::FromUtc(DateTime::FromDate(2031, 5, 6, 7, 8, 9));
        record->InvestedAmount = 1000;
        for (int day = 0; day < days; ++day)
            record->DailyEarnings->push_back(std::make_shared<Earnings::DailyEarning>(100 + day, day < 2, day < 3));
        return record;
    }

    // Load is a routine, so frames have to run before its result is read. The context is new, but
    // the static text may still supply the records unless the caller has cleared it.
    static InvestmentData LoadFresh(std::string* problem = nullptr) {
        JsonInvestmentDataContext context("InvestmentData");
        StartRoutine(Forever(), context.Load());
        RunFrames(2);
        if (problem) *problem = context.LoadProblem();
        return std::move(context.data);
    }

    static void Save(std::vector<std::shared_ptr<InvestmentDetail>> records) {
        // Being static, the counter goes on rising from test to test within the process, so a
        // later Save carries a higher revision than an earlier one. Starting again at 1 would make
        // new records look older than those saved before.
        static int64_t saves = 0;
        JsonInvestmentDataContext context("InvestmentData");
        context.data.investments = std::move(records);
        context.data.revision = ++saves;  // as a context that read the last save
        StartRoutine(Forever(), context.Save());
        RunFrames(2);
    }
};

TEST_F(InvestmentFile, ARecordComesBackWithExactDatesAndEveryDayAndTheCopyMatchesTheFile) {
    auto record = Record("PI.SMITHSON.Text");
    // Between 2^62 and 2^63 neighbouring doubles are 1024 apart, and 12345 is no multiple of 1024.
    // If dates went through a double, at least one of the two could not come back exact.
    record->DateOfCollection = record->DateOfInvestment + 12345;
    Save({record, Record("PI.JOEBROOKS.Text", 30)});

    const std::string text = *files::Read(Path());
    // One Save leaves the same text in three places: the file, the static string and the
    // preference store. The tests below take these away one by one to see which is read.
    EXPECT_EQ(JsonInvestmentDataContext::InvestmentData, text);
    EXPECT_EQ(prefs::GetString(JsonInvestmentDataContext::kCopyKey), text);
    EXPECT_THAT(
        text, testing::StartsWith(R"({"investments":[{"InvestmentEntityName":"PI.SMITHSON.Text","InvestmentPeriod":7,)"
                                  R"("DateOfInvestment":)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("DailyEarnings":[{"amount":100,"isCollected":true,"isUnlocked":true},)"));

    // Empties the copy in memory, so the records have to come from what was stored.
    JsonInvestmentDataContext::InvestmentData.clear();
    const InvestmentData read = LoadFresh();
    ASSERT_EQ(read.investments.size(), 2u);
    const InvestmentDetail& back = *read.investments[0];
    EXPECT_EQ(back.Id(), "PI.SMITHSON.Text");
    EXPECT_EQ(back.DateOfInvestment, record->DateOfInvestment);  // above 2^62: no rounding through a double
    EXPECT_EQ(Data::StoredDate::Kind(back.DateOfInvestment), 1);
    EXPECT_EQ(back.DateOfCollection, record->DateOfInvestment + 12345);
    EXPECT_EQ(read.investments[1]->DateOfCollection, 0);
    std::vector<std::tuple<int, bool, bool>> days;
    for (const auto& day : *back.DailyEarnings) days.emplace_back(day->Amount(), day->IsCollected(), day->IsUnlocked());
    EXPECT_THAT(days,
                ElementsAre(std::tuple{100, true, true}, std::tuple{101, true, true}, std::tuple{102, false, true},
                            std::tuple{103, false, false}, std::tuple{104, false, false}, std::tuple{105, false, false},
                            std::tuple{106, false, false}));
}

TEST_F(InvestmentFile, ASpoiltFileIsSetAsideWithAMessageAndItsCopyStandsIn) {
    Save({Record("PI.SMITHSON.Text")});
    const std::string good = *files::Read(Path());
    // The first two cases are not complete JSON. The others parse but break a rule of the data: an
    // object in place of the list, a period of 9 days, a negative amount, and a date that is text.
    // One bad record is enough to have the whole file refused.
    const std::vector<std::string> spoilt{
        good.substr(0, good.size() / 2),  // a write cut short
        "",
        R"({"investments":{"a":1}})",
        R"({"investments":[{"InvestmentEntityName":"PI.SMITHSON.Text","InvestmentPeriod":9}]})",
        R"({"investments":[{"InvestmentEntityName":"x","DailyEarnings":[{"amount":-5}]}]})",
        R"({"investments":[{"InvestmentEntityName":"x","DateOfInvestment":"soon"}]})",
    };
    for (const std::string& text : spoilt) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(files::Write(Path(), text));
        std::string problem;
        const InvestmentData read = LoadFresh(&problem);
        EXPECT_THAT(problem, testing::HasSubstr("taken from their copy"));
        ASSERT_EQ(read.investments.size(), 1u);
        EXPECT_EQ(read.investments[0]->Id(), "PI.SMITHSON.Text");
        // The load itself moves the spoilt file to the same path with ".damaged" added. Removing
        // that one afterwards lets the next case start without a leftover.
        EXPECT_FALSE(files::Exists(Path()));
        files::Remove(Path() + ".damaged");
    }

    // Without a copy nothing is left to read, but the spoilt file is still kept, and nothing else is touched.
    prefs::SetInt("CoinBalance_probe", 77);
    // Both copies have to go, the stored one here and the one in memory on the next line, since
    // either could stand in for the file.
    prefs::Delete(JsonInvestmentDataContext::kCopyKey);
    JsonInvestmentDataContext::InvestmentData.clear();
    ASSERT_TRUE(files::Write(Path(), "{\"investments\":[tru"));
    std::string problem;
    EXPECT_TRUE(LoadFresh(&problem).investments.empty());
    EXPECT_THAT(problem, testing::HasSubstr("No copy"));
    EXPECT_EQ(files::Read(Path() + ".damaged"), "{\"investments\":[tru");
    EXPECT_EQ(prefs::GetInt("CoinBalance_probe"), 77);
}

TEST_F(InvestmentFile, TheNewerOfFileAndCopyIsRead) {
    Save({Record("PI.SMITHSON.Text")});
    const std::string older = *files::Read(Path());
    Save({Record("PI.SMITHSON.Text"), Record("PI.JOEBROOKS.Text")});
    const std::string newer = *files::Read(Path());

    // The copy reached the disk and the file write did not happen.
    ASSERT_TRUE(files::Write(Path(), older));
    // The second Save already left the newer text in the preference store. Setting the static
    // string as well makes both copies newer than the file, which holds one record, so a count of
    // 2 can only come from a copy.
    JsonInvestmentDataContext::InvestmentData = newer;
    EXPECT_EQ(LoadFresh().investments.size(), 2u);

    // The file exists and is newer: the copy is not consulted.
    ASSERT_TRUE(files::Write(Path(), newer));
    // Now the copy in memory has one record and the file has two. A count of 1 would mean that the
    // older text had won.
    JsonInvestmentDataContext::InvestmentData = older;
    EXPECT_EQ(LoadFresh().investments.size(), 2u);

    // No file: the copy of the preference store, read without a word to the player, since nothing was spoilt.
    files::Remove(Path());
    JsonInvestmentDataContext::InvestmentData.clear();
    prefs::SetString(JsonInvestmentDataContext::kCopyKey, older);
    // Starts with a word that no load reports, so the empty text expected below shows that the
    // problem was really set to nothing and not just left alone.
    std::string problem = "unset";
    EXPECT_EQ(LoadFresh(&problem).investments.size(), 1u);
    EXPECT_EQ(problem, "");
}

// Checks the shipped catalogue and configuration as data. Later tests lean on it: they buy these
// properties by name and take the weekly plan at index 0 and the monthly one at index 1.
TEST(InvestmentCatalogue, TwentyPropertiesWithPicturesAndFullWeeklyThenMonthlyPlans) {
    const auto catalogue = InvestmentEntityCatalogue::Load();
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->investmentEntities.size(), 20u);
    const std::vector<std::string> names = catalogue->GetInvestmentEntityNames();
    for (const char* name : {"PI.REDCYCLES.Text", "PI.JOEBROOKS.Text", "PI.SMITHSON.Text"})
        EXPECT_THAT(names, testing::Contains(name));
    const std::string english = *assets::Read("text/en.csv");
    for (const auto& entity : catalogue->investmentEntities) {
        SCOPED_TRACE(entity->name);
        EXPECT_TRUE(assets::FindFile(entity->image + ".png") || assets::FindFile(entity->image + ".svg"));
        // The line break in front and the comma behind match a whole key at the start of a row. A
        // name that is just the tail of a longer key, or that stands inside a translation, does
        // not count.
        EXPECT_THAT(english, testing::HasSubstr("\n" + entity->name + ","));
        ASSERT_EQ(entity->investmentPlans.size(), 2u);
        const InvestmentPlan& weekly = entity->investmentPlans[0];
        const InvestmentPlan& monthly = entity->investmentPlans[1];
        EXPECT_EQ(weekly.period, InvestmentPlan::Period::WEEKLY);
        EXPECT_EQ(monthly.period, InvestmentPlan::Period::MONTHLY);
        // A distribution needs exactly as many amounts as the period has days. One day short and
        // the plan would pay nothing, as the six-day plan above shows.
        EXPECT_EQ(weekly.profitDistribution.size(), 7u);
        EXPECT_EQ(monthly.profitDistribution.size(), 30u);
        EXPECT_GT(weekly.GetProfits(weekly.Amount), 0);
        EXPECT_GT(monthly.GetProfits(monthly.Amount), 0);
    }
    const auto config = InvestmentConfig::Load();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetDefaultInvestedAmount(InvestmentPlan::Period::WEEKLY), 1000);
    EXPECT_EQ(config->GetDefaultInvestedAmount(InvestmentPlan::Period::MONTHLY), 4000);
    EXPECT_EQ(config->EarningsCheckIntervalInSec(), 5);
    EXPECT_EQ(config->InvestmentDataFileName(), "InvestmentData");
}

// Gives each test an empty scene, 100,000 coins and the keeper of the catalogue. The handler is
// left unstarted, so a test can also look at it before it is ready.
class Investing : public EngineTest {
protected:
    Investing() {
        LoadScene([](Object&) {});
        // UpdateCoinBalance adds a change and does not set a value, so the present balance is
        // subtracted to land on exactly 100,000.
        ScoreManager::UpdateCoinBalance(100'000 - ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
        keeper = &InvestmentEntityDynamicData::Ensure();
    }

    // Initialization needs frames to finish, hence the wait. The check is an EXPECT because the
    // ASSERT macros of gtest return without a value, which a function returning a reference cannot
    // do.
    static InvestmentHandler& Started() {
        InvestmentHandler& handler = InvestmentHandler::Instance();
        handler.Start(&InvestmentHandler::Init);
        EXPECT_TRUE(RunUntil([&] { return handler.IsInitialized(); }, 5));
        return handler;
    }

    /// As after the process was killed: what reached the disk, read again by a new handler.
    static InvestmentHandler& Restarted() {
        prefs::Open();  // before any frame can write what is still only in memory
        ScoreManager::LoadCoinBalance();
        JsonInvestmentDataContext::InvestmentData.clear();
        // The frame after Destroy lets the old handler go before Started asks for the instance
        // again. Handlers and investments held from before are stale after this, so callers take
        // the returned handler and look their investment up anew.
        Destroy(InvestmentHandler::Instance().Self());
        RunFrames(1);
        return Started();
    }

    // Moves the clock by hours but runs a single frame, so work that waits on game time does not
    // come due through this alone. That is why most tests call CheckForInvestmentUpdate themselves
    // afterwards.
    static void Pass(double hours) {
        clocks::Skip(hours * kHour);
        RunFrames(1);
    }

    InvestmentEntityDynamicData* keeper = nullptr;
};

TEST_F(Investing, NoPlanIsBoughtBeforeTheHandlerIsReadyAndNoCoinIsTaken) {
    InvestmentHandler& handler = InvestmentHandler::Instance();
    EXPECT_EQ(handler.BuyPlan("PI.SMITHSON.Text", InvestmentPlan::Period::WEEKLY),
              InvestmentHandler::Refusal::NotInitialized);
    // StartInvestment goes past the lookup of the plan in BuyPlan, so it has to hold back by
    // itself while the handler is not ready: no coins taken, no investment listed, no file
    // written.
    handler.StartInvestment(std::make_shared<Investment>("PI.SMITHSON.Text", Weekly(1, 1), 1, DateTime{}));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100'000);
    EXPECT_FALSE(handler.IsInvested("PI.SMITHSON.Text"));
    EXPECT_FALSE(files::Exists(files::DataPath("InvestmentData.json")));

    Started();
    using Refusal = InvestmentHandler::Refusal;
    EXPECT_EQ(handler.BuyPlan("PI.NOWHERE.Text", InvestmentPlan::Period::WEEKLY), Refusal::UnknownPlan);
    // Leaves exactly 10 coins, less than the weekly price, and the refused purchase must not touch
    // them.
    ScoreManager::UpdateCoinBalance(-ScoreManager::GetCoinBalance() + 10, ConsumableChangeType::None);
    EXPECT_EQ(handler.BuyPlan("PI.SMITHSON.Text", InvestmentPlan::Period::WEEKLY), Refusal::NotEnoughCoins);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 10);
    EXPECT_FALSE(handler.IsInvested("PI.SMITHSON.Text"));
}

TEST_F(Investing, DaysFallDueOnTheServerClockAndArePaidOnceAcrossRestarts) {
    InvestmentHandler* handler = &Started();
    // The amounts come from the catalogue, so the sums below hold when its prices change. The
    // reference stays valid through Restarted, which destroys the handler but not the keeper.
    const InvestmentPlan& plan = *keeper->GetByName("PI.SMITHSON.Text")->PlanOf(InvestmentPlan::Period::WEEKLY);
    ASSERT_EQ(handler->BuyPlan("PI.SMITHSON.Text", InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    EXPECT_EQ(handler->BuyPlan("PI.SMITHSON.Text", InvestmentPlan::Period::WEEKLY),
              InvestmentHandler::Refusal::AlreadyInvested);
    const int afterBuying = 100'000 - plan.Amount;
    EXPECT_EQ(ScoreManager::GetCoinBalance(), afterBuying);

    // Stops just short of the first full day. The next step of 0.03 hours brings the total to
    // 24.01, and day 1 falls due.
    Pass(23.98);
    handler->CheckForInvestmentUpdate();
    EXPECT_FALSE(handler->GetInvestment("PI.SMITHSON.Text")->CanCollectEarnings());
    Pass(0.03);
    handler->CheckForInvestmentUpdate();
    EXPECT_TRUE(handler->GetInvestment("PI.SMITHSON.Text")->CanCollectEarnings());
    EXPECT_EQ(handler->CollectAndPay(handler->GetInvestment("PI.SMITHSON.Text")), plan.MaxEarning);

    handler = &Restarted();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), afterBuying + plan.MaxEarning);
    auto investment = handler->GetInvestment("PI.SMITHSON.Text");
    ASSERT_TRUE(investment);
    EXPECT_THAT(Collected(investment->GetEarnings()), ElementsAre(true, false, false, false, false, false, false));
    EXPECT_FALSE(investment->CanCollectEarnings());
    EXPECT_EQ(handler->CollectAndPay(investment), 0);

    // Ten days on, the six days left fall due together and one collection pays them all.
    Pass(9 * 24);
    handler->CheckForInvestmentUpdate();
    // About 240 hours have passed since the purchase, ten days, but the count stops at the seven
    // days of the plan.
    EXPECT_EQ(investment->GetDaysInvested(), 7);
    // Day 1 was paid before the restart, so this collection is the total of the plan less that one
    // day.
    EXPECT_EQ(handler->CollectAndPay(investment), plan.GetTotalEarnings(plan.Amount) - plan.MaxEarning);
    EXPECT_TRUE(investment->AreAllEarningsCollected());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), afterBuying + plan.GetTotalEarnings(plan.Amount));

    handler->CheckForInvestmentUpdate();  // a finished investment leaves the portfolio and the file
    EXPECT_FALSE(handler->IsInvested("PI.SMITHSON.Text"));
    EXPECT_THAT(handler->GetAvailableTopInvestmentEntities(InvestmentPlan::Period::WEEKLY),
                testing::Contains(keeper->GetByName("PI.SMITHSON.Text")));
    handler = &Restarted();
    EXPECT_FALSE(handler->IsInvested("PI.SMITHSON.Text"));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), afterBuying + plan.GetTotalEarnings(plan.Amount));
}

TEST_F(Investing, AKillAfterTheChargeNeverSeparatesTheCoinsFromTheInvestment) {
    InvestmentHandler* handler = &Started();
    // The file cannot be written: as if the process died right after the coins and the copy reached the disk.
    files::Remove(files::DataPath("InvestmentData.json"));
    // Makes a folder where the file should be, so writing the file fails while the coins and the
    // copy are still stored. The purchase reports success all the same.
    ASSERT_TRUE(files::MakeFolders(files::DataPath("InvestmentData.json")));
    ASSERT_EQ(handler->BuyPlan("PI.JOEBROOKS.Text", InvestmentPlan::Period::MONTHLY), InvestmentHandler::Refusal::None);
    const int charged = ScoreManager::GetCoinBalance();
    ASSERT_LT(charged, 100'000);
    // Takes the folder away again. The restart then finds no file and an empty static string,
    // which leaves the copy in the preference store as the source of the investment.
    files::Remove(files::DataPath("InvestmentData.json"));  // the file as before the purchase: none

    handler = &Restarted();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), charged);
    ASSERT_TRUE(handler->IsInvested("PI.JOEBROOKS.Text"));
    EXPECT_EQ(handler->GetInvestment("PI.JOEBROOKS.Text")->GetInvestmentPeriodInDays(), 30);

    // What has not reached the disk is lost in a kill, so the purchase above was whole the moment it returned.
    prefs::Flush();
    const int before = ScoreManager::GetCoinBalance();
    ScoreManager::UpdateCoinBalance(-5, ConsumableChangeType::Spent);  // not yet saved
    handler = &Restarted();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before);
}

TEST_F(Investing, RemotePlansChangeOnlyPropertiesNotInvestedAndProfitFollowsTheStoredDays) {
    InvestmentHandler* handler = &Started();
    InvestmentEntity& first = *keeper->investmentEntities[0];
    InvestmentEntity& second = *keeper->investmentEntities[1];
    // A copy, not a reference: Apply changes plans in place, and the checks need the values from
    // before.
    const InvestmentPlan authored = first.investmentPlans[0];
    const int secondAuthored = second.investmentPlans[0].Amount;

    // Each document has one fault that must refuse it whole: broken JSON, a wrong type, a negative
    // amount, a number given as text, three empty plans, 1e400, which is beyond the range of a
    // double, or a least value above the most. The row stands first in the list, so a value that
    // slipped through would show in the first property.
    for (
        const char* hostile : {
            "not json",
            R"({"collections":5})",
            R"({"collections":[{"investmentPlansData":[{"amount":-1,"min_earning":1,"max_earning":1}]}]})",
            R"({"collections":[{"investmentPlansData":[{"amount":"9","min_earning":1,"max_earning":1}]}]})",
            R"({"collections":[{"investmentPlansData":[{},{},{}]}]})",
            R"({"collections":[{"investmentPlansData":[{"amount":10,"min_earning":1,"max_earning":1,"max_pr":1e400}]}]})",
            // The least earning above the most, and the least share above the most.
            R"({"collections":[{"investmentPlansData":[{"amount":10,"min_earning":1000000,"max_earning":10}]}]})",
            R"({"collections":[{"investmentPlansData":[{"amount":10,"min_earning":1,"max_earning":2,"min_P":0.9,)"
            R"("max_P":0.1}]}]})",
        }) {
        SCOPED_TRACE(hostile);
        EXPECT_FALSE(keeper->Apply(hostile));
        EXPECT_EQ(first.investmentPlans[0].Amount, authored.Amount);
        EXPECT_EQ(first.investmentPlans[0].profitDistribution, authored.profitDistribution);
    }
    EXPECT_FALSE(files::Exists(InvestmentEntityDynamicData::FilePath()));

    ASSERT_EQ(handler->BuyPlan(first.name, InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    // Rows belong to properties by position. The first row meets the property just invested in and
    // is passed over, the second changes its property to 9 coins. Passing over a row is no
    // failure, so Apply returns true and stores the document word for word.
    const std::string document =
        R"({"version":2,"collections":[{"investmentPlansData":[{"amount":7,"min_earning":1,"max_earning":2}]},)"
        R"({"investmentPlansData":[{"amount":9,"min_earning":3,"max_earning":4}]}]})";
    EXPECT_TRUE(keeper->Apply(document));
    EXPECT_EQ(first.investmentPlans[0].Amount, authored.Amount);
    EXPECT_EQ(second.investmentPlans[0].Amount, 9);
    EXPECT_NE(secondAuthored, 9);
    EXPECT_THAT(second.investmentPlans[0].profitDistribution, ElementsAre(4, 3, 4, 3, 4, 3, 4));
    EXPECT_EQ(files::Read(InvestmentEntityDynamicData::FilePath()), document);

    // After a restart the catalogue may say anything: the investment's profit is what its own days pay.
    handler = &Restarted();
    // Overwrites the plan in the keeper, which lives on through the restart. If the profit still
    // matches the authored plan, it comes from the days stored with the investment.
    first.investmentPlans[0].Init({0, 0, 0, 1, 1, 1});
    EXPECT_EQ(handler->GetInvestment(first.name)->GetProfits(), authored.GetProfits(authored.Amount));
}

TEST_F(Investing, ADocumentThatOutrunsTheCatalogueKeepsWhatCameBeforeAndIsNotCached) {
    // Makes one row with the same plan repeated, so row(13, 3) holds three plans of 13 coins each.
    // The doubled braces are how fmt writes a literal brace.
    const auto row = [](int amount, int plans) {
        std::vector<std::string> rows(plans, fmt::format(R"({{"amount":{},"min_earning":1,"max_earning":2}})", amount));
        return R"({"investmentPlansData":[)" + Join(rows, ",") + "]}";
    };
    const size_t properties = keeper->investmentEntities.size();
    InvestmentEntity& first = *keeper->investmentEntities[0];
    InvestmentEntity& last = *keeper->investmentEntities.back();
    ASSERT_EQ(last.investmentPlans.size(), 2u);

    // One row more than there are properties: every property takes its row.
    std::vector<std::string> rows;
    // The loop runs once more than there are properties. The last property's row has 11 and the
    // surplus row 7, so finding 11 there shows that the surplus row did not overwrite it.
    for (size_t i = 0; i <= properties; ++i) rows.push_back(row(i == properties - 1 ? 11 : 7, 1));
    // False does not mean that nothing changed. This document is well formed, so its rows are
    // applied in order until one finds no property, and what was applied stays.
    EXPECT_FALSE(keeper->Apply(R"({"collections":[)" + Join(rows, ",") + "]}"));
    EXPECT_EQ(first.investmentPlans[0].Amount, 7);
    EXPECT_EQ(last.investmentPlans[0].Amount, 11);
    EXPECT_EQ(keeper->collection.collections.size(), properties + 1);

    // A third plan for a property of two: the two before it are applied, the next row is not.
    const int secondBefore = keeper->investmentEntities[1]->investmentPlans[0].Amount;
    // The first property takes 13 for both of its plans and the third plan ends the run. The row
    // with 17 is never reached, so the second property keeps the amount it had before.
    EXPECT_FALSE(keeper->Apply(R"({"collections":[)" + row(13, 3) + "," + row(17, 1) + "]}"));
    EXPECT_EQ(first.investmentPlans[0].Amount, 13);
    EXPECT_EQ(first.investmentPlans[1].Amount, 13);
    EXPECT_EQ(keeper->investmentEntities[1]->investmentPlans[0].Amount, secondBefore);
    EXPECT_FALSE(files::Exists(InvestmentEntityDynamicData::FilePath()));
}

TEST_F(Investing, TheRepeatingCheckUnlocksDueDaysOnGameTimeUntilCancelled) {
    InvestmentHandler& handler = Started();
    ASSERT_EQ(handler.BuyPlan("PI.REDCYCLES.Text", InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    const auto investment = handler.GetInvestment("PI.REDCYCLES.Text");
    const auto& days = *investment->GetEarnings().DailyEarnings();
    handler.CheckForInvestmentWithInterval();
    Pass(24.01);
    // The day is due by the clock, but a single frame has run and the repeating check has not come
    // round yet.
    EXPECT_FALSE(days[0]->IsUnlocked());
    RunFor(1.2f);
    EXPECT_TRUE(days[0]->IsUnlocked());

    handler.CheckForInvestmentWithIntervalCancel();
    Pass(24);
    // Six seconds is longer than the configured interval of 5, so a check still running would have
    // unlocked day 2 by now.
    RunFor(6);
    EXPECT_FALSE(days[1]->IsUnlocked());
    // A server clock behind the date of investment counts no days.
    Investment ahead("x", Weekly(3, 2), 10, DateTime::FromEpochMilliseconds(ServerTimeManager::NOW()).AddDays(2.5));
    // The start lies 2.5 days ahead. With false the raw count is given, cut towards zero to -2,
    // and by default it is held at 0, so no day unlocks.
    EXPECT_EQ(ahead.GetDaysInvested(false), -2);
    EXPECT_EQ(ahead.GetDaysInvested(), 0);
    ahead.CheckForEarnings();
    EXPECT_EQ(ahead.GetEarnings().GetPendingUnlockedEarnings(), 0);
}

TEST_F(Investing, TheKeeperListsByPriceReadsItsCacheOfflineAndStaysOne) {
    // A new entity comes with a weekly and a monthly plan. Leaving the monthly price out removes
    // the second plan, which makes a property that is for sale by the week only.
    const auto entity = [](std::string name, int weekly, std::optional<int> monthly) {
        auto made = std::make_shared<InvestmentEntity>(std::move(name));
        made->investmentPlans[0].Amount = weekly;
        if (monthly)
            made->investmentPlans[1].Amount = *monthly;
        else
            made->investmentPlans.pop_back();
        return made;
    };
    keeper->investmentEntities = {entity("a", 1000, 3000), entity("b", 500, std::nullopt), entity("c", 2000, 3000),
                                  entity("d", 500, 100)};
    const auto names = [](const std::vector<InvestmentEntity*>& entities) {
        std::vector<std::string> listed;
        for (const InvestmentEntity* e : entities) listed.push_back(e->name);
        return listed;
    };
    // Cheapest first, and equal prices keep the order of the list: b stands before d at 500, and a
    // before c at 3000. The monthly list below leaves b out because it has no such plan.
    EXPECT_THAT(names(keeper->GetTopInvestmentEntities(InvestmentPlan::Period::WEEKLY)),
                ElementsAre("b", "d", "a", "c"));
    EXPECT_THAT(names(keeper->GetTopInvestmentEntities(InvestmentPlan::Period::MONTHLY)), ElementsAre("d", "a", "c"));

    // A second keeper removes itself; the first keeps what it holds.
    Object::Create("Again").Add<InvestmentEntityDynamicData>();
    RunFrames(1);
    EXPECT_EQ(InvestmentEntityDynamicData::instance.Get(), keeper);
    EXPECT_EQ(keeper->investmentEntities.size(), 4u);

    // Offline, a new run's keeper takes the document it applied last.
    ASSERT_TRUE(files::Write(InvestmentEntityDynamicData::FilePath(), R"({"collections":[]})"));
    Destroy(keeper->Self());
    RunFrames(1);
    InvestmentEntityDynamicData::JsonString.clear();
    network::SetConnected(false);
    // The static text is cleared and the network is off, so the document can only come from the
    // file. It holds no rows and changes nothing, and the 20 properties show that the new keeper
    // started from the catalogue and not from the four set above.
    InvestmentEntityDynamicData& offline = InvestmentEntityDynamicData::Ensure();
    EXPECT_EQ(InvestmentEntityDynamicData::JsonString, R"({"collections":[]})");
    EXPECT_EQ(offline.investmentEntities.size(), 20u);
}

TEST_F(Investing, AReinvestmentWaitsForEveryDayToBePaidAndRunsThePlanAgainFromNow) {
    InvestmentHandler* handler = &Started();
    ASSERT_EQ(handler->BuyPlan("PI.JOEBROOKS.Text", InvestmentPlan::Period::WEEKLY), InvestmentHandler::Refusal::None);
    auto investment = handler->GetInvestment("PI.JOEBROOKS.Text");
    // 169 hours, so all seven days are due and unpaid when the first Reinvest is tried.
    Pass(7 * 24 + 1);
    handler->CheckForInvestmentUpdate();
    const int coins = ScoreManager::GetCoinBalance();
    EXPECT_EQ(handler->Reinvest(investment), InvestmentHandler::Refusal::UnknownPlan);  // would wipe unpaid days
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);

    const int paid = handler->CollectAndPay(investment);
    ASSERT_GT(paid, 0);
    ASSERT_EQ(handler->Reinvest(investment), InvestmentHandler::Refusal::None);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + paid - investment->investedAmount);

    Pass(23);
    handler = &Restarted();
    investment = handler->GetInvestment("PI.JOEBROOKS.Text");
    ASSERT_TRUE(investment);
    // Eight days have passed since the first purchase but 23 hours since the reinvestment. A count
    // of 0 after the restart shows that the new start date was stored.
    EXPECT_EQ(investment->GetDaysInvested(), 0);
    handler->CheckForInvestmentUpdate();
    EXPECT_THAT(Collected(investment->GetEarnings()), testing::Each(false));
    EXPECT_EQ(investment->GetEarnings().GetPendingUnlockedEarnings(), 0);
    // The check just run removes investments with every day paid. This one stays, because
    // reinvesting cleared the marks of its first round.
    EXPECT_TRUE(handler->IsInvested("PI.JOEBROOKS.Text"));
}
