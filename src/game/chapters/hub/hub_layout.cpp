/*
 * Builds the hub: the carousel of chapter tiles, the top and bottom bars, the first-visit layer
 * and the canvas for popups. ChapterSelect is created first, since nearly all the buttons call its
 * methods and the builders store in it the nodes it has to change later. Popups come before the
 * bars, because the bottom bar's buttons are bound to popups that must already exist. Texts and
 * pictures that can go stale, such as the continue button's words, are bound to signals that
 * rebuild them.
 */
#include "game/chapters/hub/hub_layout.h"

#include "engine/platform/platform.h"
#include "engine/platform/screen_size.h"
#include "engine/scene/scenes.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/hub/also_play.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/level_select/select_instructor.h"
#include "game/chapters/level_select/small_components.h"
#include "game/chapters/store_link.h"
#include "game/chapters/tutorials/onboarding_tutorial.h"
#include "game/chapters/tutorials/pointers.h"
#include "game/chapters/widgets.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/mission_buttons_place.h"
#include "game/core/score_manager.h"
#include "game/core/store_overlay_place.h"
#include "game/device/screen/screen_fitting.h"
#include "game/promotion/instagram_share.h"
#include "game/widgets/wallet_bar.h"

using namespace theme;
using widgets::Poster;

namespace {

constexpr float kCarouselHeight = 504;

// One tile stands for two chapters, so their scores are added: with 10 fog and 12 snow levels it
// counts 22. The braces fill ChapterScore by position, so the sums must keep the order of its
// fields.
ChapterScore BothSeasons() {
    const ChapterScore fog = ChapterScore::OfSeason(SeasonsMode::FOG), snow = ChapterScore::OfSeason(SeasonsMode::SNOW);
    return {fog.levels + snow.levels, fog.completed + snow.completed, fog.stars + snow.stars};
}

// The name picks the art and the key picks both texts: "night" with "Chapter.Night" gives
// art/tiles/night, Chapter.Night and Chapter.Night.Text.
Poster AddTile(Node row, std::string_view name, const std::string& key, Action open) {
    // Read before the slot is added, so the first tile slides in at once, the second after 0.06
    // and the fifth after 0.24 seconds.
    const float delay = 0.06f * static_cast<float>(row->ChildCount());
    const Node slot = ui::Row(row).Named("slot").SlideIn({0, -kWide}, delay);
    return widgets::AddPoster(slot, name, Format("art/tiles/{0}", name), Tr(key), Tr(key + ".Text"), std::move(open));
}

/// Dims the tile's art behind a padlock.
Node AddLock(const Poster& tile) {
    // The shade is returned so that the caller can switch the whole lock, padlock included, with
    // one SetActive. The disc lets touches through, so a tap on the padlock still reaches the
    // tile.
    const Node shade = ui::Shape(tile.button.Find("art"), "lock", kNight.WithAlpha(0.3f)).Fill().Round(kRadius);
    Icon(Glass(shade, "disc").BlockTouches(false).Size(64).Round().At(ui::kTopRight, {-kTight, -kTight}), "lock", 36)
        .Tint(kAmber);
    return shade;
}

/// On the first visit, covers a tile that has to wait.
void AddWaitHint(const Poster& tile, ChapterSelect& hub) {
    // Unlike the lock, this cover takes the touches, so the tile cannot be opened while it shows.
    // It starts hidden and is listed in the hub, which can then switch it.
    const Node hint = ui::Shape(tile.button, "hint", kScrim).Fill().Round(kPanelRadius).BlockTouches().Hidden();
    Label(hint, Tr("Hub.Hint.Later")).FillWidth(kWide).At(ui::kCentre, {0, 2 * kWide});
    hub.containerItemsToDisable.push_back(hint);
}

/// It sits beside the tile's button and not in it, so that the button stays enabled.
void AddStartHint(const Poster& tile, ChapterSelect& hub) {
    // Floating takes the hint out of the slot's row, so it can fill the slot over the tile and not
    // line up beside it. The shape itself is clear, which leaves just the amber rim to see.
    const Node hint =
        ui::Shape(*tile.button->Parent(), "hint", kClear).Float().Fill().Round(kPanelRadius).Rim(kAmber, 4).Hidden();
    Badge(hint, Tr("Hub.Hint.Start"), kAmber).At(ui::kTop, {0, kGap}).Pulsing();
    // A node without size serves as a point for the hand to aim at, 96 units right of the tile's
    // centre and 48 above it.
    const Node target = ui::Box(hint, "target").Size(0).At(ui::kCentre, {96, 48});
    OnboardingPointer::Point(BuildHandPointer, target, OnboardingPointer::Direction::Up, {});
    hub.containerItemsToDisable.push_back(hint);
}

/// On a screen wider than the tiles, the row stands in the middle rather than against the left edge: worked out when
/// the hub is built and again whenever the screen changes size.
class CentredWhenItFits : public Component {
public:
    // Its scale turns screen pixels into the canvas units of rowWidth.
    Ref<ui::Canvas> canvas;
    float rowWidth = 0;  ///< Canvas units.

