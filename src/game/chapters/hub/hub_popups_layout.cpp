/*
 * Builds the hub's popups and stores each in ChapterSelect, which is also where their buttons
 * lead. The challenge lock is laid out by BuildLockPopup from a Lock, once for a player short of
 * coins and once for one who can pay; free drive has its own layout, made by BuildEntryPassPopup.
 * Both free-drive popups share one box, so the locks must be built before the congratulations.
 */
#include "engine/scene/scenes.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/hub/hub_layout.h"
#include "game/chapters/store_link.h"
#include "game/chapters/widgets.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"

using namespace theme;

namespace {

using Operation = void (ChapterSelect::*)();

/// One lock popup: what it is about and what its buttons do.
struct Lock {
    const char* name;
    const char* titleKey;
    const char* messageKey;
    float levelsShare;  ///< Of the levels needed, 0..1.
    // Member pointers without an object: BuildLockPopup joins them to the hub when it makes the
    // buttons.
    Operation play, pay, watch, close;
    // Picks the text above the price and, with the store's listeners, decides whether the price
    // can be tapped.
    bool canPay;
};

// Three of these cards take 3 x 256 = 768 units, which with two gaps has to fit the lock's panel
// of 880.
Node AddWay(Node row, std::string_view icon, std::string_view titleKey, Color tint = kWhite) {
    const Node card = Card(row, "way").Size(256, 280).Column(kTight, kGap);
    Icon(card, icon, 64).Tint(tint);
    Label(card, Tr(titleKey)).UpperCase().FillWidth();
    return card;
}

// Fills in the references in texts, through which the hub later writes the levels, price and
// videos. Each version of a popup needs its own set, or the second would take over the texts of
// the first.
Node BuildLockPopup(Node screen, ChapterSelect& hub, const Lock& lock, const ChapterSelect::LockTexts& texts) {
    const Node dialog = Dialog(screen, lock.name, Tr(lock.titleKey), Tr(lock.messageKey), {});
    CloseButton(dialog.Find("panel").Width(880), {hub, lock.close});
    // Hidden because each card carries the button for its own way to unlock.
    dialog.Find("buttons").Hidden();
    const Node row = ui::Row(dialog.Find("content"), kGap);

    const Node byLevels = AddWay(row, "lessons", "ChapterLocked.Earn", kGreen);
    // Growing takes up the card's spare height, so the buttons of the three cards line up at the
    // bottom whatever the length of the words.
    texts.levels = Caption(byLevels, "").FillWidth().Grow();
    const Bar bar = ProgressBar(byLevels, "bar", kGreen);
    bar.track.FillWidth().Height(kTight);
    // Set once, when the hub is built. The share can pass 1, as 12 levels done of 10 needed give
    // 1.2, and is cut to a full bar.
    bar.fill.fillAmount = Clamp01(lock.levelsShare);
    Button(byLevels, Tone::Positive, "play_levels", Tr("ChapterLocked.Play"), {hub, lock.play}, "play").FillWidth();

    const Node byCoins = AddWay(row, "coins", "ChapterLocked.Buy");
    Caption(byCoins, Tr(lock.canPay ? "ChapterLocked.Buy.Text" : "ChapterLocked.TooFewCoins")).FillWidth().Grow();
    // Starts at "0" until the hub writes the price. With enough coins the button can be tapped;
    // with too few, just when something listens to cannotAfford.
    const Node pay = Primary(byCoins, "unlock", "0", {hub, lock.pay}, "coin").FillWidth();
    // Too few coins open the store's offers, where there is a store to listen.
    pay.As<ui::Button>().interactable = lock.canPay || ChaptersStore::cannotAfford.HasListeners();
    texts.price = pay;

    const Node byVideos = AddWay(row, "video", "ChapterLocked.Watch", kBlue);
    Caption(byVideos, Tr("ChapterLocked.Watch.Text")).FillWidth().Grow();
    texts.videos = VideoButton(byVideos, "watch", "0", {hub, lock.watch}).FillWidth();
    return dialog;
}

// The tile's name serves twice: "free_drive" names the dialog free_drive_unlocked and shows
// art/tiles/free_drive, the picture the player knows from the carousel.
Node BuildCongratulations(Node screen, ChapterSelect& hub, std::string_view tile, std::string_view messageKey,
                          Operation drive, Operation later) {
    const Node dialog = Dialog(screen, Format("{0}_unlocked", tile), Tr("ChapterUnlocked.Title"), Tr(messageKey),
                               {Secondary("later", Tr("Button.Later"), {hub, later}),
                                Primary("drive_now", Tr("ChapterUnlocked.Drive"), {hub, drive})});
    const Node art = ui::Picture(dialog.Find("content"), "art", Format("art/tiles/{0}", tile))
                         .Cover()
                         .Round(kRadius)
                         .Size(320, 240)
                         .PopIn(0.1f);
    Icon(ui::Shape(art, "disc", kGreen).Size(64).Round().Shadow().At(ui::kTopRight, {kGap, kGap}), "unlock", 36);
    return dialog;
}

// Converted before dividing, so 3 of 10 gives 0.3 and not 0. A need of 0 is taken as 1 to avoid
// dividing by zero.
float ShareCompleted(ChapterMode counted, int needed) {
    return static_cast<float>(ScoreManager::GetCompletedLevelForChapter(counted)) /
           static_cast<float>(std::max(needed, 1));
}

void BuildLockPopups(Node screen, ChapterSelect& hub) {
    using namespace VNLGameConstants;
    Lock challenges{"challenges_locked",
                    "ChapterLocked.Challenges.Title",
                    "ChapterLocked.Challenges.Text",
                    ShareCompleted(UnlockChallenge_LevelChapterName, UnlockChallenge_LevelCount),
                    &ChapterSelect::OpenChapterSkipLevelSelect,
                    &ChapterSelect::ChallengeStoreLocked,
                    &ChapterSelect::WatchVideoToUnlockChapterChallenge,
                    &ChapterSelect::ChallegneLaterLocked,
                    false};
    hub.ChallengeLockedPopUp = BuildLockPopup(screen, hub, challenges, hub.ChallengeTexts());

    // The same Lock is reused, as the first popup has already been built from it. Play, watch,
    // texts and share carry over; the name, the pay and close actions and canPay change.
    challenges.name = "challenges_affordable";
    challenges.pay = &ChapterSelect::ChallengeUnlockedNowUnlocked;
    challenges.close = &ChapterSelect::ChallengeLaterUnlocked;
    challenges.canPay = true;
    hub.ChallengeUnLockedPopUp = BuildLockPopup(screen, hub, challenges, hub.AffordableChallengeTexts());

    // The box is made first, as the parent of the entry pass here and of the free-drive
    // congratulation later.
    hub.FreeDrivePopups = ui::Box(screen, "free_drive_popups").Fill();
    hub.FreeDriveLockedPopUp = BuildEntryPassPopup(*hub.FreeDrivePopups, hub);
}

}  // namespace

void BuildHubPopups(Node screen, ChapterSelect& hub) {
    // Has to run first: it creates FreeDrivePopups, which is dereferenced for CongratsPopUp below.
    BuildLockPopups(screen, hub);
    hub.ChallengeCongratsPopUp =
        BuildCongratulations(screen, hub, "challenges", "ChapterUnlocked.Challenges.Text",
                             &ChapterSelect::ChallengeDriveNowCongrats, &ChapterSelect::ChallengeLaterCongrats);
    hub.CongratsPopUp = BuildCongratulations(*hub.FreeDrivePopups, hub, "free_drive", "ChapterUnlocked.OpenWorld.Text",
                                             &ChapterSelect::DriveNowCongrats, &ChapterSelect::LaterCongrats);
    hub.noInternetPopup = widgets::AddNoInternetDialog(screen, {hub, &ChapterSelect::OnClickNoInternetPopupOkay});
    hub.updateGamePopup = Dialog(screen, "update", Tr("Update.Title"), Tr("Update.Text"),
                                 {Secondary("later", Tr("Button.Later"), {hub, &ChapterSelect::UpdateLater}),
                                  Primary("update_now", Tr("Update.Now"), {hub, &ChapterSelect::UpdateNow})});
}
