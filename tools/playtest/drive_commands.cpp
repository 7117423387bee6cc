#include "driver.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/level/scenes/level_scene.h"
#include "playtest.h"

namespace playtest {
namespace {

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

Json Drive(const Words& words) {
    const bool careless = !words.empty() && words[0] == "careless";
    if (!words.empty() && !careless) Fail(Format("expected careless, not \"{0}\"", words[0]));
    const auto [chapter, number] = LoadedLevel();
    const level_scene::Plan plan = level_scene::PlanOf(*chapter, number);
    const CourseRules* rules = FindComponent<CourseRules>();
    if (!rules) Fail("the level has no road rules");
    const DriveResult result = DriveLevel(plan.course, rules->demands, careless);
    return Json()
        .Set("result", result.result)
        .Set("seconds", result.seconds)
        .Set("metres", result.metres)
        .Set("rules_broken", result.rulesBroken)
        .Set("hits", result.hits);
}

const Command kDrive{"drive [careless]", Drive};

}  // namespace
}  // namespace playtest
