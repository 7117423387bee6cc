/*
 * Runs the seat belt, engine and headlight buttons of the HUD, with the blinking hints that point
 * at them. The belt and the engine each pay coins through `Reward`, and a flag for each keeps
 * repeated taps from paying again. The lights are held twice, as the car's `isUpperHeadlight`
 * cycle and as the state of the beam button, and the two number the beams in opposite order.
 * `UpdateHeadlightButton` brings both light buttons and `headlightsOn` into line. The enabled
 * state of an animator also serves as the record that its hint is running.
 */
#include "engine/text/localisation.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_context.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/run_state.h"
#include "game/core/mission_event_tracker.h"
#include "game/device/languages/localisation_constants.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/openworld/event_handler.h"
#include "game/promotion/game_services_helper.h"
#include "game/traffic/zones/rule_steps.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weather/config_manager.h"

using namespace VNLGameConstants;
using hud::Car;

namespace {

constexpr float kBeltBlinkStep = 0.4f, kBeltWarningTime = 3.5f, kHeadlightBlinkTime = 4;  ///< Seconds.
/// The belt button stands a little smaller once its blinking is over.
constexpr float kBeltRestingScale = 0.85f;
/// Of `UpdateHeadlightButton`.
constexpr int kHighBeamState = 0, kLightsOffState = 2;

void Dress(Object& button, const char* sprite) {
    button.Require<ui::Image>().sprite = sprite;
}

void AcceptTaps(Object& button, bool accepts) {
    button.Require<ui::Button>().interactable = accepts;
}

/// The first night level has its own tutorial to show, unless the player chose the wheel on the left.
bool RewardNoticesAreMuted() {
    // A preference that was never stored does not count as choosing the left, so a fresh player is
    // muted on night level 1, while night level 2 shows its notices.
    const bool choseWheelOnLeft = hud_prefs::drive.Exists() && hud_prefs::drive != hud_prefs::kWheelOnRight;
    return !choseWheelOnLeft && hud::IsMode(ChapterMode::NIGHT) && GameManager::CurrentNumber() == 1;
}

void Reward(int coins, ConsumableChangeType reason, const std::string& textKey, const std::string& popupName) {
    using rule_steps::Notice;
    rule_steps::RewardAndTotal(coins, reason, textKey, RewardNoticesAreMuted() ? Notice::Muted : Notice::Shown);
    // Reported for a muted notice too: muting changes what the player sees, not what is counted.
    VNLFirebaseEventsManager::DisplayInGamePopUp("shown", popupName,
                                                 LocalisationConstants::GetEnglishTextFromLocalisationKey(textKey));
}

bool IsNight() {
    // Free drive has no level to ask, so the current weather preset decides there; while no config
    // manager exists it counts as day.
    if (!hud::IsFreeMode()) return LevelDataManager::isNight();
    const auto& weather = VNL::WaToD::VNL_WaToD_ConfigManager::instance;
    return weather && weather->CurrentConfigPreset() == VNL::WaToD::ConfigPresets::NIGHT;
}

/// Which set of light sprites suits the sky now.
bool IsDark() {
    const bool night = IsNight();
    LogError(Format("CurrentMode: {0}", EnumName(VNLGameConstants::curMode)));
    LogError(Format("isNight? {0}", night));
    return night;
}

}  // namespace

void UIManager::SeatBelt() {
    // The flag flips first, because `StopBlinkerOfSeatBelt` picks the resting sprite from it.
    seatBeltOn = !seatBeltOn;
    StopBlinkerOfSeatBelt();
    if (seatBeltOn) {
        GameServicesHelper::UnlockAchievements(ACH_Safety_First);
        // Once fastened, the button refuses taps until `ResetSeatBelt`, so a second tap cannot
        // undo the belt.
        AcceptTaps(*seatBeltButton, false);
        seatBeltButton->Require<ui::Image>().color = kWhite;
        StopSeatBeltWarn();
        FTUIButtonEvents("tap", "seatbelt");
    }
    // The exchange hands back the old value and leaves true behind: the first call since
    // `ResetSeatBelt` goes on to the reward, later ones stop here.
    if (std::exchange(seatBeltRewarded, true)) return;
    Reward(PutSeatBeltCoinsReward, ConsumableChangeType::EarnedRoadsignFollow,
           std::string(LocalisationConstants::SeatBeltLocalisationKey), "seatbelt");
    MissionSystem::MissionEventTracker::SeatBealtRuleFollowed();
}

