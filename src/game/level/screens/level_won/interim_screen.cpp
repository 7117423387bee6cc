/*
 * Runs the level-won screen from its creation to the moment the player leaves it. OnStart records
 * the win, fills in the result, puts either a crate or the coin multiplier on the right, and
 * starts the reveal; when a rating popup opens first, closing it starts the reveal instead. Update
 * repaints the balance from score or from the wallet, as coinsUpdated says, so a count-up has only
 * to change score. Next goes through LeaveAfter to GoToNextScreen, which waits for an ad to end
 * and then picks the next level or the level-end screen, while Replay restarts the level directly.
 */
#include "game/level/screens/level_won/interim_screen.h"

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/analytics/play_sources.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/garage_entry.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/mission_event_tracker.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"
#include "game/level/rewards_link.h"
#include "game/level/screens/level_won/win_records.h"
#include "game/level/screens/screen_flow.h"
#include "game/promotion/rate_us.h"
#include "game/upsell/car_upsell_manager.h"
#include "world/cars/car_model.h"
#include "world/figures/figure.h"

using namespace VNLGameConstants;
using screen_flow::SetText;

namespace {

constexpr float kGarageGuardSeconds = 3;
constexpr float kLeavingMargin = 0.5f;  // Seconds added to a delayed leave.

/// The first two lessons lead straight on to the next.
bool IsOpeningLevel(int number) {
    return number == 1 || number == 2;
}

void ReportDisplay(const std::string& action) {
    AnalyticsEvent(InterimScreen::eventNameDisplayInterimScreen).Add("action", action).ChapterTitle().Level().Send();
}

void ReportTap(const std::string& action) {
    AnalyticsEvent event("interim_screen");
    event.Add("action", action);
    // The comparison goes by the order of the enum: modes after NIGHT are reported without mode
    // and level. A mode inserted before NIGHT would gain both fields.
    if (curMode <= ChapterMode::NIGHT) event.Mode().Level();
    event.LeaveOpen();
}

// Brings a count from outside the range to the nearest valid one: 0 becomes 1 and 5 becomes 3.
// ShowResultTexts also compares it with the raw count to notice such a case.
int ClampedStars() {
    return std::clamp(currentStarCount, 1, 3);
}

}  // namespace

void InterimScreen::OnCreate() {
    instance = this;
    // Starting from the balance before the level lets the count-up show the level's pay being
    // added, although the wallet holds it already.
    score = screen_flow::LastLevel().oldCoinsBalance;
    totalCoinsRewarded = 0;
    screen_flow::AllowBanner(true);
}

void InterimScreen::OnEnable() {
    // The events belong to the CratePanel class, not to one panel, so they can outlast this
    // screen. OnDisable takes both listeners off again; without that they would point at a screen
    // that is gone.
    CratePanel::OnDriveLaterButtonPressedEvent.Add(*this, &InterimScreen::CrateAnswered);
    CratePanel::OnRewardPanelCloseButtonPressedEvent.Add(*this, &InterimScreen::CrateAnswered);
}

void InterimScreen::OnDisable() {
    CratePanel::OnDriveLaterButtonPressedEvent.Remove(*this);
    CratePanel::OnRewardPanelCloseButtonPressedEvent.Remove(*this);
    // OnEnable does not add this listener, yet it has to go with the other two.
    if (crateFTUEHandler) crateFTUEHandler->OnCrateDisplayedEvent().Remove(*this);
}

void InterimScreen::OnDestroy() {
    screen_flow::AllowBanner(false);
}

void InterimScreen::OnStart() {
    if (AudioManager::aud) AudioManager::aud->ToggleMenuMusic(true);
    // The finished level's cars and figures are gone with its scene.
    ReleaseUnusedCarMeshes();
    ReleaseUnusedFigureMeshes();
    GamePlayWinCounter += 1;
    VNLAdHelper::ToggleBanner(true);
    win_records::ReportWin();
    ReportDisplay("shown");

    // Must be set before ShowRewards and StartCoinAnim, which both read it.
    coinsToAdd = screen_flow::LastLevel().coinsEarned;
    ShowRewards();
    MissionSystem::MissionEventTracker::RuleFollowed(win_records::RulesFollowed());
    win_records::CheckTestDriveOver();
    if (crateSystemUIHandler) crateSystemUIHandler->initVIProgression();
    // A crate ready to open takes the multiplier's place: the VIP crate first, then the free one.
    if (crateSystemUIHandler && crateSystemUIHandler->IsVIPCrateReady()) {
        TurnMultiplierOver();
        OpenVipCratePanel();
    } else if (crateSystemUIHandler && crateSystemUIHandler->IsFreeCrateReady()) {
        TurnMultiplierOver();
        OpenFreeCratePanel();
    } else {
        OfferMultiplier();
    }
    // Independent of the crate choice above: the wheel's panel follows the chapter mode alone.
    rewardWheelMultiplierPanel->SetActive(curMode == ChapterMode::FREE);
    UpdateTextAfterLocalization();

    // Exactly one path starts the reveal: this call, or RateUsClose once the popup is shut. Until
    // then coinsUpdated is still false, so the balance stays at its value from before the level.
    if (!ShowRateUsIfDue()) StartCoinAnim(true, 0);
    MissionSystem::MissionEventTracker::WinLevel(ClampedStars());
    VNL::CarUpsellDecisionTree::CarUpsellManager::IncreaseTheCurrentLevelCount(1);
}

