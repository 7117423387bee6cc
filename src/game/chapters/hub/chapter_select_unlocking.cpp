/*
 * Opens the challenges and free drive from the hub, for coins or for watched videos, and keeps the
 * lock and congratulation popups and their texts in step. Both ways meet in FinishUnlock:
 * UnlockWithCoins charges and reports first, while CountVideo lowers the stored number of videos
 * left until the last one. WatchVideoToUnlockChapter notes the chapter in
 * currentModeForRewardVideo before the ad, and UnlockChapterByWatchAd reads it back to know which
 * chapter to credit. The prices and counts come from LockedChapter; the helpers at the top turn
 * them into texts and analytics events.
 */
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/store_preference.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/hub/chapter_unlock_rule.h"
#include "game/chapters/store_link.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;

namespace {

const LockedChapter& Challenges() {
    return LockedChapter::Of(ChapterMode::CHALLENGES);
}

const LockedChapter& FreeDrive() {
    return LockedChapter::Of(ChapterMode::FREE);
}

// A balance equal to the price is enough: at a price of 500, 500 coins pass and 499 do not.
bool CanAfford(const LockedChapter& chapter) {
    return ScoreManager::GetCoinBalance() >= chapter.price;
}

void OfferCoinsFor(const LockedChapter& chapter) {
    ChaptersStore::cannotAfford.Raise({.price = chapter.price, .mode = chapter.mode});
}

void WriteVideosText(const ChapterSelect::LockTexts& texts, const LockedChapter& chapter) {
    texts.videos->text = GetTheLocaliseTextOfRemainingVideoAds(static_cast<float>(chapter.videosLeft));
    SetLineSpaceIfItIsArabic(texts.videos.Get());
}

// Fills one popup's set of texts from the chapter's stored values. It writes upperCase on every
// call, so a caller that wants capitals without passing the argument has to set them afterwards.
void WriteLockTexts(const ChapterSelect::LockTexts& texts, const LockedChapter& chapter, const std::string& levels,
                    bool isLevelsUpperCase = false) {
    texts.levels->text = levels;
    texts.levels->upperCase = isLevelsUpperCase;
    texts.price->text = std::to_string(chapter.price.Get());
    SetLineSpaceIfItIsArabic(texts.levels.Get());
    WriteVideosText(texts, chapter);
}

/// The levels still to complete, counted over the lessons, the challenges and the night drives together.
int FreeDriveLevelsLeft() {
    // Reaches zero or less once enough levels are completed; the callers treat that like one level
    // left.
    return UnlockFD_LevelCount - ScoreManager::GetCompletedLevelForChapter(ChapterMode::OTHER);
}

std::string FreeDriveLevelsText() {
    const int remaining = FreeDriveLevelsLeft();
    // With 30 levels needed and 28 completed, 2 are left and the counted text is used; from 29
    // completed on it is the single text, which takes no number.
    return remaining < 2 ? Tr("ChapterLocked.OpenWorld.TextSingle") : Tr("ChapterLocked.OpenWorld.Text", remaining);
}

AnalyticsEvent Congratulations(const LockedChapter& chapter, const std::string& action) {
    return AnalyticsEvent("chapter_conrgats_popup_shown").Add("content_name", chapter.word).Add("action", action);
}

/// A coin unlock's popup reports its showing at once; its closing waits for the next event to begin.
void ReportCongratulations(const LockedChapter& chapter) {
    Congratulations(chapter, "shown").Send();
}

void ReportCongratulationsLater(const LockedChapter& chapter) {
    Congratulations(chapter, "later").LeaveOpen();
}

// Returns the event unsent, so that the coin and video reports can each add their own fields
// before Send.
AnalyticsEvent UnlockEvent(const LockedChapter& chapter, const std::string& type) {
    return AnalyticsEvent("chapter_unlock")
        .Mode()
        .Level()
        .Add("chapter_unlocked", chapter.word)
        .Add("source", "chapter_select_screen")
        .Add("type", type);
}

void ReportCoinUnlock(const LockedChapter& chapter) {
    const int price = chapter.price;
    // Worked out once, so that the three reports below name the same source.
    const std::string coinSource = IsCoinsBought(price);
    AnalyticsEvent("spend_virtual_currency")
        .Add("item_name", "unlock_chapter")
        .Add("virtual_currency_name", "coins")
        .Add("coins", price)
        .Add("coin_source", coinSource)
        .Mode()
        .Level()
        .Send();
    UnlockEvent(chapter, "coins").Add("coins_used", price).Add("coin_source", coinSource).Send();
    UnlockItemFirebaseEvent({.item_type = "chapter",
                             .source = "chapter_select_screen",
                             .item_name = chapter.word,
                             .type = "chapter_coins",
                             .count = std::to_string(price),
                             .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
                             .curruncy_spent = coinSource});
}

/// How many of a chapter's unlock videos were real videos, and how many an interstitial stood in for.
struct AdFill {
    int videos, interstitials;

