/*
 * Offers entry to free drive through a popup that a wait, watched videos or coins can satisfy, and
 * animates two sets of pictures. EntryPassPopup takes the three amounts from its unlock table at
 * each opening; SetTimer checks the wait every second, OnVideoRewarded counts the videos down, and
 * FreeDriveEntryPassWithCoin charges the price. Each way makes free drive the current mode and
 * starts StartSceneCoFree. The video progress is kept in EntryPassTimerHandler, not in the popup.
 * EntryPassImageChanges and EntryPassGalary run on timers of their own.
 */
#include "game/chapters/hub/entry_pass.h"

#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/store_link.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/openworld/entry_pass_timer_handler.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;
using pass = EntryPassTimerHandler;

namespace {

constexpr float kDriveInDelay = 0.1f;  ///< Seconds.
constexpr float kCrossFadeTime = 1;    ///< Real seconds.
constexpr float kGalleryTurnTime = 3;  ///< Real seconds.
constexpr char kPassName[] = "open_world_entry_pass";

void EnterFreeDrive() {
    curMode = ChapterMode::FREE;
    LastPlayedChapter = ChapterMode::FREE;
    LogInfo(Format("SET LAST PLD CHPTER {0}", EnumName(ChapterMode::FREE)));
    gameState = GameStates::GAME_PLAY;
}

/// How the pass's videos were filled: "video", "rv_to_interstitials" or "combine".
std::vector<int> AdFill() {
    // Index 0 counts real rewarded videos and index 1 the ads shown in their place. An empty or
    // short array is padded with zeros.
    std::vector<int> counts = pass::kAdFill;
    counts.resize(2);
    return counts;
}

// Counts of {2, 0} or {0, 0} give "video", {0, 2} gives "rv_to_interstitials" and {1, 1} gives
// "combine".
const char* FillWord(const std::vector<int>& fill) {
    return fill[1] < 1 ? "video" : fill[0] < 1 ? "rv_to_interstitials" : "combine";
}

// Until a first video has stored a count, the full number is still to be watched, so most is
// returned.
int VideosLeft(int most) {
    return pass::freeDriveEntryPassByAdsCountCurrent.Exists() ? pass::freeDriveEntryPassByAdsCountCurrent.Get() : most;
}

}  // namespace

// The pass.

void EntryPassPopup::OnCreate() {
    // A popup without a table gets its own copy, so changes to it do not reach the shared one. The
    // copy is made before remote data goes into the shared table, so a local popup keeps the
    // values as they stood then.
    const std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> builtIn = pass::UnlockTable();
    if (!unlockConfig) unlockConfig = std::make_shared<VNL::Reward::RewardUnlockConfigSO>(*builtIn);
    if (!isLocal) pass::ApplyRemoteData(*unlockConfig);
    pass::ApplyRemoteData(*builtIn);
}

void EntryPassPopup::OnEnable() {
    // Starts invisible; updateText shows the panel at once if there is no wait, otherwise the
    // first call of SetTimer does.
    EnableEntryPassCanvasGroup(false);
    // Has to be read before updateText, which computes the end of the wait from it.
    startTime = pass::GetStartTime();
    updateText();
    // updateText goes by the table alone, so the state of an already earned pass is applied after
    // it and hides the timer and the video option.
    SetShown(driveOption, pass::isVideoWatched);
    for (const Ref<Object>& waiting : {timerPanel, videoOption}) SetShown(waiting, !pass::isVideoWatched);
    for (const Ref<ui::Text>& waiting : {orText, EntryPassTitle}) SetShown(waiting, !pass::isVideoWatched);
}

void EntryPassPopup::OnDisable() {
    // A countdown left running would drive in from a closed popup.
    Cancel(&EntryPassPopup::SetTimer);
}

