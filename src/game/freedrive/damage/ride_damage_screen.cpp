/*
 * Offers a revive, a skip or an abort after a ride is lost, and reports each showing and choice.
 * OnEnable picks the words and copies the current ride into missionData, which the reports read.
 * The revive button sets up the rewarded video's signals, which lead on to ReviveNow or Skip; Skip
 * loads the GameOver scene, while AbortMission only marks the ride and closes the screen.
 * gameOverByPedestrian decides both the wording and the reported reason.
 */
#include "game/freedrive/damage/ride_damage_screen.h"

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/content/maps/city_map.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/settings.h"
#include "game/device/audio_manager.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/openworld/open_world_variables.h"
#include "game/openworld/ride_registry.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;

namespace {

constexpr char kRevivePlacement[] = "revive_video";

// The last entry of the list is taken as the current ride. It is returned by value, so it outlives
// changes to the registry.
std::optional<RegularMission> CurrentRide() {
    const MissionManager* rides = MissionManager::instance.Get();
    if (!rides || rides->MissionList.empty()) return std::nullopt;
    return rides->MissionList.back();
}

std::string PointWord(const std::string& name) {
    return ToLower(Tr(name));
}

// Without a ride both points are sent as empty text, so the event keeps the same parameters.
AnalyticsEvent RideEvent(const std::string& name, const std::optional<RegularMission>& ride) {
    AnalyticsEvent event(name);
    event.DetailedMode()
        .Add("type_mission", "regularmission")
        .Add("start_target_point", ride ? PointWord(ride->StartPointName()) : "")
        .Add("end_target_point", ride ? PointWord(ride->EndPointName()) : "");
    return event;
}

const std::string& Pick(const std::vector<std::string>& keys) {
    // Static, because the function returns a reference and an empty list has no element to refer
    // to.
    static const std::string none;
    if (keys.empty()) return none;
    return keys.at(static_cast<size_t>(Rng().Range(0, static_cast<int>(keys.size()))));
}

void Write(const Ref<ui::Text>& label, const std::string& words) {
    if (label) label->text = words;
}

}  // namespace

std::string MissionDamageScreen::Reason() {
    return gameOverByPedestrian ? "lose_by_pedestrian" : "lose_by_health";
}

void MissionDamageScreen::Show() {
    if (thisPanel) thisPanel->SetActive(true);
}

void MissionDamageScreen::Hide() {
    if (thisPanel) thisPanel->SetActive(false);
}

void MissionDamageScreen::OnEnable() {
    // Index 0 is the first team; any other index shows the second team's instructor.
    const bool secondTeam = GetSelectedInstructorIndex() != 0;
    if (team_one_Sad) team_one_Sad->SetActive(!secondTeam);
    if (team_two_Sad) team_two_Sad->SetActive(secondTeam);
    const bool pedestrian = gameOverByPedestrian;
    Write(reviveTitle, text::Upper(Tr(pedestrian ? pedestrianHitTitle : genericReviveTitle)));
    Write(reviveMessage, Tr(Pick(pedestrian ? pedestrianHitReviveMessage : genericReviveMessages)));
    Write(reviveNowButtonText, Tr(pedestrian ? pedestrianHitButtonText : genericReviveNowButtonText));
    // Must come before the report, which takes the start and end points from missionData.
    missionData = CurrentRide();
    ReportPopup("");
}

// An empty buttonTap means the screen has just appeared and is sent as "shown"; a named button is
// sent as "tap".
void MissionDamageScreen::ReportPopup(const std::string& buttonTap) const {
    RideEvent("display_mission_revive_popup", missionData)
        .Add("reason", Reason())
        .AddIfGiven("button_tap", buttonTap)
        .Add("action", buttonTap.empty() ? "shown" : "tap")
        .Send();
}

