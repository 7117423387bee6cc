// The analytics report "start_level", and the test-drive level that a free drive uses up.

#include "engine/base/log.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/level/customisation_link.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"

using namespace VNLGameConstants;

namespace {

// Only the presence of this key is ever tested, so the text stored under it carries no meaning of
// its own.
constexpr Stored<std::string> firstLevelStarted{"FTUE_start_level_1"};

/// Counts a start of the chapter and answers the user property's name and new count.
void CountChapterStart() {
    // The counter is raised before it is read, so the property already includes this start: a
    // stored 4 becomes 5, and "5" is sent.
    const auto count = [](const Stored<int>& counter, const std::string& property) {
        counter += 1;
        VNLFirebaseHelper::UserProperty(property, std::to_string(counter.Get()));
    };
    // At most one of these three tests matches; in any other mode nothing is counted and no
    // property is sent.
    if (curMode == ChapterMode::SCOLVAR) count(fb_scolvar_played, "scolvar_played");
    if (curMode == ChapterMode::CHALLENGES) count(fb_challenges_played, "challenges_played");
    if (curMode == ChapterMode::FREE) count(fb_free_drive_played, "free_drive_played");
}

/// The car that is driven: the event's own one while an event runs.
void AddCar(AnalyticsEvent& event) {
    const auto catalogue = CarDynamicData::carDynamicData;
    // A car that the catalogue doesn't list leaves the report without car and customisation
    // parameters, but the report itself still goes out.
    if (!catalogue || !catalogue->IsCarExistInTheList(CurrentCar.Get())) return;
    // Just these three kinds of event are reported with currentCarSelectedForEvent; while another
    // kind runs, CurrentCar is reported as in a plain level.
    const bool eventCar = EventHandler::Running<SpeedControlEvent>() || EventHandler::Running<ValetParkingEvent>() ||
                          EventHandler::Running<StuntEvent>();
    if (eventCar) {
        if (const CarRecord car = catalogue->GetCarProperties(currentCarSelectedForEvent)) {
            // Car numbers go out counted from one: garage index 0 is reported as 1.
            event.Add("car_name", car->_CarName)
                .Add("car_no", car->_CarNumbInGarage + 1)
                .Add("car_category", std::string(EnumName(car->_CarCategory)));
        }
    } else {
        event.Add(common_parameters::CurrentCar(catalogue->GetCurrentCarNumber(CurrentCar.Get()) + 1));
    }
    if (const auto options = LevelCustomisation::chosenOptions()) {
        const std::pair<const char*, int> chosen[] = {
            {"color_no", options->color},      {"decal_no", options->decal}, {"rims_no", options->rim},
            {"spoilers_no", options->spoiler}, {"neon_no", options->neon},   {"police_decal_no", options->policeDecal}};
        // A negative index means that nothing is chosen, and its parameter is left out; index 0
        // goes out as 1.
        for (const auto& [parameter, index] : chosen) event.AddIf(index >= 0, parameter, index + 1);
    }
}

void AddEventData(AnalyticsEvent& event) {
    // An event that is registered but not active counts as none, so its data stays out of the
    // report.
    const BaseEvent* running = EventHandler::IsEventActive() ? EventHandler::Registered() : nullptr;
    if (!running) return;
    const BaseEventData& data = running->_eventData;
    event.Add("count_reward_coins", std::to_string(data.rewardValue))
        .Add("marker_no", data.markerNumber)
        .Add("marker_name", data.MarkerName);
    // The reward and marker values are already added here, so an event of none of the three kinds
    // below still sends those.
    if (const auto* speed = dynamic_cast<const SpeedControlEvent*>(running)) {
        event.Add("target_speed_limit", speed->data.targetSpeedLimit)
            .Add("timer_to_reach_speed_limit", speed->data.timerToReachSpeedLimit)
            .Add("damage_penalty_amount", speed->data.damagePenaltyAmount)
            .Add("scene_to_load", data.sceneToload);
    } else if (const auto* valet = dynamic_cast<const ValetParkingEvent*>(running)) {
        event.Add("max_damage", valet->data.maxDamage)
            .Add("road_sign_penalty", valet->data.roadSignPenalty)
            .Add("scene_to_load", data.sceneToload)
            .Add("total_rules", valet->data.totalRules);
    } else if (const auto* stunt = dynamic_cast<const StuntEvent*>(running)) {
        // The stunt's damage_penalty shares the parameter name that valet parking uses for its
        // road sign penalty.
        event.Add("road_sign_penalty", stunt->data.damage_penalty).Add("scene_to_load", data.sceneToload);
    }
}

/// A free drive in a car on test drive uses up one of its levels; the last one hands the old car back.
void CountTestDriveLevel() {
    const std::string car = CurrentCar.Get();
    const CarRecord record = CarDynamicData::Find(car);
    // Equal names mean that no test drive is under way, so there is nothing to count.
    if (CarBeforeTestDrive.Get() == car || !record) return;
    // This check and the one on the videos return before anything is sent or stored, so an error
    // leaves the count of levels as it was.
    if (IsCarUnlocked(car)) {
        return LogError(
            "ERROR, Hey programmer, Here is the error current car is unlocked already currentSelectedCarName : " + car);
    }
    // Without a stored count, the car still owes all of its test-drive videos.
    const int videosLeft = record->TestDriveVideosLeft();
    if (videosLeft >= 1) {
        return LogError(
            Format("ERROR, Hey programmer, Here is the error user using the car and user not watched the "
                   "test videos currentSelectedCarName :{0} testVideoAdsRemaining : {1}",
                   car, videosLeft));
    }
    // Sent while the test car is still the current one, before the count drops and the old car may
    // come back.
    VNLFirebaseEventsManager::FireEndLevelTestDriveEvent();
    const std::string levelsKey = car + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT;
    // Without a stored count the car starts from testDriveLevelsCount. A stored 2 becomes 1 and
    // the test drive goes on; a stored 1 becomes 0 and ends it.
    const int levelsLeft = prefs::GetInt(levelsKey, testDriveLevelsCount) - 1;
    prefs::SetInt(levelsKey, levelsLeft);
    prefs::Save();
    // From here on CurrentCar equals CarBeforeTestDrive, so the next call returns at its first
    // test.
    if (levelsLeft <= 0) CurrentCar = CarBeforeTestDrive.Get();
}

}  // namespace