    static std::string Key(ChapterMode mode) { return Format("{0}_Unlock_AdFill", EnumName(mode)); }

    static AdFill Of(ChapterMode mode) {
        std::vector<int> counts = prefs::GetIntArray(Key(mode));
        // An empty or short array is padded with zeros, so both indexes below exist.
        counts.resize(2);
        return {counts[0], counts[1]};
    }

    static void Count(ChapterMode mode, AdType type) {
        AdFill fill = Of(mode);
        // Any type but Rewarded_Video counts as an interstitial. The conditional yields the field
        // itself, so the increment changes fill: a stored {2, 0} becomes {2, 1} after an
        // interstitial.
        ++(type == AdType::Rewarded_Video ? fill.videos : fill.interstitials);
        prefs::SetIntArray(Key(mode), {fill.videos, fill.interstitials});
    }

    // Counts of {3, 0} give "video", {0, 3} "rv_to_interstitials" and {2, 1} "combine". With
    // nothing counted yet the result is "video", because the interstitials are tested first.
    const char* Word() const { return interstitials == 0 ? "video" : videos == 0 ? "rv_to_interstitials" : "combine"; }
};

// The action word is read from the stored AdFill at the time of the call, so a video shows in it
// only if it was counted there beforehand.
UnlockedItem VideoUnlockItem(const LockedChapter& chapter, const std::string& source, int count) {
    const bool isFreeDrive = chapter.mode == ChapterMode::FREE;
    return {.item_type = "chapter",
            .source = source,
            .item_name = chapter.word,
            .type = isFreeDrive ? "chapter_video_freedrive_home" : RewardedPlacements::Unlock_Chapter_Home,
            .type_old = isFreeDrive ? "" : "chapter_video_challenges_home",
            .count = std::to_string(count),
            .action = AdFill::Of(chapter.mode).Word()};
}

void ReportVideoWatched(const LockedChapter& chapter) {
    // CountVideo has already stored the lowered number, so this includes the video just watched:
    // with 5 needed and 3 left before it, 2 are left now and 3 are reported.
    const int watched = chapter.videosNeeded - chapter.videosLeft;
    AnalyticsEvent("chapter_unlock_video_watched")
        .Mode()
        .Level()
        .Add("chapter_unlocked", chapter.word)
        .Add("source", "home")
        .Add("video_watched_count", watched)
        .Send();
    UnlockItemAttemptFirebaseEvent(VideoUnlockItem(chapter, "home", watched));
}

// Sent for the last video only, after ReportVideoWatched has reported that same video as an
// attempt.
void ReportVideoUnlock(const LockedChapter& chapter) {
    UnlockEvent(chapter, "video").Add("video_watched_cumulative", chapter.videosNeeded).Send();
    const AdFill fill = AdFill::Of(chapter.mode);
    UnlockedItem item = VideoUnlockItem(chapter, "chapter_select_screen", chapter.videosNeeded);
    item.count_rv = fill.videos;
    item.count_rv_to_interstitals_ads = fill.interstitials;
    UnlockItemFirebaseEvent(item);
}

}  // namespace

void ChapterSelect::UpdateTextAfterLocalization() {
    const std::string lessons = Tr("ChapterLocked.Challenges2.Text", UnlockChallenge_LevelCount.Get());
    WriteLockTexts(ChallengeTexts(), Challenges(), lessons);
    // The challenges have one popup for a balance that is too low and one for a sufficient
    // balance; both sets of texts are written, whichever is showing.
    WriteLockTexts(AffordableChallengeTexts(), Challenges(), lessons);
    // The capitals follow the same threshold of 2 as FreeDriveLevelsText, so they go with the
    // counted text only.
    WriteLockTexts(FreeDriveTexts(), FreeDrive(), FreeDriveLevelsText(), FreeDriveLevelsLeft() >= 2);
    textsOutdated.Raise();
}

void ChapterSelect::ShowOpenWorldLockScreen() {
    FreeDriveLockedPopUp->SetActive(true);
    UpdateTextAfterLocalization();
    // Set after UpdateTextAfterLocalization, which writes upperCase on the lock texts itself and
    // could undo an earlier setting.
    RequiredLevelTextFreeDriveLOCKED->upperCase = true;
}