// Decides from the table which options appear; an amount below 1 means that option is not offered.
// Coins are offered only when there is no wait: a wait with 2 videos and a price of 500 shows the
// timer and the videos, while the same table without the wait shows the videos and the coins.
void EntryPassPopup::updateText() {
    const VNL::Reward::RewardUnlockConfigSO& table = *unlockConfig;
    const int wait = table.CountForKey("time"), videos = table.CountForKey("video"), coins = table.CountForKey("coin");
    if (wait < 1) {
        SetShown(timerPanel, false);
        // No countdown runs in this case, so nothing else would make the panel visible.
        EnableEntryPassCanvasGroup(true);
    } else {
        SetShown(timerPanel, true);
        LoadTimerValue();
        // The first call comes once the opening has set the options; a wait already over then drives in.
        Cancel(&EntryPassPopup::SetTimer);
        // Runs at once and then every second. The cancel before it leaves a single countdown when
        // updateText is called again.
        Every(0, 1, &EntryPassPopup::SetTimer);
    }
    if (videos >= 1) {
        // Set before VideoCountUpdate, which falls back on this maximum while no count is stored.
        entryPassVideoAdMaxCount = videos;
        VideoCountUpdate();
        SetShown(EntryPassTitle, true);
        SetShown(videoOption, true);
    } else {
        SetShown(videoOption, false);
    }
    UpdateCoinOptions(coins > 0 && wait < 1);
    // The word between the options needs something on both sides: videos, and either a wait or
    // coins.
    SetShown(orText, videos > 0 && (wait > 0 || coins > 0));
}

void EntryPassPopup::LoadTimerValue() {
    // Times are in milliseconds, so a wait of 90 seconds adds 90,000. The cast comes before the
    // multiplication because a 32-bit product would overflow at waits of about 25 days.
    targetTime = startTime + static_cast<int64_t>(pass::WaitSeconds(*unlockConfig)) * 1000;
}

// One tick of the countdown. With a pass earned by videos it only shows the panel; with time
// remaining it also refreshes the text. Once the remainder is zero or less it reports the pass and
// drives in without a tap.
void EntryPassPopup::SetTimer() {
    if (pass::isVideoWatched) return EnableEntryPassCanvasGroup(true);
    const double remaining = static_cast<double>(targetTime - ServerTimeManager::NOW()) / 1000.0;
    if (remaining > 0) {
        if (timerText) timerText->text = pass::FormatRemaining(remaining);
        return EnableEntryPassCanvasGroup(true);
    }
    SetShown(coinOption, false);
    ShowEarned();
    // Ends the repetition, so that the report and the drive below happen once per countdown.
    Cancel(&EntryPassPopup::SetTimer);
    UnlockItemFirebaseEvent({.item_type = "entry_pass_drive_now",
                             .source = "home",
                             .item_category = "chapter",
                             .item_name = kPassName,
                             .type = pass::GetAdPlacementForEntryPassVideo(),
                             .action = "time"});
    Drive();
    SelectChapterFromEntryPass("free_drive", true, "tap", "");
}

void EntryPassPopup::ShowEarned() {
    for (const Ref<Object>& waiting : {timerPanel, videoOption, coinOption}) SetShown(waiting, false);
    for (const Ref<ui::Text>& waiting : {orText, EntryPassTitle}) SetShown(waiting, false);
    SetShown(driveOption, true);
}

void EntryPassPopup::VideoCountUpdate() {
    if (!EntryPassVideoText) return;
    // With 3 videos needed, the text counts 3 before the first one and 2 after it.
    const int left = VideosLeft(entryPassVideoAdMaxCount);
    EntryPassVideoText->text = GetTheLocaliseTextOfRemainingVideoAdsForOneVideoDriveNow(static_cast<float>(left), true);
}

void EntryPassPopup::UpdateCoinOptions(bool shown) {
    if (shown) {
        // The price is stored as it is displayed, and FreeDriveEntryPassWithCoin charges the
        // stored one, so the player pays the amount on the button.
        EntryPassFreeDrive_Coins = unlockConfig->CountForKey("coin");
        if (coinText) coinText->text = std::to_string(EntryPassFreeDrive_Coins.Get());
    }
    SetShown(coinOption, shown);
}

