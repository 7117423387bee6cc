#include "game/chapters/level_select/level_card.h"

#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/chapters/catalogue/level_record.h"
#include "game/traffic/course/course_rules.h"

namespace {

/// Whether the posts of the level's route show `sign` as its own picture: a rule whose post shows a sign of its own
/// kind (a carpool lane's, a fire station's) would not match the name under the card.
bool ShowsOwnFace(std::string_view chapterAsset, int level, Roadsigns sign) {
    for (const LevelChapter& chapter : kLevelChapters) {
        if (chapter.dataAsset != chapterAsset || level > std::ssize(chapter.Records())) continue;
        for (const std::string& name : chapter.Records().at(level - 1).features) {
            const CourseFeature* feature = course_rules::FindFeature(name);
            if (feature && feature->sign == sign && feature->Face() != EnumName(sign)) return false;
        }
    }
    return true;
}

}  // namespace

LevelFace LevelCardFace(std::string_view chapterAsset, int level) {
    if (chapterAsset == ChapterData::kLessonsPath) {
        const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
        if (intros && intros->Find(level)) return {intros->Find(level)->image, Tr(Format("Scolvar.Title.L{0}", level))};
    }
    // Named as the hub and the end screens name a level of this chapter.
    const char* word = chapterAsset == ChapterData::kNightPath ? "LevelScreens.Night" : "LevelScreens.Challenge";
    LevelFace face{"", Tr(word, level)};
    const auto chapter = assets::Load<ChapterData>(std::string(chapterAsset));
    if (!chapter || level < 1 || level > std::ssize(chapter->data)) return face;
    std::vector<Roadsigns> signs;
    for (Roadsigns sign : chapter->data[level - 1].roadSignsToDisplay) {
        if (ShowsOwnFace(chapterAsset, level, sign)) signs.push_back(sign);
    }
    if (signs.empty()) return face;
    const Roadsigns shown = signs[level % signs.size()];
    return {RoadSignData::PathOf(shown), Tr("Roadsign." + EnumName(shown))};
}