void ChapterSelect::ShowChallengeLockScreen() {
    // Both popups hang on the same balance test, so one opens and the other closes.
    ChallengeLockedPopUp->SetActive(!CanAfford(Challenges()));
    ChallengeUnLockedPopUp->SetActive(CanAfford(Challenges()));
    UpdateTextAfterLocalization();
    RequiredXPTextLOCKED->upperCase = true;
    SetLineSpaceIfItIsArabic(RequiredCoinTextToUnlockChallengeLOCKED.Get());
}

// Shows the popup that matches the current state, so it can be called again after any change. For
// the challenges the three conditions exclude one another: locked and too dear, locked and
// affordable, or unlocked. A mode other than these two changes no popup and only rewrites the
// texts.
void ChapterSelect::RefreshPopupAccordingToCurrentStatus(ChapterMode mode) {
    if (mode == ChapterMode::FREE) {
        FreeDriveLockedPopUp->SetActive(!FreeDriveUnlocked);
        CongratsPopUp->SetActive(FreeDriveUnlocked);
    } else if (mode == ChapterMode::CHALLENGES) {
        ChallengeLockedPopUp->SetActive(!ChallengesUnlocked && !CanAfford(Challenges()));
        ChallengeUnLockedPopUp->SetActive(!ChallengesUnlocked && CanAfford(Challenges()));
        ChallengeCongratsPopUp->SetActive(ChallengesUnlocked);
    }
    UpdateTextAfterLocalization();
}

void ChapterSelect::LaterLocked() {
    GarageFromFreeDrive = false;
    curMode = ChapterMode::OTHER;
    SelectChapter(FreeDrive().word, FreeDriveUnlocked, "close", FreeDrive().EventType());
    FreeDriveLockedPopUp->SetActive(false);
}

void ChapterSelect::LaterUnlocked() {
    curMode = ChapterMode::OTHER;
    FreeDriveLockedPopUp->SetActive(false);
}

void ChapterSelect::ChallegneLaterLocked() {
    SelectChapter(Challenges().word, ChallengesUnlocked, "close", Challenges().EventType());
    ChallengeLockedPopUp->SetActive(false);
}

void ChapterSelect::ChallengeLaterUnlocked() {
    ChallengeUnLockedPopUp->SetActive(false);
}

// Free drive has a single locked popup for any balance, so the choice between paying and the coin
// offer is made here. The challenges make it earlier, by which of their two popups they show.
void ChapterSelect::FreeDriveUnlockWithCoin() {
    if (!CanAfford(FreeDrive())) return FreeDriveNotEnoughCoinLocked();
    UnlockNowFreeDriveWithCoin();
}

void ChapterSelect::UnlockNowFreeDriveWithCoin() {
    UnlockWithCoins(ChapterMode::FREE);
}

void ChapterSelect::FreeDriveNotEnoughCoinLocked() {
    OfferCoinsFor(FreeDrive());
}

void ChapterSelect::ChallengeUnlockedNowUnlocked() {
    UnlockWithCoins(ChapterMode::CHALLENGES);
}

void ChapterSelect::ChallengeStoreLocked() {
    OfferCoinsFor(Challenges());
}

// Takes the coins, reports the purchase and only then unlocks. Both early returns come before the
// charge, so a refused call leaves the balance as it was.
void ChapterSelect::UnlockWithCoins(ChapterMode mode) {
    const LockedChapter& chapter = LockedChapter::Of(mode);
    // Its buttons check the balance before they call, but a popup left open over an unlock, or a balance spent
    // elsewhere since, would otherwise charge a second time or take the balance below zero.
    if (chapter.unlocked) return RefreshPopupAccordingToCurrentStatus(mode);
    if (!CanAfford(chapter)) return OfferCoinsFor(chapter);
    // The change is passed as a negative number: a balance of 700 and a price of 500 leave 200.
    ScoreManager::UpdateCoinBalance(-chapter.price, ConsumableChangeType::Spent);
    ReportCoinUnlock(chapter);
    FinishUnlock(mode, true);
}

// The common end of both ways to unlock. Coins pass true, which reports the popup as shown; videos
// pass false. curMode is switched to the new chapter because MissionEventTracker is handed it in
// the last step.
void ChapterSelect::FinishUnlock(ChapterMode mode, bool isShowingReported) {
    const LockedChapter& chapter = LockedChapter::Of(mode);
    chapter.Unlock();
    curMode = mode;
    if (mode == ChapterMode::FREE) {
        ShowFreeDriveUCongratsPopup();
        if (isShowingReported) ReportCongratulations(chapter);
    } else {
        OnChallengesLocked.Raise(true);
        ShowChallengeCongratsPopup();
        if (isShowingReported) ReportCongratulations(chapter);
        OnChallengesLocked.Raise(true);  // Listeners hear of the unlock before and after its popup.
    }
    MissionSystem::MissionEventTracker::ChapterUnlock(curMode);
}