// Changes the opacity only. The popup stays active at zero, so its countdown goes on and can show
// it again.
void EntryPassPopup::EnableEntryPassCanvasGroup(bool shown) {
    if (_PanelToFadeOut) _PanelToFadeOut->alpha = shown ? 1.f : 0.f;
}

// Enters free drive once the wait is over. The mode, state and play source are set before
// StartSceneCoFree is started, so they are in place when the map options appear after the delay.
void EntryPassPopup::Drive() {
    LogInfo("Drive");
    pass::canSetTimer = true;
    curMode = ChapterMode::FREE;
    gameState = GameStates::GAME_PLAY;
    levelFromSource = levelFromSourceFromChapterScreen = openworldEventsLevelSource = "entry_pass_timer";
    pass::SetOWEntryPassFTCompleted();
    ScreenButtonTap("drive", "entrypass");
    Start(StartSceneCoFree());
    LastPlayedChapter = ChapterMode::FREE;
    LogInfo(Format("SET LAST PLD CHPTER {0}", EnumName(ChapterMode::FREE)));
    // The interstitial is an extra: with the setting off or no ad helper present, the drive goes
    // ahead without it.
    if (pass::show_interstitial_drive == 1 && VNLAdHelper::instance)
        VNLAdHelper::instance->CheckForInterstitial(0, InterstitialRequests::EntryPassDrive());
    EnableEntryPassCanvasGroup(false);
}

// The routine resumes after the delay and looks up both instances only then, skipping whichever is
// absent.
Routine EntryPassPopup::StartSceneCoFree() {
    co_await Seconds(kDriveInDelay);
    if (LevelDataManager::instance) LevelDataManager::instance->ShowFreeDriveMapOptions(true);
    if (ChapterSelect::_inst) SetShown(ChapterSelect::_inst->FreeDriveLockedPopUp, false);
}

// Videos.

void EntryPassPopup::WatchVideoToUnlockEntryPassFreeDrive() {
    pass::canSetTimer = false;
    // Removes handlers of an earlier request, such as a chapter unlock, which would otherwise
    // count this video as well.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // Two handlers share the work: OnVideoWatched records what kind of ad was shown, and
    // OnVideoRewarded lowers the count and reports with that record.
    VNLAdHelper::OnRewardedVideoWatched_Closed.Add(*this, &EntryPassPopup::OnVideoRewarded);
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, &EntryPassPopup::OnVideoWatched);
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [] {
        DisplayNoAdsEvent(RewardedPlacements::Ow_Entry_Pass_Home);
        isWatchVideoSource = IsWatchVideoSource::None;
    });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [] {
        DisplayNoInternetPopupEvent(RewardedPlacements::Ow_Entry_Pass_Home);
        isWatchVideoSource = IsWatchVideoSource::None;
    });
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, [] { isWatchVideoSource = IsWatchVideoSource::None; });
    // Set before the ad is requested, so that a handler called from within the request can still
    // reset it to None.
    isWatchVideoSource = IsWatchVideoSource::EntryPassFreeDrive;
    VNLAdHelper::ShowRewardedVideo(RewardedPlacements::Ow_Entry_Pass_Home);
    VideoButtonTapFirebaseEvents("entry_pass_video", "chapter_select");
}

void EntryPassPopup::OnVideoWatched(AdType type) {
    std::vector<int> fill = AdFill();
    ++fill[type == AdType::Rewarded_Video ? 0 : 1];
    pass::kAdFill = fill;
}

