/*
 * Builds the level grids and the season choice out of widgets and joins them to their components.
 * AddController comes first in both builders, because the bars and posters bind their taps to the
 * LevelSelect it returns. A grid then takes its look and score from the chapter, lays its level
 * cards out in columns and hands them to GridFitting, which resizes or regroups the same cards
 * when the screen changes size. GridShape supplies rows and heights for the first build and for
 * each refit, so the two agree.
 */
#include "engine/platform/platform.h"
#include "engine/platform/screen_size.h"
#include "engine/scene/scenes.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/level_select/level_card.h"
#include "game/chapters/level_select/level_select.h"
#include "game/chapters/level_select/level_status.h"
#include "game/chapters/level_select/small_components.h"
#include "game/chapters/tutorials/challenges_tutorial.h"
#include "game/chapters/widgets.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/mission_buttons_place.h"
#include "game/core/store_overlay_place.h"
#include "game/widgets/wallet_bar.h"

using namespace theme;

namespace {

constexpr float kButtonTall = 232;     ///< On a 16:9 screen; taller screens stretch it a little.
constexpr float kLevelsPerColumn = 2;  ///< The columns are as wide as two of the grid's steps.
constexpr float kBand = 104;           ///< The top bar's and the footer's share of the screen's height.

struct ChapterLook {
    const char* titleKey;
    const char* backdrop;
    const char* chapterAsset;
};

// The chapter is tested before the season, so a season counts only where the chapter is neither
// challenges nor night. The season grids use the lessons' asset, and their cards therefore show
// the same signs and captions as the lessons.
ChapterLook LookOf(ChapterMode chapter, SeasonsMode season) {
    if (chapter == ChapterMode::CHALLENGES) return {"Chapter.Challenges", "art/dusk", ChapterData::kChallengesPath};
    if (chapter == ChapterMode::NIGHT) return {"Chapter.Night", "art/night", ChapterData::kNightPath};
    if (season == SeasonsMode::FOG) return {"Chapter.Fog", "art/fog", ChapterData::kLessonsPath};
    if (season == SeasonsMode::SNOW) return {"Chapter.Snow", "art/winter", ChapterData::kLessonsPath};
    return {"Chapter.Lessons", "art/coast", ChapterData::kLessonsPath};
}

/// How many levels a column holds and how tall each is, so that the grid fills the screen's height.
struct GridShape {
    int rows = 2;
    float buttonTall = kButtonTall;

    static GridShape Of(float screenHeight) {
        const float height = screenHeight - 2 * kBand;
        GridShape shape;
        // Rounding to the nearest row count keeps a button's height near kButtonTall, with two
        // rows as the least. Taking kGap as 16, a screen 720 units tall leaves 512, and 496 / 248
        // gives 2 rows of 232. At 960, 736 / 248 = 2.97 gives 3 rows of about 229.
        shape.rows = std::max(2, static_cast<int>(std::lround((height - kGap) / (kButtonTall + kGap))));
        shape.buttonTall = (height - kGap) / static_cast<float>(shape.rows) - kGap;
        return shape;
    }
    float Height() const { return static_cast<float>(rows) * (buttonTall + kGap) + kGap; }
};

Ref<Object> BuildLevelButton(Node column, int level, Vec2 size, const LevelFace& face) {
    const Node button = Card(column, Format("Level_{0}", level))
                            .Size(size.x, size.y)
                            .Gradient(kBlue, kBlue.Shaded(0.7f))
                            .Rim(kAmber, 3)
                            .Pulsing(1.03f);
    button->Add<ui::Button>().greysWhenDisabled = false;
    LevelStatus& status = button->Add<LevelStatus>();
    status.StarON = IconSprite("star");
    status.StarOff = IconSprite("star_empty");

    const Node picture = ui::Picture(button, "time", "")
                             .Cover()
                             .Round(kRadius - 4)
                             .FillWidth(kTight)
                             .Height(112)
                             .At(ui::kTop, {0, -kTight});
    status.levelTimeImage = picture;
    // The button shows one number, the one that it writes itself; the lesson's caption is dimmed as a large number is.
    status.LevelNumberTextSmall = Heading(picture, "").FontSize(40).Outline(3).At(ui::kTopLeft, {kTight, 0});
    if (!face.sign.empty())
        status.ImagesNeedToDim.push_back(
            ui::Picture(picture, "sign", face.sign).Size(72).At(ui::kBottomRight, {-4, 4}));
    status.LevelNumberText =
        Caption(button, face.caption).Tint(kText).FillWidth(kTight).Height(48).At(ui::kBottom, {0, 56});

    const Node stars = Stars(button, 0, 36).At(ui::kBottom, {0, kGap});
    // status.star sets the count, so Stars must make at least that many children.
    for (int i = 0; i < std::ssize(status.star); ++i) status.star[i] = Node(stars->Child(i));
    Icon(button, "lock", 36).Named("lock").Tint(kMuted).At(ui::kBottom, {0, kGap});
    return button;
}

/// The levels run down each column and then on to the right, in as many rows as the screen's height leaves room for:
/// worked out when the grid is built and again whenever the screen changes size.
class GridFitting : public Component {
public:
    Ref<ui::Canvas> canvas;
    Ref<Object> content;
    std::vector<Ref<Object>> buttons;  ///< In the order of the levels.

