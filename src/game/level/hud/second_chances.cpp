/*
 * Handles the two moments at which a run can end early: the revive offer and the police stop. Each
 * can be bought off with coins or refused, and refusing goes through `GiveUp` to the game over
 * scene. A police stop can also be lifted by a rewarded video or left by a restart. Both paid ways
 * out of the stop share `ResumeAfterPoliceStop`, which undoes what `ShowCopBustingPanel` set up,
 * and then report a ticket. The ads watched for a stop are counted in a stored preference from the
 * moment of watching until a ticket reports them.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/rewards.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/level/customisation_link.h"
#include "game/level/hud/ad_fill.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/level_state.h"
#include "game/level/session/police/cop_busting_police_decal_popup_manager.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/level/session/police/cop_busting_ui_handler.h"
#include "game/vehicle/controls/steering.h"
#include "game/vehicle/vehicle_control.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;
using hud::Level;

namespace {

// The counter stops here, so further revives keep asking for the price of step 4.
constexpr int kLastRevivePrice = 4;

void GiveUp() {
    // The result and the state are set before the load, so that the next scene finds them already
    // in place.
    Level_win_lose = false;
    hud::SetState(hud::LevelState::GAMELOSE);
    scenes::Load(sceneNameGameOver);
}

/// Reports the ticket by which the player drove on; `ticket` says how it was paid. Nothing is reported while the car
/// is unknown.
void ReportTicket(UnlockedItem ticket) {
    const _DynamicCarProperties* car = hud::CurrentCarRecord();
    // Without a car record the category, name and number below could not be filled.
    if (!car) return;
    ticket.item_type = "cop_busting_ticket";
    ticket.source = "ingame_cop_busted";
    ticket.item_category = common_parameters::CategoryOf(car->_CarCategory);
    ticket.item_name = car->_CarName;
    // The garage counts from 0 and the report from 1: car 0 is sent as "1".
    ticket.item_no = std::to_string(car->_CarNumbInGarage + 1);
    UnlockItemFirebaseEvent(ticket);
}

void ReportPoliceVideoOffline() {
    AnalyticsEvent("rewarded").Mode().Level().Add("popup", "no_internet").Add("source", "revive_video_cop").Send();
    DisplayNoAdsNoInternetFirebaseEvent("no_internet", RewardedPlacements::Cop_Bust_Chapter);
    AnalyticsEvent("no_internet")
        .Add("economy_type", "video")
        .Add("content_name", LastUnlockedChapter.Get())
        .Level()
        .Send();
}

std::string RestartPlacement() {
    using namespace InterstitialPlacements;
    switch (curMode) {
        case ChapterMode::SCOLVAR: return Scolvar_Ingame;
        case ChapterMode::CHALLENGES: return Challenges_Ingame;
        // Free drive has a placement for each city, chosen by `ByCity`.
        case ChapterMode::FREE: return hud::ByCity(OW_LA_Ingame, OW_DC_Ingame);
        default: return "";
    }
}

}  // namespace

void UIManager::ShowRevivePanel(bool show) {
    const Ref<ShowRevivePopup> popup = ShowRevivePopup::Instance;
    if (!popup) return;
    // Hiding is passed on as a skip by the player, not as a plain closing of the window.
    if (!show) return popup->Skip();
    hud::SwitchEffectSounds(false);
    popup->Show();
    steering->ResetSteeringWheel();
    // The world stands still while the offer is open; `NoThanksOnRevive` sets the clock going
    // again.
    clocks::SetTimeScale(0);
    onScreenUIPanel->SetActive(false);
}

void UIManager::ReviveUsingCoins() {
    // The price is read before the counter moves on, so this revive costs the present step and the
    // next one the step after it.
    const int price = GetReviveCoinsExp(reviveCounter);
    ScoreManager::UpdateCoinBalance(-price, ConsumableChangeType::Spent);
    // From 3 the counter goes to 4, and from 4 it stays.
    if (reviveCounter < kLastRevivePrice) ++reviveCounter;
    GameManager* level = Level();
    if (level) {
        // The price also comes off what this level has earned, not just off the player's balance.
        level->totalCreditsEarned -= price;
        // A challenge gives back a `currentDamage` of 1, other modes the full `maxDamage`.
        // `UpdateDamage` has to run after this to show the new value.
        level->currentDamage = hud::IsMode(ChapterMode::CHALLENGES) ? 1 : level->maxDamage;
    }
    onScreenUIPanel->SetActive(true);
    // A time trial gains its whole starting time once more: with 60 seconds at the start, the
    // limit becomes 120 after one revive and 180 after two. `OnStart` keeps the starting value,
    // because the limit itself grows here.
    if (level && level->isTimetrial) level->maxTimeInSeconds += originalMaxTimeInSec;
    UpdateDamage();
    hud::SetState(hud::LevelState::INGAME);
    coinsText->text = currentCoinString = Format("{0:N0}", ScoreManager::GetCoinBalance());
    gameOverByPedestrian = false;
}

void UIManager::NoThanksOnRevive() {
    if (ShowRevivePopup::Instance) {
        // Undoes the freeze of `ShowRevivePanel` before the level is left.
        clocks::SetTimeScale(1);
        onScreenUIPanel->SetActive(true);
        LogInfo("No thanks on revive: the level ends");
    }
    if (!hud::IsFreeMode())
        AnalyticsEvent("rewarded").Mode().Level().Add("action", "skip").Add("source", "revive_video").Send();
    reviveScreenCalledTime = static_cast<float>(clocks::Time());
    // The free drive is closed before `GiveUp` sets the losing state and loads the next scene.
    hud::EndFreeDrive();
    GiveUp();
}

void UIManager::CloseAd(const std::string& /*placement*/) {
    // Closing the ad counts as refusing the revive, so it ends the level.
    NoThanksOnRevive();
}

