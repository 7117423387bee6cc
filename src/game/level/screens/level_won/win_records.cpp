/*
 * Turns the results of a won level, which lie in global run state, into analytics, test-drive
 * progress and the decision to ask for a rating. The two clamped figures feed the end report and
 * are public as well. Test-drive progress is kept in prefs under keys that start with the car's
 * name, while the rating check only reads.
 */
#include "game/level/screens/level_won/win_records.h"

#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/level/screens/screen_flow.h"
#include "game/promotion/rate_us.h"

using namespace VNLGameConstants;

namespace win_records {
namespace {

constexpr int kLastRatingDay = 7;
constexpr int kWinsOnFirstDay = 5, kWinsOnLaterDays = 1;

void ReportEndOfLevel() {
    AnalyticsEvent event("end_level");
    event.DetailedMode().Level().ClosingBalances();
    event.Add("keys_earned", KeysEarnedInThisLevel).Add("bp_earned", BluePrintsEarnedInThisLevel);
    event.Add("end_reason", "win").Add("stars", currentStarCount);
    event.Add("coin_earned", screen_flow::LastLevel().coinsEarned);
    event.Add("rules_followed", RulesFollowed()).Add("car_health", CarHealth()).Controls();
    // Just these two parts are guarded: if one throws, the error is logged and the event still
    // goes out with what was added before and the broken-rules count.
    try {
        event.LevelType().LevelTime();
    } catch (const std::exception& error) {
        LogError(std::string("Error end_level level_time error ") + error.what());
    }
    event.Add("broken_rules_count", copBustingRuleBreakCountInCurrentLevel).Send();
}

}  // namespace

int RulesFollowed() {
    // With 5 rules and 7 counted as broken this gives 0, not -2.
    return std::max(0, noOfRulesTotalInLastLevel - noOfRulesNotFollowedInLastLevel);
}

int CarHealth() {
    // With a maximum of 3, a stored 4 becomes 3 and a stored -1 becomes 0.
    return std::max(0, std::min(carHealthInLastLevel, carMaxHealthInLastLevel));
}

void ReportWin() {
    if (MarkFirstTime("FTUE_end_level_1")) {
        VNLFirebaseEventsManager::FTUEEndLevel1(GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents());
    }
    ReportEndOfLevel();
    if (curMode != ChapterMode::FREE) VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent("win");
}

void CheckTestDriveOver() {
    // A copy, because CurrentCar may change below while the keys must go on naming the tested car.
    const std::string car = CurrentCar;
    const _DynamicCarProperties* record = CarDynamicData::Find(car).get();
    if (car == CarBeforeTestDrive.Get() || !record) return;
    if (IsCarUnlocked(car)) return LogError("An owned car counts as on a test drive: " + car);
    if (prefs::GetInt(car + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, record->_TestDriveAdsValue) >= 1) {
        return LogError("A car is driven without its test-drive videos: " + car);
    }

    // The key joins car, mode and level number, so replaying the same level in the same mode does
    // not use up a second one.
    const std::string playedKey =
        Format("{0}{1}{2}_{3}", car, KEY_TESTDRIVELEVELPLAYED, EnumName(curMode), screen_flow::LastLevel().number);
    if (prefs::GetBool(playedKey)) return;
    VNLFirebaseEventsManager::FireEndLevelTestDriveEvent();
    const std::string levelsKey = car + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT;
    // Without a stored count the drive starts from testDriveLevelsCount: a count of 3 goes to 2, 1
    // and 0, and at 0 the earlier car returns.
    const int levelsLeft = prefs::GetInt(levelsKey, testDriveLevelsCount) - 1;
    prefs::SetInt(levelsKey, levelsLeft);
    if (levelsLeft <= 0) CurrentCar = CarBeforeTestDrive.Get();
    prefs::SetBool(playedKey, true);
    prefs::Save();
}

bool IsRatingDue(int day) {
    if (!IsInternetAvailable() || day > kLastRatingDay) return false;
    // A count of 4 on day 1 is too few, while 1 on day 3 is enough; day 8 has already been refused
    // above.
    const bool hasWonEnough = GetRateUs_StarCountForDay(day) >= (day == 1 ? kWinsOnFirstDay : kWinsOnLaterDays);
    return hasWonEnough && !GetRateUs_PopUpShownStatusForDay(day) && !RateUs::IsDone();
}

}  // namespace win_records