bool GameManager::IsPoliceCar() const {
    const auto options = LevelCustomisation::chosenOptions();
    const std::string car = CurrentCar.Get();
    // Any one of the three is enough: a police decal chosen now, a car of the police category, or
    // decal 0 unlocked for this car even if it isn't worn. Without chosen options the other two
    // still decide.
    return (options && options->policeDecal >= 0) ||
           CarDynamicData::GetTheVehicleCategoryOfThisCar(car) == VehicleCategory::_911 ||
           IsCustomisationUnlockedForCar(car, CustomiseOptions::POLICE_DECAL, 0);
}

// Sends the reports of a level start in a fixed order. The test-drive level is counted last
// because that step can replace CurrentCar, which AddCar and the test-drive report before it
// should still see as the car being driven.
void GameManager::FirebaseEventStartLevel() {
    CountChapterStart();
    const std::string chapter = GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents();
    // Starting another level doesn't set the flag, so the first start of level 1 is reported even
    // when it comes later.
    if (!firstLevelStarted.Exists() && thisLevelNumber == 1) {
        firstLevelStarted = "oneTime";
        VNLFirebaseEventsManager::FTUEStartLevel1(chapter);
    }
    VNLFirebaseEventsManager::GetStartLevelEvent();

    AnalyticsEvent event("start_level");
    event.SessionCount().Add("level_session_count", 1).Add("content_name", chapter).ChapterInfo().OpeningBalances();
    event.Controls().Add("manual", CurrentManualDriveOptionForFirebaseEvents());
    AddCar(event);
    // A free drive counts as "free_drive" only while no event is active; with one running it gets
    // its level type the way a chapter level does.
    if (!isFreeMode || EventHandler::IsEventActive()) {
        event.LevelType();
    } else {
        event.Add("level_type", "free_drive");
    }
    AddEventData(event);
    if (isFreeMode) event.SourceType();
    event.Source().Send();

    AdjustEventHandler::TrackEvent("start_level");
    VNLFirebaseEventsManager::FireStartLevelTestDriveEventIfPossible();
    // The car named by testCarOnTheRoad is exempt: driving it uses up no test-drive level.
    if (isFreeMode && CurrentCar.Get() != testCarOnTheRoad) CountTestDriveLevel();
}