void EntryPassPopup::OnVideoRewarded() {
    isWatchVideoSource = IsWatchVideoSource::None;
    // The floor at 0 keeps the count from going negative. With 3 videos needed and none stored,
    // the first reward gives 3 - 1 = 2, and the attempt below reports 3 - 2 = 1 watched.
    const int left = std::max(VideosLeft(entryPassVideoAdMaxCount) - 1, 0);
    pass::freeDriveEntryPassByAdsCountCurrent = left;
    VideoCountUpdate();

    const std::vector<int> fill = AdFill();
    const char* word = FillWord(fill);
    UnlockItemAttemptFirebaseEvent({.item_type = "entry_pass",
                                    .source = "home",
                                    .item_category = "chapter",
                                    .item_name = kPassName,
                                    .type = RewardedPlacements::Ow_Entry_Pass_Home,
                                    .type_old = pass::GetAdPlacementForEntryPassVideo(),
                                    .count = std::to_string(entryPassVideoAdMaxCount - left),
                                    .action = word});
    // Every pass video counts towards the unlock for good too; when it completes that, the hub congratulates.
    if (ChapterSelect::_inst && ChapterSelect::_inst->AttemptToUnlockFreeDrive()) return;
    if (left > 0) return;

    // The next pass counts its ads from zero. fill is a local copy and word points to a literal,
    // so the report below still has the old figures.
    pass::kAdFill.Delete();
    UnlockedItem earned{.item_type = "entry_pass",
                        .source = "home",
                        .item_category = "chapter",
                        .item_name = kPassName,
                        .type = RewardedPlacements::Ow_Entry_Pass_Home,
                        .type_old = pass::GetAdPlacementForEntryPassVideo(),
                        .count = std::to_string(entryPassVideoAdMaxCount),
                        .action = word};
    earned.count_rv = fill[0];
    earned.count_rv_to_interstitals_ads = fill[1];
    UnlockItemFirebaseEvent(earned);
    // Puts the count back to the full number, so the next pass needs all its videos again.
    pass::freeDriveEntryPassByAdsCountCurrent = entryPassVideoAdMaxCount;
    SelectChapterFromEntryPass("free_drive", true, "tap", "video");

    // Only the existence of the key matters, not its value; it separates the first pass ever
    // earned by video from later ones in the play source.
    const bool isFirst = !pass::kFirstVideoPass.Exists();
    if (isFirst) pass::kFirstVideoPass = "SetKey";
    levelFromSource = levelFromSourceFromChapterScreen =
        isFirst ? "ftue_ow_entry_pass_video_home" : "ow_entry_pass_video_home";
    EnterFreeDrive();
    pass::isVideoWatched = true;
    pass::canSetTimer = true;
    // With isVideoWatched set, further ticks would only show the panel, so the countdown has
    // nothing left to do.
    Cancel(&EntryPassPopup::SetTimer);
    ShowEarned();
    Start(StartSceneCoFree());
    pass::SetOWEntryPassFTCompleted();
}

// Coins.

void EntryPassPopup::FreeDriveEntryPassWithCoin() {
    // Read once, so that the check, the offer and the charge all use the same price. A balance
    // equal to the price is enough.
    const int price = EntryPassFreeDrive_Coins;
    if (ScoreManager::GetCoinBalance() < price) {
        ChaptersStore::cannotAfford.Raise({.price = price, .mode = ChapterMode::FREE, .isEntryPass = true});
        return;
    }
    EntryPassUnlockFreeDriveWithCoin(price);
    levelFromSource = levelFromSourceFromChapterScreen = "ow_entry_pass_coins_home";
    curMode = ChapterMode::FREE;
    SelectChapterFromEntryPass("free_drive", true, "tap", "coins");
    gameState = GameStates::GAME_PLAY;
    Start(StartSceneCoFree());
}

// Charges without checking the balance; the caller must have done that.
void EntryPassPopup::EntryPassUnlockFreeDriveWithCoin(int price) {
    ScoreManager::UpdateCoinBalance(-price, ConsumableChangeType::Spent);
    const std::string coinSource = IsCoinsBought(price);
    AnalyticsEvent("spend_virtual_currency")
        .Add("item_name", "entry_pass")
        .Add("virtual_currency_name", "coins")
        .Add("coins", price)
        .Add("coin_source", coinSource)
        .Mode()
        .LeaveOpen();
    UnlockItemFirebaseEvent({.item_type = "chapter",
                             .source = "home",
                             .item_category = "chapter",
                             .item_name = kPassName,
                             .type = "entry_pass",
                             .count = std::to_string(price),
                             .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
                             .curruncy_spent = coinSource});
}

// Pictures.

void EntryPassImageChanges::OnEnable() {
    // Each opening starts again from the first picture on both sides.
    Start(&EntryPassImageChanges::Cycle);
}

