/*
 * Turns a zone's verdict into its effects: coins go through `ScoreManager`, health and police
 * through signals of `TrafficLevel`, and notices through those of `TrafficHud`. Larger steps are
 * built from smaller ones, so a zone should not call both, or the effect doubles. The time of a
 * notice is a separate signal, raised before the notice it is meant for.
 */
#include "game/traffic/zones/rule_steps.h"

#include "engine/ui/graphics.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/text_keys.h"
#include "game/core/game_constants.h"
#include "game/core/level_session.h"
#include "game/core/score_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/traffic/freedrive_link.h"
#include "game/traffic/level_link.h"
#include "game/traffic/player_car.h"
#include "game/vehicle/vehicle_control.h"

namespace rule_steps {
namespace {

// Seconds that a notice stays up.
constexpr int kBreakNoticeTime = 5;
constexpr int kReminderTime = 2;

constexpr int kHeadlightsOff = 0;
constexpr int kDipped = 1;
constexpr int kHighBeam = 2;

}  // namespace

bool HasLevel() {
    return LevelSession::controllerExists();
}

bool IsFreeDrive() {
    return TrafficLevel::isFreeDrive();
}

bool IsNightChapter() {
    return VNLGameConstants::curMode == ChapterMode::NIGHT;
}

bool IsValetParking() {
    return VNLGameConstants::curMode == ChapterMode::FREE && EventHandler::Running<ValetParkingEvent>();
}

// Wider than `GatingLetsFine`: in free drive a mission alone lets a zone act, while only an event
// lets it fine. Outside free drive both hold.
bool GatingLetsAct() {
    return GatingLetsFine() || MissionManager::IsMissionActive();
}

bool GatingLetsFine() {
    return !IsFreeDrive() || EventHandler::IsEventActive();
}

void RegisterForRearming(Component& zone) {
    TrafficZones::used.Raise(zone);
}

VehicleControl* LevelCar() {
    return TrafficLevel::car();
}

// True only if the caller already held a car. A car found here is stored but reported on the next
// call, and a failed search is repeated then.
bool TakeCar(Ref<VehicleControl>& car) {
    if (car) return true;
    car = player_car::Find();
    return false;
}

int RoadSignFine() {
    return VNLGameConstants::RoadSignsCoinsPenalty;
}

void Fine(ConsumableChangeType type) {
    ScoreManager::UpdateCoinBalance(-RoadSignFine(), type);
}

// The two amounts differ in sign: for a fine of 50 the balance changes by -50, while the level's
// total is told 50.
void FineAndTotal() {
    Fine();
    TrafficLevel::coinsFined.Raise(RoadSignFine());
}

void RefreshCoinsIfSpent() {
    const int balance = ScoreManager::GetCoinBalance();
    // Raises the balance only at zero or below; a positive one is not sent to the display from
    // here.
    if (balance <= 0) TrafficHud::balanceShown.Raise(balance);
}

void Reward(int coins, ConsumableChangeType type, const std::string& key) {
    ScoreManager::UpdateCoinBalance(coins, type);
    ShowAmount(coins, key);
}

// Unlike `Reward`, this also feeds the level's total and the count of earned coins. `Notice`
// silences only the display, not the bookkeeping.
void RewardAndTotal(int coins, ConsumableChangeType type, const std::string& key, Notice notice) {
    ScoreManager::UpdateCoinBalance(coins, type);
    if (notice == Notice::Shown) ShowAmount(coins, key);
    TrafficLevel::coinsEarned.Raise(coins);
    ScoreManager::CountEarned(ScoreManager::GameItem::Coin, coins);
}

void SetNoticeTime(int seconds) {
    TrafficLevel::noticeTimeSet.Raise(seconds);
}

void ShowAmount(int coins, const std::string& key) {
    TrafficHud::amountShown.Raise(coins, key);
}

void ShowPenalty(const std::string& text, InGameNotificationType type, Wording wording) {
    TrafficHud::noticeShown.Raise(
        {.text = text, .important = true, .penalty = true, .verbatim = wording == Wording::Verbatim, .type = type});
}

void ShowRemark(const std::string& key, Face face, InGameNotificationType type) {
    // Without a HUD both the text and the face are dropped.
    if (!TrafficHud::shown()) return;
    TrafficHud::noticeShown.Raise({.text = key, .type = type});
    TrafficHud::faceShown.Raise(face == Face::Happy);
}

void RemindOfHeadlights(const HeadlightTexts& texts, InGameNotificationType type, const VehicleControl* car) {
    if (!IsNightChapter()) return;
    if (!car) car = player_car::Find();
    if (!car) return;
    const auto remind = [&](const std::string& key) {
        SetNoticeTime(kReminderTime);
        TrafficHud::noticeShown.Raise({.text = key, .important = true, .type = type});
    };
    // Value 0 gives the first text, 1 the second, and both blink the button. At 2 there is neither
    // text nor blinking, yet the reminder signal is still raised.
    if (car->isUpperHeadlight == kHeadlightsOff) remind(texts.headlightText);
    if (car->isUpperHeadlight == kDipped) remind(texts.headlightText1);
    TrafficHud::headlightsReminded.Raise();
    if (car->isUpperHeadlight < kHighBeam) TrafficHud::headlightsButtonBlinked.Raise();
}

// The break is counted before anyone is told. `report` places the police before or after the
// notice; with `Separately` neither branch runs and the caller must call `ReportBreak`.
void CountBreak(const std::string& text, Wording wording, Report report) {
    LogInfo(Format("Rule broken: {0}", text));
    ++VNLGameConstants::noOfRulesNotFollowed;
    if (report == Report::BeforeNotice) ReportBreak();
    ShowPenalty(text, InGameNotificationType::SignalNotFollowed, wording);
    if (report == Report::AfterNotice) ReportBreak();
}

void ReportBreak() {
    TrafficLevel::ruleBroken.Raise();
}

void CountBreakOnHud(const std::string& key, Report report) {
    // Without a HUD the whole break is skipped, including the count and the report to the police.
    if (TrafficHud::shown()) CountBreak(key, Wording::Key, report);
}

// Takes no coins and leaves `noOfRulesNotFollowed` alone; callers add those steps. It sets the
// notice time, so it belongs before a headlight reminder, which sets a shorter one.
void NoteBreak() {
    TrafficLevel::ruleIgnored.Raise();
    ++GameConstants::signaldemage;
    SetNoticeTime(kBreakNoticeTime);
}

void ChooseLifeLossTexts(LifeLossTexts& texts) {
    // Without a level the texts keep what they held.
    if (!HasLevel()) return;
    const bool justin = TrafficLevel::firstWording();
    texts.msg1 =
        justin ? "Notification.LifeLoseDontFollowSign.Text" : VNLGameConstants::GetLocaliseTextKeyForTheCarDamage[0];
    texts.msg2 = justin ? "Notification.LastLife.Text" : "Notification.LifeLoseMissSign.Text";
}

void RefreshHealth() {
    TrafficHud::healthShown.Raise();
}

// Takes no health unless `takeAll` is set, so it can follow any break. The order matters: health
// is emptied first, then shown, then tested. Health of 1 plays on; 0 loses the level, unless a
// revive is on.
void CheckHealth(bool takeAll) {
    if (!HasLevel()) return;
    if (takeAll) TakeAllHealth();
    RefreshHealth();
    if (TrafficLevel::health() < 1 && !GameConstants::isReviveOn) LoseLevel();
}

void TakeAllHealth() {
    TrafficLevel::healthSet.Raise(0);
}

void LoseLevel() {
    TrafficLevel::lost.Raise();
}

}  // namespace rule_steps
