#include "game/rewards/wheel/spin_wheel.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/clocks.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/storage/stored.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/lib/event_broker.h"
#include "game/core/score_manager.h"
#include "game/device/audio_manager.h"
#include "game/rewards/item_manager.h"
#include "game/rewards/reward_system.h"
#include "game/rewards/rewards_state.h"
#include "game/rewards/wheel/spin_wheel_status_handler.h"
#include "world/sounds/sounds.h"

namespace VNL::Reward::Brain {

int ChooseReward(const std::vector<Data::RewardData>& rewards, float draw) {
    if (rewards.empty()) return 0;
    std::vector<int> order(rewards.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Ascending by weight with neighbour swaps: equal weights keep their order, and a weight that is not a number
    // never moves, where an ordering sort could not cope with it.
    const size_t n = order.size();
    for (size_t pass = 0; pass + 1 < n; ++pass) {
        bool swapped = false;
        for (size_t k = 0; k + 1 < n - pass; ++k) {
            if (rewards.at(order[k]).probability > rewards.at(order[k + 1]).probability) {
                std::swap(order[k], order[k + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    float sum = 0;
    for (const int i : order) {
        if (draw < sum + rewards.at(i).probability) return i;
        sum += rewards.at(i).probability;
    }
    return order.front();
}

int RewardBrainWeighted::ChooseReward(const std::vector<Data::RewardData>& rewards) {
    // A draw from 0 to 1 with both ends in: a draw of 1 reaches no weight of a list whose weights sum to 1, and so
    // falls to the smallest.
    return Brain::ChooseReward(rewards, Rng().ValueWithTop());
}

}  // namespace VNL::Reward::Brain

namespace VNL::Reward {

void RewardUnlocker::OnCreate() {
    for (const std::shared_ptr<Component>& component : Self().Components()) {
        if (dynamic_cast<IRewardFeature*>(component.get())) {
            rewardFeature = Ref<Component>(component.get());
            return;
        }
    }
}

const Data::RewardUnlockConfigSO& RewardUnlocker::RewardUnlockConfig() const {
    static const Data::RewardUnlockConfigSO none;
    return rewardUnlockConfig ? *rewardUnlockConfig : none;
}

IRewardFeature* RewardUnlocker::RewardFeature() const {
    return rewardFeature ? dynamic_cast<IRewardFeature*>(rewardFeature.Get()) : nullptr;
}

std::string RewardUnlocker::LastUnlockKey() const {
    const IRewardFeature* feature = RewardFeature();
    return feature ? feature->FeatureName() + "_last_unlock" : std::string();
}

}  // namespace VNL::Reward

namespace VNL::SpinWheel {

// The sectors.

void Sector::Paint(Color colour) {
    if (ui::Image* image = Self().Get<ui::Image>()) image->color = colour;
}

void Sector::Reset() {
    Paint(normalColor);
}

void Sector::Select() {
    Paint(selectedColor);
}

void Sector::SetSize(float degrees) {
    if (ui::Image* image = Self().Get<ui::Image>()) image->fillAmount = degrees * 0.00277f;
    Self().SetLocalEuler({0, 0, Self().LocalEuler().z + degrees / 2});
    if (container) container->SetLocalEuler({0, 0, container->LocalEuler().z - degrees / 2});
}

void Sector::SetIcon(const std::string& sprite) {
    if (icon) icon->sprite = sprite;
}

void Sector::SetCount(int amount) {
    if (count) count->text = std::to_string(amount);
}

// The wheel.

float SpinWheelController::SpeedCurve(float t) {
    // Full speed for the first fifth, then an ease that slows to a crawl over the last turn, and never to a stop.
    constexpr float kPeak = 2.2f, kCrawl = 0.11f;
    if (t < 0.2f) return kPeak;
    const float u = std::clamp((t - 0.2f) / 0.8f, 0.0f, 1.0f);
    return std::max(kPeak * std::pow(1 - u, 1.7f), kCrawl);
}

void SpinWheelController::OnCreate() {
    // A wheel made with its rewards already set is built at once.
    if (!rewardCollection.rewards.empty() && sectorParent && !SectorAt(0)) CreateWheel();
    audioSource = Self().Get<AudioSource>();
    if (!audioSource) {
        AudioSource& own = Self().Add<AudioSource>();
        if (AudioManager::aud) own.group = AudioManager::aud->SFXAudioMixerGroup;
        audioSource = own;
    }
}

void SpinWheelController::PlayOnce(const std::string& sound) {
    if (!sound.empty() && audioSource) audioSource->PlayOneShot(sounds::Clip(sound));
}

void SpinWheelController::CreateWheelWithData(std::vector<RewardData> list) {
    rewardCollection.rewards = std::move(list);
    CreateWheel();
}

void SpinWheelController::CreateWheel() {
    const int n = static_cast<int>(rewardCollection.rewards.size());
    if (n == 0) {
        LogError("The wheel has no rewards to build its sectors from");
        return;
    }
    if (!itemConfig)
        itemConfig = assets::Load<VNL::Item::Data::ItemConfigSO>(VNL::Item::Data::ItemConfigSO::ResourcePath);
    sectorAngle = 360 / n;
    for (int b = 0; b < n; ++b) {
        if (sectorPrefab && sectorParent) {
            Object& made = Instantiate(sectorPrefab, "sector", sectorParent.Get());
            made.SetLocalEuler({0, 0, static_cast<float>(-sectorAngle * b)});
            if (Sector* sector = made.Get<Sector>()) {
                sector->SetSize(static_cast<float>(sectorAngle));
                sector->SetIcon(IconOf(rewardCollection.rewards.at(b)));
                sector->SetCount(rewardCollection.rewards.at(b).count);
            }
        }
        if (dividerPrefab && dividerParent) {
            Object& divider = Instantiate(dividerPrefab, "divider", dividerParent.Get());
            divider.SetLocalEuler({0, 0, -static_cast<float>(360 / n) * 0.5f + static_cast<float>(b * sectorAngle)});
        }
    }
    if (wheelContainer) wheelContainer->SetActive(true);
}

std::string SpinWheelController::IconOf(const RewardData& reward) const {
    return itemConfig ? itemConfig->GetIcon(reward.itemId, reward.iconId) : std::string();
}

Sector* SpinWheelController::SectorAt(int index) const {
    if (!sectorParent || index < 0) return nullptr;
    int seen = 0;
    for (Object* child : sectorParent->Children()) {
        Sector* sector = child->Get<Sector>();
        if (!sector) continue;
        if (seen++ == index) return sector;
    }
    return nullptr;
}

float SpinWheelController::GetDegreesToSpin(int index) const {
    const int n = static_cast<int>(rewardCollection.rewards.size());
    const int k = isClockwise ? n - index : index;
    const int turn = k * sectorAngle;
    return static_cast<float>(turn + 360 * spinCount - (turn >= 180 ? 360 : 0));
}

int SpinWheelController::SectorUnderPointer() const {
    const int n = static_cast<int>(rewardCollection.rewards.size());
    if (n == 0 || sectorAngle == 0) return 0;
    // Sector b was built centred b sectors clockwise of the pointer; the wheel has turned since.
    // A turn of z degrees counter-clockwise brings the sector built z degrees clockwise of it under the pointer.
    const float turned = spinWheel ? std::fmod(spinWheel->LocalEuler().z + 360.0f, 360.0f) : 0;
    return static_cast<int>(std::lround(turned / static_cast<float>(sectorAngle))) % n;
}

void SpinWheelController::Spin() {
    if (!spinEnabled || rewardCollection.rewards.empty()) return;
    PlayOnce(spinSFX);
    const int chosen = rewardBrain ? rewardBrain->ChooseReward(rewardCollection.rewards) : 0;
    rewardIndex = std::clamp(chosen, 0, static_cast<int>(rewardCollection.rewards.size()) - 1);
    giftedReward = rewardCollection.rewards.at(rewardIndex);
    targetRotation = GetDegreesToSpin(rewardIndex);
    currentRotation = 0;
    Lock();
    canReset = true;
    OnSpinStartedEvent();
}

void SpinWheelController::Lock() {
    if (!spinEnabled) return;
    spinEnabled = false;
    if (spinButton) spinButton->clicked.Remove(*this, &SpinWheelController::Spin);
}

void SpinWheelController::Unlock() {
    if (spinEnabled) return;
    spinEnabled = true;
    if (spinButton) spinButton->clicked.Add(*this, &SpinWheelController::Spin);
    Reset();
}

void SpinWheelController::Reset() {
    if (!canReset) return;
    canReset = false;
    currentRotation = targetRotation = 0;
    // Upright in the world, whatever the wheel's frame is turned by.
    if (spinWheel) spinWheel->SetEulerAngles({0, 0, 0});
    if (winVFXParent) winVFXParent->SetActive(false);
    if (Sector* sector = SectorAt(rewardIndex)) sector->Reset();
}

void SpinWheelController::Update() {
    if (targetRotation <= 0) return;
    const float share = std::abs(currentRotation / targetRotation);
    const float factor = std::max(speedCurve ? speedCurve(share) : 1.0f, minSpeedScale);
    // The last step may carry the wheel a little past the target; at the crawl that ends a turn it is a fraction
    // of a degree.
    const float step = clocks::UnscaledDeltaTime() * factor * static_cast<float>(speed);
    currentRotation += step;
    if (spinWheel) {
        const Vec3 euler = spinWheel->LocalEuler();
        spinWheel->SetLocalEuler({0, 0, euler.z + (isClockwise ? -step : step)});
    }
    if (static_cast<double>(targetRotation) - currentRotation > 0.05) return;
    currentRotation = targetRotation = 0;
    if (Sector* sector = SectorAt(rewardIndex)) sector->Select();
    PlayOnce(winSFX);
    if (winVFXParent) winVFXParent->SetActive(true);
    OnRewardSelectedEvent(featureName, giftedReward);
    WheelRewardEvent(true);
}

}  // namespace VNL::SpinWheel

// The unlock timer.

namespace SpinWheelStatus {

namespace {

constexpr char kTablePath[] = "ScriptableObjects/SpinWheelUnlockConfig";
constexpr Stored<std::string> lastUnlock{"SpinWheel_last_unlock", "0"};
constexpr Stored<int> newSpinTime{"new_spin_time", 0};
constexpr const Stored<int>& interval = SpinWheelStatusHandler::interval;
constexpr const Stored<int>& intervalFtue = SpinWheelStatusHandler::interval_ftue;
constexpr Stored<int> ftueSpinTimer{"ftue_spin_timer", 0};
constexpr const Stored<bool>& isSpinWheelUnlocked = SpinWheelStatusHandler::isSpinWheelUnlocked;
constexpr Stored<std::string> remoteTable{"spin_wheel_unlock"};
constexpr char kAdFill[] = "spinwheel_unlock_Adfill";

}  // namespace

std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> Table() {
    static std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> table = [] {
        auto built = std::make_shared<VNL::Reward::RewardUnlockConfigSO>();
        const Json file = assets::ReadJson(std::string(kTablePath) + ".json");
        if (!file.IsNull()) built->Init(file.Dump());
        return built;
    }();
    // Read again only when it changed, so that a refused one is logged once.
    static std::string applied;
    const std::string remote = remoteTable.Get();
    if (!remote.empty() && remote != applied) table->Init(remote, kTableNeeds);
    applied = remote;
    return table;
}

std::string TableFault(const Json& document) {
    return VNL::Reward::RewardUnlockConfigSO::Fault(document, kTableNeeds);
}

namespace {

/// Tells the in-code listeners and, by name, the event broker's.
void RaiseUnlocked() {
    unlocked();
    VNL::Events::EventBroker::RaiseEvent(spinWheelUnlockedEvent);
}

void RaiseRewarded() {
    rewarded();
    VNL::Events::EventBroker::RaiseEvent(spinWheelRewardedEvent);
}

}  // namespace

int PriceOf(std::string_view key) {
    return Table()->CountForKey(key);
}

int KeyPrice() {
    return PriceOf("key");
}

int SkipSeconds() {
    return SpinWheelStatusHandler::skip_timer;
}

void Init() {
    const std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> table = Table();
    if (!newSpinTime.Exists()) {
        interval = table->CountForKey("time");
        intervalFtue = table->CountForKey("ftue_time");
        SpinWheelStatusHandler::skip_timer = table->CountForKey("skip_time");
        newSpinTime = 1;
    }
    if (!isSpinWheelUnlocked.Get()) {
        if (interval.Get() < 1) interval = table->CountForKey("time");
        if (intervalFtue.Get() < 1) intervalFtue = table->CountForKey("ftue_time");
    }
}

int64_t StampSeconds(DateTime local) {
    // Whole seconds of local time since 1970, to the nearest; halves go to the even second.
    const int64_t ticks = local.ticks - DateTime::FromDate(1970, 1, 1).ticks;
    int64_t seconds = ticks / DateTime::kTicksPerSecond;
    int64_t rest = ticks % DateTime::kTicksPerSecond;
    if (rest < 0) {
        rest += DateTime::kTicksPerSecond;
        --seconds;
    }
    if (rest * 2 > DateTime::kTicksPerSecond || (rest * 2 == DateTime::kTicksPerSecond && seconds % 2 != 0)) ++seconds;
    return seconds;
}

int64_t Now() {
    return StampSeconds(RewardSystem::instance().now());
}

namespace {

/// Seconds since 1970 of the world clock's local time, with their fraction: the wait is passed to the tick.
double NowExact() {
    return RewardSystem::instance().now().SecondsSince(DateTime::FromDate(1970, 1, 1));
}

}  // namespace

int64_t GetLastUnlockedTime() {
    const int64_t stamp = ParseLong(lastUnlock.Get()).value_or(0);
    // A stamp counts local seconds, so a flight west may put it up to a day ahead, and the wait holds. One further
    // ahead than that and a whole wait was written under a clock this one never was: it would hold the wheel for
    // years, so it frees it.
    static constexpr int64_t kZonesApart = 26 * 3600;
    if (stamp > Now() + Timer() + kZonesApart) return 0;
    return stamp;
}

DateTime StampFirstStart() {
    // The same stamp as every later one: local world-clock seconds, so that the wait the wheel reads is the wait set.
    lastUnlock = std::to_string(Now());
    return DateTime::FromDate(1970, 1, 1).AddSeconds(static_cast<double>(GetLastUnlockedTime()));
}

int64_t Timer() {
    return ftueSpinTimer.Exists() ? interval.Get() : intervalFtue.Get();
}

bool CanUnlockSpinWheel() {
    return NowExact() - static_cast<double>(GetLastUnlockedTime()) >= static_cast<double>(Timer());
}

bool IsSpinWheelUnlocked() {
    return isSpinWheelUnlocked.Get();
}

bool UpdateFreed() {
    if (!CanUnlockSpinWheel()) return false;
    // Every look that finds the wheel free says so, for the entries, popups and blips that show it; the flag holds
    // until the next spin ends.
    isSpinWheelUnlocked = true;
    RaiseUnlocked();
    return true;
}

void TellUnlocked() {
    RaiseUnlocked();
}

int64_t Remaining() {
    const double left = static_cast<double>(GetLastUnlockedTime() + Timer()) - NowExact();
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(left)));
}

void SetUnlockTimeWithOffset(int64_t seconds) {
    lastUnlock = std::to_string(Now() - seconds);
}

void RewardSelected() {
    ftueSpinTimer = 1;
    isSpinWheelUnlocked = false;
    SetUnlockTimeWithOffset(0);
    Reset();
    RaiseRewarded();
}

bool KeysShort(std::string_view key) {
    return ItemManager::Instance().GetItemCount(ScoreManager::GetItemIdForKey(key)) < PriceOf(key);
}

bool UnlockWithKeys(FirebaseEventSource source, const std::string& buttonName, std::string_view key) {
    const int price = PriceOf(key);
    const int item = ScoreManager::GetItemIdForKey(key);
    if (ItemManager::Instance().GetItemCount(item) < price) {
        VNLGameConstants::insufficientSpinWheel = true;
        showNotEnoughKeys(price, source);
        return false;
    }
    ItemManager::Instance().RemoveItem(item, price);
    VNLFirebaseHelper::LogFireBaseEvent("unlock_item", "button_name", buttonName);
    UnlockedItem report;
    report.item_type = "minigame";
    report.item_category = "reward";
    report.item_name = "minigame";
    report.source = EnumName(source);
    report.count = std::to_string(price);
    report.curruncy_spent_type = CurruncySpentTypeForEvents::KEY;
    report.curruncy_spent = VNLGameConstants::IsKeysBought(price);
    report.action = "tap";
    report.currency_type = item == 1000 ? "coins" : item == 1001 ? "bps" : "keys";
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(report);
    // Paid, the wheel is free whichever wait applies, before the first spin too.
    SetUnlockTimeWithOffset(std::max<int64_t>(Table()->CountForKey("time"), Timer()) + 1);
    RaiseUnlocked();
    return true;
}

void CountVideoCutAd(bool rewardedVideo) {
    std::vector<int> counts = prefs::GetIntArray(kAdFill);
    counts.resize(2, 0);
    ++counts[rewardedVideo ? 0 : 1];
    prefs::SetIntArray(kAdFill, counts);
}

std::pair<int, int> ApplyVideoCut() {
    interval = interval.Get() - SkipSeconds();
    intervalFtue = intervalFtue.Get() - SkipSeconds();
    std::vector<int> counts = prefs::GetIntArray(kAdFill);
    counts.resize(2, 0);
    prefs::Delete(kAdFill);
    return {counts[0], counts[1]};
}

void Reset() {
    const std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> table = Table();
    interval = table->CountForKey("time");
    intervalFtue = table->CountForKey("ftue_time");
}

}  // namespace SpinWheelStatus