void InterimScreen::Update() {
    coinBalanceText->text = Format("{0:N0}", coinsUpdated ? ScoreManager::GetCoinBalance() : score);
}

void InterimScreen::ShowRewards() {
    ShowEarnedCoins(coinsToAdd);
    const EarnedRewardUIClass& rows = earnedRewardUIClass;
    // The row depends on what the level held, the number on what was found: a level with 3
    // blueprints and none collected shows 0, and a level without blueprints shows no row. Keys
    // work the same way.
    rows.blueprintValueGO->SetActive(TotalBluePrintsInThisLevel >= 1);
    rows.blueprintValueText->text = std::to_string(BluePrintsEarnedInThisLevel);
    rows.keyValueGO->SetActive(TotalKeysInThisLevel >= 1);
    rows.keyValueText->text = std::to_string(KeysEarnedInThisLevel);
}

void InterimScreen::UpdateTextAfterLocalization() {
    ShowResultTexts();
    ShowMultiplierTexts();
}

void InterimScreen::ShowResultTexts() {
    constexpr std::array kCaptions{"InterimScreen.GoodJob.Text", "InterimScreen.Great.Text",
                                   "InterimScreen.Superb.Text"};
    // The first lessons give three stars whatever the drive; then the words say that it passed and what to do, not
    // that the instructor gave full marks.
    const bool starsForLearning = ClampedStars() == 3 && win_records::RulesFollowed() < noOfRulesTotalInLastLevel;
    // With three stars and 4 of 5 rules followed, the caption is the Passed text and the reason
    // below is the grace one. With 5 of 5 it is the Superb text and the reason for three stars.
    if (starsForLearning) {
        SetText(*captionText, Tr("InterimScreen.Passed.Text"));
    } else if (currentStarCount == ClampedStars()) {
        // The test above admits raw counts of 1 to 3, which keeps the index within the array. For
        // other counts the caption keeps the text it was built with.
        SetText(*captionText, Tr(kCaptions.at(currentStarCount - 1)));
    }

    // In challenges health is shown out of 1 instead of the car's own maximum.
    const int fullHealth = curMode == ChapterMode::CHALLENGES ? 1 : carMaxHealthInLastLevel;
    SetText(*ruleFollowedText, text::Upper(Tr("InterimScreen.RulesFollowedCount.Text", win_records::RulesFollowed(),
                                              noOfRulesTotalInLastLevel)));
    SetText(*carHealthText, text::Upper(Tr("InterimScreen.CarHealthCount.Text", win_records::CarHealth(), fullHealth)));
    // The number becomes part of the text's key: two stars give InterimScreen.2StarReward.Text.
    // The clamp confines it to the three keys from 1 to 3.
    const std::string reason = starsForLearning ? "InterimScreen.GraceStarReward.Text"
                                                : Format("InterimScreen.{0}StarReward.Text", ClampedStars());
    SetText(*starDeductionReasonText, text::Upper(Tr(reason)));
}

// Returns true only when a popup is open and its closing will start the reveal. A template that
// fails to load, a day that is not due or a popup that did not appear gives false, and the caller
// starts the reveal itself.
bool InterimScreen::ShowRateUsIfDue() {
    const int day = DateMaster::DayNumber();
    if (!RateUsPopupPrefab) RateUsPopupPrefab = assets::Load<PopupTemplate>(RateUsPopup::ResourcePath);
    if (!RateUsPopupPrefab || !win_records::IsRatingDue(day)) return false;

    // The template's own Init counts a prompt, and the shown copy's Init counts another: one showing is two prompts
    // of the cycle's three.
    RateUsPopupPrefab->Init(std::make_shared<RateUsPopup::Data>(day));
    RateUs::ReviewPrompted();
    RateUsPopup::TriggerShowEvent(day);
    PopupManager::Instance->AddPopup(RateUsPopupPrefab, PopupManager::PopupOpenMode::Immediate);
    Popup* shown = PopupManager::Instance->GetCurrentPopup();
    if (!shown) return false;
    // With true returned, this listener is what starts the reveal; without it the coins, panels
    // and buttons would stay where they are.
    shown->popupClosed.Add(*this, &InterimScreen::RateUsClose);
    // Marked only now, so a popup that failed to appear does not use up the day.
    SetRateUs_PopUpShownStatusForDay(day, true);
    VNLAdHelper::ToggleBanner(false);
    AnalyticsEvent("rateus").Add("popup", "shown").Send();
    return true;
}

