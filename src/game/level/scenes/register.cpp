#include "game/level/scenes/register.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/scene_names.h"
#include "game/level/links/chapters_link.h"
#include "game/level/links/traffic_link.h"
#include "game/level/scenes/level_scene.h"

namespace {

/// The picture the route's posts show for `sign`: that of a rule standing for it that puts up a post of another
/// face, as a carpool lane does, else the sign's own.
std::string PostFaceOf(const CoursePlan& rules, Roadsigns sign) {
    const auto other = std::ranges::find_if(rules.features, [sign](const CoursePlan::Placed& placed) {
        return placed.feature->sign == sign && placed.feature->Face() != EnumName(sign);
    });
    return other == rules.features.end() ? RoadSignData::PathOf(sign) : "Roadsigns/" + other->feature->Face();
}

/// A chapter's entry for the level select and the loading screen.
ChapterData DataOf(const LevelChapter& chapter) {
    ChapterData data;
    const std::vector<LevelRecord>& records = chapter.Records();
    // Held across the loop, so that the courses are all laid out on one town rather than each making its own.
    const City::Handle town = City::Acquire(VNLGameConstants::cityNameLA);
    for (size_t i = 0; i < records.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        LevelData::LevelDataStoreHelperClass& level = data.data.emplace_back();
        level.name = LevelDataManager::LevelName(chapter.mode, number);
        level.timePeriod = records[i].time;
        try {
            const CoursePlan rules = Course::LayOut(records[i]).rules;
            level.roadSignsToDisplay = rules.signs;
            for (Roadsigns sign : rules.signs) {
                level.facesOfSigns.push_back(PostFaceOf(rules, sign));
                if (level.facesOfSigns.back() == RoadSignData::PathOf(sign)) level.signsAsNamed.push_back(sign);
            }
        } catch (const std::exception& error) {
            LogError(Format("{0}: {1}", level.name, error.what()));
        }
    }
    return data;
}

}  // namespace

void RegisterLevelScenes() {
    JoinLevelToTraffic();
    JoinLevelToChapters();
    for (const LevelChapter& chapter : kLevelChapters) {
        assets::Register<ChapterData>(chapter.dataAsset, [&chapter] { return DataOf(chapter); });
        const int count = static_cast<int>(chapter.Records().size());
        for (int number = 1; number <= count; ++number) {
            scenes::Register(LevelDataManager::LevelName(chapter.mode, number), [&chapter, number](Object& root) {
                level_scene::Build(root, level_scene::PlanOf(chapter, number));
            });
        }
    }
}
