/*
 * Runs the popup that offers a second chance after a loss, from opening it to carrying out the
 * player's choice. `Show` puts the level aside (driving sounds, minimap, suns, in-game camera),
 * and `DriveOn` brings it back for the two choices that keep the level: the paid revive and the
 * return to the open world. The other ways out load a scene or restart a level and skip that
 * undoing. Videos go through `AskForVideo`, whose callbacks finish the work later, and
 * `gameOverByPedestrian` chooses words and pictures until `DriveOn` clears it.
 */
#include "game/level/hud/revive_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "game/ads/ad_state.h"
#include "game/ads/placements.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/upsell.h"
#include "game/core/game_events.h"
#include "game/device/audio_manager.h"
#include "game/level/free_drive_link.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/revive_reports.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/pause/pause.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/openworld/free_drive_state.h"
#include "game/openworld/ride_registry.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/vehicle/cameras/my_car_camera.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;
using hud::Level;

namespace {

void SwitchDrivingSounds(bool on) {
    hud::SwitchEffectSounds(on);
    if (AudioManager::aud) AudioManager::aud->MuteSfx(on);
}

/// A test drive that ends in a loss is remembered for the next offer.
void CloseTestDrive() {
    // Any other status is left as it is, so a loss outside a test drive does not overwrite what
    // the last one stored.
    if (eGameOverCarUpsellStatus != GameOverCarUpsellStatusEnum::TestDriveNowButtonShownInterest) return;
    // The status has to be copied before the next line resets it.
    lastTestDroveGameOverCarUpsellStatus = eGameOverCarUpsellStatus.Get();
    eGameOverCarUpsellStatus = GameOverCarUpsellStatusEnum::None;
    lastTestDroveGameOverCarUpsellOrderCounterRight = GameOverScreenCarUpsellOrderCounterRight;
}

/// What asking for a video does at once, whichever button asks and whether or not the video pays.
void CountAskedVideo() {
    if (const auto display = UIManager::ui()) display->UpdateDamage();
    hud::SetState(hud::LevelState::INGAME);
    // Counted on asking, so a video that finds no ad or is closed early counts as well.
    NoOFAdsWatched += 1;
}

constexpr float kMinimapAgainDelay = 2;  ///< Seconds.

void SetCamerasOn(bool on) {
    if (MyCarCamera::instance) MyCarCamera::instance->ToggleCameraStates(on);
}

// Leaves the popup itself open; both callers go on to `DriveOn`, which closes it.
void ResumeBehindPopup() {
    if (Pause::pause) Pause::pause->Resume();
    hud::ShowMinimap();
}

// Without an active ride nothing happens, so callers need not check. Reports that describe the
// ride must be sent before this call.
void AbortRide() {
    if (!MissionManager::IsMissionActive()) return;
    LevelFreeDrive::navigationStopped();
    MissionEvent::MissionStateChanged(MissionState::Aborted);
    if (MinimapUIHandler::instance) MinimapUIHandler::instance->RemoveDestination();
    GameEvent::NextGame();
}

// Free drive is split by the map last played: on `WASHINGTON` it gives `OW_DC_Revive`. Modes
// without a case, such as `SEASONS`, take the outer default.
std::string GiveUpPlacement() {
    using namespace InterstitialPlacements;
    switch (curMode) {
        case ChapterMode::SCOLVAR: return Scolvar_Revive;
        case ChapterMode::CHALLENGES: return Challenges_Revive;
        case ChapterMode::FREE:
            switch (LevelDataManager::lastPlayedMap) {
                case LevelDataManager::MAPS::LA: return OW_LA_Revive;
                case LevelDataManager::MAPS::WASHINGTON: return OW_DC_Revive;
                default: return "";  // No city: no placement rather than another city's.
            }
        default: return "";
    }
}

}  // namespace

