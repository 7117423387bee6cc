/*
 * Stores which instructor the player picks, keeps the ticks on the cards in step with it and tells
 * listeners and analytics. OnStart shows the stored choice, and SelectCharacter replaces it when a
 * card is tapped. In the intro scene a choice also leads on to the lesson grid.
 */
#include "game/chapters/level_select/select_instructor.h"

#include "engine/scene/scenes.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"

using namespace VNLGameConstants;

std::string InstructorPortrait() {
    return Format("Char/{0}_happy", InstructorNames[GetSelectedInstructorIndex()]);
}

void SelectInstructor::OnStart() {
    // Until a choice is stored the ticks stay as laid out; a name that is no instructor's shows none.
    if (!CurrentlyChosenCharacter.Exists()) return;
    const auto found = std::ranges::find(InstructorNames, CurrentlyChosenCharacter.Get());
    ShowTick(found == InstructorNames.end() ? -1 : static_cast<int>(found - InstructorNames.begin()));
}

void SelectInstructor::SelectCharacter(int tick) {
    // The name is stored before the signals are raised, so a listener that reads the choice finds
    // the new one.
    if (tick >= 0 && tick < std::ssize(InstructorNames)) CurrentlyChosenCharacter = InstructorNames[tick];
    ShowTick(tick);
    OnInstructorChosen.Raise();
    chosen.Raise();

    // Kept in a variable because both reports depend on it, the second one after the scene change
    // was asked for.
    const bool isFirstChoice = MarkFirstTime("FTUE_selectInstructor");
    if (isFirstChoice) AnalyticsEvent("ftue_select_instructor").Add("name", CurrentlyChosenCharacter).LeaveOpen();
    if (scenes::Active() == sceneNameIntro) {
        gameState = GameStates::LEVEL_SELECT;
        scenes::Load(sceneNameLevelSelectScolvar);
    }
    AnalyticsEvent("select_instructor")
        .Add("name", CurrentlyChosenCharacter)
        .Add("source", isFirstChoice ? "ftue" : "setting")
        .Send();
}

void SelectInstructor::ShowTick(int tick) {
    // One pass both sets the new tick and clears the old one; -1 matches no index and clears them
    // all.
    for (int i = 0; i < std::ssize(Chosen_CharacterTick); ++i) Chosen_CharacterTick[i]->SetActive(i == tick);
}