void EntryPassImageChanges::OnDisable() {
    Stop(&EntryPassImageChanges::Cycle);
    // The fades are routines of their own, so stopping Cycle does not end one that is under way.
    rightTransition.Stop();
    leftTransition.Stop();
}

Routine EntryPassImageChanges::Cycle() {
    // An empty list would have no first picture to show and would make the index calculation below
    // divide by zero.
    if (leftPanelSpriteList.empty() || rightPanelSpriteList.empty()) co_return;
    leftSideImage->sprite = leftPanelSpriteList[0];
    rightSideImage->sprite = rightPanelSpriteList[0];
    // Resets all four colours, because a fade stopped by OnDisable can leave them half
    // transparent.
    leftSideImage->color = rightSideImage->color = whiteColor;
    leftSideImageTransition->color = rightSideImageTransition->color = transparentColor;
    int left = 0, right = 0;
    // Has no end of its own and runs until OnDisable stops it. The sides take turns, starting with
    // the right, so each one changes on every second wait.
    for (bool isRight = true;; isRight = !isRight) {
        co_await RealSeconds(timerOneSec);
        if (isRight) {
            // Wraps around the list: with 3 pictures the index goes 0, 1, 2, 0.
            right = (right + 1) % static_cast<int>(rightPanelSpriteList.size());
            // Ends an unfinished fade on this side, as two at once would write to the same pair of
            // images.
            rightTransition.Stop();
            rightTransition = Start(TransistionImage(false, right));
        } else {
            left = (left + 1) % static_cast<int>(leftPanelSpriteList.size());
            leftTransition.Stop();
            leftTransition = Start(TransistionImage(true, left));
        }
    }
}

// Places the new picture on the second image at full opacity and fades the main one out. The index
// must lie within the side's list, since at() throws otherwise; Cycle's modulo sees to that.
Routine EntryPassImageChanges::TransistionImage(bool isLeft, int index) {
    ui::Image& main = isLeft ? *leftSideImage : *rightSideImage;
    ui::Image& next = isLeft ? *leftSideImageTransition : *rightSideImageTransition;
    const std::string picture = (isLeft ? leftPanelSpriteList : rightPanelSpriteList).at(index);
    next.sprite = picture;
    next.color = whiteColor;
    // Uses unscaled time, so the fade keeps its length when game time is slowed or paused.
    // Halfway, at 0.5 of 1 second, the main image is midway between the two colours.
    for (float elapsed = 0; elapsed < kCrossFadeTime; elapsed += clocks::UnscaledDeltaTime()) {
        main.color = Lerp(whiteColor, transparentColor, elapsed / kCrossFadeTime);
        co_await NextFrame();
    }
    // The main image takes over the new picture before the second one turns transparent, which
    // leaves the pair ready for the next fade.
    main.sprite = picture;
    main.color = whiteColor;
    next.color = transparentColor;
}

// Gallery.

void EntryPassGalary::OnEnable() {
    scrollSnap->snapped.Add(*this, &EntryPassGalary::MarkDot);
    isActive = true;
    // Marks the present page straight away, as the first turn comes only after the wait.
    MarkDot(scrollSnap->CurrentItem());
    // The turning ends whenever the popup closes, so it starts again with every opening.
    Start(Turn());
}

void EntryPassGalary::OnDisable() {
    scrollSnap->snapped.Remove(*this);
}

void EntryPassGalary::MarkDot(int page) {
    // A page without a dot leaves all of them white.
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->color = i == page ? selectionColor : kWhite;
}

Routine EntryPassGalary::Turn() {
    while (isActive && !dots.empty()) {
        co_await RealSeconds(kGalleryTurnTime);
        // Read after the wait, so turning continues from the page the player may have moved to.
        // With 4 dots, page 3 is followed by page 0; the number of dots stands for the number of
        // pages, so the two have to match.
        const int next = (scrollSnap->CurrentItem() + 1) % static_cast<int>(dots.size());
        scrollSnap->ScrollToItem(next);
        MarkDot(next);
    }
}