void UIManager::ReviveVehicle() {
    // Takes no payment and changes no damage value: it clears the two flags, brings the HUD back
    // and redraws the damage.
    isWatchReviveVideo = gameOverByPedestrian = false;
    onScreenUIPanel->SetActive(true);
    UpdateDamage();
}

// No countdown is placed: the revive popup waits for the player's choice and shows no time running out, so nothing
// fills `reviveTimer` or calls this.
void UIManager::UpdateReviveTimer(float amount) {
    if (reviveTimer) reviveTimer->fillAmount = amount;
}

void UIManager::FadeIn() {
    fadeInOutAnimator->SetTrigger("FadeInTrigger");
}

void UIManager::FadeOut() {
    fadeInOutAnimator->SetTrigger("FadeOutTrigger");
}

void UIManager::ShowCopBustingPanel(bool show) {
    // A HUD without the panel has no way to pay or restart: the stop ends the level as giving up would.
    if (!show || !copBustingPanel) {
        if (ShowRevivePopup::Instance) NoThanksOnReviveCopBusting();
        return;
    }
    HideReward();
    AnalyticsEvent("cop_busting_popup_shown")
        .DetailedMode()
        .Level()
        .Add("rules_broken_total_count", copBustingRuleBreakCount.Get())
        .Send();
    // The clock has to run here, unlike under the revive offer, which stops it.
    clocks::SetTimeScale(1);
    onScreenUIPanel->SetActive(false);
    // The officer's lights must not bring the instructor's headlight lesson over the stop.
    if (nightTutorial) nightTutorial->HideVisibility();
    copBustingPanel->SetActive(true);
    ShowCopBustingAnimation();
    // Both paid ways out call `RestartSiren` to bring the siren back.
    if (hud::Siren()) hud::Siren()->SetEnabled(false);
}