    void OnCreate() override {
        platform::screenResized.Add(*this, [this](Vec2) { Fit(); });
    }

    void Fit() {
        // Dividing by the canvas scale turns the screen's size into the canvas units that
        // kButtonTall and kBand use.
        const GridShape shape = GridShape::Of(platform::ScreenSize().y / canvas->Scale());
        Node(Self()).Height(shape.Height());
        for (const Ref<Object>& button : buttons) button->Require<ui::Frame>().size.y = shape.buttonTall;
        int& rows = Self().Require<LevelSelectContainerPosition>().rows;
        // The exchange stores the new count and compares the old one. Heights are already updated,
        // so with the same rows nothing has to move; from here on, rows is the new count.
        if (std::exchange(rows, shape.rows) == shape.rows) return;

        // The levels move into new columns in their order, and the old columns go.
        std::vector<Object*> old;
        // The old columns are listed before a new one is made, since both are children of content
        // and could not be told apart later.
        for (int i = 0; i < content->ChildCount(); ++i) old.push_back(&content->Child(i));
        // Eight levels in rows of 3 give columns of 3, 3 and 2; std::min stops the last one at the
        // end.
        for (size_t first = 0; first < buttons.size(); first += static_cast<size_t>(rows)) {
            Object& column = ui::Column(*content, kGap);
            for (size_t level = first; level < std::min(first + rows, buttons.size()); ++level)
                buttons[level]->SetParent(&column, false);
        }
        // Only now are the old columns empty; destroyed before the move, they would still have
        // held the level buttons.
        for (Object* column : old) {
            column->SetActive(false);
            Destroy(*column);
        }
    }
};

void BuildGrid(Node screen, ChapterMode chapter, const ChapterLook& look, int levelCount) {
    const GridShape shape = GridShape::Of(platform::ScreenSize().y / screen.As<ui::Canvas>().Scale());
    // A column and the gap after it take exactly two steps, which keeps the columns in line with
    // the steps of LevelSelectContainerPosition.
    const Vec2 size(kLevelsPerColumn * LevelSelectContainerPosition::StepOf(chapter) - kGap, shape.buttonTall);
    const ui::Scroller grid = ui::Scroll(screen, "levels", ui::ScrollView::Axis::Horizontal, kGap, {kMargin, kGap});
    grid.view.FillWidth().Height(shape.Height());
    auto& position = grid.view->Add<LevelSelectContainerPosition>();
    position.levelSelectContainerRectTransform = grid.view;
    // GridFitting compares a new shape with this value, so it must match the columns built below.
    position.rows = shape.rows;
    auto& fitting = grid.view->Add<GridFitting>();
    fitting.canvas = screen;
    fitting.content = grid.content;
    // Levels count from 1 here: 5 levels in rows of 2 give 1-2, 3-4 and 5. Buttons must be added
    // in level order, because Fit regroups them by index alone.
    for (int first = 1; first <= levelCount; first += shape.rows) {
        const Node column = ui::Column(grid.content, kGap);
        for (int level = first; level < std::min(first + shape.rows, levelCount + 1); ++level)
            fitting.buttons.push_back(BuildLevelButton(column, level, size, LevelCardFace(look.chapterAsset, level)));
    }
}

Node BuildFooter(Node screen, LevelSelect& select, const ChapterScore& score) {
    const Node footer = ui::Row(screen, kGap).Named("footer").FillWidth(kMargin).At(ui::kBottom, {0, kMargin});
    const Node pill = Glass(footer, "progress").Height(kButtonHeight).Row(kGap, {kMargin, 0});
    Icon(pill, "star", 36);
    Label(pill, Format("{0}/{1}", score.stars, 3 * score.levels));
    const Bar bar = ProgressBar(pill, "bar", kGreen);
    bar.track.Size(320, 16);

    auto& progress = pill->Add<VNL::UI::ProgressBar>();
    progress.fill = bar.fill;
    progress.progressText = Label(pill, "");
    // ChapterProgression sets the bar only for lessons and challenges, so for night and the
    // seasons this data is what stays. With no levels, no target of 0 is passed from here.
    if (score.levels > 0) progress.SetData(score.completed, score.levels);
    auto& progression = pill->Add<ChapterProgression>();
    progression.progressBar = progress;
    progression.chapterMode = select.chapter;

    ui::Spacer(footer);
    Secondary(footer, "garage", Tr("Hub.Garage"), {select, &LevelSelect::GarageBtn}, "garage");
    return footer;
}

void BuildTopBar(Node screen, LevelSelect& select, std::string_view titleKey) {
    // A season's grid returns to the season choice; the choice itself has season OTHER and returns
    // to the chapters, as the remaining grids do.
    const bool isSeasonGrid = select.season != SeasonsMode::OTHER;
    const Node bar =
        TopBar(screen, Tr(titleKey), {select, isSeasonGrid ? &LevelSelect::BackFromSeasons : &LevelSelect::BackButton});
    select.coinBalance = BuildWalletBar(bar);
    StoreOverlayPlace::add(screen, select.coinBalance->Self());
    MissionButtonsPlace::add(bar, MissionButtonsPlace::Screen::level_select_screen);
    if (scenes::CanLoad(VNLGameConstants::StoreSceneName_Android))
        IconButton(bar, "store", "store", {select, &LevelSelect::OpenStore});
    IconButton(bar, "settings", "gear", {select, &LevelSelect::SettingsBtn});
}

LevelSelect& AddController(Object& root, ChapterMode chapter, SeasonsMode season) {
    LevelSelect& select = root.AddChild("LevelSelect").Add<LevelSelect>();
    select.chapter = chapter;
    select.season = season;
    const Node popups = Screen(root, "Popups", kScreenOrder + 1);
    popups->Add<PopupCanvas>("LevelSelect");
    const Node noInternet = widgets::AddNoInternetDialog(popups);
    select.noInternetPopup = noInternet;
    select.gracePlayMsg = noInternet.Find("message");
    return select;
}

void BuildSeasonPoster(Node holder, LevelSelect& select, SeasonsMode season, float x) {
    const std::string word = ToLower(EnumName(season));
    const std::string key = LookOf(ChapterMode::SEASONS, season).titleKey;
    // The tap comes after this function has returned, so season is captured by value; select is a
    // component in the scene and is held by reference.
    const widgets::Poster poster =
        widgets::AddPoster(holder, word, LookOf(ChapterMode::SEASONS, season).backdrop, Tr(key), Tr(key + ".Text"),
                           {select, [&select, season] { select.OpenSeason(season); }});
    poster.button.Width(480).At(ui::kCentre, {x, -kGap}).PopIn();
    // OfSeason counts this poster's season and puts curSeason back, so building one poster does
    // not affect the next.
    widgets::AddScore(poster.footer, ChapterScore::OfSeason(season));
}

}  // namespace

