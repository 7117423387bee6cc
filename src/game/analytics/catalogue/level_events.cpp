/*
 * Builds the analytics reports made around playing a level: test drives, intro and end-of-level
 * settings, revive and in-game popups, button taps and first-time steps. A reporter names an
 * event, chains parameters onto it and finishes by sending it or leaving it open, and some moments
 * also go to AdjustEventHandler. Many values are not passed in but read from shared state when the
 * reporter runs, such as the last played level, the current car, the mode and the coin balance.
 * Call a reporter before that state moves on to the next level or car, or it describes the wrong
 * one.
 */
#include "game/analytics/catalogue/level_events.h"

#include "engine/storage/prefs.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/links/cars_link.h"
#include "game/analytics/links/freedrive_link.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/score_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

namespace VNLFirebaseEventsManager {
namespace {

// Used by both test drive reports, so a start and its end name the level in the same way. Free
// mode has no level to name and gives its detailed mode word instead.
std::string TestDriveLevel() {
    return play_context::IsFreeMode() ? GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents()
                                      : lastPlayedLevel.Get();
}

// A test drive counts as paid for once no videos are left to watch on a car that is still locked.
// With testDriveVideos at 2 and nothing stored, videosLeft is 2 and the answer is false; when the
// stored count for that car reaches 0 it turns true. Unlocking the car ends this state whatever
// the count says.
bool IsOnTestDrive(const ReportedCar& car) {
    const int videosLeft = prefs::GetInt(car.name + "_testDriveUnlockWatchAdsCount", car.testDriveVideos);
    return car.isTestDrive && !IsCarUnlocked(car.name) && videosLeft < 1;
}

// The analytics event carries the chapter and is left open, while the Adjust event is tracked at
// once and gets the name alone. Nothing here remembers whether the step was reported before.
void FirstTimeStep(const std::string& name, const std::string& chapter) {
    AnalyticsEvent(name).Add("content_name", chapter).LeaveOpen();
    AdjustEventHandler::TrackEvent(name);
}

}  // namespace

// A running event takes precedence over a ride, and an event without a word of its own is reported
// under the passenger name. Outside both the result is an empty string, which callers must expect.
std::string GetOwEventName() {
    if (EventHandler::IsEventActive()) {
        const std::string word = play_context::RunningEventWord();
        return word.empty() ? std::string(passengerEventName) : word;
    }
    // The intro and reward screens count as part of the ride, so a report made just before the
    // mission becomes active, or just after it stops, still carries the ride's name.
    const bool isRide = MissionManager::IsMissionActive() || RideScreens::introOrRewardShowing();
    return play_context::IsFreeMode() && isRide ? std::string(passengerEventName) : "";
}

void FireStartLevelTestDriveEventIfPossible() {
    // A report must never stop a level from starting.
    try {
        const std::optional<ReportedCar> car = ReportedCars::find(CurrentCar.Get());
        // The empty check has to come first, because the car is dereferenced right after it.
        // Leaving before the event is built means that an unknown car, or one not on a test drive,
        // reports nothing.
        if (!car || !IsOnTestDrive(*car)) return;
        AnalyticsEvent event("start_level_test_drive");
        event.DetailedMode().Add("level", TestDriveLevel()).Add("opening_coin_balance", ScoreManager::GetCoinBalance());
        // The number is reported one higher than it is held, so car 0 goes out as 1. The end
        // report shifts its index in the same way, which keeps the two comparable.
        event.Add(common_parameters::CurrentCar(car->number + 1));
        event.Add("test_drive_unlocked_source", GetTestDriveUnlockSource(car->name)).LevelType().Source().Send();
    } catch (const std::exception& error) {
        LogError(std::string("ex : ") + error.what());
    }
}

// Unlike the start report this one does not check for a test drive, and its end reason is fixed.
// The caller has to know that a test drive has just ended in a win.
void FireEndLevelTestDriveEvent() {
    AnalyticsEvent event("end_level_test_drive");
    if (!play_context::IsFreeMode()) event.LevelTime();
    event.Mode().Add("level", TestDriveLevel()).Add("closing_coin_balance", ScoreManager::GetCoinBalance());
    event.Add(common_parameters::CurrentCar(Last_Current_Index + 1));
    event.Add("test_drive_unlocked_source", GetTestDriveUnlockSource(CurrentCar));
    event.LevelType().Add("end_reason", "win").Send();
}

void GetEndLevelControlsFirebaseEvent(const std::string& end_reason) {
    GetEndLevelControlsFirebaseEvent(end_reason, AnalyticsEvent("get_end_level_controls"));
}

// Takes the event by value and sends it, so the caller hands over an event that is still unsent
// and must not send it again. Each call also tracks one "end_level" with Adjust, so a second call
// for the same level would count as another end.
void GetEndLevelControlsFirebaseEvent(const std::string& end_reason, AnalyticsEvent event) {
    event.AddIfGiven("end_reason", end_reason).Add(common_parameters::ControlSettings());
    event.Add("auto_parking", CurrentAutoParkingOptionForFirebaseEvents());
    event.Add("sfx", CurrentSFXOptionForFirebaseEvents());
    event.Add("level", lastPlayedLevel).Add("event_name", GetOwEventName()).DetailedMode().Send();
    AdjustEventHandler::TrackEvent("end_level");
}

void DisplayLevelIntro(const std::string& action) {
    AnalyticsEvent event("display_level_intro");
    event.Add("action", action).Level().DetailedMode().Source().SendWithFirstTime("display_ftue_level_intro");
}

void FTUETutorialEvent(const std::string& action) {
    AnalyticsEvent("first_time_tutorial_screen").Mode().ChapterInfo().Add("action", action).Send();
}

void RevivePopupShown(const std::string& action, const std::string& end_reason, const std::string& car_name) {
    AnalyticsEvent event("revive_popup_shown");
    event.DetailedMode().Level().Add("action", action);
    event.AddIfGiven("car_name", car_name).Add("end_reason", end_reason).Send();
}

// The loss reason is looked up here rather than passed in, as RevivePopupShown has it, so the call
// belongs to the time when that loss is still the current one. An empty test drive car name leaves
// its parameter out.
void DisplayRevivePopup(const std::string& action, const ReportedCar& car, const std::string& button_name,
                        const std::string& testDiveCarName) {
    AnalyticsEvent event("display_revive_popup");
    event.Add("action", action).Mode().Add("end_reason", common_parameters::LossReason()).ChapterInfo().Passenger();
    event.Add(common_parameters::CarItem(car)).AddIfGiven("testdrive_car_shown", testDiveCarName);
    event.Add("button_name", button_name).Source().SourceType().Level().Send();
}

void DisplayInGamePopUp(const std::string& action, const std::string& popupName, const std::string& popupText) {
    AnalyticsEvent event("display_ingame_popup");
    event.ChapterTitle().ChapterInfo();
    event.Add("popup_name", popupName).Add("popup_shown_text", popupText).Add("action", action).Send();
}

void DisplayInGameMissedPopUp(const std::string& action, const std::string& popupName,
                              const std::string& notificationType, const std::string& event_name) {
    AnalyticsEvent event("display_ingame_notification_popup");
    event.ChapterTitle().Add("popup_name", notificationType).Level();
    event.Add("popup_shown_text", popupName).Add("event_name", event_name).Add("action", action).Send();
}

// Everything the caller passes is optional: empty strings are left out, and so is a multiplier
// that is not positive. A multiplier of 3 is reported, one of 0 is not.
void DisplayInterimRightPanelFirebaseEvent(const std::string& action, const std::string& panelRight,
                                           const std::string& buttonName, int multipler, const std::string& state) {
    AnalyticsEvent event("display_interim_right_panel");
    event.AddIfGiven("action", action).AddIfGiven("button_name", buttonName).AddIfPositive("multipler", multipler);
    event.AddIfGiven("panel_right", panelRight).AddIfGiven("state", state);
    event.ChapterInfo().PassengerEventName().Passenger().DetailedMode().Send();
}

void AbondonOpenWorld(const std::string& action, const std::string& btnName, const std::string& source) {
    AnalyticsEvent event("display_abandon_level");
    event.Mode().OpenWorldInfo().PassengerEventName();
    event.AddIfGiven("button_name", btnName).Add("source", source).Add("action", action).Send();
}

void ScreenButtonTap(const std::string& buttonName, const std::string& source) {
    AnalyticsEvent event("screen_button_tap");
    event.DetailedMode().Level().Add("button_name", buttonName).Add("source", source).Send();
}

// Shares its event name with ScreenButtonTap but describes the place by chapter information
// instead of the level.
void ScreenButtonTapFirebaseEventUpdated(const std::string& buttonName, const std::string& source) {
    AnalyticsEvent event("screen_button_tap");
    event.DetailedMode().ChapterInfo().Add("button_name", buttonName).Add("source", source).Send();
}

// An automatic respawn is reported under the button tap's event name. The "auto_respawn" reason is
// what tells it apart from a real tap, so keep it when changing the parameters.
void RespawnFirebaseEvent(int spawnCounter) {
    AnalyticsEvent event("screen_button_tap");
    event.DetailedMode().ChapterInfo().Passenger().Source();
    event.Add("reason", "auto_respawn").Add("counter", spawnCounter).Add("button_name", "respawn").Send();
}

void FTUEChapterName(const std::string& chapter_name) {
    FirstTimeStep("ftue_chapter_name", chapter_name);
}

void FTUETapLevel1(const std::string& chapter_name) {
    FirstTimeStep("ftue_tap_level_1", chapter_name);
}

void FTUEStartLevel1(const std::string& chapter_name) {
    AnalyticsEvent("ftue_start_level_1").Source().LeaveOpen();
    FirstTimeStep("ftue_start_level_1", chapter_name);
}

void FTUEEndLevel1(const std::string& chapter_name) {
    FirstTimeStep("ftue_end_level_1", chapter_name);
}

}  // namespace VNLFirebaseEventsManager
