/*
 * Builds the node tree of the pause screen and hands the parts that change later to a Pause
 * component. Buttons and sliders are bound to Pause methods as they are made, so layout and
 * behaviour meet in those bindings and in the fields filled here. The exits are built whatever the
 * mode, and Pause::ShowExits settles which of them are visible. BuildPauseScreen is the way in: it
 * makes the component first, then the panel with exits and settings, and the dialogs last.
 */
#include "engine/ui/text_field.h"
#include "game/analytics/screen_triggers.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/device/settings/assist_toggles.h"
#include "game/device/settings/settings_state.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/screens/screen_flow.h"
#include "game/level/screens/screen_parts.h"

using namespace theme;

namespace {

// Shared by the display report and the tap reports, so both name the same screen.
constexpr auto kSource = VNLGameConstants::SourceForScreenButtonTap::pause_screen;
constexpr float kExitsWidth = 360, kSettingsWidth = 520, kSliderWidth = 248;
constexpr Vec2 kSideCardSize{236, 136}, kSchemeSize{168, 84};
constexpr SliderRange kVolumeRange{0, 6, true};
// The top is the last index of the sensitivity table, so each whole position has an entry: a table
// of five would give 0 to 4.
constexpr SliderRange kSensitivityRange{0, VNLGameConstants::sensitivity.size() - 1, true};

/// For the controls whose own code does not report the tap.
Node Reported(Node control) {
    // The report takes the node's name, so renaming a control here also changes what is reported.
    control->Add<FirebaseEventForButton>(kSource, control->name);
    return control;
}

void BuildExits(Node panel, Pause& pause) {
    const Node column = ui::Column(panel, kGap).Width(kExitsWidth);
    const Node heading = ui::Column(column).FillWidth();
    Heading(heading, Tr("Pause.Title")).FillWidth().OneLine();
    Label(heading, VNLGameConstants::LevelTitle(screen_flow::LastLevel().number)).Tint(kMuted).OneLine();

    const auto exit = [&](const char* name, const char* key, const char* icon, void (Pause::*action)()) {
        return Secondary(column, name, Tr(key), {pause, action}, icon).FillWidth();
    };
    Reported(Primary(column, "resume", Tr("Pause.Resume"), {pause, &Pause::Resume}, "play").FillWidth());
    pause.restartButton = Reported(exit("restart", "Pause.Restart", "restart", &Pause::Restart));
    // ShowExits hides what is on this list in free drive, so an exit that makes no sense there
    // belongs here.
    pause.ObjectsToTurnOffForFreeDriveEntryPass = {
        Reported(exit("level_select", "LevelScreens.Levels", "list", &Pause::LevelSelect))};
    // Not wrapped in Reported, because BackToOpenWorld sends the tap itself; the same holds for
    // the garage and open-world icons below.
    pause.backOpenWorldButton = exit("back_to_open_world", "LevelScreens.BackToCity", "map", &Pause::BackToOpenWorld);

    const Node icons = ui::Row(column, kGap).FillWidth();
    Reported(IconButton(icons, "home", "home", {pause, &Pause::Home}).Grow());
    pause.GarageButton = IconButton(icons, "garage", "garage", {pause, &Pause::AskGoToGarage}).Grow();
    pause.openWorldButton = IconButton(icons, "open_world", "map", {pause, &Pause::GotoOpenWorld}).Grow();
    screen_parts::SceneButton(icons, VNLGameConstants::sceneNameSettings, "settings", "gear",
                              {pause, &Pause::OpenSettings})
        .Grow();
}

// The parts of a card that Pause goes on using: two looks for the background and the picture of
// the steering kind.
struct SideCard {
    Node plain, chosen, picture;
};

// Both looks fill the same card, so one of them has to be inactive for the other to show properly.
// The picture and the caption belong to the card and stay whichever look is active.
SideCard BuildSideCard(Node row, const char* name, const char* key, Action choose) {
    const Node card = ui::Box(row, name).Size(kSideCardSize.x, kSideCardSize.y).OnClick(std::move(choose));
    const Node plain = Card(card, "plain").Fill();
    const Node chosen = Card(card, "chosen").Fill().Gradient(kBlue, kSlate).Rim(kText, 3);
    const Node picture = ui::Picture(card, "scheme", "").Size(kSchemeSize.x, kSchemeSize.y).At(ui::kTop, {0, -kGap});
    Caption(card, Tr(key)).Tint(kText).At(ui::kBottom, {0, kTight * 1.5f}).FillWidth(kTight).OneLine();
    return {plain, chosen, picture};
}

void BuildControlSides(Node column, Pause& pause) {
    Caption(column, Tr("Pause.ControlSide")).UpperCase().FillWidth().Align(ui::kLeft);
    const Node row = ui::Row(column, kGap);
    // The numbers go by side and not by position: the left card comes first but passes 2, the
    // right one passes 1.
    const SideCard left =
        BuildSideCard(row, "left_hand", "Pause.LeftHand", {pause, [&pause] { pause.SelectControl(2); }});
    const SideCard right =
        BuildSideCard(row, "right_hand", "Pause.RightHand", {pause, [&pause] { pause.SelectControl(1); }});
    // The wheel-right pictures are the wheel-left ones seen in a mirror.
    right.picture->SetLocalScale({-1, 1, 1});
    // Both sides can share one file for each steering kind, because the flip above already turns
    // the right-hand picture round. A right-hand picture drawn separately would have to lose that
    // flip.
    pause.leftButton = pause.rightButton = "pause/controls_buttons";
    pause.leftSteering = pause.rightSteering = "pause/controls_wheel";
    pause.leftTilt = pause.rightTilt = "pause/controls_tilt";
    pause.lhcSelectBtn = left.plain;
    pause.lhcSelectedBtn = left.chosen;
    pause.buttonControlsLeftImage = left.picture;
    pause.rhcSelectBtn = right.plain;
    pause.rhcSelectedBtn = right.chosen;
    pause.buttonControlsRightImage = right.picture;
}

/// A recessed one-line field for numbers.
ui::TextField& NumberField(Node parent, std::string_view name) {
    const Node well = Well(parent, name).Round(12).Rim(kHairline, 1.5f).Size(kSliderWidth, 48).Row(kTight, {kGap, 0});
    // The field component sits on the well itself and shows its text through the label inside,
    // which it reaches as caption.
    auto& field = well->Add<ui::TextField>();
    field.caption = Label(well, "").FontSize(kBodySize).Align(ui::kLeft).OneLine().Grow();
    field.numericOnly = true;
    field.maxLength = 8;
    field.caretColor = kAmber;
    return field;
}

// The rows are built without a condition; Pause::OnCreate calls HideDeveloperControls to deal with
// them. Their labels are plain text and do not go through Tr.
void BuildDeveloperControls(Node column, Pause& pause) {
    ui::TextField& multiplier = NumberField(Setting(column, "wheel", "Steer x"), "steer_multiplier");
    multiplier.submitted.Bind(pause, &Pause::ChangeSensitivityOfButtonSteerTEMP);
    pause.steerMultiplerTEMPInputField = multiplier;
    const Node siren = Switch(Setting(column, "horn", "Siren"), "siren_sound", VNLGameConstants::policeSirenToggleTEMP,
                              {pause, &Pause::ChangePoliceSirenEffectToggleTEMP});
    pause.sirenToggle = siren->Get<ui::Toggle>();
}

/// The driving aids, as in the settings; their own components store and report them.
void BuildAssists(Node column) {
    const auto assist = [&](const char* name, const char* icon, const char* key) {
        // Starts as off with no action of its own, since the component added to it below takes
        // care of both.
        return Switch(Setting(column, icon, Tr(key)), name, false, {});
    };
    // Screenname tells these switches from those of the same kind on other screens.
    assist("abs", "brake", "SettingsScreen.ABS")->Add<ABSToggle>().Screenname = "Pause";
    assist("auto_parking", "parking", "SettingsScreen.AutoParking")->Add<AutoParkingToggle>().Screenname = "Pause";
}

void BuildSettings(Node panel, Pause& pause) {
    // Two cards of 236 and the gap between them need 472 plus kGap, which leaves 48 of this width
    // for the margins. Wider cards need a wider kSettingsWidth.
    const Node column = Well(panel, "driving").Width(kSettingsWidth + kGap).FillHeight().Column(kTight, kMargin);
    BuildControlSides(column, pause);
    // Takes up the spare height, which keeps the side cards at the top and the sliders and
    // switches at the bottom.
    ui::Spacer(column);
    // The handlers receive no value, so each slider must also be kept in a Pause field for its
    // position to be read.
    const auto slider = [&](const char* name, const char* icon, const char* key, SliderRange range,
                            void (Pause::*changed)()) {
        return Reported(Slider(Setting(column, icon, Tr(key)), name, range, {pause, changed}).Width(kSliderWidth));
    };
    pause.sensitivitySlider =
        slider("sensitivity", "wheel", "Pause.Sensitivity", kSensitivityRange, &Pause::ChangeSensitivity);
    // The same words and icon as in the settings, where the speaker stands for the whole volume.
    pause.sfxSlider = slider("sfx", "horn", "SettingsScreen.Effects", kVolumeRange, &Pause::UpdateSFX);
    pause.musicSlider = slider("music", "music", "Pause.Music", kVolumeRange, &Pause::UpdateMusic);
    BuildAssists(column);
    BuildDeveloperControls(column, pause);
}

// The dialogs hang from the screen and not from the pause panel, because Confirm hides that panel
// and would hide a dialog inside it too.
void BuildConfirmations(Node screen, Pause& pause) {
    const auto ask = [&](const char* name, const char* key, void (Pause::*yes)(), void (Pause::*no)()) {
        return Dialog(screen, name, Tr(key), Tr("Pause.ProgressLost"),
                      {Secondary("no", Tr("Button.No"), {pause, no}), Primary("yes", Tr("Button.Yes"), {pause, yes})});
    };
    pause.reallyWantToQuitPanel = ask("confirm_quit", "Pause.Quit.Title", &Pause::Yes, &Pause::No);
    pause.reallyWantToRestartPanel =
        ask("confirm_restart", "Pause.Restart.Title", &Pause::RestartYes, &Pause::RestartNo);
    // Unlike the other two, this dialog opens while the pause panel is still visible, and its No
    // just hides the dialog again.
    pause.reallyWantToGoToGaragePanel =
        ask("confirm_garage", "Pause.Garage.Title", &Pause::GoToGarageYes, &Pause::GoToGarageNo);
}

}  // namespace

void BuildPauseScreen(Object& root) {
    // Made before the tree, since the builders fill its fields and bind their controls to it.
    auto& pause = root.AddChild("Pause").Add<Pause>();
    const Node screen = Screen(root, "pause_screen", kOverlayOrder);
    screen->Add<PopupCanvas>("pause");
    screen->Add<FirebaseEventOnDisplay>("display_pause_screen", kSource);
    // Kept in a field because Pause::OnCreate makes it fully opaque when
    // LevelProperty::investing() holds.
    pause.backdrop = Scrim(screen, "backdrop");

    const Node panel = Panel(screen, "pause_panel").Row(kWide, kWide).PopIn();
    pause.pausePanel = panel;
    BuildExits(panel, pause);
    BuildSettings(panel, pause);
    BuildConfirmations(screen, pause);
}
