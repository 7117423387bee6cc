/*
 * Builds the settings screen's objects and hands them to the Settings component, whose methods
 * then run them. BuildSettingsScreen creates that component first; each builder stores the nodes
 * it makes in its fields and connects their taps and changes to its methods. Texts, pictures and
 * lists that depend on stored values are left empty here and filled when the component starts.
 * Four panels take turns in the same screen: the controls, the help pages, the share panel and the
 * instructor's dialog. Settings uses many of these fields without checking them, so even parts
 * with nothing to show are built, as hidden or empty nodes.
 */
#include "engine/platform/platform.h"
#include "game/analytics/screen_triggers.h"
#include "game/core/game_constants.h"
#include "game/device/chapters_link.h"
#include "game/device/languages/language_selection.h"
#include "game/device/settings/assist_toggles.h"
#include "game/device/settings/legal_pages.h"
#include "game/device/settings/settings.h"
#include "game/device/settings/sharing.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

// The driving and general panels stand side by side, and the help panel adds both widths and the
// gap to cover exactly the same area.
constexpr float kDrivingWidth = 700, kGeneralWidth = 500, kPanelHeight = 584, kSliderWidth = 240;
constexpr float kSharePanelHeight = 360, kLinkHeight = 36;
constexpr Vec2 kPreviewSize{176, 88};
constexpr SliderRange kVolumeRange{0, 6, true};
// The slider's value is an index into the sensitivity table, so its end follows the table's size:
// five entries would give 0 to 4.
constexpr SliderRange kSensitivityRange{0, VNLGameConstants::sensitivity.size() - 1, true};
constexpr auto kSource = VNLGameConstants::SourceForScreenButtonTap::setting_screen;

/// For the controls whose own code does not report their use.
Node Reported(Node control) {
    // The node's name goes to the reporting component, so renaming a control here also changes the
    // name it passes on.
    control->Add<FirebaseEventForButton>(kSource, control->name);
    return control;
}

// Gives back the card and its chosen look, and fills `picture` and `label` in the caller's
// Settings. The card's name is `name` with "control_" before it.
Settings::ControlChoice BuildChoice(Node row, const std::string& name, const char* key, Ref<ui::Image>& picture,
                                    Ref<ui::Text>& label, Action choose) {
    // A width of zero that grows gives the three cards equal shares of the row, however long their
    // texts are.
    const Node card = Card(row, "control_" + name).Width(0).Grow().Column(kTight, 12).OnClick(std::move(choose));
    // The chosen card is the one whose button is disabled, and greying it would make the current
    // choice look unavailable.
    card.As<ui::Button>().greysWhenDisabled = false;
    // Floats over the card's full area, so showing or hiding it does not move the picture and
    // texts in the column.
    const Node chosen = Card(card, "chosen").Fill().Float().Gradient(kBlue, kSlate).Rim(kText, 3);
    // Has no sprite yet; ShowPictures sets it for the stored side when the screen starts.
    picture = ui::Picture(card, "preview", "").Size(kPreviewSize.x, kPreviewSize.y);
    Label(card, Tr(key)).FontSize(kBodySize).Height(28).FillWidth().OneLine();
    // Stays blank until ControlSelectionButtonUpdate writes whether this card is chosen or can be.
    label = Caption(card, "").UpperCase().Tint(kAmber).Height(22).FillWidth().OneLine();
    return {card, chosen};
}

/// The three ways of steering, in one row whatever the side; the side switch turns their pictures round.
Node BuildChoices(Node panel, Settings& settings) {
    const Node row = ui::Row(panel, kGap).FillWidth();
    settings.RHC = BuildChoice(row, "wheel", "SettingsScreen.Wheel", settings.steeringCongrolImage,
                               settings.SteeringButtonSelectText, {settings, &Settings::SelectRHC});
    settings.RightHandButtonSelect =
        BuildChoice(row, "buttons", "SettingsScreen.Buttons", settings.buttonControlsImage,
                    settings.TouchButtonSelectText, {settings, &Settings::SelectButtonsRight});
    settings.RHCTilt = BuildChoice(row, "tilt", "SettingsScreen.Tilt", settings.tiltCongrolImage,
                                   settings.TiltButtonSelectText, {settings, &Settings::SelectAccelerometer});
    return row;
}