// Only requests the ad; the number of videos left goes down later, in UnlockChapterByWatchAd.
void ChapterSelect::WatchVideoToUnlockChapter(ChapterMode mode) {
    if (mode != ChapterMode::FREE && mode != ChapterMode::CHALLENGES)
        return LogError("No video unlocks the chapter " + EnumName(mode));
    currentModeForRewardVideo = mode;
    (mode == ChapterMode::FREE ? isWatchVideoForChapterUnlockFreeDrive : isWatchVideoForChapterUnlockChallenge) = true;
    // Handlers from an earlier request would otherwise run for this video too and count it for the
    // wrong chapter.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // The mode is captured by value because the handler can run after this method has returned.
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, [mode](AdType type) { AdFill::Count(mode, type); });
    VNLAdHelper::ShowRewardedVideo(RewardedPlacements::Unlock_Chapter_Home);
}

// Modes other than the two lockable ones are refused up front, because LockedChapter::Of would
// take them for the challenges and credit the video there.
void ChapterSelect::UnlockChapterByWatchAd() {
    const ChapterMode mode = currentModeForRewardVideo;
    if (mode != ChapterMode::FREE && mode != ChapterMode::CHALLENGES)
        return LogError("No video unlocks the chapter " + EnumName(mode));
    const LockedChapter& chapter = LockedChapter::Of(mode);
    // Capturing the chapter by reference holds because LockedChapter::Of returns a static object.
    // The first action runs for each video counted, the second only for the last one.
    CountVideo(mode, {*this, [&chapter] { ReportVideoWatched(chapter); }},
               {*this, [&chapter] { ReportVideoUnlock(chapter); }});
}

// Lowers count in place and sets unlocked only on the step from 1 to 0: 3 becomes 2 with false, 1
// becomes 0 with true. A count below 1 stays as it is and returns false, so used-up videos cannot
// unlock a second time.
bool ChapterSelect::CanReduceAdCounter(int& count, bool& unlocked) {
    if (count < 1) {
        unlocked = false;
        return false;
    }
    unlocked = count == 1;
    count -= 1;
    return true;
}

bool ChapterSelect::AttemptToUnlockFreeDrive(const Action& onAttempt, const Action& onUnlocked) {
    return CountVideo(ChapterMode::FREE, onAttempt, onUnlocked);
}

// Returns true only when this video completes the unlock. False covers both a video that leaves
// more to watch and a count that was already used up; in the second case neither action runs.
bool ChapterSelect::CountVideo(ChapterMode mode, const Action& onAttempt, const Action& onUnlocked) {
    const LockedChapter& chapter = LockedChapter::Of(mode);
    int videosLeft = chapter.videosLeft;
    bool isLast = false;
    if (!CanReduceAdCounter(videosLeft, isLast)) return false;
    // Stored before onAttempt runs, since ReportVideoWatched derives the videos watched from the
    // stored number.
    chapter.videosLeft = videosLeft;
    onAttempt();
    if (mode == ChapterMode::FREE) {
        WriteVideosText(FreeDriveTexts(), chapter);
    } else {
        WriteVideosText(ChallengeTexts(), chapter);
        WriteVideosText(AffordableChallengeTexts(), chapter);
    }
    if (!isLast) return false;

    onUnlocked();
    if (mode == ChapterMode::FREE) levelFromSource = levelFromSourceFromChapterScreen = "ow_unlock_forever_video_home";
    FinishUnlock(mode, false);
    return true;
}

// Closes both lock popups, since either may be the one showing.
void ChapterSelect::ShowChallengeCongratsPopup() {
    ChallengeLockedPopUp->SetActive(false);
    ChallengeUnLockedPopUp->SetActive(false);
    ChallengeCongratsPopUp->SetActive(true);
}

void ChapterSelect::ShowFreeDriveUCongratsPopup() {
    FreeDriveLockedPopUp->SetActive(false);
    CongratsPopUp->SetActive(true);
}

void ChapterSelect::ChallengeLaterCongrats() {
    ReportCongratulationsLater(Challenges());
    ChallengeCongratsPopUp->SetActive(false);
}

void ChapterSelect::LaterCongrats() {
    ReportCongratulationsLater(FreeDrive());
    CongratsPopUp->SetActive(false);
}