void MissionDamageScreen::WatchVideoToReviveNow() {
    GameManager* level = GameManager::Current();
    // Worked out before the video is asked for and applied after it; stays empty when the car is
    // to be left where it is.
    std::optional<Pose> turned;
    if (curMode != ChapterMode::FREE && level && level->myCar) {
        // Outside free drive the car is turned toward the next target and backed off a little.
        const MainParker* current = level->allParkings.size() > static_cast<size_t>(level->currentParkingNumber)
                                        ? level->allParkings.at(static_cast<size_t>(level->currentParkingNumber)).Get()
                                        : nullptr;
        const size_t next = static_cast<size_t>(level->currentParkingNumber) + 1;
        // The direction used when there is no next target, as at the last one.
        Vec3 facing = kRight;
        if (current && next < level->allParkings.size() && level->allParkings.at(next))
            facing = level->allParkings.at(next)->Self().Position() - current->Self().Position();
        // Level: a next target higher or lower than this one must not tip the car's nose into the road or the air.
        facing.y = 0;
        // Two targets exactly above one another leave a zero vector once levelled, and that cannot
        // be normalised; the car then keeps its pose.
        if (glm::length(facing) > 0) {
            const Quat rotation = LookRotation(glm::normalize(facing));
            // From a target at (0, 0, 0) to the next at (0, 2, 10) the levelled direction is (0,
            // 0, 1), so the car moves back 0.5 along z from where it stands, not from the target.
            turned = Pose{level->myCar->Self().Position() - rotation * kForward * 0.5f, rotation};
        }
    }
    isWatchReviveVideo = true;
    isWatchVideoSource = IsWatchVideoSource::Revive;
    // Cleared before the new handlers are added, so that those of an earlier video offer do not
    // run for this one as well.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // With no advert or no connection the flag is dropped and the event reported; the screen stays
    // open, so the player can still choose.
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [] {
        isWatchReviveVideo = false;
        VNLFirebaseEventsManager::DisplayNoAdsEvent(kRevivePlacement);
    });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [] {
        isWatchReviveVideo = false;
        VNLFirebaseEventsManager::DisplayNoInternetPopupEvent("");
    });
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, &MissionDamageScreen::ReviveNow);
    // A closed video counts as a skip and so ends in the GameOver scene.
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, &MissionDamageScreen::Skip);
    VNLAdHelper::ShowRewardedVideo(kRevivePlacement);

    if (level) {
        level->currentGameState = GameManager::AllGameStates::INGAME;
        // The car is checked again, since the call for the video ran in between.
        if (turned && level->myCar) level->myCar->Self().SetPose(*turned);
    }
    if (const auto hud = UIManager::ui()) hud->UpdateDamage();
    NoOFAdsWatched = NoOFAdsWatched + 1;
    ReportPopup("watch_a_video");
}

void MissionDamageScreen::ReviveNow() {
    Hide();
    if (const auto hud = UIManager::ui()) hud->ReviveVehicle();
    // Ends any mark of an ad break in progress, so that other full-screen adverts can put the
    // break off again.
    OpenWorldVariables::IsOpenWorldInterstitialWatched = false;
    if (AudioManager::aud) AudioManager::aud->MuteSfx(true);
}

void MissionDamageScreen::Skip() {
    isWatchReviveVideo = false;
    // The time scale is global and would carry over into the next scene, so it goes back to normal
    // first.
    clocks::SetTimeScale(1);
    if (const auto hud = UIManager::ui()) hud->ShowOnScreenUI();
    if (MissionManager::IsMissionActive()) {
        // Copied again, because the ride may have changed since the screen opened. Without an
        // active ride the whole drive is reported as abandoned instead.
        missionData = CurrentRide();
        ReportPopup("skip");
        RideEvent("abandon_level_mission", missionData).Add("abandon_reason", "revive_screen_quit_button").Send();
    } else {
        AnalyticsEvent("abandon_level").DetailedMode().Add("abandon_reason", "revive_screen_quit_button").Send();
    }
    VNLFirebaseEventsManager::RevivePopupShown("skip", Reason(), "");
    // The result is set before the load, so that the next scene finds a loss.
    Level_win_lose = false;
    scenes::Load("GameOver");
}

// An active ride is taken to mean that the registry exists and its list has an entry; the last
// entry is written without a further check.
void MissionDamageScreen::AbortMission() {
    const bool washington = lastPlayedCity == FreeDriveCity::WASHINGTON;
    // Every city other than WASHINGTON uses the LA placement.
    VNLAdHelper::OfferInterstitial(washington ? "int_ow_dc_psngr_revive" : "int_ow_la_psngr_revive");
    // Straight on the record: neither the session nor the ad break hears of it.
    if (MissionManager::IsMissionActive())
        MissionManager::instance->MissionList.back().CurrentState(MissionState::Aborted);
    Hide();
}
