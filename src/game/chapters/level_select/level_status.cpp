/*
 * Sets up each button of a level grid from the player's progress and moves the grid on to the last
 * unlocked level. A button reads its number from its object's name when it starts, and its stars,
 * time picture and lock all follow from that number. It then takes the unlocked or the locked
 * look. A tap hands the level's name to the LevelSelect screen, which starts it.
 */
#include "game/chapters/level_select/level_status.h"

#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/level_select/level_select.h"
#include "game/chapters/level_select/small_components.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"

using VNLGameConstants::curMode;

namespace {

constexpr Color kSettled = kBlack.WithAlpha(0.58f);  ///< A button that is locked or already won.
constexpr float kDimmed = 0.46875f;
constexpr int kLevelsInSightAtStart = 4;

}  // namespace

void LevelStatus::OnStart() {
    // The number has to come first: the stars, the picture and the lock below are all looked up by
    // it.
    CurrentLevelNumber = LevelShortUtility::LevelNumberOf(Self().name);
    stars = ScoreManager::GetStarsFor(CurrentLevelNumber);
    LevelNumberTextSmall->text = std::to_string(CurrentLevelNumber);
    if (LevelDataManager::instance)
        levelTimeImage->sprite = LevelDataManager::instance->GetDayNightImageAccordingToPara(CurrentLevelNumber);

    const bool isUnlocked = ScoreManager::IsLevelUnlocked(CurrentLevelNumber);
    ui::Button& button = Self().Require<ui::Button>();
    button.interactable = isUnlocked;
    button.clicked.Add(*this, &LevelStatus::Tapped);
    LockImg = ui::Node(Self()).Find("lock");
    LockImg->SetActive(!isUnlocked);
    if (isUnlocked) {
        ShowUnlocked();
    } else {
        ShowLocked();
    }
}

std::string LevelStatus::GetLevelName() const {
    return LevelDataManager::LevelName(curMode, CurrentLevelNumber);
}

void LevelStatus::ShowUnlocked() {
    for (int i = 0; i < std::ssize(star); ++i) {
        star[i]->Self().SetActive(true);
        // With 2 stars, the images 0 and 1 show StarON and the image 2 shows StarOff.
        star[i]->sprite = i < stars ? StarON : StarOff;
    }
    LevelNumberTextSmall->color = kWhite;
    levelTimeImage->color = kWhite;
    // An unlocked level without stars keeps its pulse and its bright face, which sets it apart
    // from the ones already won.
    if (stars > 0) StopInviting();
}

void LevelStatus::ShowLocked() {
    StopInviting();
    for (const Ref<ui::Image>& one : star) one->Self().SetActive(false);
    for (const Ref<ui::Image>& image : ImagesNeedToDim) image->color.a = kDimmed;
    LevelNumberText->color.a = kDimmed;
    LevelNumberTextSmall->color = dimTextColor;
    levelTimeImage->color = kWhite.WithAlpha(0.6f);
}

void LevelStatus::StopInviting() {
    Self().Require<ui::Pulse>().SetEnabled(false);
    ui::Image& face = Self().Require<ui::Image>();
    face.color = kSettled;
    face.bottomColor.reset();
    face.rimColor = kWhite.WithAlpha(0.14f);
}

void LevelStatus::Tapped() {
    if (LevelSelect* screen = FindComponent<LevelSelect>()) screen->StartLevel(GetLevelName());
}

float LevelSelectContainerPosition::StepOf(ChapterMode mode) {
    return mode == ChapterMode::NIGHT ? 96 : 90;
}

void LevelSelectContainerPosition::OnStart() {
    // The count of rows is held to at least 1 below, so that a grid set to 0 rows does not divide
    // by zero.
    CurrentLevelNumber = ScoreManager::GetLastUnlockLevelForChapter(curMode);
    // The columns keep their width whatever the number of rows, so each level moves the grid on by a share of one.
    const float step = 2 * StepOf(curMode) / static_cast<float>(std::max(1, rows));
    // By day with two rows the step is 2 * 90 / 2 = 90, so level 10 gives 90 * (10 - 4) = 540.
    // Levels 1 to 4 give 0, as the clamp keeps the offset from going negative.
    levelSelectContainerRectTransform->SetOffset(
        step * static_cast<float>(std::max(0, CurrentLevelNumber - kLevelsInSightAtStart)));
}
