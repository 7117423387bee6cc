/*
 * Holds the small behaviours around the level grids: a staggered reveal, the lesson's sign, a
 * banner, a button kept back for new players and the parsing of level numbers from button names.
 * They work apart from each other, though the sign and the authoring aid load the same
 * LevelIntroData asset.
 */
#include "game/chapters/level_select/small_components.h"

#include <regex>

#include "engine/storage/assets.h"
#include "engine/ui/graphics.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"

using namespace VNLGameConstants;

Routine AnimatedLevels::Reveal() {
    // The first loop hides the children before the first wait, so none flashes up early. Ten
    // hidden children take about 0.6 seconds to appear.
    std::vector<Ref<Object>> hidden;
    for (Object* child : Self().Children()) {
        if (child->name != "Image") hidden.push_back(child->SetActive(false));
    }
    for (const Ref<Object>& child : hidden) {
        co_await Seconds(0.06f);
        // A child may be destroyed during the waits, so each reference is tested again before use.
        if (child) child->SetActive(true);
    }
}

void LevelIntroSignImage::SetImageFromData() {
    const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
    const LevelIntroData::LevelIntroDataClass* intro = intros ? intros->Find(thisLevelNoForLoadingText) : nullptr;
    // Without the asset or an entry for this lesson, the image keeps its picture and place.
    if (!intro) return;
    Self().Require<ui::Image>().sprite = intro->image;
    Self().SetLocalPosition({Self().LocalPosition().x, intro->yDiff, 0});
}

void NewLevelAddedBannerOneTime::OnStart() {
    Self().SetActive(!NewChallengesLevelBannerShown);
}

void FTUEButtonDisable::OnCreate() {
    Self().SetActive(prefs::Has(KEY_FTUE_INTRO_OVER_LEVEL_1));
}

int LevelShortUtility::LevelNumberOf(std::string_view buttonName) {
    // The standard library's grammar has no names for groups.
    static const std::regex pattern(std::regex_replace(kNamePattern, std::regex(R"(\?<[A-Za-z]+>)"), ""));
    std::match_results<std::string_view::const_iterator> match;
    // Both groups may be empty, so the match begins at the first character: "Level_12" gives "12",
    // while "Level 12" stops at the space and gives 0.
    if (!std::regex_search(buttonName.begin(), buttonName.end(), match, pattern)) return 0;
    return ParseInt(match.str(2)).value_or(0);
}

void LevelIntroDataTemp::OnStart() {
    const auto intros = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
    if (!intros) return LogError("Error, Hey Programmer LevelIntroData null ");
    // The shorter list sets the limit, so entries without a picture of their own stay as they are.
    const size_t count = std::min(intros->scolvarIntroImages.size(), intros->scolvarIntroData.size());
    for (size_t i = 0; i < count; ++i) intros->scolvarIntroData[i].image = intros->scolvarIntroImages[i];
}
