/*
 * Sets up a chapter tile from its saved unlock flag, finds a level's city and intro in the
 * chapter's data, and opens scenes behind the loader.
 */
#include "game/chapters/legacy/chapter_tiles.h"

#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/core/constants/texts.h"
#include "game/loading/loading_multiple_scenes.h"

void ChapterStatus::OnCreate() {
    lockcondition[0]->text = Format("{0}/{1}", Stars_achived, totalStarsForThisChapter);
    // A licence tile keeps the count of stars and skips the lock, the saved flag and the toast.
    if (isLicence) return;

    const bool isUnlocked = prefs::GetBool(unlockedPrefKey);
    lockImage->SetActive(!isUnlocked);
    starImage->SetActive(isUnlocked);
    if (lockStar) lockStar->SetActive(!isUnlocked);
    if (isUnlocked && unlockedPrefKey == "unlockFree") lockStatus->SetActive(false);
    HideToast();
    if (isUnlocked) return;

    // Replaces the earned count set above with the number needed.
    lockcondition[0]->text = std::to_string(stars_required);
    lockcondition[1]->text = Tr("ChapterStatus.Need.Text", stars_required);
    for (const Ref<ui::Text>& text : lockcondition) VNLGameConstants::SetLineSpaceIfItIsArabic(text.Get());
}

Routine ChapterStatus::showtoast(float seconds) {
    toast->SetActive(true);
    endcoroutine = true;
    co_await Seconds(seconds);
    HideToast();
}

void ChapterStatus::HideToast() {
    endcoroutine = false;
    toast->SetActive(false);
}

// City 2 is checked last and wins if both list the level. An index beyond _environmentScenes
// throws.
std::string ChapterConfig::GetCityScene(int level) {
    if (Lists(_City1Scenes, level)) cityIndex = 0;
    if (Lists(_City2Scenes, level)) cityIndex = 1;
    return _environmentScenes.at(cityIndex);
}

bool ChapterConfig::Lists(const std::vector<std::string>& sceneNames, int level) const {
    // Accepts both spellings, such as _Level_5 and _level_5 after the chapter's name.
    return std::ranges::any_of(sceneNames, [&](const std::string& scene) {
        return scene == Format("{0}_Level_{1}", name, level) || scene == Format("{0}_level_{1}", name, level);
    });
}

ChapterConfig::CharIntroSettings ChapterConfig::IntroOf(int level) const {
    // Levels count from 1, so level 1 reads entry 0; one out of range gets empty settings.
    return level >= 1 && level <= std::ssize(IntroSettings) ? IntroSettings[level - 1] : CharIntroSettings();
}

void Chapters::Open(std::string_view scene) {
    // The loader is added first, over the current scene.
    scenes::Load(LoadingMultipleScenes::SceneLoaderName, scenes::Mode::Additive);
    scenes::Load(scene);
}
