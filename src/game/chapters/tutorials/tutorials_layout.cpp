#include "game/chapters/tutorials/challenges_tutorial.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/chapters/tutorials/onboarding_tutorial.h"
#include "game/chapters/tutorials/pointers.h"
#include "game/chapters/widgets.h"
#include "game/core/constants/progress.h"

using namespace theme;

namespace {

/// Icons, each with the key of a line of advice.
using Advice = std::initializer_list<std::pair<const char*, const char*>>;

Node AddAdvice(Node parent, Advice advice) {
    const Node list = ui::Column(parent, kTight).FillWidth();
    for (const auto& [icon, key] : advice) {
        const Node line = Card(list, "advice").FillWidth().Height(80).Row(kGap, {kGap, kTight});
        Icon(line, icon, 44).Tint(kAmber);
        Body(line, Tr(key)).Tint(kText).Grow().FillHeight().Align(ui::kLeft);
    }
    return list;
}

bool NeedsOnboarding() {
    return !OnboardingTutorial::OnboardingTutorialDone && !prefs::Has(VNLGameConstants::KEY_FTUE_INTRO_OVER_LEVEL_1);
}

}  // namespace

void BuildHandPointer(Object& root) {
    root.Add<ui::Frame>();
    root.Add<ui::Image>().sprite = "art/pointing_hand";
    root.Add<OnboardingPointer>().offset = kMargin;
    Node(root).Size(88);
}

NightTutorial& BuildNightTutorial(Object& canvas) {
    const Node holder = ui::Box(canvas, "NightTutorial").Fill();
    auto& tutorial = holder->Add<NightTutorial>();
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
    auto& tutorial = holder->Add<ChallengesTutorial>();
    const Node dialog =
        Dialog(holder, "introduction", Tr("ChallengesTutorial.Title"),
               {Primary("close", Tr("ChallengesTutorial.Go"), {tutorial, &ChallengesTutorial::TutorialClosed})});
    AddAdvice(dialog.Find("content"), {{"heart", "ChallengesTutorial.Life"},
                                       {"cone", "ChallengesTutorial.Obstacles"},
                                       {"parking", "ChallengesTutorial.Parking"}});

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
    help.tutorialPages = {
        AddAdvice(content, {{"belt", "Help.Belt"}, {"wheel", "Help.Drive"}, {"keyboard", "Help.Keyboard"}}),
        AddAdvice(content, {{"pin", "Help.Route"}, {"sign", "Help.Rules"}, {"parking", "Help.Park"}}),
        AddAdvice(content, {{"star_plain", "Help.Stars"}, {"garage", "Help.Garage"}, {"unlock", "Help.Unlock"}}),
    };

    const Node buttons = dialog.Find("buttons");
    help.prevButton = IconButton(buttons, "previous", "arrow_left", {help, &Tutorials::ShowPrevTutorial});
    if (NeedsOnboarding()) {
        auto& onboarding = dialog->Add<OnboardingTutorial>();
        onboarding.continueButton = Primary(buttons, "first_lesson", Tr("Help.FirstLesson"),
                                            {onboarding, &OnboardingTutorial::TutorialClosed}, "play");
    }
    help.nextButton = IconButton(buttons, "next", "arrow_right", {help, &Tutorials::ShowNextTutorial});
    return dialog;
}
