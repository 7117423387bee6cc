/*
 * Counts down while the player roams, pays coins at zero and then tries to show an interstitial.
 * Update decides each frame whether countDownTimer runs, freezes or goes back to the full
 * interval, while PhysicsUpdate reads the same number to open the final phase and hold the car.
 * Fire refills the timer, pays and starts a routine that waits out the reward panel before it asks
 * for the advert. The flags in OpenWorldVariables tie the steps together: isInterstitialReady
 * admits the final phase, and IsOpenWorldInterstitialWatched marks a break in progress, which
 * keeps RestartAfterOtherAd from resetting it.
 */
#include "game/freedrive/adbreak/free_drive_gameplay_interval_manager.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/content/dialogs/no_internet_popup.h"
#include "game/content/maps/city_map.h"
#include "game/content/maps/map_screens.h"
#include "game/content/show_download_car_popup.h"
#include "game/core/constants/consumable_change.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/freedrive/result_screens.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/level/events_link.h"
#include "game/level/property_link.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/openworld/test_drive_offer.h"
#include "game/rewards/reward_system.h"
#include "game/store/vnl_iap_helper.h"
#include "game/vehicle/my_car_control.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using namespace VNLGameConstants;

namespace {

bool IsFree() {
    return curMode == ChapterMode::FREE;
}

MyCarControl* PlayerCar() {
    GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

bool Shows(const Ref<Object>& object) {
    return object && object->IsActive();
}

/// The car is being glided into a marker, or a ride is offered or under way: they hold the car themselves.
bool CarHeldByAPark() {
    if (MissionManager::IsMissionActive()) return true;
    return std::ranges::any_of(FindComponents<MainParkerPoint>(),
                               [](const MainParkerPoint* marker) { return marker->IsAutoParkTrigger(); });
}

std::string CityWord() {
    return FreeDriveCityName(lastPlayedCity);
}

}  // namespace

void FreeDriveGameplayIntervalManager::OnCreate() {
    if (!IsFree()) {
        // Outside free drive the object goes before the instance is set, so code that looks the
        // manager up finds none from here.
        Destroy(Self());
        return;
    }
    instance = this;
    countDownTimer = OpenWorldVariables::OpenWorldInterstitialTimer;
}

void FreeDriveGameplayIntervalManager::OnStart() {
    if (!IsFree()) return;
    if (RewardText) RewardText->text = std::to_string(OpenWorldVariables::OpenWorldInterstitialRewardAmount.Get());
    if (LocalizedRemoveAds) LocalizedRemoveAds->text = NOADS.Get();
    // An offline start ends with the notice: no advert is requested, no ride states are listened
    // to and the timer stays stopped.
    if (!IsInternetAvailable()) {
        ShowNoInternetPopup();
        return;
    }
    if (!services::Ads().IsInterstitialReady()) RequestInterstitial();
    MissionEvent::MissionStateChanged.Add(*this, &FreeDriveGameplayIntervalManager::OnMissionStateChanged);
    // Remembers that the subscription was made, so that OnDestroy removes only what was added.
    listening = true;
    StartTimer();
}

void FreeDriveGameplayIntervalManager::OnDestroy() {
    RewardSystem::instance().StopUpdateTimer();
    // Another manager may hold the slot by now, and one that was turned away in OnCreate never
    // took it.
    if (instance == this) instance = nullptr;
    if (listening) MissionEvent::MissionStateChanged.Remove(*this);
}

void FreeDriveGameplayIntervalManager::RequestInterstitial() {
    // The flags drop before the load is asked for, so that an answer arriving at once is not
    // overwritten. While isInterstitialReady is false the final phase cannot open.
    OpenWorldVariables::isInterstitialReady = false;
    isInterstitialLoaded = false;
    isInterstitialRequested = true;
    services::Ads().LoadInterstitial();
}

bool FreeDriveGameplayIntervalManager::isNoAdsPackPurchased() {
    return NoAdsPurchased;
}

void FreeDriveGameplayIntervalManager::StartTimer() {
    LogInfo("OW_ADBREAK: Start Timer");
    // The count goes on from whatever countDownTimer holds; a full interval needs ResetTimer as
    // well.
    if (!isNoAdsPackPurchased()) IsTimerActive = true;
}

void FreeDriveGameplayIntervalManager::StopTimer() {
    LogInfo("OW_ADBREAK: Stop Timer");
    IsTimerActive = false;
    // With 1.4 s left the timer goes back to 3, which fails the test for the final phase in
    // PhysicsUpdate, so the next step there closes the countdown. With 40 s left it stays at 40.
    countDownTimer = std::max(countDownTimer, kFinalSeconds);
}

void FreeDriveGameplayIntervalManager::ResetTimer(float seconds) {
    countDownTimer = seconds;
}

void FreeDriveGameplayIntervalManager::ResetTimer() {
    ResetTimer(OpenWorldVariables::OpenWorldInterstitialTimer);
}

void FreeDriveGameplayIntervalManager::ResetCountDownTimer() {
    // Update calls this on every frame of a Reset interruption. Without the final countdown on
    // screen nothing happens, so an ordinary count only pauses and keeps its remaining seconds.
    if (!Shows(CountDownTimerObject)) return;
    CountDownTimerObject->SetActive(false);
    ResetTimer();
    OpenWorldVariables::IsOpenWorldInterstitialWatched = false;
    if (MyCarControl* car = PlayerCar()) car->StartVehicle();
    if (!isNoAdsPackPurchased()) IsTimerActive = true;
}

// An offer stops the timer, and a refusal or an abort resumes it with the seconds that were left:
// stopped at 40, it goes on from 40. Completion only refills the interval; it does not set a
// stopped timer running.
void FreeDriveGameplayIntervalManager::OnMissionStateChanged(MissionState state) {
    switch (state) {
        case MissionState::None:
        case MissionState::Reject:
        case MissionState::Aborted: StartTimer(); break;
        case MissionState::Init: StopTimer(); break;
        case MissionState::Completed: ResetTimer(); break;
        default: break;
    }
}

// The first match wins, so the order matters. Reset closes a final countdown and gives the car
// back, whereas Hold freezes the count and leaves the screen as it is. The revive dialog is tested
// before an open advert, so it closes the countdown even when both are up.
FreeDriveGameplayIntervalManager::Interruption FreeDriveGameplayIntervalManager::WhatHolds() const {
    if (MapExtension::UI::MapDownloader::instance) return Interruption::Reset;
    if (ShowDownloadCancelPopup::instance) return Interruption::Hold;
    if (Shows(reviveDialog) || isCopBustingStarted) return Interruption::Reset;
    if (VNLAdHelper::isInterstitialOrVideoAdOpen) return Interruption::Hold;
    const Object* eventList = LevelEvents::eventListPanel();
    const bool elsewhere =
        MiniMapVariables::isFullScreen || EventHandler::IsEventActive() || LevelProperty::investing() ||
        LevelProperty::sharing() || MissionManager::IsMissionActive() || free_drive_results::Showing() ||
        MissionUIManager::IsIntroScreenShowing() || TestDriveOffer::IsActive() || (eventList && eventList->IsActive());
    if (elsewhere) return Interruption::Reset;
    // Fire clears IsTimerActive, so the wait between zero and the advert lands here unless
    // something above matches.
    if (isNoAdsPackPurchased() || !IsTimerActive || !IsFree()) return Interruption::Hold;
    return Interruption::None;
}

void FreeDriveGameplayIntervalManager::Update() {
    // Offline the count is frozen rather than reset: it goes on from the same second once the
    // connection is back.
    if (IsFree() && !IsInternetAvailable()) {
        // The notice is about driving in the city: a result screen answers its own taps offline, and the notice
        // waits until the player is back on the road.
        if (noInternetPopup && !NoInternetPopup::IsActive && !free_drive_results::Showing()) noInternetPopup->Show();
        return;
    }
    const Interruption interruption = WhatHolds();
    if (interruption == Interruption::Reset) ResetCountDownTimer();
    // WhatHolds is asked again below because CountDown can end in Fire, which stops the timer
    // within this same frame.
    if (interruption == Interruption::None) CountDown(clocks::DeltaTime());
    // The countdown shows only while it counts.
    if (timerPanel) timerPanel->SetActive(WhatHolds() == Interruption::None || Shows(CountDownTimerObject));
}

void FreeDriveGameplayIntervalManager::CountDown(float seconds) {
    countDownTimer -= seconds;
    // Rounds up for the player: 2.4 s left shows 3 and 0.2 s shows 1, so the last second does not
    // read 0.
    const std::string shown = std::to_string(static_cast<int>(countDownTimer) + 1);
    if (timerText) timerText->text = shown;
    if (finalText) finalText->text = shown;
    // The ring fills over the last three seconds: 1.5 s left gives 0.5. A frame that overshoots
    // zero is clamped, so the fill stops at 1.
    if (countDownTimer < kFinalSeconds && countFillImage)
        countFillImage->fillAmount = 1 - std::max(countDownTimer, 0.f) / kFinalSeconds;
    if (countDownTimer <= 0) Fire();
}

void FreeDriveGameplayIntervalManager::Fire() {
    // The refill comes at once, so the next physics step no longer sees a final phase, and the
    // cleared flag keeps the new interval from running during the reward and the advert.
    ResetTimer();
    IsTimerActive = false;
    // Hidden here rather than by LeaveFinalCountdown, which then returns at its first test and
    // does not start the car: it stays stopped behind the reward panel.
    if (CountDownTimerObject) CountDownTimerObject->SetActive(false);
    OpenWorldVariables::IsOpenWorldInterstitialWatched = true;
    // The coins are paid whether or not an advert is ready; only the panel below depends on that.
    ScoreManager::UpdateCoinBalance(OpenWorldVariables::OpenWorldInterstitialRewardAmount,
                                    ConsumableChangeType::EarnedFreeDriveAdBrake);
    if (RewardPanel) RewardPanel->SetActive(OpenWorldVariables::isInterstitialReady);
    // Started without an advert too, because the routine's other way out is what sets the timer
    // running again.
    Start(ShowInterstitialAfterReward());
}

void FreeDriveGameplayIntervalManager::PhysicsUpdate() {
    if (Shows(reviveDialog) || Pause::pause || MissionManager::IsMissionActive()) return;
    // The cast truncates, so 2.99 counts as 2 and opens the phase while 3.0 does not. With no
    // advert ready the count reaches zero without stopping the car.
    const bool finalPhase = static_cast<int>(countDownTimer) <= 2 && OpenWorldVariables::isInterstitialReady;
    if (!finalPhase) {
        LeaveFinalCountdown();
        return;
    }
    // Repeated on each physics step of the phase, so a car that something else starts meanwhile is
    // stopped again.
    if (CountDownTimerObject) CountDownTimerObject->SetActive(true);
    if (MyCarControl* car = PlayerCar()) car->StopVehicle();
    OpenWorldVariables::IsOpenWorldInterstitialWatched = true;
}

void FreeDriveGameplayIntervalManager::LeaveFinalCountdown() {
    // Runs on each step outside the final phase, so the car is started only on the step that
    // closes the countdown, not over and over against other code that stops it.
    if (!Shows(CountDownTimerObject)) return;
    CountDownTimerObject->SetActive(false);
    // Left before zero (the advert went, or the timer was stopped): the break is off, and the car is the player's
    // again unless a park or a ride offer holds it.
    if (Shows(RewardPanel)) return;
    OpenWorldVariables::IsOpenWorldInterstitialWatched = false;
    MyCarControl* car = PlayerCar();
    if (car && !CarHeldByAPark()) car->StartVehicle();
}

Routine FreeDriveGameplayIntervalManager::ShowInterstitialAfterReward() {
    co_await Seconds(kRewardPanelSeconds);
    if (RewardPanel) RewardPanel->SetActive(false);
    // The service is asked afresh, because the flag that Fire read is 2.5 s old by now.
    if (!services::Ads().IsInterstitialReady()) {
        EndAdBreakWithoutAdvert();
        co_return;
    }
    // Raised before the report, so that the number sent includes this advert.
    ++OpenWorldVariables::InterstitialAdsCount;
    std::string name = "display_ads_break_popup";
    if (IsFree() && lastPlayedCity != FreeDriveCity::NONE) name += "_" + CityWord();
    AnalyticsEvent(name)
        .DetailedMode()
        .ChapterInfo()
        .Add("count_timer", OpenWorldVariables::InterstitialAdsCount)
        .Add("count_coins", OpenWorldVariables::OpenWorldInterstitialRewardAmount.Get())
        .Add("action", "shown")
        .Send();
    // Every city other than LA, NONE included, uses the second placement.
    const std::string placement =
        lastPlayedCity == FreeDriveCity::LA ? "int_ow_la_ad_badge_ingame" : "int_ow_dc_ad_badge_ingame";
    if (VNLAdHelper::instance) {
        // Noted before the show call, so that code reading them while the advert is up finds this
        // break's names.
        VNLAdHelper::instance->lastplacementID = placement;
        VNLAdHelper::instance->lastPressedbutton = "auto_timer_ads";
    }
    services::Ads().ShowInterstitial(placement);
}

// Fire has already refilled the interval, so StartTimer begins a whole one, or none for an owner
// of the pack. The flags and the new request do not depend on a manager being there.
void EndAdBreakWithoutAdvert() {
    OpenWorldVariables::IsOpenWorldInterstitialWatched = false;
    if (const auto& adBreak = FreeDriveGameplayIntervalManager::instance) adBreak->StartTimer();
    isInterstitialRequested = true;
    isInterstitialLoaded = false;
    OpenWorldVariables::isInterstitialReady = false;
    services::Ads().LoadInterstitial();
}

void FreeDriveGameplayIntervalManager::ShowNoAdsNotification() {
    ++OpenWorldVariables::NoAdsCounter;
    if (NoAdsGameObject) NoAdsGameObject->SetActive(true);
    AnalyticsEvent("display_iap")
        .Mode()
        .Add("level", lastPlayedLevelInt())
        .Add("action", "shown")
        .Add("counter", OpenWorldVariables::NoAdsCounter)
        .Add("product_id", IAP_No_Ads)
        .AddIf(IsFree(), "city_name", CityWord())
        .Add("iap_name", "no_ads")
        .Send();
    // The drive is reported as started again each time the offer is shown.
    AnalyticsEvent("start_level").Mode().Add("city_name", CityWord()).Send();
    AnalyticsEvent("start_level_" + ToLower(CityWord())).Add("content_name", "free_drive").Send();
    if (LocalizedRemoveAds) LocalizedRemoveAds->text = NOADS.Get();
    DisableNOADSIAPPanel();
}

// Hides the offer after kNoAdsOfferSeconds, not at once.
void FreeDriveGameplayIntervalManager::DisableNOADSIAPPanel() {
    Start(HideNoAdsOffer());
}

Routine FreeDriveGameplayIntervalManager::HideNoAdsOffer() {
    co_await Seconds(kNoAdsOfferSeconds);
    // A purchase may have closed the offer during the wait.
    if (Shows(NoAdsGameObject)) NoAdsGameObject->SetActive(false);
}

void FreeDriveGameplayIntervalManager::BuyNoAds() {
    if (!VNLIAPHelper::instance) return;
    VNLIAPHelper::instance->IAP_NoAds("free_drive_ad_break", {*this, [this](const std::string&) {
                                                                  // Stops the count at once; later calls of StartTimer
                                                                  // are turned down by their own test of the purchase.
                                                                  IsTimerActive = false;
                                                                  if (NoAdsGameObject)
                                                                      NoAdsGameObject->SetActive(false);
                                                                  if (timerPanel) timerPanel->SetActive(false);
                                                              }});
}

DateTime FreeDriveGameplayIntervalManager::StartTime() {
    // Stored text that does not parse as a number counts as no start time.
    const std::optional<int64_t> code = ParseLong(OWGplayInterval_startTime.Get());
    return code ? DateTime::FromDateCode(*code) : clocks::LocalNow();
}

void FreeDriveGameplayIntervalManager::StartTime(DateTime time) {
    OWGplayInterval_startTime = std::to_string(time.DateCode());
}

std::string FloatToTime(float toConvert, const std::string& format) {
    // For 75.5 s, 75.5 / 60 floors to 1 minute and 75 modulo 60 leaves 15 seconds.
    const int minutes = static_cast<int>(std::floor(toConvert / 60));
    const int seconds = static_cast<int>(std::fmod(std::floor(toConvert), 60.f));
    // Cuts off instead of rounding, so the fraction never carries into the seconds: 1.999 at scale
    // 10 gives 9, not 10. For 75.5 at scale 100, 7550 modulo 100 gives 50.
    const auto fraction = [&](float scale) {
        return static_cast<int>(std::floor(std::fmod(toConvert * scale, scale)));
    };
    struct Shape {
        std::string_view name;
        bool withMinutes;
        int minuteDigits, secondDigits, fractionDigits;  ///< At least this many; 0 fraction digits: none.
    };
    // The digits are minimums: "#0:00" writes 5 s as "0:05" and 600 s as "10:00", while "#00:00"
    // writes 5 s as "00:05".
    static constexpr Shape kShapes[] = {
        {"0:00.00", true, 1, 2, 2},  {"0:00.0", true, 1, 2, 1},  {"0:00.000", true, 1, 2, 3},
        {"#0:00.00", true, 1, 2, 2}, {"#0:00.0", true, 1, 2, 1}, {"#0:00.000", true, 1, 2, 3},
        {"#0:00", true, 1, 2, 0},    {"#00:00", true, 2, 2, 0},  {"00.00", false, 0, 2, 2},
        {"00.0", false, 0, 2, 1},    {"#0.0", false, 0, 1, 1},   {"00.000", false, 0, 2, 3},
        {"#00.000", false, 0, 2, 3},
    };
    const auto padded = [](int value, int digits) {
        std::string number = std::to_string(value);
        // The clamp to zero matters for a number longer than its field: a negative count cast to
        // size_t would become enormous.
        return std::string(static_cast<size_t>(std::max(0, digits - static_cast<int>(number.size()))), '0') + number;
    };
    for (const Shape& shape : kShapes) {
        if (shape.name != format) continue;
        std::string out;
        if (shape.withMinutes) out = padded(minutes, shape.minuteDigits) + ":";
        out += padded(seconds, shape.secondDigits);
        if (shape.fractionDigits > 0) {
            const float scale = std::pow(10.f, static_cast<float>(shape.fractionDigits));
            // Formats without minutes put a colon before the fraction and leave the minutes out:
            // 75.5 with "00.0" gives "15:5".
            out += (shape.withMinutes ? "." : ":") + padded(fraction(scale), shape.fractionDigits);
        }
        return out;
    }
    return "error";
}