void InterimScreen::RateUsClose() {
    StartCoinAnim(true, 0);
}

void InterimScreen::NextButtonPressed() {
    ReportTap("next");
    ReportDisplay("miss_it");
    // A refusal keeps the player on this screen. Both reports above have been sent by then, so
    // they count taps, not departures.
    if (!screen_flow::PassGracePlayGate(*noInternetPopup, screen_flow::GraceReport::PastGraceOnly)) return;
    LeaveAfter(0);

    const bool hasInterstitial = isInterstitialLoaded && VNLAdHelper::IsInterstitialReady();
    if (IsOpeningLevel(lastPlayedLevelInt()) && AdOnNextButton_SecondLevel == OnStatus && hasInterstitial) {
        screen_flow::OfferInterstitial("next");
    }
}

void InterimScreen::LeaveAfter(float delay) {
    // A second tap replaces the pending departure instead of loading a screen twice.
    Restart(leaving, GoToNextScreen(delay));
}

Routine InterimScreen::GoToNextScreen(float delay) {
    co_await screen_flow::WaitForAd();  // A video pays before it is closed, and the player should see what it paid.
    // A delay of 2 waits 2.5 seconds, while 0 adds no margin.
    co_await RealSeconds(delay > 0 ? kLeavingMargin + delay : 0);
    // Finishing level 1 or 2 of this chapter loads the next level; from level 3 on the level-end
    // screen follows, unless the crate tutorial was shown.
    if (curMode == ChapterMode::SCOLVAR && IsOpeningLevel(screen_flow::LastLevel().number)) {
        StartNextLevelOfScolvarFTUE();
    } else if (crateFTUEShown) {
        screen_flow::OfferInterstitial("next");
        StartNextLevelOfScolvarFTUE();
    } else {
        ShowEndScreen();
    }
}

void InterimScreen::ShowEndScreen() {
    scenes::Load(sceneNameGameOver);
}

void InterimScreen::StartNextLevelOfScolvarFTUE() {
    if (Level_win_lose) levelFromSource = "next_interim_win";
    screen_flow::LoadNextLevel();
}

void InterimScreen::Replay() {
    levelFromSource = "replay_interim";
    ReportTap("replay");
    screen_flow::RestartLevel();
    screen_flow::OfferInterstitial("replay");
}

void InterimScreen::OpenStore() {
    AnalyticsEvent("open_store").Mode().Level().Add("source", "interim_screen").LeaveOpen();
    storeComingFrom = "interim_screen_store_button";
    screen_flow::OpenStore();
}

void InterimScreen::OpenGarage(bool comingFromPopup) {
    // A tap 2.9 seconds after the scene loaded is dropped without a sign; from 3 seconds on it
    // works.
    if (clocks::TimeSinceSceneLoad() < kGarageGuardSeconds) return;
    comingFromInterimScreenPopup = comingFromPopup;
    garage_entry::Open(
        {.comingFrom = "Interim Screen", .screenFlag = &GarageFromInterimScreen, .alsoFlag = &GarageFromLevelEnd});
}

void InterimScreen::PauseAds() {
    startPauseAdsTimerInterim = true;
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLAdHelper::ShowRewardedVideo("InterimScreen_AdFree");
}

void InterimScreen::ShowAdFreeBonus(int coins) {
    // Bonuses add up over the life of the screen. With 250 from the level and a bonus of 100 the
    // total reads 350; after a multiplier has brought totalCoinsRewarded to 750 it reads 850.
    adFreeBonus += coins;
    // The ad-free time now runs, and the button only offers it when none does.
    adFreeButton->SetActive(false);
    // A count still running would overwrite the total on its next frame. Stopping it may also
    // cancel the step that shows the amounts, so the next line shows them.
    earnedCount.Stop();
    earnedCoinParentGO->SetActive(true);
    SetText(*youEarnedCoinsText, Tr("InterimScreen.TotalEarned.Text"));
    // Once a multiplier has paid, the multiplied coins are in the wallet too: the total says so.
    ShowEarnedCoins((multiplierDoneCount > 0 ? totalCoinsRewarded : coinsToAdd) + adFreeBonus);
}
