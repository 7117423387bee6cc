/*
 * Turns each lesson of the SCOLVAR chapters into one loading-screen picture, in catalogue order,
 * by its first taught rule or else by how it finishes.
 */
#include "game/flow/loading/level_intro.h"

#include "engine/storage/assets.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/chapters/catalogue/level_record.h"
#include "game/traffic/course/course_rules.h"

namespace {

constexpr char kParkingSign[] = "art/signs/parking";

std::string PictureOf(Roadsigns sign) {
    const auto data = assets::Load<RoadSignData>(RoadSignData::PathOf(sign));
    // If the sign's data does not load, its path stands in as the picture name.
    return data ? data->image : RoadSignData::PathOf(sign);
}

std::string PictureOf(const LevelRecord& lesson) {
    if (!lesson.features.empty()) {
        // The first feature alone decides; if no rule is found for it, the lesson counts as one
        // without a rule.
        if (const CourseFeature* taught = course_rules::FindFeature(lesson.features.front()))
            return "Roadsigns/" + taught->Face();
    }
    // A lesson without a rule practises a manoeuvre: the very first drive (the only one into an assisted bay) or
    // parking.
    return lesson.finish == FinishKind::AssistedBay ? PictureOf(Roadsigns::Test) : kParkingSign;
}

}  // namespace

LevelIntroData MakeLevelIntroData() {
    LevelIntroData intro;
    for (const LevelChapter& chapter : kLevelChapters) {
        if (chapter.mode != ChapterMode::SCOLVAR) continue;
        for (const LevelRecord& lesson : chapter.Records()) intro.scolvarIntroData.push_back({PictureOf(lesson), 0});
    }
    return intro;
}