void ShowRevivePopup::Show() {
    // The test drive is settled first, before `ShowOffer` further down decides about a car.
    CloseTestDrive();
    LightShowcase(true);
    if (CarSetup) CarSetup->SetActive(true);
    ShowTexts();
    ShowNextPicture();
    // Free drive gets these three buttons and the other modes get the skip button, so the two
    // groups never show together.
    for (const Ref<Object>& button : {continueBtn, garageBtn, openWorldBtn}) button->SetActive(hud::IsFreeMode());
    skipBtn->SetActive(!hud::IsFreeMode());
    if (carUpsellScript) ShowOffer();
    // The dialog is kept on closing because the same popup serves the next loss. That is also why
    // the picture indices carry over from one opening to the next.
    PopUp->Show({.destroyOnClose = false});
    SwitchDrivingSounds(false);
    hud::HideMinimap();
}

void ShowRevivePopup::ShowTexts() {
    const bool byPedestrian = gameOverByPedestrian;
    if (titleTextPanel) titleTextPanel->SetActive(true);
    titleText->text = text::Upper(Tr(byPedestrian ? reviveMainTitle_Pedestrain : reviveMainTitle));
    if (byPedestrian) {
        reviveTitle->text = Tr(pedestrianHitTitle);
    } else {
        // A pedestrian hit takes precedence: the passenger title is considered just for damage.
        const bool hasPassenger = IsPassengerMissionAndFreeModeActive();
        reviveTitle->text = text::Upper(Tr(hasPassenger ? passengerReviveTitle : genericReviveTitle));
    }
    const auto& messages = byPedestrian ? pedestrianHitReviveMessage : genericReviveMessages;
    // Index 1 is the challenge's wording and 0 everyone else's. `at` throws if a list is too
    // short, so both lists need two entries.
    reviveMessage->text = text::Upper(Tr(messages.at(hud::IsMode(ChapterMode::CHALLENGES) ? 1 : 0)));
    reviveNowButtonText->text = Tr(byPedestrian ? pedestrianHitButtonText : genericReviveNowButtonText);
    skipButtonText->text = text::Upper(Tr(hud::IsFreeMode() ? skipButtonFreeDrive : skipButton));
    for (ui::Text* text : {reviveTitle.Get(), reviveMessage.Get(), reviveNowButtonText.Get()})
        SetLineSpaceIfItIsArabic(text);
}

void ShowRevivePopup::ShowNextPicture() {
    // Both sets are cleared, since the last loss may have been of the other kind and left its
    // picture on.
    for (const auto* pictures : {&pedestrianHitSprite, &carDamageSprite}) {
        for (const Ref<Object>& picture : *pictures) picture->SetActive(false);
    }
    if (!Character) return;
    const auto& pictures = gameOverByPedestrian ? pedestrianHitSprite : carDamageSprite;
    // A reference, so that the step below is stored in the member and each kind of loss keeps its
    // own place.
    int& index = gameOverByPedestrian ? pedestrianIndex : carDamageIndex;
    pictures.at(index)->SetActive(true);
    // With two pictures the index goes 0, 1, 0. An empty list would already have thrown in `at`,
    // before this division by its size.
    index = (index + 1) % pictures.size();
}

void ShowRevivePopup::ShowOffer() {
    if (Level()) Level()->ToggleInGameCamera(false);
    carUpsellScript->ShowRightSideCarUpsell();
    // Read after the upsell has made its choice; an empty name means that no car is offered.
    const std::string offered = carUpsellScript->ShownCarName();
    // During a passenger ride the popup is reported with or without a car, otherwise just when
    // there is one.
    if (IsPassengerMissionAndFreeModeActive() || !offered.empty()) revive_reports::Popup("shown", "", offered);
}

// Calls come in pairs. Switching on collects the suns to put out, and switching off lights those
// same ones again and forgets them, so that the next opening collects afresh.
void ShowRevivePopup::LightShowcase(bool on) {
    if (on) {
        for (Light* light : Light::All()) {
            // The stage's own light may be a sun too and must not be put out with the others.
            if (light->kind == Light::Kind::Sun && light != CarLight.Get()) dimmedSuns.emplace_back(light);
        }
    }
    for (const Ref<Light>& sun : dimmedSuns) {
        // A light may have gone with its scene while the popup was open.
        if (sun) sun->SetEnabled(!on);
    }
    if (!on) dimmedSuns.clear();
    if (CarLight) CarLight->SetEnabled(on);
}

