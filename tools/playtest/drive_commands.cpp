#include "driver.h"
#include "engine/base/strings.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "event_commands.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/level/scenes/level_scene.h"
#include "game/vehicle/characters/character_manager.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "nav_commands.h"
#include "playtest.h"

namespace playtest {

bool InstructorHasTheControls() {
    if (!CharacterManager::instance) return false;
    const VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    const InGameCharacterSettings* instructor = car ? car->_characterManager.Get() : nullptr;
    if (!instructor) return true;  // The level has not opened yet.
    // One that waits at a target stands apart from the car, and the player drives there.
    const bool onTheWay = instructor->isGettingIn || (instructor->isWaitingAtPark && instructor->Root().Parent());
    return onTheWay || instructor->HoldsControls();
}

namespace {

constexpr float kHandOverPatience = 30;  ///< Seconds.

/// The chapter and number of the level that is loaded.
std::pair<const LevelChapter*, int> LoadedLevel() {
    for (const std::string& scene : scenes::Loaded()) {
        for (const LevelChapter& chapter : kLevelChapters) {
            const int number = LevelDataManager::LevelNumberOf(scene);
            if (number > 0 && LevelDataManager::LevelName(chapter.mode, number) == scene) return {&chapter, number};
        }
    }
    Fail("no level is loaded");
}

DriveResult DriveLoadedLevel(bool careless) {
    const auto [chapter, number] = LoadedLevel();
    const level_scene::Plan plan = level_scene::PlanOf(*chapter, number);
    const CourseRules* rules = FindComponent<CourseRules>();
    if (!rules) Fail("the level has no road rules");
    // The driver uses the HUD's controls, which the instructor holds while getting in.
    if (!WaitUntil([] { return !InstructorHasTheControls(); }, kHandOverPatience))
        Fail("the instructor never gave the controls back");
    return DriveLevel(plan.course, rules->demands, careless);
}

/// The last drive's end, for the condition `drove`.
std::optional<DriveResult> lastDrive;

Json Drive(const Words& words) {
    if (!words.empty() && words[0] == "route") return DriveRoute();
    const bool careless = !words.empty() && words[0] == "careless";
    if (!words.empty() && !careless) Fail(Format("expected careless, not \"{0}\"", words[0]));
    const DriveResult result = EventCourseLoaded() ? DriveEvent() : DriveLoadedLevel(careless);
    lastDrive = result;
    Json breaks = Json::Array();
    for (const std::string& text : result.breaks) breaks.Add(Json(text));
    return Json()
        .Set("result", result.result)
        .Set("seconds", result.seconds)
        .Set("metres", result.metres)
        .Set("rules_broken", result.rulesBroken)
        .Set("hits", result.hits)
        .Set("stars", result.stars)
        .Set("headlights", result.headlights)
        .Set("backed_in", result.backedIn)
        .Set("passed", result.passed)
        .Set("breaks", breaks);
}

std::string DroveComplaint(const Words& words) {
    if (!lastDrive) return "nothing has been driven";
    const DriveResult& drive = *lastDrive;
    if (drive.result != words[0]) return Format("the drive ended {0}", drive.result);
    const std::string manner = words.size() > 1 ? words[1] : "";
    if (manner == "clean" && (drive.rulesBroken > 0 || drive.hits > 0))
        return Format("the drive broke {0} rules and hit {1} things", drive.rulesBroken, drive.hits);
    if (manner == "unlawful" && drive.rulesBroken == 0) return "the drive broke no rule";
    if (!manner.empty() && manner != "clean" && manner != "unlawful")
        return Format("expected clean or unlawful, not \"{0}\"", manner);
    return "";
}

std::string PunishedComplaint(const Words&) {
    if (!lastDrive) return "nothing has been driven";
    const DriveResult& drive = *lastDrive;
    if (drive.rulesBroken == 0) return "the drive broke no rule";
    if (drive.result == "police" || (drive.result == "won" && drive.stars < 3)) return "";
    return Format("the drive ended {0} with {1} stars", drive.result, drive.stars);
}

std::string BrokeComplaint(const Words& words) {
    if (!lastDrive) return "nothing has been driven";
    if (words.empty()) Fail("expected the words of a notice");
    std::string wanted;
    for (const std::string& word : words) wanted += (wanted.empty() ? "" : " ") + ToLower(word);
    for (const std::string& text : lastDrive->breaks) {
        if (ToLower(text).find(wanted) != std::string::npos) return "";
    }
    std::string shown;
    for (const std::string& text : lastDrive->breaks) shown += (shown.empty() ? "" : "; ") + text;
    return Format("no broken rule was \"{0}\" (the drive broke: {1})", wanted, shown.empty() ? "none" : shown);
}

std::string LitComplaint(const Words&) {
    if (!lastDrive) return "nothing has been driven";
    return lastDrive->headlights == 0 ? "the drive ended with the headlights off" : "";
}

std::string BackedComplaint(const Words&) {
    if (!lastDrive) return "nothing has been driven";
    return lastDrive->backedIn ? "" : "the drive did not back into a gap";
}

std::string PassedComplaint(const Words&) {
    if (!lastDrive) return "nothing has been driven";
    return lastDrive->passed > 0 ? "" : "the drive passed no slower car across a no-passing line";
}

const Command kDrive{"drive [careless|route]", Drive};
/// `drove won clean`: the last drive was won with no rule broken and nothing hit; `unlawful`: with a rule broken.
const Condition kDrove{"drove RESULT [clean|unlawful]", DroveComplaint};
/// `punished`: the last drive broke a rule and was won with fewer than three stars, or ended with the police.
const Condition kPunished{"punished", PunishedComplaint};
/// `broke WORDS...`: one of the last drive's notices of a broken rule contains these words, in any case.
const Condition kBroke{"broke WORDS...", BrokeComplaint};
/// `lit`: the last drive ended with the headlights on.
const Condition kLit{"lit", LitComplaint};
/// `backed`: the last drive ended backed into a gap at the kerb.
const Condition kBacked{"backed", BackedComplaint};
/// `passed`: the last drive went past a slower car across a no-passing line.
const Condition kPassed{"passed", PassedComplaint};

}  // namespace
}  // namespace playtest
