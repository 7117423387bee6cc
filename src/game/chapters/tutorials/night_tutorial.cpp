/*
 * Leads a player through the beam button on a night level, with a counter that moves on one step
 * for each press. OnCreate hides the tutorial by day or once it is done, and otherwise shows the
 * first hint. UpdateText then handles each press, changes the hint and reports the step.
 */
#include "game/chapters/tutorials/night_tutorial.h"

#include "game/analytics/analytics_event.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/level_select/select_instructor.h"
#include "game/core/constants/texts.h"
#include "game/theme/theme.h"

namespace {

constexpr float kLastHintTime = 1.5f;  ///< Seconds.

void ReportStepOnce(const std::string& action) {
    const std::string event = "display_ftue_level_night";
    // Each action has its own stored flag, named by joining the event and the action, so a step is
    // reported once for a player and not once for each level.
    if (prefs::GetBool(event + action)) return;
    AnalyticsEvent(event).Add("action", action).Level().DetailedMode().Send();
    Stored<bool>(event + action).Set(true);
}

}  // namespace

void NightTutorial::OnCreate() {
    if (!LevelDataManager::isNight() || nightTutorialDone) return Hide();
    isTeaching = true;
    ReportStepOnce("shown");
    Say("Night.Tutorial1.Text");
}

void NightTutorial::Update() {
    // Set on each update, so a change of instructor during the level shows up here too.
    for (const Ref<ui::Image>& image : {instructorImage, instructorImage2}) {
        if (image) image->sprite = InstructorPortrait();
    }
}

void NightTutorial::UpdateText() {
    // A tutorial that switched itself off at once, by day or once done, neither shows nor reports a step.
    if (!isTeaching) return;
    ShowFirstPanel();
    // The counter moves on as it is read: the presses see 0, 1, 2 and so on, and those from 2 on
    // take the default branch.
    switch (textCounter++) {
        case 0:
            // Stored at the first press, so a player who leaves after it does not get the tutorial
            // again.
            nightTutorialDone = true;
            Say("Night.Tutorial2.Text");
            return ReportStepOnce("tap_dim_light");
        case 1:
            // The last hint goes away by itself; a further press within that time hides it sooner.
            After(kLastHintTime, &NightTutorial::Hide);
            Say("Night.Tutorial3.Text");
            return ReportStepOnce("tap_full_light");
        default: Hide(); return ReportStepOnce("tap_off_light");
    }
}

void NightTutorial::SwitchPanel() {
    if (LevelDataManager::isNight() && !nightTutorialDone) ShowFirstPanel();
}

void NightTutorial::HidePopUp() {
    panel1->SetActive(false);
    if (panel2) panel2->SetActive(false);
}

void NightTutorial::ShowFirstPanel() {
    panel1->SetActive(true);
    if (panel2) panel2->SetActive(false);
}

void NightTutorial::HideVisibility() {
    // Only the opacity changes. The object stays active, so its updates go on and its panels keep
    // their state.
    Self().GetOrAdd<ui::Group>().alpha = 0;
}

void NightTutorial::RestoreVisibility() {
    // A group exists only once HideVisibility has needed it; without one there is nothing to
    // restore.
    if (auto* group = Self().Get<ui::Group>()) group->alpha = 1;
}

void NightTutorial::Say(std::string_view key) {
    ShowFirstPanel();
    for (const Ref<ui::Text>& text : {instructionsText, instructionsText2}) {
        if (!text) continue;
        text->text = Tr(key);
        VNLGameConstants::SetLineSpaceIfItIsArabic(text.Get());
    }
}

void NightTutorial::Hide() {
    Self().SetActive(false);
}
