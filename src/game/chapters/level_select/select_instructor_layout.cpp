/*
 * Builds the dialog in which the player picks an instructor: one card for each name in
 * InstructorNames, and a button that hides the dialog. The SelectInstructor component sits on the
 * dialog's own object, and each card's tap calls it with the card's index.
 */
#include "game/chapters/level_select/select_instructor.h"
#include "game/chapters/widgets.h"
#include "game/core/constants/settings.h"

using namespace theme;

namespace {

void BuildInstructorCard(Node row, SelectInstructor& choice, int index) {
    const std::string name = VNLGameConstants::InstructorNames[index];
    const Node card = Card(row, ToLower(name)).Column(kTight, kTight).OnClick({choice, [&choice, index] {
                                                                                   choice.SelectCharacter(index);
                                                                               }});
    ui::Picture(card, "portrait", "Char/" + name + "_happy").Size(144);
    Label(card, Tr("Instructor." + name));

    // The tick is a green frame that floats over the whole card, so showing or hiding it does not
    // move the portrait or the label.
    const Node chosen = ui::Shape(card, "tick", kClear).Float().Fill().Round(kRadius).Rim(kGreen, 4);
    // Until a choice is stored, the tick stands on the instructor that a new player has.
    chosen->SetActive(name == VNLGameConstants::defaultSelectedChatacter);
    Icon(ui::Shape(chosen, "disc", kGreen).Size(40).Round().At(ui::kTopRight, {-kTight, -kTight}), "check", 28);
    // The position in this list must equal the card's index, because ShowTick compares the two.
    choice.Chosen_CharacterTick.push_back(chosen);
}

}  // namespace

Node BuildInstructorChoice(Node screen) {
    const Node dialog = Dialog(screen, "instructor_choice", Tr("Instructor.Title"), Tr("Instructor.Text"), {});
    dialog.Find("panel").Width(776);
    const Node done = Primary(dialog.Find("buttons"), "close", Tr("Instructor.Done"), widgets::Hide(dialog));

    // The component is added before the cards are built, since each card registers its tick with
    // it and binds its tap to it.
    auto& choice = dialog->Add<SelectInstructor>();
    choice.ContinueCharacterSelection = done;
    choice.ContinueBtnText = done.As<ui::Text>();
    const Node row = ui::Row(dialog.Find("content"), kGap);
    for (int index = 0; index < std::ssize(VNLGameConstants::InstructorNames); ++index)
        BuildInstructorCard(row, choice, index);
    return dialog;
}