void UIManager::ShowCopBustingAnimation() {
    LogInfo("ShowCopBustingAnimation");
    // This flag stays set while the stop lasts; resuming and restarting both clear it.
    copBustingAnimator->SetBool("show", true);
    const _DynamicCarProperties* car = hud::CurrentCarRecord();
    LogInfo(Format("ShowCopBustingAnimation: panel handler {0}, car customisation {1}",
                   copBustingUIHandler ? "found" : "missing", car ? "found" : "missing"));
    // The panel still opens when the handler or the car record is missing, just without the car's
    // details.
    if (copBustingUIHandler && car) copBustingUIHandler->Init(car);
}

void UIManager::CopBustingBottomPanelShow() {
    // The answer is not used: the call is made for the popup it may open, and the bottom panel
    // follows either way.
    CanShowPoliceDecalPopup();
    ShowCopBustingBottomPanel();
}

void UIManager::ShowCopBustingBottomPanel() {
    copBustingAnimator->SetTrigger("showBottomPanelTrigger");
}

bool UIManager::CanShowPoliceDecalPopup() {
    const _DynamicCarProperties* car = hud::CurrentCarRecord();
    // The popup is offered while the car is known and its police livery may still be bought.
    if (!car || !LevelCustomisation::mayBuyPoliceLivery()) return false;
    LogInfo("CarCustomisation instance not unlocked");
    // Opens the popup as well as answering, so asking twice would call for it twice. Without a
    // popup manager the answer is false.
    return copBustingPoliceDecalPopupManager && copBustingPoliceDecalPopupManager->ShowPoliceDecal(true, *car);
}

void UIManager::ResumeAfterPoliceStop() {
    // Shared by the coin and the video way out. It leaves the siren, the damage display and the
    // reports to its callers, because the two ways differ there.
    hud::SetState(hud::LevelState::INGAME);
    onScreenUIPanel->SetActive(true);
    if (nightTutorial) nightTutorial->RestoreVisibility();
    copBustingPanel->SetActive(false);
    if (const auto stage = CopBustingScript::Instance()) stage->HideCopBustingScene();
    if (hud::Car()) hud::Car()->StartVehicle();
    clocks::SetTimeScale(1);
    // Cleared once the stage is hidden and the car has been told to start.
    isCopBustingStarted = false;
    copBustingAnimator->SetBool("show", false);
}

void UIManager::ReviveUsingCoinsCopBusting() {
    // The price is copied first, so that the payment, its origin and the ticket all use the same
    // number.
    const int price = copBustingReviveCoinCount;
    ScoreManager::UpdateCoinBalance(-price, ConsumableChangeType::Spent);
    const std::string origin = IsCoinsBought(price);
    ResumeAfterPoliceStop();
    UpdateDamage();
    coinsText->text = currentCoinString = Format("{0:N0}", ScoreManager::GetCoinBalance());
    hud::RestartSiren();
    // Names just how the ticket was paid; `ReportTicket` adds the car and the common fields to its
    // own copy.
    ReportTicket({.type = "cop_busting_coins",
                  .curruncy_spent_type = CurruncySpentTypeForEvents::COINS,
                  .curruncy_spent = std::to_string(price),
                  .currency_type = origin});
    // The level hears that the stop is over once the ticket is on record.
    if (Level()) Level()->TriggerCopBustingStatusEvent(false);
}

void UIManager::WatchAdForCopBusting() {
    isWatchVideoForCopBustingScreen = IsInternetAvailable();
    // Offline, the flag stays false, no video is asked for, and the player gets the report and the
    // popup instead.
    if (!isWatchVideoForCopBustingScreen) {
        ReportPoliceVideoOffline();
        return ShowNoInternetPopup();
    }
    isWatchVideoSource = IsWatchVideoSource::None;
    // Cleared before adding, so that handlers left from an earlier offer do not answer this video,
    // and a second try does not count one ad twice.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // Stores each watched ad by its type under `policeAdFill`, where `RevivedUsingCopBustingVideo`
    // picks the count up.
    VNLAdHelper::OnRewardedVideoWatched.Add(*this,
                                            [](AdType type) { AdFill::Count(hud_prefs::policeAdFill, type, {}); });
    VNLAdHelper::ShowRewardedVideo(RewardedPlacements::Cop_Bust_Chapter);
}