    void OnCreate() override {
        const ui::Frame& frame = Self().Require<ui::Frame>();
        // Recorded before the first Fit, which may change the frame; taken later, the narrowed
        // view would pass for the full one. The values go in by position, in the order of
        // Filling's fields.
        filling = {frame.anchorMin, frame.anchorMax, frame.pivot, frame.size, frame.fitsWidth};
        Fit();
        platform::screenResized.Add(*this, [this](Vec2) { Fit(); });
    }

private:
    /// The view as built, across the whole screen.
    struct Filling {
        Vec2 anchorMin, anchorMax, pivot, size;
        bool fitsWidth = false;
    } filling;

    // Restores the full-width frame first and narrows it afterwards. Without the restore, a view
    // narrowed on a wide screen would keep its fixed width when the screen shrinks below the row.
    void Fit() {
        ui::Frame& frame = Self().Require<ui::Frame>();
        frame.anchorMin = filling.anchorMin;
        frame.anchorMax = filling.anchorMax;
        frame.pivot = filling.pivot;
        frame.size = filling.size;
        frame.fitsWidth = filling.fitsWidth;
        // For example, 2400 pixels at a scale of 1.5 are 1600 units, so a row of 1500 is narrowed
        // to fit and centred; at 1800 pixels there are 1200 units, and the view stays full and
        // scrolls.
        const float screenWidth = platform::ScreenSize().x / canvas->Scale();
        if (rowWidth < screenWidth) Node(Self()).Width(rowWidth);
    }
};

void CentreWhenItFits(Node screen, Node view, int tiles) {
    auto& centred = view->Add<CentredWhenItFits>();
    centred.canvas = screen;
    // One margin follows each tile and one more leads the row, so four tiles take four poster
    // widths and five margins. This repeats the spacing and side padding given to the carousel's
    // scroll, and the two must change together.
    centred.rowWidth = static_cast<float>(tiles) * (widgets::kPosterWidth + kMargin) + kMargin;
}

void BuildCarousel(Node screen, ChapterSelect& hub) {
    const ui::Scroller carousel =
        ui::Scroll(screen, "chapters", ui::ScrollView::Axis::Horizontal, kMargin, {kMargin, kWide});
    carousel.view.FillWidth().Height(kCarouselHeight);
    hub.scrollSnapRect = carousel.view;
    hub.scrollSnapRect->snaps = true;
    const Node row = carousel.content;

    const Poster lessons = AddTile(row, "lessons", "Chapter.Lessons", {hub, &ChapterSelect::OpenChapter});
    widgets::AddScore(lessons.footer, ChapterScore::Of(ChapterMode::SCOLVAR));
    AddStartHint(lessons, hub);

    const Poster challenges = AddTile(row, "challenges", "Chapter.Challenges", {hub, &ChapterSelect::OpenMission});
    widgets::AddScore(challenges.footer, ChapterScore::Of(ChapterMode::CHALLENGES));
    // The hub keeps this lock and the night one to switch them later; the free-drive lock below is
    // set once, as the carousel is built.
    hub.challengeLock = AddLock(challenges);
    Badge(challenges.button, Tr("Hub.NewLevels")).At(ui::kTopLeft, {kGap, -kGap})->Add<NewLevelAddedBannerOneTime>();

    const Poster night = AddTile(row, "night", "Chapter.Night", {hub, &ChapterSelect::OpenNight});
    widgets::AddScore(night.footer, ChapterScore::Of(ChapterMode::NIGHT));
    hub.nightLock = AddLock(night);

    const Poster seasons = AddTile(row, "seasons", "Chapter.Seasons", {hub, &ChapterSelect::OpenSeasons});
    widgets::AddScore(seasons.footer, BothSeasons());
    // Lessons are left out because the first visit starts there, and that tile has the start hint
    // instead.
    for (const Poster& tile : {challenges, night, seasons}) AddWaitHint(tile, hub);

    std::vector<Poster> tiles{lessons, challenges, night, seasons};
    // Without the scene there is nothing to open, so the tile is not built at all and the row has
    // four tiles, not five.
    if (scenes::CanLoad("OpenWorld_Markers_LA")) {
        const Poster freeDrive = AddTile(row, "free_drive", "Chapter.FreeDrive", {hub, &ChapterSelect::OpenFreeDrive});
        AddLock(freeDrive)->SetActive(!VNLGameConstants::FreeDriveUnlocked);
        tiles.push_back(freeDrive);
    }
    // Waits for the full list, since the titles can be matched only when all the tiles are known.
    widgets::MatchTitleSizes(tiles);
    // The row holds one slot a tile, so its child count is right with or without free drive.
    CentreWhenItFits(screen, carousel.view, row->ChildCount());
}

void BuildTopBar(Node screen, ChapterSelect& hub) {
    const Node bar = TopBar(screen, "", {hub, &ChapterSelect::BacktoIntro});
    // The bar already has its title, so the logo, added after it, is moved to the title's place to
    // stand in front of it.
    ui::Picture(bar, "logo", "art/logo").Size(267, 80)->SetSiblingIndex(bar.Find("title")->SiblingIndex());
    hub.coinBalance = BuildWalletBar(bar);
    // Needs the wallet bar from the line before, whose object it is given.
    StoreOverlayPlace::add(screen, hub.coinBalance->Self());
    if (scenes::CanLoad(VNLGameConstants::StoreSceneName_Android))
        IconButton(bar, "store", "store", {hub, &ChapterSelect::OpenStore});
    IconButton(bar, "settings", "gear", {hub, &ChapterSelect::OpenSettings});
}

// The mode's enum name is part of the key, so NIGHT reads Hub.Continue.NIGHT with the level as its
// argument. A mode that can be continued needs a text under its exact enum name.
std::string ContinueWords() {
    const ChapterMode mode = ChapterSelect::ChapterToContinue();
    return Tr("Hub.Continue." + EnumName(mode), ScoreManager::GetLastUnlockLevelForChapter(mode));
}

void BuildInstructorButton(Node row, ChapterSelect& hub) {
    const Node button = Secondary(row, "instructor", Tr("Hub.Instructor"), widgets::Show(*hub.instructorChoice));
    const Node portrait = ui::Picture(button, "portrait", InstructorPortrait()).Size(48).Round();
    // Pictures added to a button come after its words; index 0 brings the portrait to the front.
    portrait->SetSiblingIndex(0);
    ui::Image& face = portrait.As<ui::Image>();
    // The name face refers to the image itself, so the captured reference outlives this function
    // and lasts as long as the image does.
    hub.instructorChoice->Require<SelectInstructor>().chosen.Bind(face,
                                                                  [&face] { face.sprite = InstructorPortrait(); });
}

/// Tools for trying the ad service and the permission prompt on a developer's machine.
Node BuildDeveloperTools(Node popups, ChapterSelect& hub) {
    // Labels are plain words and not text keys, as players do not see this dialog.
    const Node tools = Dialog(popups, "developer_tools", "Developer", "",
                              {Secondary("load_ad", "Load ad", {hub, &ChapterSelect::Request}),
                               Secondary("show_ad", "Show ad", {hub, &ChapterSelect::Show}),
                               Secondary("start_ads", "Start ads", {hub, &ChapterSelect::StartAds}),
                               Secondary("permission", "Location", {hub, &ChapterSelect::ShowNativePermissionPopup})});
    CloseButton(tools.Find("panel"), widgets::Hide(tools));
    return tools;
}

/// The photo network's follow button, with the coins of its first tap on a badge, and the achievements.
void BuildSocialButtons(Node row, ChapterSelect& hub) {
    // The button gets no action here; InstagramShare sits on the same object.
    const Node social = IconButton(row, "social", "photo", {});
    auto& share = social->Add<InstagramShare>();
    // One node is both the panel and the text of the reward, so hiding the badge hides the amount
    // with it.
    const Node badge = Badge(social, "", kAmber).Named("reward").Float().At(ui::kTopRight, {18, 14});
    share.rewardPanel = badge;
    share.rewardText = badge.As<ui::Text>();
    IconButton(row, "game_services", "trophy", {hub, &ChapterSelect::OnGameCenter});
}

// Expects instructorChoice, helpPages and moreGames to be set in the hub, as they are dereferenced
// here to bind the buttons.
void BuildBottomBar(Node screen, Node popups, ChapterSelect& hub) {
    const Node row = ui::Row(screen, kGap).Named("footer").FillWidth(kMargin).At(ui::kBottom, {0, kMargin});
    Secondary(row, "garage", Tr("Hub.Garage"), {hub, &ChapterSelect::Garage}, "garage");
    MissionButtonsPlace::add(row, MissionButtonsPlace::Screen::chapter_select_screen);
    MissionButtonsPlace::addQuestButton(row);
    BuildInstructorButton(row, hub);
    IconButton(row, "help", "help", widgets::Show(*hub.helpPages));
    IconButton(row, "more_games", "gift", widgets::Show(*hub.moreGames));
    BuildSocialButtons(row, hub);
    // The tools are built inside the condition, so elsewhere the dialog does not exist at all.
    if (platform::IsDeveloper())
        IconButton(row, "developer", "keyboard", widgets::Show(BuildDeveloperTools(popups, hub)));
    // Takes up the free width, which pushes the continue button to the right end of the row.
    ui::Spacer(row);

    const Node resume =
        Primary(row, "continue", ContinueWords(), {hub, &ChapterSelect::OpenLastPlayedChapter}, "play").MinSize(288);
    resume->Add<FTUEButtonDisable>();
    ui::Text& words = resume.As<ui::Text>();
    // Asks for the mode and level again each time, so the words follow progress made since the hub
    // was built.
    hub.textsOutdated.Bind(words, [&words] { words.text = ContinueWords(); });
}

void BuildFirstVisitLayer(Node screen, ChapterSelect& hub) {
    const Node layer = Scrim(screen, "first_visit").Hidden();
    const Node welcome = Panel(layer, "welcome")
                             .Height(88)
                             .FillWidth(kMargin)
                             .Row(kGap, {kMargin, 0})
                             .At(ui::kBottom, {0, kTight})
                             .PopIn(0.3f);
    ui::Picture(welcome, "instructor", InstructorPortrait()).Size(88);
    Title(welcome, Tr("Hub.Welcome")).OneLine();
    // The hub needs just the layer: the welcome panel is its child and shows and hides with it.
    hub.ftueBlackScreen = layer;
}

}  // namespace

