#pragma once

#include "engine/ui/node.h"

/// The choice of the instructor who talks to the player in a level.
class SelectInstructor : public Component {
public:
    std::vector<Ref<Object>> Chosen_CharacterTick;  ///< In the order of `InstructorNames`.
    Ref<Object> ContinueCharacterSelection;         ///< The button that closes the choice.
    Ref<ui::Text> ContinueBtnText;
    Signal<> chosen;
    /// Raised by every choice, before `chosen`: a level on screen shows the new instructor.
    static inline Signal<> OnInstructorChosen;

    void OnStart() override;
    void SelectCharacter(int tick);

private:
    void ShowTick(int tick);
};

/// A dialog with the four instructors, hidden until its object is activated.
ui::Node BuildInstructorChoice(ui::Node screen);
/// The picture of the chosen instructor, smiling.
std::string InstructorPortrait();
