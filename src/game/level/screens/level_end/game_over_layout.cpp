/*
 * Builds the level-end screen in code and wires it to one GameOver component. BuildGameOverScreen
 * makes the stage, the component and the highlighter first, then calls the part builders, which
 * store their nodes in those two and bind presses to GameOver's methods. The passed and failed
 * panels are both built hidden, as are the buttons for skipping and for free drive, so what the
 * player sees is settled after the build. Level_win_lose, curMode and the last finished level are
 * read during the build and must be final by then.
 */
#include "engine/render/material.h"
#include "engine/storage/assets.h"
#include "game/ads/ad_panels.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/core/mission_buttons_place.h"
#include "game/core/score_manager.h"
#include "game/level/free_drive_link.h"
#include "game/level/rewards_link.h"
#include "game/level/screens/confirmation_popup.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_end/game_over_highlighter.h"
#include "game/level/screens/level_end/offer_slot.h"
#include "game/level/screens/result_stage.h"
#include "game/level/screens/screen_flow.h"
#include "game/level/screens/screen_parts.h"
#include "game/promotion/feedback_script.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_layout.h"
#include "services/services.h"

using namespace theme;
using namespace VNLGameConstants;

namespace {

constexpr Vec2 kLeftSize{416, 456};
// The right-hand box uses the negated value, 408. The two centres are thus 816 apart, and with
// boxes 416 wide a gap of 400 stays open between them for the stage.
constexpr float kLeftOffset = -408;  // From the middle of the screen.
constexpr float kPortraitSize = 184, kSignSize = 96, kStarSize = 56;
constexpr float kMainButtonWidth = 304;

// A next of 0 means that the chapter's last level is done: the card then shows closing words in
// place of a level title.
void BuildUpNext(Node panel, int next) {
    const Node card = Card(panel, "up_next").FillWidth().Row(kGap, kGap);
    // Only SCOLVAR has sign pictures. Other modes, missing intro data and a level without an entry
    // all end up with the plain icon below.
    const auto signs =
        curMode == ChapterMode::SCOLVAR ? assets::Load<LevelIntroData>(LevelIntroData::ResourcePath) : nullptr;
    if (const auto* sign = signs ? signs->Find(next) : nullptr) {
        ui::Picture(card, "sign", sign->image).Size(kSignSize);
    } else {
        Icon(card, next == 0 ? "trophy" : "flag", kSignSize).Tint(kAmber);
    }
    const Node words = ui::Column(card, kTight / 2).Grow().Align(ui::kLeft);
    Caption(words, Tr(next == 0 ? "LevelScreens.LastLevel" : "LevelScreens.UpNext")).UpperCase().OneLine();
    Title(words, next == 0 ? Tr("LevelScreens.WellDriven") : VNLGameConstants::LevelTitle(next)).OneLine();
}

void BuildChapterProgress(Node panel, int level) {
    // SEASONS is measured by SCOLVAR's level count. Taking the larger number keeps the bar within
    // its track: level 12 against a count of 10 reads as 12 of 12, not as 120 percent.
    const int levels =
        std::max(level, ScoreManager::LevelCount(curMode == ChapterMode::SEASONS ? ChapterMode::SCOLVAR : curMode));
    const Node well = Well(panel, "chapter").FillWidth().Column(kTight, kGap);
    const Node words = ui::Row(well).FillWidth();
    Caption(words, Tr("LevelScreens.Progress")).Grow().Align(ui::kLeft).OneLine();
    Caption(words, Tr("LevelScreens.OutOf", level, levels)).Tint(kText).OneLine();
    const Bar bar = ProgressBar(well, "progress", kGreen);
    bar.track.FillWidth();
    // The casts prevent integer division, which would give 0 for every unfinished chapter: level
    // 25 of 100 fills 0.25. The lower bound of 1 guards against dividing by zero.
    bar.fill.fillAmount = static_cast<float>(level) / static_cast<float>(std::max(1, levels));
}

Node BuildProgressPanel(Node area) {
    const screen_flow::FinishedLevel level = screen_flow::LastLevel();
    // Slides in from 104 units to the left, a quarter of the panel's width. The failed panel fills
    // the same box with the same motion, so the two are meant to be shown one at a time.
    const Node panel = Panel(area, "passed").Fill().Column(kGap, kMargin).SlideIn({-kLeftSize.x / 4, 0}).Hidden();
    const Node heading = ui::Column(panel, kTight).FillWidth().Grow();
    Badge(heading, Tr("InterimScreen.Passed.Text"), kGreen);
    Heading(heading, VNLGameConstants::LevelTitle(level.number)).FillWidth().OneLine();
    Stars(heading, currentStarCount, kStarSize);
    BuildChapterProgress(panel, level.number);
    BuildUpNext(panel, level.nextNumber);
    return panel;
}

void BuildLosePanel(Node area, GameOver& end) {
    const Node panel = Panel(area, "failed").Fill().Column(kGap, kMargin).SlideIn({-kLeftSize.x / 4, 0}).Hidden();
    // Kept so that GameOver can reveal the panel later, since it is built hidden even after a
    // loss.
    end.gameOverGOPopupParent = panel;
    const Node frame = Card(panel, "instructor").Size(kPortraitSize).Round().Rim(kRed, 4);
    ui::Picture(frame, "portrait", screen_parts::Instructor(false)).Fill(4).Round();
    Badge(panel, Tr("LevelScreens.NotPassed"));
    Title(panel, VNLGameConstants::LevelTitle(screen_flow::LastLevel().number)).FillWidth().OneLine();
    // The label is handed to GameOver, which can then fill in the reason for the loss after the
    // build.
    end.LevelStatusText = Label(Well(panel, "reason").FillWidth().Grow(), "").Fill(kGap).FontSize(kBodySize - 2);
}

void BuildTopRow(Node screen, GameOver& end) {
    const Node tools = screen_parts::Toolbar(screen);
    // Actions hold the GameOver component and one of its methods, so the component has to exist
    // before any button is made.
    IconButton(tools, "home", "home", {end, &GameOver::OpenChapterSelect});
    MissionButtonsPlace::add(tools, MissionButtonsPlace::Screen::end_screen);
    screen_parts::SceneButton(tools, sceneNameSettings, "settings", "gear", {end, &GameOver::OpenSettings});
    screen_parts::SceneButton(tools, StoreSceneName, "store", "store", {end, &GameOver::OpenStore});

    // The corner holds the feedback or more-games button, the lucky wheel and the wallet. The toolbar on the left grows
    // with the mission buttons and would reach under the banner on narrow screens; the corner stays clear of it.
    const Node corner = ui::Row(screen, kGap).Named("top_right").At(ui::kTopRight, {-kMargin, -kGap});
    const Node promotions = ui::Row(corner, kTight).Named("promotions");
    end.feedbackButtonGO = IconButton(promotions, "feedback", "mail", {end, &GameOver::FeedbackButton});
    end.moreOfOurGamesButtonGO = IconButton(promotions, "more_games", "gift", {end, &GameOver::MoreGames});
    IconButton(corner, "write_to_us", "chat", {end, &GameOver::ShowFeedbackForm});
    LevelRewards::addSpinWheelEntry(corner, screen);
    end.coinBalance = Chip(corner, "coins", "coin", "0");
}

/// A group of bottom buttons, which the highlighter hides and fades in as one.
Node BottomItem(Node bar) {
    const Node item = ui::Row(bar, kGap);
    // EnableAllItemsInBottomPanel looks for this group to fade the item; without it the buttons
    // would pop in at once.
    item->Add<ui::Group>();
    return item;
}

Node BuildSideButtons(Node bar, GameOver& end) {
    const Node item = BottomItem(bar);
    const Node levels =
        Secondary(item, "level_select", Tr("LevelScreens.Levels"), {end, &GameOver::OpenLevelSelect}, "list");
    Secondary(item, "garage", Tr("LevelScreens.Garage"), {end, &GameOver::Garage}, "garage");
    const Node openWorld = IconButton(item, "open_world", "map", {end, &GameOver::GotoOpenWorld});
    // The map button is always built, but it is active only when the city can be entered.
    openWorld->SetActive(LevelFreeDrive::cityAvailable());
    end.objectsToHideForFreeDrive = {levels, openWorld};
    // This assigns the whole list, and BuildOnwardButtons later appends the next-challenge button
    // to it. The side buttons must therefore be built first, or that entry would be lost.
    end.objectsToShowForFreeDriveEntryPass = {
        IconButton(item, "learn_road_signs", "sign", {end, &GameOver::OpenScolvarChapter}).Hidden(),
        Secondary(item, "back_to_open_world", Tr("LevelScreens.BackToCity"), {end, &GameOver::BackToOpenWorld}, "map")
            .Hidden(),
    };
    return item;
}

Node BuildReplayButton(Node bar, GameOver& end) {
    const Node item = BottomItem(bar);
    const Action replay{end, &GameOver::Replay};
    // After a loss outside FREE, trying again is the main action and takes the Enter key. After a
    // win, or in FREE, replay is a secondary button without a key.
    const Node button =
        Level_win_lose || curMode == ChapterMode::FREE
            ? Secondary(item, "replay", Tr("LevelScreens.Replay"), replay, "restart")
            : Primary(item, "replay", Tr("LevelScreens.TryAgain"), replay, "restart").Keys({Key::Enter});
    end.replayButtonImage = button.Find("icon");
    return item;
}

Node BuildOnwardButtons(Node bar, GameOver& end) {
    const Node item = BottomItem(bar);
    // Next is the main button and takes Enter only after a win. Replay takes Enter only after a
    // loss, so the key never triggers both.
    const Node next = Button(item, Level_win_lose ? Tone::Primary : Tone::Secondary, "next", Tr("LevelScreens.Next"),
                             {end, &GameOver::OpenNextLevel}, "play");
    if (Level_win_lose) next.MinSize(kMainButtonWidth, kButtonHeight).Keys({Key::Enter});
    end.nextButton = next;
    // The video skip and the plain skip both start hidden and are stored separately, so either can
    // be offered without the other.
    end.skipVideoButton =
        VideoButton(item, "skip_video", Tr("LevelScreens.Skip"), {end, &GameOver::SkipLevelVideoButtonPressed})
            .Hidden();
    end.skipButton =
        Secondary(item, "skip", Tr("LevelScreens.Skip"), {end, &GameOver::SkipLevelButtonPressed}, "skip").Hidden();
    // The onward buttons give way to the next-challenge button when free drive was entered with a
    // pass, which is why the two lists are kept side by side.
    end.objectsToHideForFreeDriveEntryPass = {end.nextButton, end.skipVideoButton, end.skipButton};
    end.objectsToShowForFreeDriveEntryPass.push_back(
        Primary(item, "next_challenge", Tr("LevelScreens.NextChallenge"), {end, &GameOver::NextOWEvent}, "play")
            .Hidden());
    return item;
}

void BuildBottomPanel(Node screen, GameOver& end) {
    const Node bar = ui::Row(screen, kGap, {kMargin, kGap}).Named("bottom").At(ui::kBottom).FillWidth();
    const Node side = BuildSideButtons(bar, end);
    ui::Spacer(bar);
    const Node replay = BuildReplayButton(bar, end);
    // Built last, the onward buttons stand at the right end of the row, yet they come first in the
    // list because BTM_PANEL_NEXT is index 0. Changing this order would make
    // EnableItemInBottomPanel show another group.
    end.highlighter->bottomPanelItems = {BuildOnwardButtons(bar, end), replay, side};
    end.highlighter->bottomPanelFader = screen_parts::Fader(bar, "bottom_fader");

    auto& slide = bar->Add<AdBasedAnimatedPanel>();
    slide.bottomPanelToAnimate = bar;
    slide.targetPos = {0, kTight, 0};
}

void BuildOffers(Object& root, Node screen, GameOver& end) {
    const Node left = ui::Box(screen, "left").Size(kLeftSize.x, kLeftSize.y).At(ui::kCentre, {kLeftOffset, 0});
    end.progressPanel = BuildProgressPanel(left);
    BuildLosePanel(left, end);
    // The offer slot shares the left box with the two result panels.
    end.offerSlot = BuildOfferSlot(left);
    end.highlighter->leftUpsellFader = screen_parts::Fader(left, "left_fader").Round(kPanelRadius);

    const Node right = ui::Box(screen, "right").Size(kLeftSize.x, kLeftSize.y).At(ui::kCentre, {-kLeftOffset, 0});
    // The car offer is built on the right, and its panel box becomes firstTestDrive below.
    CarUpsellInGameOver& offer = upsell_layout::BuildLevelEndPanel(right, root);
    offer.firebaseEventSource = FirebaseEventSource::endscreen;
    end.highlighter->rightUpsellFader = screen_parts::Fader(right, "right_fader").Round(kPanelRadius);
    // Where the second offer stands once the panel has moved to the left with the buying options.
    const Node second = ui::Box(screen, "second").Size(kLeftSize.x, kLeftSize.y).At(ui::kCentre, {-kLeftOffset, 0});
    upsell_layout::BuildSecondOffer(second, offer, root);
    end.firstTestDrive = offer.panelBox;
    end.secondTestDrive = second;
    // Found by its name under root, so renaming that child would break the link without a compile
    // error.
    end.secondTestDriveCarSet = root.FindChild("SecondCarStage");
    end.buyingOptionsBg = kAmber;
    end.buyingOptionsCamColor = CarUpsellInGameOver::kSaleBackdrop;
    end.buyingOptionsSurfaceMaterial = Material::Lit(CarUpsellInGameOver::kSaleFloorTint);
}

void BuildPopups(Node screen, GameOver& end) {
    const Node noInternet = screen_parts::NoInternetPopup(screen);
    end.noInternetPopup = noInternet;
    // Looked up inside the popup by the name "message"; the text and the popup have to keep
    // matching names.
    end.gracePlayMsg = noInternet.Find("message");
    end.RateUsPanel = Dialog(screen, "rate_us", Tr("LevelScreens.RateUs.Title"),
                             {Secondary("later", Tr("VideoSearch.Later"), {end, &GameOver::RateUsLater}),
                              Primary("rate_now", Tr("LevelScreens.RateUs.Now"), {end, &GameOver::RateUsNow})});
    end.exitConfirmationPopup = BuildConfirmationPopup(screen, ExitGameFrom::gameOver);
}

void BuildFeedbackPanel(Object& root, GameOver& end) {
    FeedbackScript& form = BuildFeedbackForm(root);
    form.uploadurl = services::Url("/feedback/submit");
    // Opening and closing the form calls FeedbackFormShown, which takes the banner away and brings
    // it back.
    form.shown.Bind(end, &GameOver::FeedbackFormShown);
    end.FeedbackPanel = form.Self();
}

}  // namespace

void BuildGameOverScreen(Object& root) {
    // Free drive cannot be lost, so FREE gets the sunny stage whatever Level_win_lose says.
    const bool isWon = Level_win_lose || curMode == ChapterMode::FREE;
    BuildResultStage(root,
                     {.mood = isWon ? StageMood::Sunny : StageMood::Breakdown, .shift = 0.34f, .distance = 0.86f});
    auto& end = root.AddChild("GameOver").Add<GameOver>();
    const Node screen = screen_parts::Screen(root, "level_end");
    // Made before the part builders run, because BuildOffers and BuildBottomPanel write their
    // faders and items straight into it.
    end.highlighter = screen->Add<GameOverHighlighter>();
    end.highlighter->bgFader = screen_parts::Fader(screen, "background_fader");

    BuildTopRow(screen, end);
    end.highlighter->topPanelFader =
        screen_parts::Fader(ui::Box(screen, "top").At(ui::kTop).FillWidth().Height(kTopBarHeight), "top_fader");
    BuildOffers(root, screen, end);
    BuildBottomPanel(screen, end);
    BuildPopups(screen, end);
    BuildFeedbackPanel(root, end);
}
