/*
 * Runs the title screen and the way from it to the chapter select. OnCreate decides whether this
 * is the first showing or a return from the hub, and OnStart loads what the game needs and then
 * either asks whether to leave or starts a timer to continue. TapToContinue goes on at once if the
 * privacy popup was accepted before; otherwise it shows the popup and waits for
 * AcceptVNLPrivayPolicy. `TapToContinuePressed` and the exit panel's state keep the timer and the
 * buttons from continuing twice.
 */
#include "game/flow/startup/intro.h"

#include "engine/base/json.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/adjust_event_handler.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/legal_pages.h"
#include "game/flow/flow_state.h"
#include "game/flow/startup/migrations.h"
#include "game/promotion/game_services_helper.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/reward_system.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

constexpr float kContinueDelay = 1.5f;                ///< Seconds.
constexpr float kContinueDelayAfterExitPanel = 2.5f;  ///< Seconds.

// Asks at most once a run. The flag is set before the connection is checked, so a start without
// internet uses up the ask too.
void SignInOnce() {
    GameServicesHelper::Activate();
    if (GameServicesHelper::isAuthenticated() || HasBeenAskedToLogin) return;
    HasBeenAskedToLogin = true;
    if (IsInternetAvailable()) GameServicesHelper::authenticate();
}

void LoadWallet() {
    ScoreManager::LoadCoinBalance();
    // The setters receive the balance just read, so the amounts do not change.
    ScoreManager::SetBluePrintsBalance(ScoreManager::GetBluePrintsBalance());
    ScoreManager::SetKeysBalance(ScoreManager::GetKeysBalance());
}

/// The timed rewards count from the first session.
void StartRewardTimersOnce() {
    constexpr Stored<std::string> kFirstSession{"FirstSession"};
    // Without this check each start would set the claim time to now again and push the timed
    // rewards further off.
    if (kFirstSession.Exists()) return;
    CrateSystemManager::UpdateFreeCrateClaimTime(ServerTimeManager::NOW());
    kFirstSession = "done";
    const DateTime unlocked = SpinWheelStatus::StampFirstStart();
    LogError(Format("unlockedTime:{0}", RewardSystem::FormatRoundTrip(unlocked)));
}

// The install day is reported on every continue, the two intro events on the first one alone, as
// MarkFirstTime guards them.
void ReportContinue() {
    AnalyticsEvent("install_day").Add("day_count", std::to_string(DateMaster::DayNumber())).LeaveOpen();
    if (!MarkFirstTime("FTUE_Intro")) return;
    AnalyticsEvent("ftue_intro_screen").Add("tap", "tap").LeaveOpen();
    AdjustEventHandler::TrackEvent("ftue_intro_screen");
}

}  // namespace

void Intro::OnCreate() {
    instance = this;
    if (RestGameButton) RestGameButton->SetActive(false);
    UpdatePopUpArray();
    introbg = introBG_Android;
    if (introbg) introbg->SetActive(true);
    if (continueTextLabel) continueTextLabel->color = continueTextColor_Android;
    // The title shows once a run. Later the screen is a step on the way from the hub's back key to the hub again
    // (or to the question whether to leave), and the hub stays in sight throughout.
    const bool isReturn = ++showings > 1 && VNLGDPRPopupShown;
    askedFromHub = isReturn && gameState == GameStates::INTRO;
    // The last drawn frame becomes the backdrop, which is how the hub stays in sight. If no frame
    // has been drawn there is no texture, and the title's continue text shows instead.
    if (isReturn && render::HasDrawn()) antiFlickr->texture = render::ReadFrame();
    antiFlickr->Self().SetActive(isReturn && antiFlickr->texture);
    continueText->SetActive(!antiFlickr->Self().IsActiveSelf());
}

void Intro::OnStart() {
    if (AudioManager::aud) AudioManager::aud->MenuMusic(true);
    // Comes before LoadWallet, so the balances are read after any migration has run.
    migrations::RunIfUpdated();
    SignInOnce();
    LoadWallet();
    // From the hub the question is asked at once: were the screen to wait for a second press, its own continue would
    // take the player back to the hub first, and the key would seem to do nothing.
    if (askedFromHub) {
        isExitGamePopupActive = true;
        exitGamePanel->SetActive(true);
    } else {
        // The screen goes on by itself after 1.5 seconds; no tap is needed.
        After(kContinueDelay, &Intro::TapToContinue);
    }
    if (MarkFirstTime("FTUE_Intro_show")) AnalyticsEvent("display_ftue_intro_screen").Add("shown", "shown").LeaveOpen();
    StartRewardTimersOnce();
}