void UIManager::ResetSeatBelt() {
    // Clearing both flags together also makes the reward payable again.
    seatBeltRewarded = seatBeltOn = false;
    Dress(*seatBeltButton, hud_art::seatBeltOffSprite);
    AcceptTaps(*seatBeltButton, true);
    seatBeltButton->Require<ui::Image>().color = kWhite;
}

void UIManager::StartSeatBeltWarn() {
    // A running stunt event gets no belt warning at all.
    if (EventHandler::Running<StuntEvent>()) return;
    StopBlinkerOfSeatBelt();
    // Must be asked before the animator is enabled below. A repeated warning finds it already
    // running and does not report "shown" again.
    if (!seatBeltAnimator->IsEnabled()) FTUIButtonEvents("shown", "seatbelt");
    if (!hud::IsFreeMode() && hud::CarModel()) hud::CarModel()->StartSeatBeltWarn();
    Start(ShowSeatBeltWarning());
    seatBeltAnimator->SetEnabled(true);
    // The night tutorial speaks where the warning would stand.
    if (NightTutorialShows()) {
        seatBeltWarning->SetActive(false);
        // Hides the warning a second time at the end of the frame, in case its own routine has
        // switched it on after the line above.
        Start(KeepBeltWarningUnderNightTutorial());
    }
}

bool UIManager::NightTutorialShows() const {
    return nightTutorial && nightTutorial->Self().IsActive();
}

Routine UIManager::KeepBeltWarningUnderNightTutorial() {
    co_await EndOfFrame();
    LogInfo(Format("Seat belt warning under the night tutorial, still showing: {0}", NightTutorialShows()));
    if (NightTutorialShows()) seatBeltWarning->SetActive(false);
}

Routine UIManager::ShowSeatBeltWarning() {
    seatBeltWarning->SetActive(true);
    VNLFirebaseEventsManager::DisplayInGameMissedPopUp(
        "shown",
        LocalisationConstants::GetEnglishTextFromLocalisationKey(LocalisationConstants::SeatBeltWarningLocalisationKey),
        EnumName(InGameNotificationType::Seatbelt), GetOWActiveEventName());
    // The text stands for 3.5 seconds, but the button's animation runs on until
    // `StopSeatBeltWarn`.
    co_await Seconds(kBeltWarningTime);
    seatBeltWarning->SetActive(false);
    if (nightTutorial) nightTutorial->RestoreVisibility();
}

void UIManager::StopSeatBeltWarn() {
    if (hud::CarModel()) hud::CarModel()->StopSeatBeltWarn();
    seatBeltWarning->SetActive(false);
    seatBeltAnimator->SetEnabled(false);
}

Routine UIManager::BlinkSeatBelt() {
    // The belt flag is read again at every step, so fastening it ends the loop. Each picture lasts
    // 0.4 seconds, a full blink 0.8, and the unlit one comes first.
    for (bool lit = false; !seatBeltOn; lit = !lit) {
        Dress(*seatBeltButton, lit ? hud_art::seatBeltOnSpriteBlink : hud_art::seatBeltOffSpriteBlink);
        co_await Seconds(kBeltBlinkStep);
    }
}

void UIManager::StopBlinkerOfSeatBelt() {
    // Drops a delayed call to this same method that may still be waiting, so it does not fire
    // after the work is already done.
    Cancel(&UIManager::StopBlinkerOfSeatBelt);
    Stop(&UIManager::BlinkSeatBelt);
    Dress(*seatBeltButton, seatBeltOn ? hud_art::seatBeltOnSprite : hud_art::seatBeltOffSprite);
    seatBeltButton->SetLocalScale({kBeltRestingScale, kBeltRestingScale, 1});
}

void UIManager::MarkEngineStarted() {
    engineStarted = true;
    LogInfo(Format("Engine values: {0}", engineStarted));
    engineButton->sprite = hud_art::engineStartedSprite;
    AcceptTaps(*engineStartButton, false);
}

void UIManager::StartEngine() {
    if (engineStarted) return;
    // Marked before the reward, so that the check above turns away the next press.
    MarkEngineStarted();
    Reward(EngineStartReward, ConsumableChangeType::EarnedInLevelExtra,
           std::string(LocalisationConstants::EngineStartedLocalisationKey), "start_engine");
}

