#include "game/traffic/zones/rule_steps.h"

#include "engine/ui/graphics.h"
#include "game/chapters/tutorials/night_tutorial.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/text_keys.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/mission_manager.h"
#include "game/traffic/player_car.h"
#include "game/vehicle/my_car_control.h"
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
    return GameManager::Current() != nullptr;
}

bool IsFreeDrive() {
    const GameManager* level = GameManager::Current();
    return level && level->isFreeMode;
}

bool IsNightChapter() {
    return VNLGameConstants::curMode == ChapterMode::NIGHT;
}

bool IsValetParking() {
    return VNLGameConstants::curMode == ChapterMode::FREE && EventHandler::Running<ValetParkingEvent>();
}

bool GatingLetsAct() {
    return GatingLetsFine() || MissionManager::IsMissionActive();
}

bool GatingLetsFine() {
    return !IsFreeDrive() || EventHandler::IsEventActive();
}

void RegisterForRearming(Component& zone) {
    if (OpenWorldRoadSignHolder::instance) OpenWorldRoadSignHolder::instance->AddStopSignToList(zone);
}

VehicleControl* LevelCar() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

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

void FineAndTotal() {
    Fine();
    if (GameManager* level = GameManager::Current()) level->totalCreditsDeducted += RoadSignFine();
}

void RefreshCoinsIfSpent() {
    const int balance = ScoreManager::GetCoinBalance();
    const Ref<UIManager> hud = UIManager::ui();
    if (balance <= 0 && hud && hud->coinsText) hud->coinsText->text = std::to_string(balance);
}

void Reward(int coins, ConsumableChangeType type, const std::string& key) {
    ScoreManager::UpdateCoinBalance(coins, type);
    ShowAmount(coins, key);
}

void RewardAndTotal(int coins, ConsumableChangeType type, const std::string& key, Notice notice) {
    ScoreManager::UpdateCoinBalance(coins, type);
    if (notice == Notice::Shown) ShowAmount(coins, key);
    if (GameManager* level = GameManager::Current()) level->totalCreditsEarned += coins;
    ScoreManager::CountEarned(ScoreManager::GameItem::Coin, coins);
}

void SetNoticeTime(int seconds) {
    if (GameManager* level = GameManager::Current()) level->notificationTime = seconds;
}

void ShowAmount(int coins, const std::string& key) {
    if (const Ref<UIManager> hud = UIManager::ui()) hud->ShowRewardPenaltyNotification(coins, key);
}

void ShowPenalty(const std::string& text, InGameNotificationType type, Wording wording) {
    const Ref<UIManager> hud = UIManager::ui();
    if (hud) hud->ShowNotificationPanel(text, true, true, false, wording == Wording::Verbatim, false, type);
}

void ShowRemark(const std::string& key, Face face, InGameNotificationType type) {
    const Ref<UIManager> hud = UIManager::ui();
    if (!hud) return;
    hud->ShowNotificationPanel(key, false, false, false, false, false, type);
    hud->instructorFace->sprite = face == Face::Happy ? hud->happyFace : hud->angryFace;
}

void RemindOfHeadlights(const HeadlightTexts& texts, InGameNotificationType type, const VehicleControl* car) {
    if (!IsNightChapter()) return;
    if (!car) car = player_car::Find();
    if (!car) return;
    const Ref<UIManager> hud = UIManager::ui();
    const auto remind = [&](const std::string& key) {
        SetNoticeTime(kReminderTime);
        if (hud) hud->ShowNotificationPanel(key, true, false, false, false, false, type);
    };
    if (car->isUpperHeadlight == kHeadlightsOff) remind(texts.headlightText);
    if (car->isUpperHeadlight == kDipped) remind(texts.headlightText1);
    if (auto* tutorial = FindComponent<NightTutorial>()) tutorial->HidePopUp();
    if (car->isUpperHeadlight < kHighBeam && hud) hud->BlinkHeadlightsButton();
}

void CountBreak(const std::string& text, Wording wording, Report report) {
    LogInfo(Format("Rule broken: {0}", text));
    ++VNLGameConstants::noOfRulesNotFollowed;
    if (report == Report::BeforeNotice) ReportBreak();
    ShowPenalty(text, InGameNotificationType::SignalNotFollowed, wording);
    if (report == Report::AfterNotice) ReportBreak();
}

void ReportBreak() {
    if (GameManager* level = GameManager::Current()) level->RuleBreak();
}

void CountBreakOnHud(const std::string& key, Report report) {
    if (UIManager::ui()) CountBreak(key, Wording::Key, report);
}

void NoteBreak() {
    ++GameConstants::signaldemage;
    SetNoticeTime(kBreakNoticeTime);
    if (GameManager* level = GameManager::Current()) level->ignoredRule = true;
}

void ChooseLifeLossTexts(LifeLossTexts& texts) {
    const GameManager* level = GameManager::Current();
    if (!level) return;
    const bool justin = level->CompanionSelect.justin;
    texts.msg1 =
        justin ? "Notification.LifeLoseDontFollowSign.Text" : VNLGameConstants::GetLocaliseTextKeyForTheCarDamage[0];
    texts.msg2 = justin ? "Notification.LastLife.Text" : "Notification.LifeLoseMissSign.Text";
}

void RefreshHealth() {
    if (const Ref<UIManager> hud = UIManager::ui()) hud->UpdateDamage();
}

void CheckHealth(bool takeAll) {
    GameManager* level = GameManager::Current();
    if (!level) return;
    if (takeAll) level->currentDamage = 0;
    RefreshHealth();
    if (level->currentDamage < 1 && !GameConstants::isReviveOn) LoseLevel();
}

void TakeAllHealth() {
    if (GameManager* level = GameManager::Current()) level->currentDamage = 0;
}

void LoseLevel() {
    if (GameManager* level = GameManager::Current()) level->currentGameState = GameManager::AllGameStates::GAMELOSE;
}

}  // namespace rule_steps