void BuildHubScreen(Object& root) {
    ChapterSelect& hub = root.AddChild("ChapterSelect").Add<ChapterSelect>();
    const Node screen = Screen(root, "HubScreen");
    // The hub fits the whole reference on every shape of screen, 4:3 to 21:9: matching one side alone on a wide
    // screen would push its top bar and its chapter cards past the edges.
    auto& bounds = screen->Add<SetCanvasBounds>();
    // Both values are set alike, so the fit does not depend on which kind of screen is found.
    bounds.matchValueNormal = bounds.matchValueHDPhone = kFitWholeReference;
    // One order above the hub's screen, so that popups cover its tiles and bars.
    const Node popups = Screen(root, "Popups", kScreenOrder + 1);
    popups->Add<PopupCanvas>(VNLGameConstants::sceneNameChapterSelect);
    hub.instructorChoice = BuildInstructorChoice(popups);
    hub.helpPages = BuildHelpPages(popups);
    hub.moreGames = BuildMoreGames(popups, hub);
    BuildHubPopups(popups, hub);

    Backdrop(screen, "art/title_soft", 0.1f);
    BuildCarousel(screen, hub);
    BuildTopBar(screen, hub);
    BuildBottomBar(screen, popups, hub);
    BuildFirstVisitLayer(screen, hub);
    // Comes last, when the tiles, the bars and the wallet are in place for whoever listens.
    ChaptersStore::hubBuilt(screen);
}