void UIManager::ToggleHeadlights() {
    constexpr int kCarOff = 0, kCarHighBeam = 2;  // Of the car's cycle.
    headlightsOn = !headlightsOn;
    if (Car()) {
        Car()->HeadlightsOn(headlightsOn);
        // The beam button and the road rules read the car's cycle: it stands where the lights now are.
        Car()->isUpperHeadlight = headlightsOn ? kCarHighBeam : kCarOff;
    }
    // Car and button count in opposite directions: switching on gives the car 2 and the button 0,
    // switching off gives the car 0 and the button 2.
    UpdateHeadlightButton(headlightsOn ? kHighBeamState : kLightsOffState);
}

void UIManager::ToggleUpperDipper() {
    // `OnEnable` reads this flag to decide whether a night level begins with its lights on.
    NightTutorial::nightTutorialDone = true;
    if (nightTutorial) nightTutorial->UpdateText();
    if (Car()) Car()->ToggleUpperDipper(true);
    // The tap is reported just when it answers a blinking hint; an ordinary change of beam ends
    // here.
    if (!headlightAnimator->IsEnabled()) return;
    StopHeadlightBlink();
    FTUIButtonEvents("tap", "headlight");
}

void UIManager::ToggleUpperDipper(VehicleControl::HeadlightStatus status) {
    using enum VehicleControl::HeadlightStatus;
    if (!Car()) return;
    // The car only knows how to take the next step of its cycle, so it is put one step before the status asked for.
    constexpr int kBeforeHigh = 1, kBeforeDim = 0, kBeforeOff = 2;
    if (status == High) Car()->isUpperHeadlight = kBeforeHigh;
    if (status == Dim) Car()->isUpperHeadlight = kBeforeDim;
    if (status == Off) Car()->isUpperHeadlight = kBeforeOff;
    // For High the cycle was set to 1 and this step takes it to 2; for Dim it goes from 0 to 1,
    // and for Off from 2 round to 0.
    Car()->ToggleUpperDipper(false);
}

void UIManager::UpdateUpperDipperButtonForNight(bool status) {
    highLowHeadlightButton->SetActive(true);
    ToggleUpperDipper(status ? VehicleControl::HeadlightStatus::High : VehicleControl::HeadlightStatus::Off);
    StopHeadlightBlink();
}

void UIManager::UpdateHeadlightButton(int state) {
    using namespace hud_art;
    constexpr const char* kByDay[] = {headlightUpper, headlightDipperDay, headlightOffDay};
    constexpr const char* kByNight[] = {headlightUpper, headlightDipper, headlightOff};
    // A state outside 0 to 2, such as -1 or 3, leaves both buttons as they were.
    if (state < 0 || state >= std::ssize(kByDay)) return;
    const bool dark = IsDark();
    headlightButtonImage->sprite = (dark ? kByNight : kByDay)[state];
    // Both switches show the same lights, whichever of them was used.
    headlightsOn = state != kLightsOffState;
    // State 1 by day shows the day dipper with the switch on; state 2 by night shows the night
    // "off" picture with the dark switch.
    Dress(*headlightButton, headlightsOn ? headlightSwitchOn : dark ? headlightSwitchOff : headlightSwitchOffDay);
}

void UIManager::BlinkHeadlightsButton() {
    headlightAnimator->SetEnabled(true);
    After(kHeadlightBlinkTime, &UIManager::StopHeadlightBlink);
}

void UIManager::BlinkHeadLightsButtonNonStop() {
    const std::string& shown = headlightButtonImage->sprite;
    // The picture on the button stands for the state of the lights, so both "off" sprites have to
    // be compared.
    const bool lightsAreOff = shown == hud_art::headlightOff || shown == hud_art::headlightOffDay;
    // Goes before the animator is enabled, since the report is made just when the blinking was not
    // yet running.
    if (lightsAreOff) LightBlinkBeganEvents();
    headlightAnimator->SetEnabled(lightsAreOff);
}

void UIManager::LightBlinkBeganEvents() {
    if (!headlightAnimator->IsEnabled()) FTUIButtonEvents("shown", "headlight");
}

void UIManager::StopHeadlightBlink() {
    headlightAnimator->SetEnabled(false);
    // The animation can stop in the middle of a blink, so the tint is put back by hand.
    headlightButtonImage->color = kWhite;
}

void UIManager::FTUIButtonEvents(const std::string& action, const std::string& name) {
    AnalyticsEvent("get_ftue_icon")
        .DetailedMode()
        .Level()
        .Add("action", action)
        .AddIf(hud::IsFreeMode(), "city_name", play_context::CityName())
        .Add("button_name", name)
        .Send();
    LogInfo(name);
}