void ShowRevivePopup::AskForVideo(const std::string& placement, Callback<AdType> paid, bool resetOnWatchedClose) {
    isWatchReviveVideo = true;
    // Old subscribers go first, or the callbacks of an earlier request would also answer this one.
    // `ShowRewardedVideo` comes last, when every callback and the source are in place.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // The placement is copied into the callback, because it runs after the caller's string may be
    // gone.
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [placement] {
        isWatchReviveVideo = false;
        DisplayNoAdsEvent(placement);
    });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [placement] {
        isWatchReviveVideo = false;
        DisplayNoInternetPopupEvent(placement);
    });
    const auto noSource = [] { isWatchVideoSource = IsWatchVideoSource::None; };
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, noSource);
    if (resetOnWatchedClose) VNLAdHelper::OnRewardedVideoWatched_Closed.Add(*this, noSource);
    VNLAdHelper::OnRewardedVideoWatched.Add(std::move(paid));
    isWatchVideoSource = IsWatchVideoSource::Revive;
    VNLAdHelper::ShowRewardedVideo(placement);
}

void ShowRevivePopup::WatchVideoToReviveNow() {
    using namespace RewardedPlacements;
    const std::string placement =
        hud::IsFreeMode() ? hud::ByCity(Revive_Ow_La_City, Revive_Ow_Dc_City) : Revive_Chapter;
    // Nothing is revived here. The reward waits in this callback, which runs when the video has
    // paid.
    AskForVideo(placement, {*this, [this, placement](AdType type) { OnReviveVideoPaid(placement, type); }});
    revive_reports::Popup("tap", "watch_a_video");
    VideoButtonTapFirebaseEvents("revive_video", "revive");
    CountAskedVideo();
}

void ShowRevivePopup::OnReviveVideoPaid(const std::string& placement, AdType type) {
    ResumeBehindPopup();
    // Written before `DriveOn`, which in a challenge replaces it with "revive_popup" by way of
    // `Replay`.
    openworldEventsLevelSource =
        IsPassengerMissionAndFreeModeActive() ? "passenger_revive_video" : "revive_video_" + GetOWActiveEventNameOnly();
    revive_reports::RevivePaid(placement, type);
    DriveOn();
}

void ShowRevivePopup::DriveOn() {
    if (AudioSource* siren = hud::Siren()) {
        siren->SetEnabled(true);
        siren->Play();
    }
    if (Level()) {
        // A challenge starts over instead of being repaired. The return skips everything below, so
        // the popup is not closed here and the suns are not relit; the restart takes over.
        if (hud::IsMode(ChapterMode::CHALLENGES)) return Replay();
        Level()->RestoreHealth();
        Level()->ToggleInGameCamera(true);
    }
    if (const auto display = UIManager::ui()) {
        display->ReviveVehicle();
        display->ShowOnScreenUI();
        display->UpdateDamage();
    }
    if (CarSetup) CarSetup->SetActive(false);
    SwitchDrivingSounds(true);
    LightShowcase(false);
    PopUp->DoneFinished();
    if (carUpsellScript) carUpsellScript->DestroyShownCar();
    // Without this reset, a later loss by damage would open with the pedestrian words and
    // pictures.
    gameOverByPedestrian = false;
}

void ShowRevivePopup::WatchVideoToContinueOWDrive() {
    using namespace RewardedPlacements;
    const std::string placement =
        hud::IsFreeMode() ? hud::ByCity(Continue_Driving_Ow_La_City, Continue_Driving_Ow_Dc_City) : "";
    // Unlike the paid revive, this does not go through `DriveOn`: free drive is restarted as a
    // whole. The end of the level is reported even if free drive is no longer on when the video
    // pays.
    const auto paid = [placement] {
        if (isPlayingFreeDrive) {
            openworldEventsLevelSource = "continue_ow" + GetOWActiveEventName();
            LevelDataManager::instance->RestartFreeDrive();
            revive_reports::ContinuePaid(placement);
        }
        revive_reports::EndedByContinuing();
    };
    revive_reports::Popup("tap", "watch_a_video");
    AskForVideo(placement, {*this, paid}, false);
    CountAskedVideo();
}