void UIManager::RevivedUsingCopBustingVideo() {
    ResumeAfterPoliceStop();
    hud::RestartSiren();
    NoOFAdsWatched += 1;
    AnalyticsEvent("rewarded").Mode().Level().Add("action", "videoCop").Add("source", "revive_video_cop").Send();
    AnalyticsEvent("cop_busting_video_watch").DetailedMode().Level().Send();
    // Stands ahead of the return below, so the level hears that the stop is over even when the car
    // is unknown.
    if (Level()) Level()->TriggerCopBustingStatusEvent(false);

    // The ads counted for this stop stay stored until a ticket can report them.
    if (!hud::CurrentCarRecord()) return;
    // Read before the preference is deleted; deleting it lets the next stop count from the
    // beginning.
    const AdFill fill = AdFill::Read(hud_prefs::policeAdFill, {});
    hud_prefs::policeAdFill.Delete();
    ReportTicket({.type = RewardedPlacements::Cop_Bust_Chapter,
                  .type_old = "cop_busting_video",
                  .curruncy_spent_type = CurruncySpentTypeForEvents::VIDEO,
                  .action = fill.Word(),
                  .count_rv = fill.videos,
                  .count_rv_to_interstitals_ads = fill.others});
}

// Not called: when no video fills, the ad service's searching and try-again dialogs report the outcome for the
// police stop's placement themselves ("rewarded" with "no_ads", "display_no_ads"); this would report it a second time.
void UIManager::ReviveVideoNotPlayedBecauseNoAdsCopBusting() {
    AnalyticsEvent("cop_busting_video_watch").DetailedMode().Level().Add("popup", "no_ads").Send();
    DisplayNoAdsNoInternetFirebaseEvent("no_ads", "cop_busting_video");
}

void UIManager::NoThanksOnReviveCopBusting() {
    // The panel can be missing here, because `ShowCopBustingPanel` comes this way for a HUD
    // without one.
    if (copBustingPanel) {
        onScreenUIPanel->SetActive(false);
        LogInfo("No thanks on the police stop: the level ends");
    }
    GiveUp();
}

void UIManager::RestartFromCopBusting() {
    RestartAfterPoliceStop(false);
}

void UIManager::RestartFromCopBustingPoliceDecalPurchase() {
    RestartAfterPoliceStop(true);
}

void UIManager::RestartAfterPoliceStop(bool afterLiveryPurchase) {
    // The ad is offered first, while the stopped level is still loaded.
    if (isInterstitialLoaded) VNLAdHelper::OfferInterstitial(RestartPlacement(), "copbust_replay");
    // The new run starts with no broken rules against it.
    noOfRulesNotFollowed = 0;
    copBustingAnimator->SetBool("show", false);
    if (const auto stage = CopBustingScript::Instance()) stage->StopCopBustingPoliceSiren();
    // A plain restart names its source and reports the tap here; one after a livery purchase names
    // its own source in the block below.
    if (!afterLiveryPurchase) {
        levelFromSource = "broken_rules_restart";
        AnalyticsEvent("replay_copbusting").Add("replay", "tap").Send();
    }
    hud::Reporting("Error Firebase Restart Yes from cop busting error : ", [afterLiveryPurchase] {
        if (afterLiveryPurchase) levelFromSource = "broken_rules_restart_police_decal";
        hud::EndFreeDrive();
        hud::ReportRestart("abondon_broken_rules");
    });
    // Kept outside the reporting block, as the last step, after the free drive has been ended and
    // the restart reported.
    hud::Restart();
}
