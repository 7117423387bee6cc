/*
 * Picks a level card's picture and caption from the chapter's data, falling back to a numbered
 * caption without a picture when no sign can be found.
 */
#include "game/chapters/level_select/level_card.h"

#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "game/chapters/catalogue/level_data.h"

LevelFace LevelCardFace(std::string_view chapterAsset, int level) {
    if (chapterAsset == ChapterData::kLessonsPath) {
        const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
        if (intros && intros->Find(level)) return {intros->Find(level)->image, Tr(Format("Scolvar.Title.L{0}", level))};
    }
    // Named as the hub and the end screens name a level of this chapter.
    const char* word = chapterAsset == ChapterData::kNightPath ? "LevelScreens.Night" : "LevelScreens.Challenge";
    LevelFace face{"", Tr(word, level)};
    const auto chapter = assets::Load<ChapterData>(std::string(chapterAsset));
    // Levels count from 1 and data from 0, so this check must precede data[level - 1].
    if (!chapter || level < 1 || level > std::ssize(chapter->data)) return face;
    const std::vector<Roadsigns>& signs = chapter->data[level - 1].signsAsNamed;
    if (signs.empty()) return face;
    // Level 5 with three signs takes index 5 % 3 = 2, the third.
    const Roadsigns shown = signs[level % signs.size()];
    return {RoadSignData::PathOf(shown), Tr("Roadsign." + EnumName(shown))};
}
