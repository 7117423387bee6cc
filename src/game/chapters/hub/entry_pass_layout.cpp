/*
 * Lays out the free-drive lock as one dialog: a gallery, the pass's countdown and options, and the
 * way to unlock for good, in a column between two side pictures. BuildEntryPassPopup attaches the
 * components that run it, and the helpers write the nodes they make into those components' fields.
 * From then on EntryPassPopup, EntryPassGalary, EntryPassImageChanges and ChapterSelect reach the
 * popup through these references, so a new text or option has to be assigned here as well as
 * drawn.
 */
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/hub/entry_pass.h"
#include "game/chapters/hub/hub_layout.h"
#include "game/core/constants/progress.h"
#include "game/core/score_manager.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

// The sides and the column between them take 208 + 448 + 208 = 864 units, plus two gaps of the
// row, so widening one part widens the whole popup.
constexpr float kSideWidth = 208, kSideHeight = 344;
// The pass's column takes this width too, so a gallery page spans it from edge to edge.
constexpr float kGalleryWidth = 448, kGalleryHeight = 196;

const std::vector<std::string> kLeftPictures{"ui/entry_pass/la_beach", "ui/entry_pass/la_hills"};
const std::vector<std::string> kRightPictures{"ui/entry_pass/dc_dome", "ui/entry_pass/dc_river"};
const std::vector<std::string> kGalleryPages{"ui/cities/la", "ui/cities/washington", "ui/entry_pass/rides"};

/// One side picture: the shown one, and over it the next one as it fades in.
std::pair<Ref<ui::Image>, Ref<ui::Image>> AddSidePicture(Node row, std::string_view name) {
    const Node frame = Card(row, name).Size(kSideWidth, kSideHeight).Clip();
    const Node shown = ui::Picture(frame, "picture", "").Cover().Fill().Round(kRadius);
    const Node next = ui::Picture(frame, "next", "").Cover().Fill().Round(kRadius);
    return {shown.As<ui::Image>(), next.As<ui::Image>()};
}

// Pages are exactly as wide as the view and have no spacing, so the three start at 0, 448 and 896
// and a snap shows one whole page. Spacing here would shift the later pages.
void BuildGallery(Node column) {
    const ui::Scroller pages = ui::Scroll(column, "gallery", ui::ScrollView::Axis::Horizontal, 0);
    pages.view.Size(kGalleryWidth, kGalleryHeight).Clip();
    pages.view.As<ui::ScrollView>().snaps = true;
    EntryPassGalary& gallery = pages.view->Add<EntryPassGalary>();
    gallery.scrollSnap = pages.view.As<ui::ScrollView>();
    gallery.selectionColor = kAmber;
    for (const std::string& page : kGalleryPages)
        ui::Picture(pages.content, "page", page).Cover().Size(kGalleryWidth, kGalleryHeight).Round(kRadius);
    const Node dots = ui::Row(column, kTight).Named("dots");
    // Dots are added in page order and counted from the same list, so dots[i] belongs to page i
    // and a new picture brings its own dot.
    for (size_t i = 0; i < kGalleryPages.size(); ++i)
        gallery.dots.push_back(ui::Shape(dots, "dot", kWhite).Size(12).Round().As<ui::Image>());
}

void BuildPass(Node column, EntryPassPopup& pass) {
    pass.EntryPassTitle = Label(column, Tr("EntryPass.FreeIn")).UpperCase();
    const Node timer = Well(column, "timer").Row(kTight, {kMargin, kTight}).Height(64);
    Icon(timer, "clock", 36).Tint(kAmber);
    pass.timerText = Title(timer, "00:00:00").OneLine();
    pass.timerPanel = timer;
    pass.orText = Caption(column, Tr("EntryPass.Or")).UpperCase();
    const Node options = ui::Row(column, kGap).Named("options");
    pass.videoOption =
        VideoButton(options, "entry_pass_video", "", {pass, &EntryPassPopup::WatchVideoToUnlockEntryPassFreeDrive});
    // The words sit in a child of the video button, so they are looked up below it.
    pass.EntryPassVideoText = Ref<Object>(pass.videoOption)->GetInChildren<ui::Text>(true);
    const Node coins =
        Primary(options, "entry_pass_coins", "0", {pass, &EntryPassPopup::FreeDriveEntryPassWithCoin}, "coin");
    pass.coinOption = coins;
    pass.coinText = coins.As<ui::Text>();
    // Shares the row with the video and coin options but starts hidden, as it is of use once the
    // pass is earned.
    pass.driveOption =
        Primary(options, "drive_now", Tr("ChapterUnlocked.Drive"), {pass, &EntryPassPopup::Drive}, "play")
            .Hidden()
            .Pulsing();
}

/// What unlocks free drive for good: the lessons still to play, beside the pass.
void BuildForGood(Node column, ChapterSelect& hub) {
    const Node row = ui::Row(column, kGap).Named("for_good");
    hub.RequiredLevelTextFreeDriveLOCKED = Caption(row, "").OneLine();
    Secondary(row, "play_levels", Tr("ChapterLocked.Play"), {hub, &ChapterSelect::OpenLastPlayedChapter}, "play")
        .MinSize(0, 0)
        .Height(44);
    // The price and the videos of the unlock for good are kept up to date, though the pass stands in for them here.
    const Node kept = ui::Box(row, "kept").Hidden();
    hub.RequiredCoinTextToUnlockFreeDriveLOCKED = Caption(kept, "");
    hub.RequiredAdsToWatchTextToUnlockFreeDriveLOCKED = Caption(kept, "");
}

}  // namespace

Node BuildEntryPassPopup(Node parent, ChapterSelect& hub) {
    const Node dialog = Dialog(parent, "free_drive_locked", Tr("EntryPass.Title"), {});
    const Node panel = dialog.Find("panel");
    CloseButton(panel, {hub, &ChapterSelect::LaterLocked});
    // The dialog's own button row is hidden because the options are built inside the content.
    dialog.Find("buttons").Hidden();
    EntryPassPopup& pass = dialog->Add<EntryPassPopup>();
    // The group goes on the content and not on the panel, so a fade of it leaves out the close
    // button, which is added to the panel itself.
    pass._PanelToFadeOut = &dialog.Find("content")->GetOrAdd<ui::Group>();

    // The row places its children in the order they are made: left picture, column, right picture.
    // The column therefore has to be created between the two AddSidePicture calls.
    const Node row = ui::Row(dialog.Find("content"), kGap).Named("entry_pass");
    const auto [left, leftNext] = AddSidePicture(row, "left");
    const Node column = ui::Column(row, kTight).Named("pass").Width(kGalleryWidth);
    const auto [right, rightNext] = AddSidePicture(row, "right");
    BuildGallery(column);
    BuildPass(column, pass);
    BuildForGood(column, hub);

    EntryPassImageChanges& pictures = row->Add<EntryPassImageChanges>();
    pictures.leftPanelSpriteList = kLeftPictures;
    pictures.rightPanelSpriteList = kRightPictures;
    pictures.leftSideImage = left;
    pictures.leftSideImageTransition = leftNext;
    pictures.rightSideImage = right;
    pictures.rightSideImageTransition = rightNext;
    return dialog;
}