void ShowRevivePopup::Skip() {
    isWatchReviveVideo = false;
    // The time scale is global, so a paused value would carry over into the scene loaded next.
    clocks::SetTimeScale(1);
    if (hud::IsFreeMode()) {
        revive_reports::FreeDrivePopup("tap", "skip");
        GoToChapterSelection();
        return revive_reports::EndedBySkipping();
    }
    revive_reports::Popup("tap", "skip");
    if (const auto display = UIManager::ui()) display->ShowOnScreenUI();
    // Marks the level as lost before the game-over scene is loaded.
    Level_win_lose = false;
    scenes::Load(sceneNameGameOver);
}

void ShowRevivePopup::GoToChapterSelection() {
    VNLAdHelper::OfferInterstitial(GiveUpPlacement(), "giveup");
    gameState = GameStates::CHAPTER_SELECT;
    // Seasons have a selection screen of their own; every other mode shares one.
    scenes::Load(hud::IsMode(ChapterMode::SEASONS) ? sceneNameLevelSelectSeasons : sceneNameChapterSelect);
}

void ShowRevivePopup::GoToGarage() {
    if (const auto display = UIManager::ui()) display->OpenGarage();
}

// The order matters: the reports come while the ride still exists, then the ride is aborted, then
// the level resumes, and the car is moved last, once `DriveOn` has restored it.
void ShowRevivePopup::BackToOpenWorld() {
    if (CarSetup) CarSetup->SetActive(false);
    openworldEventsLevelSource = "lose_back_to_openworld_" + GetOwEventName();
    const _DynamicCarProperties* car = hud::CurrentCarRecord();
    // Without a car record no new car is made, but the reports below are still sent.
    if (car && Level()) Level()->InstantiateCar(*car);
    revive_reports::GoingBackPopup(car);
    revive_reports::EndedByGoingBack();
    AbortRide();

    hud::SetState(hud::LevelState::INGAME);
    VNLAdHelper::OfferInterstitial(
        hud::ByCity(InterstitialPlacements::OW_LA_Revive, InterstitialPlacements::OW_DC_Revive), "back_to_openworld");
    // `ResumeBehindPopup` below already shows the minimap at once; this shows it again two seconds
    // later. The callback captures nothing, so it does not depend on the popup's members.
    After(kMinimapAgainDelay, [] { hud::ShowMinimap(); });
    ResumeBehindPopup();
    DriveOn();
    if (hud::IsMode(ChapterMode::CHALLENGES)) return;  // Replayed instead.

    // Off for the jump, or they would sweep across the city after the car.
    SetCamerasOn(false);
    if (FreeDrivePointManager::Instance) FreeDrivePointManager::Instance->MovePlayerCarToNextSpawnPoint();
    SetCamerasOn(true);
    Start(RearmRoadSigns());
    GetEndLevelControlsFirebaseEvent("abondon_revive_back_to_ow");
}

// Waits one frame, so the signs are rearmed after the frame in which the car jumped and not within
// it.
Routine ShowRevivePopup::RearmRoadSigns() {
    co_await NextFrame();
    LevelFreeDrive::roadSignsRearmed();
}

// Reached from the replay button and, in a challenge, from `DriveOn`. The restart is reported
// before the level is loaded again.
void ShowRevivePopup::Replay() {
    openworldEventsLevelSource = "revive_popup";
    hud::ReportRestart("abondon_revive_restart");
    // Free drive too: the catalogue loads its current level again.
    LevelDataManager::instance->RestartLevel(GameManager::CurrentNumber());
}
