/*
 * Builds the tutorials' screens: advice lists, the hand template, the night hint, the challenges
 * introduction and the help dialog. The night, challenges and help builders add a component to a
 * node and hand it the widgets they create, so the component can drive them later. The help dialog
 * reuses the advice list as its page and adds the onboarding component only for a player who still
 * needs it.
 */
#include "game/chapters/tutorials/advice_layout.h"
#include "game/chapters/tutorials/challenges_tutorial.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/chapters/tutorials/onboarding_tutorial.h"
#include "game/chapters/tutorials/pointers.h"
#include "game/chapters/widgets.h"
#include "game/core/constants/progress.h"

using namespace theme;

namespace {

// Either mark alone ends the offer. The preference counts by being present, whatever its value.
bool NeedsOnboarding() {
    return !OnboardingTutorial::OnboardingTutorialDone && !prefs::Has(VNLGameConstants::KEY_FTUE_INTRO_OVER_LEVEL_1);
}

}  // namespace

Node AddAdvice(Node parent, std::span<const AdviceLine> advice, int columns, float tall) {
    const Node list = ui::Box(parent, "advice").FillWidth().Grid(columns, kTight);
    for (const auto& [icon, key] : advice) {
        const Node line = Card(list, "advice").FillWidth().Height(tall).Row(kGap, {kGap, kTight});
        Icon(line, icon, 44).Tint(kAmber);
        Body(line, Tr(key)).Tint(kText).Grow().FillHeight().Align(ui::kLeft);
    }
    return list;
}

// `OnboardingPointer` requires the frame to face its target and the image to fade. `offset` takes
// effect in the copies, since `Point` calls `Init` on each one, which works out the end of the
// sweep from it.
void BuildHandPointer(Object& root) {
    root.Add<ui::Frame>();
    root.Add<ui::Image>().sprite = "art/pointing_hand";
    root.Add<OnboardingPointer>().offset = kMargin;
    Node(root).Size(88);
}

NightTutorial& BuildNightTutorial(Object& canvas) {
    const Node holder = ui::Box(canvas, "NightTutorial").Fill();
    auto& tutorial = holder->Add<NightTutorial>();
    // Touches pass through the hint, so it does not take those meant for what lies beneath.
    const Node panel = Glass(holder, "panel")
                           .BlockTouches(false)
                           .Size(420, 104)
                           .Row(kGap, {kGap, kTight})
                           .At(ui::kTopRight, {-170, -176})  // Beside the road ahead, under the notices.
                           .PopIn();
    tutorial.instructorImage = ui::Picture(panel, "instructor", "").Size(88).Round();
    tutorial.instructionsText = Body(panel, "").Tint(kText).Grow().FillHeight().Align(ui::kLeft);
    Icon(panel, "lights", 56).Tint(kAmber).Pulsing(1.15f);
    tutorial.panel1 = panel;
    return tutorial;
}

void BuildChallengesTutorial(Node screen, Node otherButtons) {
    const Node holder = ui::Box(screen, "ChallengesTutorial").Fill();
    // The component sits on the holder rather than on the dialog it is given below, so hiding the
    // dialog leaves its own object active.
    auto& tutorial = holder->Add<ChallengesTutorial>();
    const Node dialog =
        Dialog(holder, "introduction", Tr("ChallengesTutorial.Title"),
               {Primary("close", Tr("ChallengesTutorial.Go"), {tutorial, &ChallengesTutorial::TutorialClosed})});
    constexpr AdviceLine kAdvice[] = {{"heart", "ChallengesTutorial.Life"},
                                      {"cone", "ChallengesTutorial.Obstacles"},
                                      {"parking", "ChallengesTutorial.Parking"}};
    AddAdvice(dialog.Find("content"), kAdvice);

    // The panel stands 144 right of the centre to leave room for the figure, which floats outside
    // the panel's layout at its left.
    const Node panel = dialog.Find("panel").At(ui::kCentre, {144, 0});
    tutorial.CharacterImage = ui::Picture(panel, "instructor", "").Float().Size(320, 560).At(ui::kLeft, {-312, 0});
    tutorial.TutorialPanelGO = dialog;
    tutorial.OtherButtonsPanelGO = otherButtons;
}

Node BuildHelpPages(Node screen) {
    const Node dialog = Dialog(screen, "help_pages", Tr("Help.Title"), {});
    CloseButton(dialog.Find("panel").Width(720), widgets::Hide(dialog));
    auto& help = dialog->Add<Tutorials>();

    const Node content = dialog.Find("content");
    const std::span<const AdviceLine> advice = kHelpAdvice;
    // With six lines and two a page, `first` runs 0, 2, 4 and makes three pages. The number of
    // lines must be a multiple of the page size, since `subspan` needs that many lines left.
    for (size_t first = 0; first < advice.size(); first += kHelpAdvicePerPage)
        help.tutorialPages.push_back(AddAdvice(content, advice.subspan(first, kHelpAdvicePerPage)));

    const Node buttons = dialog.Find("buttons");
    help.prevButton = IconButton(buttons, "previous", "arrow_left", {help, &Tutorials::ShowPrevTutorial});
    // Created between the two arrows, so the button stands between them. The component reports
    // itself shown in `OnCreate`, so it is added only when the button is.
    if (NeedsOnboarding()) {
        auto& onboarding = dialog->Add<OnboardingTutorial>();
        onboarding.continueButton = Primary(buttons, "first_lesson", Tr("Help.FirstLesson"),
                                            {onboarding, &OnboardingTutorial::TutorialClosed}, "play");
    }
    help.nextButton = IconButton(buttons, "next", "arrow_right", {help, &Tutorials::ShowNextTutorial});
    return dialog;
}