void BuildLevelGrid(Object& root, ChapterMode chapter, SeasonsMode season) {
    LevelSelect& select = AddController(root, chapter, season);
    const ChapterLook look = LookOf(chapter, season);
    // The season is passed in, so its count does not depend on curSeason being set already. The
    // same score then gives the number of cards and the footer's figures.
    const ChapterScore score =
        chapter == ChapterMode::SEASONS ? ChapterScore::OfSeason(season) : ChapterScore::Of(chapter);

    const Node screen = Screen(root, "LevelSelectScreen");
    Backdrop(screen, Format("{0}_soft", look.backdrop), 0.3f);
    BuildTopBar(screen, select, look.titleKey);
    BuildGrid(screen, chapter, look, score.levels);
    const Node footer = BuildFooter(screen, select, score);
    if (chapter == ChapterMode::CHALLENGES) BuildChallengesTutorial(screen, footer);
}

void BuildSeasonChoice(Object& root) {
    LevelSelect& select = AddController(root, ChapterMode::SEASONS, SeasonsMode::OTHER);
    const Node screen = Screen(root, "SeasonsScreen");
    Backdrop(screen, "art/winter_soft", 0.4f);
    BuildTopBar(screen, select, "Chapter.Seasons");

    const Node holder = ui::Box(screen, "choice").Fill();
    holder->Add<AnimatedLevels>();
    // Posters 480 wide, centred at -256 and 256, leave 32 between them: their inner edges are at
    // -16 and 16.
    BuildSeasonPoster(holder, select, SeasonsMode::FOG, -256);
    BuildSeasonPoster(holder, select, SeasonsMode::SNOW, 256);
}
