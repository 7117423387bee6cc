/*
 * Builds the feedback dialog and connects its parts to the FeedbackScript that runs it. The script
 * is added to the screen first, because the dialog's buttons are bound to its methods; the message
 * field, drop-downs and submit button are then stored in it. The screen is switched off at the
 * end, so the caller receives a complete but hidden form.
 */
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/text_field.h"
#include "game/promotion/feedback_script.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

constexpr float kFieldHeight = 144;
constexpr size_t kLongestMessage = 500;  ///< Characters.
constexpr float kChoiceWidth = 232;

ui::TextField& BuildMessageField(Node column) {
    const Node well =
        Well(column, "feedback_text").Round(12).Rim(kHairline, 1.5f).Height(kFieldHeight).FillWidth().Column(0, kGap);
    auto& field = well->Add<ui::TextField>();
    field.caption = Label(well, "").FontSize(kBodySize).Align(ui::kTopLeft).Grow().FillWidth();
    field.placeholder = Tr("FeedbackScreen.Placeholder.Text");
    field.maxLength = kLongestMessage;
    field.caretColor = kAmber;
    field.SetValue("");  // Shows the placeholder.
    return field;
}

/// A drop-down whose own words ask the question ("I am a", "Age group") until the player chooses.
ui::Dropdown& BuildChoice(Node row, std::string_view name, Ref<ui::Text>& caption) {
    // The options are empty here; the form fills them in each time it is enabled, in
    // RebuildDropdowns.
    const Node dropdown = Dropdown(row, name, {}, {});
    dropdown.Width(kChoiceWidth);
    auto& choice = dropdown.As<ui::Dropdown>();
    // The caption goes back through the reference parameter, so that the form can write its
    // question over the chosen entry's words.
    caption = choice.caption;
    return choice;
}

}  // namespace

FeedbackScript& BuildFeedbackForm(Object& parent) {
    const Node screen = Screen(parent, "FeedbackForm", kPopupOrder);
    auto& form = screen->Add<FeedbackScript>();
    const Node dialog =
        Dialog(screen, "feedback_form", Tr("FeedbackScreen.Title.Text"), Tr("FeedbackScreen.Message.Text"),
               {Secondary("later", Tr("FeedbackScreen.Later.Button"), {form, &FeedbackScript::HideFeedBackPanel}),
                Primary("submit", Tr("FeedbackScreen.Send.Button"), {form, &FeedbackScript::feedback})});
    dialog->SetActive(true);  // The screen's object is the one that shows and hides.
    const Node content = dialog.Find("content");
    form.feedbackText = BuildMessageField(content);
    const Node choices = ui::Row(content, kWide).FillWidth();
    form.gender = BuildChoice(choices, "gender", form.genderCaption);
    form.age = BuildChoice(choices, "age", form.ageCaption);

    const Node submit = dialog.Find("submit");
    form.submitButton = submit.As<ui::Button>();
    // The group gives the form an alpha with which to fade the whole button, apart from whether it
    // can be pressed.
    form.submitFace = submit->Add<ui::Group>();
    form.SubmitButtonText = submit.As<ui::Text>();
    screen->SetActive(false);
    return form;
}