/// Steering on the left puts the pedals under the right hand.
void BuildSide(Node panel, Settings& settings) {
    const Node tabs = Tabs(Setting(panel, "steer_buttons", Tr("SettingsScreen.Side")), "side");
    // The left tab has no action of its own. The two tabs are one choice, so picking the left
    // turns the right one off, and that change runs FlipControls, which reads the right tab's
    // state.
    settings.rightHandToggle = Reported(Tab(tabs, "side_left", Tr("SettingsScreen.Left"), {}));
    settings.flipControlsToggle =
        Reported(Tab(tabs, "side_right", Tr("SettingsScreen.Right"), {settings, &Settings::FlipControls}));
}

void BuildDriving(Node page, Settings& settings) {
    const Node panel = Panel(page, "driving").Size(kDrivingWidth, kPanelHeight).Column(kTight, kMargin);
    settings.rightHandPanel = BuildChoices(panel, settings);
    ui::Spacer(panel);

    // The callback may be left out for switches whose component listens to the toggle itself.
    const auto addSwitch = [&](const char* name, const char* icon, const char* key, Callback<bool> changed = {}) {
        return Reported(Switch(Setting(panel, icon, Tr(key)), name, false, std::move(changed)));
    };
    BuildSide(panel, settings);
    const Node sensitivity = Setting(panel, "tilt", Tr("SettingsScreen.Sensitivity"));
    // The whole line serves as the tilt panel, so ShowOnlyPanel can hide the label and slider
    // together.
    settings.tiltPanel = sensitivity;
    settings.tiltSensitivitySlider =
        Reported(Slider(sensitivity, "sensitivity", kSensitivityRange, {settings, &Settings::ChangeSensitivity}));
    // Its own code reports it.
    const Node manual = Switch(Setting(panel, "wrench", Tr("SettingsScreen.Manual")), "manual", false,
                               {settings, &Settings::MaultransmissionBtn});
    settings.manualToggle = manual.As<ui::Toggle>();
    // Both looks are parts of the switch, found by name; ShowManualTransmission turns them on and
    // off to match the stored value.
    settings.Manual_on = manual.Find("on");
    settings.Manual_off = manual.Find("off");
    // Built without a callback: the toggle component sets the switch from its stored aid when
    // enabled and reports changes through Store.
    addSwitch("abs", "brake", "SettingsScreen.ABS")->Add<ABSToggle>();
    addSwitch("auto_parking", "parking", "SettingsScreen.AutoParking")->Add<AutoParkingToggle>();
    ui::Spacer(panel);
}

void BuildSound(Node panel, Settings& settings) {
    // Each slider gives its own method to call; the width is fixed so that the three line up.
    const auto addSlider = [&](Node line, const char* name, SliderRange range, void (Settings::*changed)()) {
        return Reported(Slider(line, name, range, {settings, changed}).Width(kSliderWidth));
    };
    // No icon is given, because the mute button made next takes that place.
    const Node master = Setting(panel, "", Tr("SettingsScreen.Volume"));
    const Node mute = ui::Box(master, "mute").Size(28, 48).OnClick({settings, &Settings::ShowAudioPanel});
    // Moves the button to the front of the line, ahead of the parts that Setting has already put
    // there.
    mute->SetSiblingIndex(0);
    settings.audioButton = Icon(mute, "sound", 28).Tint(kAmber);
    settings.volumeController = addSlider(master, "volume", {}, &Settings::ChangeAudioVolume);
    settings.sfxSlider =
        addSlider(Setting(panel, "horn", Tr("SettingsScreen.Effects")), "sfx", kVolumeRange, &Settings::UpdateSFX);
    settings.musicSlider =
        addSlider(Setting(panel, "music", Tr("SettingsScreen.Music")), "music", kVolumeRange, &Settings::UpdateMusic);
}

