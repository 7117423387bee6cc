/*
 * Builds the intro panel's widgets and hands them to the InGameHUD component that runs them.
 * BuildIntroPanel creates the component first, because the pages bind their buttons to its methods
 * and store their nodes in its fields. The briefing page is built for every level, the choice of
 * wheel side only for a city. The level number and the chosen character are read while building,
 * so both must be set beforehand.
 */
#include "engine/storage/assets.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/settings.h"
#include "game/level/hud/hud_layout.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/intro_panel.h"
#include "game/level/hud/register.h"

namespace {

using ui::Node;

/// The reminder's words.
Node AddReminder(Node column, std::string_view icon, std::string_view textKey) {
    const Node row = ui::Row(column, theme::kGap).FillWidth();
    theme::Icon(theme::Well(row, "disc").Round().Size(48), icon, 28).Tint(theme::kAmber);
    // Returns the text, not the row, so a caller can switch the words alone or reach the row
    // through the parent.
    return theme::Body(row, Tr(textKey)).Align(ui::kLeft).Grow();
}

/// The sign that the lesson teaches, if it has one.
void AddLessonSign(Node row) {
    const auto lessons = assets::Load<LevelIntroData>(LevelIntroData::ResourcePath);
    // A missing asset, a level number without an entry and an entry without an image all end the
    // same way: the heading simply has no sign.
    const auto* lesson = lessons ? lessons->Find(VNLGameConstants::thisLevelNoForLoadingText) : nullptr;
    if (lesson && !lesson->image.empty()) ui::Picture(row, "sign", lesson->image).Size(88);
}

Node BriefingPage(Node screen, InGameHUD& intro) {
    // Starts hidden; InGameHUD::ShowPage reveals it, or leaves it hidden when the level starts by
    // itself.
    const Node page = theme::Scrim(screen, "page").Gradient(theme::kNight.WithAlpha(0), theme::kScrim).Hidden();
    // Nothing has been driven yet: the way back needs no question.
    theme::IconButton(page, "back", "back", {intro, &InGameHUD::Back})
        .At(ui::kTopLeft, {theme::kMargin, -theme::kMargin});
    const Node panel = theme::Panel(page, "panel")
                           .Width(880)
                           .At(ui::kBottom, {0, 40})
                           .Row(theme::kWide, {0, 0, 40, 0})
                           .SlideIn({0, -80});

    const Node portrait = ui::Box(panel, "instructor").Width(280).FillHeight();
    const Node glow = ui::Box(portrait, "glow")
                          .Gradient(Lerp(theme::kBlue, kWhite, 0.45f), theme::kBlue)
                          .Round(theme::kRadius)
                          .Fill({16, 16, 0, 16});
    // The portrait is a round badge: it sits inside its frame, clear of the panel's edge.
    const std::string face = "Char/" + VNLGameConstants::CurrentlyChosenCharacter.Get() + "_happy";
    // This sprite is the starting value: OnStart replaces it when a CharacterManager exists.
    intro.instructorFace = ui::Picture(glow, "face", face).Size(232).At(ui::kCentre).As<ui::Image>();

    const Node words = ui::Column(panel, theme::kTight, {0, theme::kMargin}).Grow().Align(ui::kRight);
    const Node heading = ui::Row(words, theme::kGap).FillWidth();
    // Left empty here, because Open writes the number once the panel runs.
    intro.introLevelNumberText = theme::Heading(heading, "").Align(ui::kLeft).Grow();
    AddLessonSign(heading);
    const Node prepare = AddReminder(words, "belt", "LevelIntro.Prepare.Text");
    intro.freeDriveTextiphone = prepare;
    // The full text joins the short one in the same row and shares its icon. Both would be drawn
    // side by side if Open did not switch one off.
    intro.freeDriveTextipad =
        theme::Body(*prepare->Parent(), Tr("LevelIntro.PrepareFull.Text")).Align(ui::kLeft).Grow();
    AddReminder(words, "traffic_light", "LevelIntro.Rules.Text");
    AddReminder(words, "parking", "LevelIntro.Park.Text");
    // Setting the button here spares Open its search for the first button among the children.
    // NextPage makes it non-interactable at the first tap.
    intro.driveButton =
        theme::Primary(words, "start", Tr("LevelIntro.Start.Text"), {intro, &InGameHUD::NextPage}, "play")
            .MinSize(240)
            .Keys({Key::Enter, Key::Space});
    return page;
}

ui::Toggle& AddSideChoice(Node tabs, InGameHUD& intro, int layout) {
    const bool wheelOnLeft = layout == hud_prefs::kWheelOnLeft;
    // A toggle reports being switched off as well as on. Only the tab that turns on may apply its
    // layout, or the side just left could overwrite the new choice.
    const auto choose = [&intro, layout](bool on) {
        if (on) intro.SelectControl(layout);
    };
    const Node tab = theme::Tab(tabs, wheelOnLeft ? "wheel_left" : "wheel_right", "", {intro, choose})
                         .Column(theme::kGap, theme::kMargin);
    const Node picture = ui::Row(tab, theme::kWide);
    ui::Picture(picture, "picture", "hud/wheel").Size(112);
    const Node pedals = ui::Row(picture, theme::kTight).Align(ui::kBottom);
    ui::Picture(pedals, "picture", "hud/brake_automatic").Size(60, 64);
    // The picture mirrors the layout. With the wheel on the left the order is wheel, brake, gas;
    // on the right the gas moves to index 0 of the pedals and the pedals to index 0 of the row,
    // giving gas, brake, wheel.
    ui::Picture(pedals, "picture", "hud/gas").Size(44, 94)->SetSiblingIndex(wheelOnLeft ? 1 : 0);
    pedals->SetSiblingIndex(wheelOnLeft ? 1 : 0);
    theme::Label(tab, Tr(wheelOnLeft ? "LevelIntro.WheelLeft.Text" : "LevelIntro.WheelRight.Text"));
    return tab.As<ui::Toggle>();
}

Node ControlChoice(Node screen, InGameHUD& intro) {
    const Action proceed{intro, &InGameHUD::ContinuePressedSelectControlScreen};
    const Node dialog = theme::Dialog(screen, "control_choice", Tr("LevelIntro.ChooseSide.Text"),
                                      {theme::Primary("continue", Tr("LevelIntro.Start.Text"), proceed)});
    const Node tabs = theme::Tabs(dialog.Find("content"), "sides");
    // Preselected without calling choose, so that building the dialog stores no layout.
    // ShowInitialControlSelection applies the same side when the dialog opens.
    AddSideChoice(tabs, intro, hud_prefs::kWheelOnLeft).SetOnSilently(true);
    AddSideChoice(tabs, intro, hud_prefs::kWheelOnRight);
    return dialog;
}

}  // namespace

// Outside a city selectControlPanel stays null, which StartGame takes as a sign to skip the
// question.
void BuildIntroPanel(Object& levelRoot, bool isCity) {
    const Node screen = theme::Screen(levelRoot, "InGameHUD");
    InGameHUD& intro = screen->Add<InGameHUD>();
    intro.allPages = {BriefingPage(screen, intro)};
    if (isCity) intro.selectControlPanel = ControlChoice(screen, intro);
}
