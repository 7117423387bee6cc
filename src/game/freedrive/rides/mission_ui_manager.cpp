/*
 * Runs the ride's screens: the offer before it, the result after it, and the drop-off line on the
 * HUD in between. The offer keeps the caller's callback, has the route measured to fill in miles
 * and fare, and passes the player's choice back once. The result works out the pay, credits it as
 * it opens, and on leaving resets the mission state before the player drives on or is moved to the
 * next pick-up. The HUD line is not told of changes; it polls the mission on every update.
 */
#include "game/freedrive/rides/mission_ui_manager.h"

#include "engine/base/log.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/upsell.h"
#include "game/core/game_events.h"
#include "game/core/score_manager.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/freedrive/rides/ride_reward_offer.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/theme/theme.h"
#include "game/vehicle/my_car_control.h"

namespace {

constexpr float kNextPassengerDelay = 0.2f;  ///< Seconds.

void Write(const Ref<ui::Text>& text, std::string words) {
    if (text) text->text = std::move(words);
}

/// With one decimal, as "0.0" writes it.
std::string Miles(float metres) {
    // Rounding to whole tenths before splitting lets a carry reach the miles: 1.96 miles becomes
    // 20 tenths and reads "2.0", and 7 tenths reads "0.7".
    const int tenths = RoundToInt(metres * MissionVariables::kMilesPerMetre * 10);
    return Format("{0}.{1}", tenths / 10, tenths % 10);
}

}  // namespace

// The offer.

void RideIntroScreen::Show(const ParkingSpotEnterData& data, std::function<void(bool)> answer) {
    callback = std::move(answer);
    Write(passengerText, data.passengerName);
    Write(destinationText, data.TargetPoint.LocalisedPointName());
    // Cleared before navigation starts, so the figures of an earlier offer don't show while this
    // route is being measured.
    Write(milesText, "");
    Write(fareText, "");
    panel->SetActive(true);
    if (FreeDriveGameManager::Instance)
        FreeDriveGameManager::Instance->StartNavigation([this](float metres) { RouteMeasured(metres); });
}

void RideIntroScreen::RouteMeasured(float metres) {
    const float miles = metres * MissionVariables::kMilesPerMetre;
    // The fare is stored in MissionVariables first and the text is written from there, so the
    // player sees the same amount that is kept for the ride.
    MissionVariables::ActualFareAmount = MissionVariables::GetActualFareAmount(miles);
    Write(milesText, Tr("Ride.Offer.Miles", Miles(metres)));
    Write(fareText, std::to_string(MissionVariables::ActualFareAmount));
}

void RideIntroScreen::Answer(bool accepted) {
    panel->SetActive(false);
    if (FreeDriveGameManager::Instance) FreeDriveGameManager::Instance->StopNavigation();
    if (accepted && FreeDriveCharacterManager::instance && FreeDrivePointManager::Instance)
        FreeDriveCharacterManager::instance->UpdatePickedCharacterslist(
            FreeDrivePointManager::Instance->GetCurrentCharacterName());
    // The callback is taken out before it is called, so a second press finds none and answers
    // nothing, and a callback that opens a new offer can store its own without losing it.
    if (const auto answer = std::exchange(callback, {})) answer(accepted);
}

// The end of a ride.

void RideRewardScreen::Show(const ParkingSpotEnterData& data) {
    using namespace VNLGameConstants;
    // Successive results alternate between 2 and 3, because the shared toggle flips each time the
    // screen is shown.
    currentMultiplier = multiplier2X3XToggle ? 2 : 3;
    multiplier2X3XToggle = !multiplier2X3XToggle;
    const GameManager* level = GameManager::Current();
    // Without a level both damage figures go in as 0.
    result = RideResult::Of(level ? level->currentDamage : 0, level ? level->maxDamage : 0, noOfRulesNotFollowed.Get(),
                            currentMultiplier);
    Write(titleText, Tr(result.starsWon == 3 ? "Ride.Result.Perfect" : "Ride.Result.Title"));
    Write(destinationText, Tr("Ride.Result.Dropped", data.passengerName, data.TargetPoint.LocalisedPointName()));
    Write(fareText, std::to_string(result.fare));
    // The minus sign is added only to a real penalty: 30 reads "-30", while none reads "0" and not
    // "-0".
    Write(damageText, result.damagePenalty ? "-" + std::to_string(result.damagePenalty) : "0");
    Write(rulesText, result.rulesBrokenPenalty ? "-" + std::to_string(result.rulesBrokenPenalty) : "0");
    Write(earnedText, std::to_string(result.earned));
    if (stars) theme::SetStars(*stars, result.starsWon);
    // The coins are credited here and not when a button is pressed, so call Show once per ride; a
    // second call would pay again.
    ScoreManager::UpdateCoinBalance(result.earned, ConsumableChangeType::EarnedOpenWorldMission);
    LogInfo(Format("PASSENGER: ride paid {0} with {1} stars", result.earned, result.starsWon));
    panel->SetActive(true);
    if (auto* offer = Self().Get<RideRewardOffer>()) offer->Show(result.fare);
}

void RideRewardScreen::Leave() {
    // Hidden first, so IsRewardScreenShowing is already false when the mission events below go
    // out.
    panel->SetActive(false);
    GameEvent::NextGame();
    MissionEvent::MissionStateChanged(MissionState::None);
    if (OpenWorldRoadSignHolder::instance) OpenWorldRoadSignHolder::instance->Reset();
    if (const auto hud = UIManager::ui()) hud->ShowOnScreenUI();
}

void RideRewardScreen::NextPassenger() {
    Leave();
    // The screen's own object stays active, so the placement outlives the panel.
    Start(PlaceForNextPassenger());
}

Routine RideRewardScreen::PlaceForNextPassenger() {
    co_await Seconds(kNextPassengerDelay);
    // The level and its car are looked up after the wait, since either may have gone in the
    // meantime.
    const GameManager* level = GameManager::Current();
    if (FreeDriveGameManager::Instance && level && level->myCar)
        FreeDriveGameManager::Instance->MoveToNextPickupPoint(*level->myCar);
}

void RideRewardScreen::BackToOpenWorld() {
    Leave();
}

// The ride's line on the HUD.

void MissionUIManager::Update() {
    if (!rideBanner) return;
    const RegularMission* ride = MissionManager::Instance ? MissionManager::Instance->GetMission() : nullptr;
    // A mission still in Init doesn't count as riding, and the line also gives way to the offer
    // and the result.
    const bool riding = MissionManager::IsMissionActive() && ride && ride->state != MissionState::Init &&
                        !IsIntroScreenShowing() && !IsRewardScreenShowing();
    // SetActive is called only on a change, while the words are written again on every update of
    // the ride.
    if (rideBanner->IsActive() != riding) rideBanner->SetActive(riding);
    if (riding) Write(rideBannerText, Tr("Ride.Hud.DropAt", ride->passengerName, ride->DropPoint.LocalisedPointName()));
}