void BuildGeneral(Node page, Settings& settings) {
    const Node panel = Panel(page, "general").Size(kGeneralWidth, kPanelHeight).Column(kTight, kMargin);
    BuildSound(panel, settings);
    // Players get no revive switch. `switchButton` then stays empty, which PaintReviveSwitch
    // checks for.
    if (platform::IsDeveloper()) {
        const Node revive = Switch(Setting(panel, "heart", Tr("SettingsScreen.Revive")), "revive",
                                   GameConstants::isReviveOn, {settings, &Settings::SwitchRevive});
        settings.switchButton = revive.As<ui::Toggle>();
        revive.Find("off").Tint(kRed);
    }
    ui::Spacer(panel);
    Divider(panel);
    ui::Spacer(panel);

    const Node languages = ui::Row(panel, kTight).FillWidth();
    Reported(Secondary(languages, "language", Tr("SettingsScreen.Language"),
                       {settings, &Settings::ShowLanguageSelection}, "globe"))
        .Grow();
    // Starts with no options; ShowLanguage fills in the names and picks the current one at the
    // start and after each change.
    settings.language =
        Dropdown(languages, "language_list", {}, {settings, &Settings::LanguageChanged}).Size(216, kButtonHeight);
    const Node others = ui::Row(panel, kTight).FillWidth();
    // Wrapped in a lambda because the button passes no argument and ShowInstructorSelect needs to
    // be told to show.
    const Node instructor = Reported(Secondary(others, "instructor", Tr("SettingsScreen.Instructor"),
                                               {settings, [&settings] { settings.ShowInstructorSelect(true); }}, ""));
    instructor.Width(0).Grow();
    // PaintTabs colours this label every frame while one of its three panels is active, so a tint
    // given here would not last.
    settings.SelectInstructor_p1 = instructor.As<ui::Text>();
    Reported(Secondary(others, "more_games", Tr("SettingsScreen.MoreGames"), {settings, &Settings::MoreGames}, ""))
        .Width(0)
        .Grow();
    // Opens the share panel in place of this page; the panel's close button leads back.
    Reported(Secondary(panel, "share", Tr("SettingsScreen.Share"), {settings, &Settings::ShowSharePanel}, "share"))
        .FillWidth();

    auto& legal = panel->Add<PermissionPopups>();
    const Node footer = ui::Row(panel, kTight).FillWidth();
    // The legal pages' names stand one above the other, each with the row's width beside the trophy, so that the
    // longest of them ("Nutzungsbedingungen", "Условия использования") read on one line at the size of their
    // neighbours, clear of the panel's edge.
    const Node links = ui::Column(footer).Width(0).Grow();
    const auto link = [&](const char* name, const char* key, Action open) {
        const Node made = Link(links, name, Tr(key), std::move(open)).FillWidth().Height(kLinkHeight).Align({0, 0.5f});
        // The text is the link's first child, so the one-line rule is set there and not on the
        // link.
        Node(made->Child(0)).OneLine();
        return made;
    };
    link("terms", "Privacy.Terms", {legal, &PermissionPopups::ShowTermsOfService});
    // Both privacy links open the same page; ShowPlatformLinks leaves one of them visible.
    settings.privacyPolicyBtn_android =
        link("privacy", "SettingsScreen.Privacy", {settings, &Settings::PrivacyPolicyPressed});
    // The other platforms' links, which the screen hides as it starts.
    settings.privacyPolicyBtn_ios =
        link("privacy_other", "SettingsScreen.Privacy", {settings, &Settings::PrivacyPolicyPressed});
    // Made twice for the same reason as the privacy links: two platform fields with one action, of
    // which one button stays visible.
    const auto achievements = [&](const char* name) {
        return IconButton(footer, name, "trophy", {settings, &Settings::OnGameCenter});
    };
    settings.googlePlayBtn = achievements("achievements");
    settings.gameCenterBtn = achievements("achievements_other");
    // An empty caption, hidden at the start. It has to exist because ShowPlatformLinks uses the
    // field without a check.
    settings.icloudText = Caption(panel, "");
}

/// The ways to tell a friend: a post on the player's page, a short post, or a message in a chat.
Node BuildSharePanel(Node page, Settings& settings) {
    // Hidden until ShowSharePanel, and shorter than the other pages since it holds just a title
    // and three buttons.
    const Node panel = Panel(page, "share_panel").Size(kGeneralWidth, kSharePanelHeight).Hidden();
    panel.Column(kTight, {kWide, kMargin}).FadeIn();
    Title(panel, Tr("SettingsScreen.Share"));
    ui::Spacer(panel);
    Secondary(panel, "share_feed", Tr("Share.Feed"), {settings, &Settings::OnFacebook}, "share").FillWidth();
    Secondary(panel, "share_post", Tr("Share.Post"), {settings, &Settings::OnTwitter}, "document").FillWidth();
    Secondary(panel, "share_chat", Tr("Share.Chat"), {settings, &Settings::WhatsappShare}, "mail").FillWidth();
    ui::Spacer(panel);
    // Returns through ShowControlsPanel, which also hides this panel.
    CloseButton(panel, {settings, &Settings::ShowControlsPanel});
    return panel;
}

