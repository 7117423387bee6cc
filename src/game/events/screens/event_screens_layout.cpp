/*
 * Builds the challenge event screens in code. Each Build function makes a subtree of nodes, adds
 * the screen's component to its top node and stores references to the parts in the component's
 * fields, so that the screen code can later fill and show them. The hub comes first, because
 * buttons bind their handlers to it while they are being made. Many texts are built empty, and
 * alternative panels start hidden until a screen or the hub chooses between them. The offered
 * car's stage is a world object under the scene's root, not a part of the screen tree.
 */
#include "game/events/screens/event_screens_layout.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/events/list/event_level_loader.h"
#include "game/events/screens/event_car_stage.h"
#include "game/events/screens/open_world_event_level_selection_screen.h"
#include "game/events/screens/open_world_event_lose_screen.h"
#include "game/events/screens/open_world_events_intro_screen.h"
#include "game/events/screens/open_world_events_reward_screen.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/level/screens/confirmation_popup.h"
#include "game/rewards/multiplier/open_world_reward_multiplier.h"
#include "game/rewards/multiplier/reward_multiplier_layout.h"
#include "game/rewards/results/star_display.h"
#include "game/rewards/results/star_display_layout.h"
#include "game/rewards/vip_progress_bar.h"
#include "game/theme/theme.h"
#include "game/vehicle/spawning/instantiate_vehicle.h"

