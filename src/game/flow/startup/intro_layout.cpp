#include "game/chapters/level_select/select_instructor.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/languages/text_helpers.h"
#include "game/device/screen/screen_fitting.h"
#include "game/flow/startup/intro.h"
#include "game/flow/startup/title_art.h"
#include "game/theme/theme.h"

namespace {

constexpr float kUnderLogo = 92;  ///< Units above the middle of the screen: the top of a popup stays clear of the logo.

/// Hangs a popup's panel from just under the logo, which it would otherwise cover in part.
ui::Node UnderLogo(ui::Node popup) {
    popup.Find("panel").At(ui::kCentre, {0, kUnderLogo}).Pivot({0.5f, 1});
    return popup;
}

void BuildPrivacyPopup(ui::Node screen, Intro& intro) {
    const ui::Node popup = UnderLogo(
        theme::Dialog(screen, "privacy", Tr("Privacy.Title"), Tr("Privacy.Text"),
                      {theme::Primary("accept", Tr("Privacy.Accept"), {intro, &Intro::AcceptVNLPrivayPolicy})}));
    const ui::Node links = ui::Row(popup.Find("content"), theme::kMargin);
    // The legal pages open in the browser, so their names read as web links do: underlined, on one line each.
    for (const ui::Node link :
         {theme::Link(links, "terms", Tr("Privacy.Terms"), {intro, &Intro::ShowTermsOfService}),
          theme::Link(links, "privacy_policy", Tr("Privacy.Policy"), {intro, &Intro::ShowPrivacyPolicy})}) {
        ui::Node(link->Child(0)).OneLine()->Add<Underline>();
    }
    intro.vnlPrivacyPopup_android = popup;
}

void BuildExitPanel(ui::Node screen, Intro& intro) {
    intro.exitGamePanel =
        UnderLogo(theme::Dialog(screen, "exit", Tr("Intro.Exit.Title"), Tr("Intro.Exit.Text"),
                                {theme::Secondary("no", Tr("Button.No"), {intro, &Intro::ExitGameNo}),
                                 theme::Primary("yes", Tr("Button.Yes"), {intro, &Intro::ExitGameYes})}));
}

}  // namespace

void BuildIntroScreen(Object& root) {
    Intro& intro = root.AddChild("Intro").Add<Intro>();
    const ui::Node screen = theme::Screen(root, "IntroScreen");
    screen->Add<PopupCanvas>("Intro");
    // The first screen of a run sets, from its canvas's scale, how far a finger may wander before a tap is a drag.
    screen->Add<dpi>().panel = screen.As<ui::Canvas>();
    intro.introBG_Android = BuildTitleArt(screen);

    const ui::Node tapArea = ui::Box(screen, "tap_to_continue").Fill().OnClick({intro, &Intro::TapToContinue});
    tapArea.As<ui::Button>().pressedScale = 1;
    const ui::Node prompt = theme::Glass(tapArea, "prompt").Row(0, {theme::kWide, theme::kGap}).Round();
    intro.continueTextLabel = theme::Label(prompt, Tr("Intro.Continue")).UpperCase().As<ui::Text>();
    intro.continueTextColor_Android = intro.continueTextLabel->color;
    intro.continueText = prompt.At(ui::kBottom, {0, theme::kWide}).BlockTouches(false).Pulsing();
    theme::Caption(tapArea, Tr("Intro.Version", VNLGameConstants::InstalledVersion))
        .Tint(theme::kText)
        .Outline()
        .At(ui::kBottomRight, {-theme::kMargin, theme::kGap});

    // Lets touches through to the tap area below it.
    intro.antiFlickr = ui::Picture(screen, "anti_flicker", "").Fill().Stretch().Hidden().As<ui::Image>();

    intro.CharacterSelectPanel = BuildInstructorChoice(screen);
    BuildPrivacyPopup(screen, intro);
    BuildExitPanel(screen, intro);
}