/// The hub's help pages side by side, a page to a row.
Node BuildTutorials(Node page) {
    const Node panel = Panel(page, "tutorials").Size(kDrivingWidth + kGeneralWidth + kGap, kPanelHeight).Hidden();
    panel.Column(0, kMargin).FadeIn();
    // The pages get the height left inside the margins above and below. If no hub has provided
    // help, the panel stays empty but can still be shown and hidden.
    if (DeviceChapters::help) DeviceChapters::help(panel, kPanelHeight - 2 * kMargin);
    return panel;
}

/// Without a hub to give it, the instructor's dialog is an empty box that shows nothing. Closing it goes back to the
/// controls.
Node BuildInstructorPanel(Node screen, Settings& settings) {
    // The empty box keeps `selectInstructorPanel` usable: ShowControlsPanel hides it and PaintTabs
    // asks for its state, neither with a check.
    if (!DeviceChapters::instructorChoice) return ui::Box(screen, "instructor_choice").Hidden();
    const Node dialog = DeviceChapters::instructorChoice(screen);
    // Opening the dialog hid the other panels, so closing it has to show the controls again as
    // well as hide the dialog.
    dialog.Find("close").OnClick({settings, [&settings] {
                                      settings.ShowInstructorSelect(false);
                                      settings.ShowControlsPanel();
                                  }});
    return dialog;
}

void BuildTabs(Node bar, Settings& settings) {
    const Node tabs = Tabs(bar, "pages");
    const auto addTab = [&](const char* name, const char* key, const char* icon, void (Settings::*show)()) {
        const auto changed = [&settings, show](bool on) {
            // Choosing a tab also turns its partner off. Ignoring that second change keeps the
            // page being left from opening itself again.
            if (on) (settings.*show)();
        };
        return Tab(tabs, name, Tr(key), {settings, changed}, icon);
    };
    settings.ControlPanelButtonImage =
        addTab("controls", "SettingsScreen.Controls", "wheel", &Settings::ShowControlsPanel).As<ui::Toggle>();
    // The controls page is the one visible at first, so its tab starts lit. It must be silent: the
    // ordinary call would run ShowControlsPanel, which uses panels that are built after the tabs.
    settings.ControlPanelButtonImage->SetOnSilently(true);
    settings.TutorialPanelButtonImage = addTab("help", "Help.Title", "help", &Settings::ShowTutorials).As<ui::Toggle>();
}

}  // namespace

void BuildSettingsScreen(Object& root) {
    // Comes first because the builders below store their nodes in this component and bind actions
    // to it.
    auto& settings = root.AddChild("Settings").Add<Settings>();
    const Node screen = Screen(root, "settings_screen", kOverlayOrder + 5);
    screen->Add<FirebaseEventOnDisplay>("display_settings_screen", kSource);
    Backdrop(screen, "art/downtown", 0.6f);
    BuildTabs(TopBar(screen, Tr("SettingsScreen.Title"), {settings, &Settings::GoBack}), settings);

    // Half the top bar's height below the centre, which puts the page in the middle of the space
    // that the bar leaves free.
    const Node page = ui::Box(screen, "page").At(ui::kCentre, {0, -kTopBarHeight / 2});
    const Node controls = ui::Row(page, kGap).FadeIn();
    // The row holds both the driving and the general panel, so a single switch shows or hides the
    // two together.
    settings.controlsPanel = controls;
    BuildDriving(controls, settings);
    BuildGeneral(controls, settings);
    settings.tutorialsPanel = BuildTutorials(page);
    settings.sharePanel = BuildSharePanel(page, settings);
    // Placed on the screen itself, not on the page, so it is laid out apart from the panels it
    // replaces.
    settings.selectInstructorPanel = BuildInstructorPanel(screen, settings);
    settings.languageSelectionPanel = BuildLanguagePanel(screen);
}