namespace {

using ui::Node;

constexpr float kIntroWidth = 760;
constexpr float kPictureWidth = 280, kPictureHeight = 180;
constexpr float kResultWidth = 640;
constexpr float kRowHeight = 44;
constexpr float kCountWidth = 72;
constexpr float kLoseWidth = 520;
constexpr float kOfferWidth = 420;
constexpr float kStarSize = 72;
/// Metres: high above the town and away from the revive popup's stage, with nothing but sky behind the car.
constexpr Vec3 kStagePosition{900, 400, 900};

// Turns the component of type T on a node into a reference a screen can keep. The node must
// already carry a T, since `As` hands back the component itself and nothing here checks for a
// missing one.
template <class T>
Ref<T> RefOf(Node node) {
    return Ref<T>(&node.As<T>());
}

// The hub's own parts.

void BuildLoadingCover(Node screen, OpenWorldEventsUIManager& hub) {
    // Starts hidden. The lose screen shows it through the hub's `LoadingPanel` when the player
    // leaves, and its `HideLosePanel` takes it down again.
    const Node cover = theme::Backdrop(screen, "ui/backdrop", 0.35f).Named("event_loading").Hidden();
    hub.LoadingPanel = cover;
    const Node column = ui::Column(cover, theme::kGap).Align({0.5f, 0.5f});
    theme::Spinner(column, 72);
    theme::Title(column, Tr("Events.Loading")).OneLine();
}

// The intro.

void BuildIntroPictures(Node frame, OpenWorldEventsIntroScreen& intro) {
    // The speed control picture's path is also kept on the screen, so the name is written once and
    // the picture below reads it from there. The other two paths are used only for their pictures.
    intro.speedControlIcon = "events/intro_speed";
    // The three pictures fill the same frame and so lie on top of one another. None is hidden
    // here, which leaves the choice between them to the intro screen.
    intro.eventImage = RefOf<ui::Image>(ui::Picture(frame, "speed_picture", intro.speedControlIcon).Fill());
    intro.valetParkingEventImage = RefOf<ui::Image>(ui::Picture(frame, "valet_picture", "events/intro_valet").Fill());
    intro.stuntEventImage = RefOf<ui::Image>(ui::Picture(frame, "stunt_picture", "events/intro_stunt").Fill());
    // These names must match the ones given to the pictures above, because the nodes are looked up
    // by name within the frame.
    for (const char* name : {"speed_picture", "valet_picture", "stunt_picture"}) {
        frame.Find(name).Round(theme::kRadius);
        frame.Find(name).As<ui::Image>().fit = ui::Image::Fit::Cover;
    }
}

/// The reward of the offer: a coin and an amount, which the kind fills.
Ref<ui::Text> RewardLine(Node column, std::string_view name) {
    const Node row = ui::Row(column, theme::kTight).Named(name);
    theme::Caption(row, Tr("Events.Intro.Reward")).Tint(theme::kMuted).UpperCase().OneLine();
    theme::Icon(row, "coin", 36);
    // Only the amount is handed back, since the caption and the coin stay the same for every kind.
    // It starts empty.
    return RefOf<ui::Text>(theme::Title(row, "").Tint(theme::kAmber).OneLine());
}

// Lays out the offer of an event: a kicker and a title, then the picture beside the words, then a
// hint and the buttons. The scrim is both the popup to show or hide and the object that carries
// the screen's component.
void BuildIntro(Node screen, OpenWorldEventsUIManager& hub) {
    const Node scrim = theme::Scrim(screen, "event_intro").Hidden();
    OpenWorldEventsIntroScreen& intro = scrim->Add<OpenWorldEventsIntroScreen>();
    hub.openWorldEventsIntroScreen = intro;
    intro.EventIntroPopup = scrim;
    const Node panel =
        theme::Panel(scrim, "panel").Width(kIntroWidth).Column(theme::kGap, {theme::kWide, theme::kMargin}).PopIn();
    theme::Caption(panel, Tr("Events.Intro.Kicker")).Tint(theme::kAmber).UpperCase().Align(ui::kLeft).FillWidth();
    intro.titleText = RefOf<ui::Text>(theme::Heading(panel, "").Align(ui::kLeft).FillWidth());
    // The number stands in a box of its own rather than directly in the panel's column.
    intro.levelNumber = RefOf<ui::Text>(theme::Caption(ui::Box(panel, "level_number_holder"), ""));

    const Node body = ui::Row(panel, theme::kMargin).FillWidth();
    const Node frame =
        ui::Shape(body, "picture", theme::kNight).Round(theme::kRadius).Size(kPictureWidth, kPictureHeight);
    BuildIntroPictures(frame, intro);

    const Node words = ui::Column(body, theme::kGap).Grow().Align(ui::kTopLeft);
    // Speed control and valet parking share this column, each with its own description text.
    // Stunts have a separate column with two texts and a reward line, so a whole panel can be
    // switched instead of single lines.
    const Node common = ui::Column(words, theme::kGap).Named("non_stunt_panel").FillWidth().Align(ui::kTopLeft);
    intro.nonStuntsPanel = common;
    intro.eventDescriptiontext = RefOf<ui::Text>(theme::Body(common, "").Align(ui::kLeft).FillWidth());
    intro.valetParkingDescriptionText = RefOf<ui::Text>(theme::Body(common, "").Align(ui::kLeft).FillWidth());
    const Node icons = ui::Row(common, theme::kTight).Named("valet_icons");
    intro.valetParkingIconsPanel = icons;
    // Each word serves as the chip's node name and as the icon's name. The comparison with "heart"
    // goes through a string view because comparing two plain character pointers would compare
    // addresses, not letters.
    for (const char* icon : {"parking", "sign", "heart"}) {
        const Node chip = ui::Shape(icons, icon, theme::kNavyLight).Round().Size(52);
        theme::Icon(chip, icon, 30).Tint(icon == std::string_view("heart") ? theme::kGreen : theme::kText);
    }
    intro.fareamountText = RewardLine(common, "reward");

    const Node stunts = ui::Column(words, theme::kGap).Named("stunt_panel").FillWidth().Align(ui::kTopLeft);
    intro.stuntsPanel = stunts;
    intro.stuntsDescriptionText = RefOf<ui::Text>(theme::Body(stunts, "").Align(ui::kLeft).FillWidth());
    intro.stuntsDescription2Text =
        RefOf<ui::Text>(theme::Body(stunts, "").Tint(theme::kMuted).Align(ui::kLeft).FillWidth());
    intro.stuntsFareText = RewardLine(stunts, "stunt_reward");

    intro.hintText = RefOf<ui::Text>(theme::Caption(panel, "").Tint(theme::kMuted).Align(ui::kLeft).FillWidth());

    const Node buttons = ui::Row(panel, theme::kGap).Named("buttons").FillWidth();
    intro.bottomPanel = buttons;
    // Wired by the screen itself when it is created.
    intro.RejectButton = RefOf<ui::Button>(theme::Secondary(buttons, "event_reject", Tr("Events.Intro.Later"), {}));
    // The spacer takes up the free width, which pushes the two buttons to opposite ends of the
    // row.
    ui::Spacer(buttons);
    intro.AcceptButton =
        RefOf<ui::Button>(theme::Primary(buttons, "event_accept", Tr("Events.Intro.Start"), {}, "play"));
    // A row separate from the buttons, hidden at first. As `bottomPanel` and `loadingPanel` are
    // both kept, the screen can swap one for the other without rebuilding the panel.
    const Node loading = ui::Row(panel, theme::kGap).Named("event_intro_loading").FillWidth().Hidden();
    intro.loadingPanel = loading;
    theme::Spinner(loading, 40);
    theme::Label(loading, Tr("Events.Loading")).OneLine();
}

// The result.

/// A line of the result: what it is on the left, how many in the middle, the coins on the right.
Ref<ui::Text> AmountRow(Node column, std::string_view name, std::string_view words, Color color,
                        Ref<ui::Text>* count = nullptr) {
    const Node row = ui::Row(column, theme::kGap).Named(name).FillWidth().Height(kRowHeight);
    theme::Body(row, words).Tint(theme::kMuted).Align(ui::kLeft).Grow();
    // The middle column exists only when the caller passes a place for its reference. The reward
    // and total lines pass none, while the damage and rules lines do. The label grows, so the
    // amount and the coin stay at the right end in both cases.
    if (count) *count = RefOf<ui::Text>(theme::Body(row, "").Tint(theme::kMuted).OneLine().Width(kCountWidth));
    const Node amount = theme::Title(row, "0").Tint(color).OneLine();
    theme::Icon(row, "coin", 28);
    return RefOf<ui::Text>(amount);
}

// Lays out the result as two parts side by side: the panel with stars, amounts and ways on, and
// beside it the reward multiplier's offer with the VIP progress bar.
void BuildReward(Node screen, OpenWorldEventsUIManager& hub) {
    const Node scrim = theme::Scrim(screen, "event_result").Hidden();
    OpenWorldEventsRewardScreen& reward = scrim->Add<OpenWorldEventsRewardScreen>();
    hub.openWorldEventsRewardScreen = reward;
    reward.thisPanel = scrim;
    reward.penaltyColor = theme::kRed;
    // These are localisation keys and not finished words: unlike the labels below they do not pass
    // through `Tr` here, so they have to be translated when one is picked.
    reward.titleTextForStars = {"InterimScreen.GoodJob.Text", "InterimScreen.Great.Text", "InterimScreen.Superb.Text"};
    const Node row = ui::Row(scrim, theme::kMargin).Named("event_result_row").Align({0.5f, 0.5f});
    const Node panel =
        theme::Panel(row, "panel").Width(kResultWidth).Column(theme::kGap, {theme::kWide, theme::kMargin}).PopIn();
    const Node head = ui::Row(panel, theme::kGap).FillWidth();
    reward.titleText = RefOf<ui::Text>(theme::Heading(head, "").Align(ui::kLeft).OneLine().Grow());
    // Built before the icon buttons because the info button needs it as the owner of its handler.
    // The lambda captures a reference that stands for the component itself, not for a local copy,
    // so it stays usable after this function returns, as long as the component lives.
    OpenWorldStarsInfo& info = BuildStarsInfo(scrim, panel);
    // The side ways stand by the title, so that the way on has the bottom row to itself.
    hub.roadSignsBtn =
        theme::IconButton(head, "learn_road_signs", "sign", {hub, &OpenWorldEventsUIManager::OpenScolvarChapter});
    theme::IconButton(head, "garage", "garage", {hub, &OpenWorldEventsUIManager::GoToGarage});
    theme::IconButton(head, "stars_info", "info", {info, [&info] { info.ShowInfoPanel(true); }});
    reward.starDisplay = BuildStarDisplay(panel, kStarSize);
    theme::Divider(panel);
    reward.totalFaretext = AmountRow(panel, "reward", Tr("Events.Result.Reward"), theme::kText);
    // The damage line sits in a column of its own, as does the rules line below, and both start
    // hidden. Showing or hiding the column takes the words, count, amount and coin along together.
    // The count's reference is written through the last argument of `AmountRow`.
    const Node damages = ui::Column(panel).Named("damages").FillWidth().Hidden();
    reward.damagesPanel = damages;
    reward.damagePenaltyText =
        AmountRow(damages, "damage", Tr("Events.Result.Damages"), theme::kRed, &reward.damagesNoText);
    const Node rules = ui::Column(panel).Named("rules").FillWidth().Hidden();
    reward.rulesPanel = rules;
    reward.rulesPenaltyText =
        AmountRow(rules, "rules", Tr("Events.Result.Rules"), theme::kRed, &reward.rulesBrokenText);
    theme::Divider(panel);
    reward.totalEarningstext = AmountRow(panel, "earned", Tr("InterimScreen.TotalEarned.Text"), theme::kAmber);

    // The row holds two alternatives, both hidden at first: a pair of buttons for the city and the
    // next challenge, or one button that simply goes on. The hub keeps references to both and
    // makes the choice.
    const Node ways = ui::Row(panel, theme::kGap).Named("ways").FillWidth();
    const Node next = ui::Row(ways, theme::kGap).Named("next_challenge_panel").Grow().Hidden();
    hub.NextChallengePanel = next;
    theme::Secondary(next, "back_to_city", Tr("Events.Result.BackToCity"),
                     {hub, &OpenWorldEventsUIManager::BackToOpenWorld})
        .Grow();
    hub.nextChallengeButton = theme::Primary(next, "next_challenge", Tr("Events.Result.NextChallenge"),
                                             {hub, &OpenWorldEventsUIManager::NextChallenge}, "next")
                                  .Grow();
    hub.onlyNextButton = theme::Primary(ways, "only_next", Tr("Events.Result.Next"),
                                        {hub, &OpenWorldEventsUIManager::NextScreen}, "next")
                             .Grow()
                             .Hidden();

    const Node side = ui::Column(row, theme::kGap).Named("event_offer").PopIn(0.15f);
    // Has to run before the lookup below: nothing else in this function makes a node called
    // "wallet_coins" under `side`, so the counter must come from this call.
    reward.owRewardMultiplier = Ref<OpenWorldRewarMultiplierManager>(&BuildRewardMultiplier(side));
    // The offer's own counter is the screen's balance: one wallet on the screen.
    reward.coinbalanceText = RefOf<ui::Text>(side.Find("wallet_coins"));
    reward.vipProgresspanel = BuildVipProgressBar(side).Self();
}

// The lose screen.

void BuildLoseLeft(Node row, OpenWorldEventLoseScreen& lose) {
    const Node panel = theme::Panel(row, "lose_panel")
                           .Width(kLoseWidth)
                           .Column(theme::kGap, {theme::kWide, theme::kMargin})
                           .SlideIn({-160, 0});
    lose.titleText = RefOf<ui::Text>(theme::Heading(panel, "").Tint(theme::kRed).Align(ui::kLeft).FillWidth());
    // The picture is 456 wide, the panel's 520 less 64, so that it stays narrower than the panel
    // that holds it.
    const Node frame = ui::Shape(panel, "lose_picture", theme::kNight).Round(theme::kRadius).Size(kLoseWidth - 64, 220);
    // The two pictures share one frame. `SetupLeftPanel` shows the stunt picture for a lost stunt
    // and this one for speed control and valet parking, whose image it also sets, so the path
    // given here is only the first one.
    lose.LoaseImage =
        RefOf<ui::Image>(ui::Picture(frame, "reason_picture", "events/lose_speed").Fill().Round(theme::kRadius));
    lose.stuntsImage =
        RefOf<ui::Image>(ui::Picture(frame, "stunt_picture", "events/lose_stunt").Fill().Round(theme::kRadius));
    for (const char* name : {"reason_picture", "stunt_picture"})
        frame.Find(name).As<ui::Image>().fit = ui::Image::Fit::Cover;
    lose.LoseReasonTitleText = RefOf<ui::Text>(theme::Title(panel, "").Align(ui::kLeft).FillWidth());
    lose.LoaseDescriptionText =
        RefOf<ui::Text>(theme::Body(panel, "").Tint(theme::kMuted).Align(ui::kLeft).FillWidth());
    // Trying again is the screen's main way on.
    const Node retry =
        theme::Primary(panel, "retry", "", {lose, &OpenWorldEventLoseScreen::Retry}, "restart").FillWidth();
    // Both references come from the same node, since the button's label is found on the button
    // node itself. The label is empty until `SetupLeftPanel` writes the words of the kind.
    lose.retryButton = RefOf<ui::Button>(retry);
    lose.oneMoreTryButtonText = RefOf<ui::Text>(retry);
}

// Lays out the offer at the bottom right: a plate with the car's name and, below it, one of two
// panels. Both start hidden, and `UpdateCarUpsellDisplayUI` shows the video button for a car to be
// tried or repaired, or the drive button for a car the player owns.
void BuildLoseOffer(Node row, OpenWorldEventLoseScreen& lose) {
    // Clear in its middle: the car on its stage shows through it.
    const Node offer = ui::Box(row, "car_offer").Width(kOfferWidth).FillHeight().Column(theme::kGap).Align(ui::kBottom);
    const Node plate =
        theme::Glass(offer, "car_plate").FillWidth().Column(theme::kTight, {theme::kMargin, theme::kGap});
    plate.Round(theme::kPanelRadius);
    lose.carupsellTitleText = RefOf<ui::Text>(theme::Caption(plate, "").Tint(theme::kAmber).UpperCase().FillWidth());
    // The name is held to one line, so its width is limited to the offer's 420 less a margin on
    // each side. That is the room left inside the plate's padding.
    lose.offeredCarName = RefOf<ui::Text>(theme::Title(plate, "").OneLine().MaxWidth(kOfferWidth - 2 * theme::kMargin));
    const Node testDrive = ui::Column(plate, theme::kTight).Named("test_drive_panel").FillWidth().Hidden();
    lose.TestDrivePanel = testDrive;
    const Node video =
        theme::VideoButton(testDrive, "test_drive", "", {lose, &OpenWorldEventLoseScreen::WatchAdForTestDrive});
    video.FillWidth();
    lose.videoRetryButton = RefOf<ui::Button>(video);
    // The label belongs to the button node too. `SetupRightPanel` fills it, because a repair and a
    // test drive need different words.
    lose.watchVideoButtonText = RefOf<ui::Text>(video);
    const Node owned = ui::Column(plate, theme::kTight).Named("unlocked_car_panel").FillWidth().Hidden();
    lose.UnlockedCarPanel = owned;
    theme::Badge(owned, Tr("Events.Lose.Owned"), theme::kGreen);
    const Node drive = theme::Button(owned, theme::Tone::Positive, "drive_now", Tr("Events.Lose.DriveNow"),
                                     {lose, &OpenWorldEventLoseScreen::DriveNow}, "play");
    drive.FillWidth();
    lose.driveNowButton = RefOf<ui::Button>(drive);
}

/// The stage of the offered car: a floor high above the town, lit by its own light while the screen is up.
void BuildStage(Object& root, OpenWorldEventLoseScreen& lose) {
    // Inactive until `SetupCarPanel` shows it, and switched off again by every way out of the lose
    // screen, so the floor and the light are there only while a car is on show.
    Object& stage = root.AddChild("EventCarSetup", kStagePosition).SetActive(false);
    lose.carSetup = stage;
    EventCarStage& lights = stage.Add<EventCarStage>();
    Light& light = stage.AddChild("StageLight", {}, {50, -30, 0}).Add<Light>();
    lights.stageLight = light;
    MeshBuilder floor;
    // Wide enough to hide the town below from the stage's camera.
    floor.color = theme::kNavy;
    // The wide disc lies 2 cm below the stage's origin, while the small platform added next ends
    // exactly at it. The platform therefore rises a little above the floor, and the two surfaces
    // do not share a plane, which would make them flicker.
    floor.Disc({0, -0.02f, 0}, kUp, 60, 48);
    floor.color = theme::kNavyLight;
    floor.Cylinder({0, -0.12f, 0}, {0, 0, 0}, 4.2f, 4.2f, 48);
    AddMesh(stage.AddChild("Floor"), floor.Build(), Material::Lit());
    // The spawner sits on the stage and puts cars at a point in the middle of the platform, turned
    // by 150 degrees. `SetupCarPanel` asks it for the offered car.
    InstantiateVehicle& spawner = stage.Add<InstantiateVehicle>();
    spawner.spawnpoint = stage.AddChild("CarSpawnPoint", {}, {0, 150, 0});
    lose.CarSpawner = spawner;
}

// Makes the lose screen from its two side panels, its cover and its stage. With no scrim behind
// it, the panel itself fills the screen and blocks touches, so they do not reach what lies below.
// The scene's root is passed along for the stage alone.
void BuildLose(Object& root, Node screen, OpenWorldEventsUIManager& hub) {
    // No scrim: the car's stage is the view behind the screen.
    const Node panel = ui::Box(screen, "event_lose").Fill().BlockTouches().Hidden();
    OpenWorldEventLoseScreen& lose = panel->Add<OpenWorldEventLoseScreen>();
    hub.openWorldEventLoseScreen = lose;
    lose.thisPanel = panel;
    const Node row = ui::Row(panel, theme::kWide, {theme::kWide, theme::kWide}).Fill().Align(ui::kLeft);
    BuildLoseLeft(row, lose);
    ui::Spacer(row);
    BuildLoseOffer(row, lose);

    // Hidden by `Show` and brought up by the ways out that wait before hiding the screen. It
    // covers the view while the stage is taken away and the cameras change.
    lose.bgImage = theme::Backdrop(panel, "ui/backdrop", 0.35f).Named("lose_cover").Hidden();
    BuildStage(root, lose);
}

/// The try-next button lives on the lose screen, beside a way back to the city and the garage.
void BuildLoseWays(OpenWorldEventsUIManager& hub) {
    // The hub's reference is used without a check, so `BuildLose` must have run before. These
    // buttons call the hub and not the lose screen, as leaving for the garage or the city concerns
    // more than this one screen.
    OpenWorldEventLoseScreen& lose = *hub.openWorldEventLoseScreen;
    const Node panel(lose.Self());
    const Node top = ui::Row(panel, theme::kGap).Named("lose_top").At(ui::kTopRight, {-theme::kWide, -theme::kMargin});
    theme::IconButton(top, "lose_garage", "garage", {hub, &OpenWorldEventsUIManager::GoToGarage});
    theme::Secondary(top, "lose_back_to_city", Tr("Events.Result.BackToCity"),
                     {hub, &OpenWorldEventsUIManager::BackToOpenWorld});
    // Hidden at first; the hub keeps the reference and decides whether there is another challenge
    // to offer.
    hub.tryNextChallangeButton = theme::Secondary(top, "try_next_challenge", Tr("Events.Result.TryNext"),
                                                  {hub, &OpenWorldEventsUIManager::NextChallenge}, "next")
                                     .Hidden();
}

}  // namespace