void Intro::Update() {
    // While an alert is up, the key is left to it.
    if (input::KeyDown(Key::Escape) && !PopupManager::IsAlertShown()) BackPressed();
}

// For a player without such a pack, the key closes what is open, in this order: the exit question,
// answered as No, then the character panel. With neither open it asks whether to leave.
void Intro::BackPressed() {
    // An owner of a pack that takes the ads away is asked on every press, and answers by the buttons.
    if (!ComboPurchased && !NoAdsPurchased && !AllInOnePurchased) {
        if (exitGamePanel->IsActiveSelf()) return ExitGameNo();
        if (CharacterSelectPanel->IsActiveSelf()) {
            CharacterSelectPanel->SetActive(false);
            return;
        }
        // The privacy popup swallows the key, so it cannot be skipped with it.
        if (vnlPrivacyPopup_android->IsActiveSelf()) return;
        isExitGamePopupActive = true;
    }
    exitGamePanel->SetActive(true);
}

void Intro::TapToContinue() {
    // Drops a timer still pending, so that it does not fire after another call has already
    // continued.
    Cancel(&Intro::TapToContinue);
    // An open exit question holds the player here; ExitGameNo starts the wait again or continues.
    if (exitGamePanel->IsActiveSelf() || TapToContinuePressed) return;
    TapToContinuePressed = true;
    ReportContinue();
    if (VNLGDPRPopupShown) {
        if (VNLAdHelper::instance) VNLAdHelper::instance->CheckPermission();
        return LoadAppropriateScene();
    }

    continueText->SetActive(false);
    vnlPrivacyPopup_android->SetActive(true);
    AnalyticsEvent("privacy_popup_shown").Add("shown", "shown").Send();
}

// Reached from AcceptVNLPrivayPolicy or, once that has been accepted, straight from TapToContinue.
// Setting the flag first makes later showings skip the popup.
void Intro::LoadAppropriateScene() {
    VNLGDPRPopupShown = true;
    VNLConsentShown = 1;
    if (IsInternetAvailable()) {
        services::Ads().SetConsent(true);
        // 1 stands for consent given while offline, 2 for consent also handed to the ad service.
        VNLConsentShown = 2;
    }
    // Follows SetConsent, so that when online the consent is in place before the ad network
    // starts.
    if (VNLAdHelper::instance) VNLAdHelper::instance->InitApplovin();
    if (MarkFirstTime("FTUE_ad_permission")) AnalyticsEvent("ftue_ad_permission").Add("tap", "accept").LeaveOpen();
    if (VNLAdHelper::instance) VNLAdHelper::instance->CheckPermission();
    ShowChapterSelectPanel();
}

void Intro::ShowChapterSelectPanel() {
    // Leaves INTRO behind; OnCreate takes a return that still finds INTRO as a request to ask
    // about leaving.
    gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(sceneNameChapterSelect);
}

void Intro::StaticExitAd() {
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    const std::string page = services::Settings()["otherGamePage"].String();
    // The configured page goes first; an empty setting falls back to the service's own address.
    platform::OpenAddress(page.empty() ? services::Url("/games/other") : page);
}

void Intro::AcceptVNLPrivayPolicy() {
    AnalyticsEvent("privacy_popup_accept").Add("tap", "accept").LeaveOpen();
    LoadAppropriateScene();
}

void Intro::ShowTermsOfService() {
    legal_pages::ReportAndOpen(legal_pages::Page::TermsOfService);
}

void Intro::ShowPrivacyPolicy() {
    legal_pages::ReportAndOpen(legal_pages::Page::PrivacyPolicy);
}

void Intro::ExitGameYes() {
    platform::Quit();
}

void Intro::ExitGameNo() {
    isExitGamePopupActive = false;
    // The panel has to be hidden before TapToContinue is called below, since that returns at once
    // while the panel is active.
    exitGamePanel->SetActive(false);
    Cancel(&Intro::TapToContinue);
    // From the hub, No leads straight back there. On the title the wait starts over, now 2.5
    // seconds instead of 1.5.
    if (askedFromHub) return TapToContinue();
    After(kContinueDelayAfterExitPanel, &Intro::TapToContinue);
}
