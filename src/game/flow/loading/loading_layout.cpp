/*
 * Builds the loading screen and connects it to three components on one controller object.
 * LoadingVisualiser gets the slider and both percentage labels, LoadingTips the three intro
 * panels, and LoadingSlideShow the picture sets and the key art. The panels start hidden and
 * partly empty; LoadingTips then shows one and fills it. `curMode` and the season are read while
 * building, so they must be set before the screen is built.
 */
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/level_select/small_components.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/ui/decorations.h"
#include "game/device/languages/level_intro_localisation.h"
#include "game/flow/loading/loading_tips.h"
#include "game/loading/loading_visualiser.h"
#include "game/theme/theme.h"

using namespace theme;
using VNLGameConstants::curMode;

namespace {

// The panels keep to the left: the key art puts its car right of the middle.
constexpr float kPanelWidth = 640;
// Leaves room below the panels for the progress pill, which shares their left margin.
constexpr float kPanelBottom = 112;
constexpr float kSignSize = 96;

// The three intro panels share this one spot, so no two may be active together.
// LoadingTips::ShowOnly sees to that.
Node IntroPanel(Node screen, std::string_view name) {
    return Glass(screen, name).At(ui::kBottomLeft, {kMargin, kPanelBottom}).Hidden().SlideIn({0, -kWide});
}

void BuildLessonPanel(Node screen, LoadingTips& tips) {
    const Node panel = IntroPanel(screen, "lesson").Width(kPanelWidth).Row(kWide, {kWide, kMargin});
    // The picture has no name yet; IntroduceLesson sets it when the lesson is found.
    tips.scolvarSignImage = ui::Picture(ui::Box(panel, "sign").Size(152), "picture", "").Size(152);
    tips.scolvarSignImage->Self().Add<LevelIntroSignImage>();

    const Node words = ui::Column(panel, kTight).Grow().Align(ui::kLeft);
    tips.levelNumberTextForNormal = Label(words, "").Tint(kAmber).UpperCase();
    // A season's level has no lesson texts of its own.
    if (curMode == ChapterMode::SCOLVAR) {
        // `isTitle` tells this text's component from the one on the body text below, which is
        // otherwise added the same way.
        Title(words, "").UpperCase().FillWidth().Align(ui::kLeft)->Add<LevelIntroLocalisationScript>().isTitle = true;
        Body(words, "").FillWidth().Align(ui::kLeft)->Add<LevelIntroLocalisationScript>();
    }
    tips.scolvarLoadingScreenGO = panel;
}

// Used as a template: IntroduceRoute instantiates it once per sign and then requires the
// roadsignForIntro component, so the tile must carry it with its picture set.
void BuildSignTile(Object& tile) {
    tile.Add<ui::Frame>();
    Node(tile).Size(kSignSize);
    tile.Add<roadsignForIntro>().roadsignImage = ui::Picture(tile, "picture", "").Size(kSignSize);
}

// The width is a minimum here and not fixed as on the other panels, because the number of tiles
// differs by route.
void BuildRoutePanel(Node screen, LoadingTips& tips) {
    const Node panel = IntroPanel(screen, "route").MinSize(kPanelWidth).Column(kTight, {2 * kWide, kMargin});
    // The title names the chapter too: "Challenge 4".
    tips.levelNumberTextForChapters = Heading(panel, "").UpperCase();
    tips.header = Body(panel, Tr("Loading.Signs.Text"));
    tips.LinearArrangementTransform = ui::Row(panel, kGap).Named("line");
    // These two rows replace the single line when a route has more than four signs; IntroduceRoute
    // switches between them.
    tips.DiamondArrangement1Transform = ui::Row(panel, kGap).Named("upper_row").Hidden();
    tips.DiamondArrangement2Transform = ui::Row(panel, kGap).Named("lower_row").Hidden();
    tips.levelIntroDataRoadsignPrefab = BuildSignTile;
    tips.normalLoadingScreenGO = panel;
}

void BuildFreeDrivePanel(Node screen, LoadingTips& tips) {
    const Node panel = IntroPanel(screen, "free_drive").Width(kPanelWidth).Column(kTight, kMargin);
    Heading(panel, Tr("Chapter.FreeDrive")).UpperCase();
    Body(panel, "").FillWidth()->Add<LevelIntroLocalisationScript>();
    tips.freeDriveLoadingScreenGO = panel;
}

/// One slider, and beside it the percentage in the look of a level or of free drive.
void BuildBar(Node screen, LoadingVisualiser& visualiser, LoadingSlideShow& slides) {
    const Node pill = Glass(screen, "progress")
                          .Width(kPanelWidth)
                          .Round()
                          .Row(kGap, {kMargin, kGap})
                          .At(ui::kBottomLeft, {kMargin, kWide});
    Label(pill, Tr("Loading.Text")).Tint(kMuted)->Add<TextToUpper>();
    const Bar bar = ProgressBar(pill, "bar");
    bar.track.Height(16).Grow();
    bar.fill.fillAmount = 0;

    // It only carries the value: a disabled slider takes no touches.
    ui::Slider& slider = bar.track->Add<ui::Slider>();
    slider.SetEnabled(false);
    // The fill follows the slider through this handler, so setting the slider's value is enough to
    // move the bar.
    slider.valueChanged.Bind(bar.fill, [&fill = bar.fill](float value) { fill.fillAmount = value; });
    visualiser.m_ProgressSlider = slider;

    const Node level = Label(pill, "0%").Width(72).OneLine();
    // Starts hidden; LoadingSlideShow::OnStart shows this label in free drive and the other one in
    // the remaining modes.
    const Node freeDrive = Label(pill, "0%").Width(72).OneLine().Tint(kAmber).Hidden();
    visualiser.m_ProgressText = level;
    visualiser.m_ProgressText_OW = freeDrive;
    // The slide show gets the same two labels as the visualiser, but uses them just to switch
    // their visibility.
    slides.loadingBar = level;
    slides.OW_loadingBar = freeDrive;
}

// Chooses the pictures once, as the screen is built. A season's own picture comes before night for
// the town: in SEASONS with FOG the town shows the fog art even if the level is at night. In NIGHT
// both the town and the capital get the two night pictures.
std::vector<LoadingPics> PictureSets() {
    const std::vector<std::string> byDay{"art/coast", "art/downtown", "art/title"};
    const std::vector<std::string> byNight{"art/night", "art/dusk"};
    const std::vector<std::string> bySeason{VNLGameConstants::curSeason == SeasonsMode::FOG ? "art/fog" : "art/winter"};
    const bool atNight = curMode == ChapterMode::NIGHT || LevelDataManager::isNight();
    const auto& town = curMode == ChapterMode::SEASONS ? bySeason : atNight ? byNight : byDay;
    // The capital is reached in free drive only, under the clear sky it starts with: its streets, never snow.
    const std::vector<std::string> capital = atNight ? byNight : std::vector<std::string>{"art/downtown"};
    // The order is a contract: LoadingSlideShow uses the number of the last played map as an
    // index, so 2 must be WASHINGTON. No set may be empty, since the first picture is read below.
    return {{"NONE", town}, {"LA", town}, {"WASHINGTON", capital}};
}

}  // namespace

// The components come first, because the functions that build the panels and the bar write
// references into them.
void BuildLoadingScreen(Object& root) {
    Object& controller = root.AddChild("Loading");
    auto& visualiser = controller.Add<LoadingVisualiser>();
    auto& tips = controller.Add<LoadingTips>();
    auto& slides = controller.Add<LoadingSlideShow>();
    slides.loadingPics = PictureSets();

    const Node screen = Screen(root, "LoadingScreen", kLoadingOrder);
    // Reads the first set, so `loadingPics` has to be filled before this line. The picture stands
    // until the slide show picks its own in OnStart.
    slides.pic = KeyArt(screen, slides.loadingPics.front().pics.front());
    SelectSpriteAtlas& logo =
        ui::Picture(screen, "logo", "").Size(240, 72).At(ui::kTopLeft, {kMargin, -kGap})->Add<SelectSpriteAtlas>();
    logo._atlas = "art";
    logo.spriteName = "logo";
    BuildLessonPanel(screen, tips);
    BuildRoutePanel(screen, tips);
    BuildFreeDrivePanel(screen, tips);
    BuildBar(screen, visualiser, slides);
}