// Call it once for a scene, with the object that shall own the screens. The hub is added before
// the builders run, since each of them stores references in it and most bind buttons to it.
void BuildEventScreens(Object& root) {
    Object& holder = root.AddChild("OpenWorldEventsUIManager");
    OpenWorldEventsUIManager& hub = holder.Add<OpenWorldEventsUIManager>();
    // Over the driving controls and the event list, whose entries open the intro; below the popups.
    const Node screen = theme::Screen(holder, "EventScreens", theme::kScreenOrder + 1);
    hub.eventsButtonAnimPoint = holder.AddChild("EventsButtonAnimPoint");
    BuildIntro(screen, hub);
    BuildReward(screen, hub);
    BuildLose(root, screen, hub);
    BuildLoseWays(hub);
    BuildLoadingCover(screen, hub);
    hub.exitConfirmationPopup = BuildConfirmationPopup(screen, ExitGameFrom::OWEvent);
    Object& levels = holder.AddChild("OpenWorldEventLevelSelection").SetActive(false);
    OpenWorldEventLevelSelectionScreen& selection = levels.Add<OpenWorldEventLevelSelectionScreen>();
    // The popup and the parent of its buttons are the same object, so the buttons go straight
    // under the popup and are shown and hidden with it.
    selection.levelSelectPopup = levels;
    selection.parent = levels;
    // A recipe that runs for each new button. Its `root` is the fresh copy and not the scene's
    // root of the function around it. The button gets no handler here: `ShowLevelSelectPanel`
    // looks for the loader and the button on the copy and ties the click to the loader.
    selection.levelPrefab = [](Object& root) {
        const Node button = theme::Secondary(Node(root), "event_level", "", {});
        EventLevelLoader& loader = root.Add<EventLevelLoader>();
        loader.levelNumber = RefOf<ui::Text>(button);
    };
    hub.openWorldEventlevelSelectScreen = selection;
}
