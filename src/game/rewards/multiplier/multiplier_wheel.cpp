#include "game/rewards/multiplier/multiplier_wheel.h"

#include "engine/base/log.h"
#include "engine/ui/graphics.h"

namespace {

constexpr float kHalfCircle = 180;
constexpr Color kDimmed = Color::Hex(0x8a93a8);

}  // namespace

// The wheel.

void MultiplierWheel::InitRewardData(const std::string& json) {
    // The counts multiply a payout: a remote list with a count of none, below or far beyond is refused whole.
    if (!json.empty()) rewardConfig.Init(json, 1);
}

void MultiplierWheel::OnCreate() {
    slots.clear();
    float sum = 0;
    for (const float share : sectorSize) {
        sum += static_cast<float>(RoundToInt(share * kHalfCircle));
        slots.push_back(sum);
    }
    // In whole degrees, as the arc is laid out: one degree past the origin, so that the start is inside sector 0.
    const int origin = static_cast<int>(fillOrigin) * 90 - 180;
    const int direction = static_cast<int>(fillDirection);
    const int start = origin - direction;
    startPoint = static_cast<float>(start);
    endPoint = static_cast<float>(direction * 180 + start);
    rotation.z = startPoint;
    TurnPointer();
}

void MultiplierWheel::OnStart() {
    CurrentMultiplier(CountAt(GetMultiplierIndex()));
    currentRotation = static_cast<float>(speed * static_cast<int>(fillDirection) * (currentMultiplier - 1));
}

void MultiplierWheel::Update() {
    if (!isPlaying) return;
    float z = rotation.z + currentRotation * clocks::DeltaTime();
    // The clamp expects the start above the end, as it is with the clockwise default.
    if (z >= startPoint) {
        z = startPoint;
    } else if (z <= endPoint) {
        z = endPoint;
    }
    rotation.z = z;
    TurnPointer();
    const int count = CountAt(GetMultiplierIndex());
    if (count != currentMultiplier) {
        CurrentMultiplier(count);
        currentRotation = static_cast<float>(speed * (count - 1) * (currentRotation < 0 ? -1 : 1));
    }
    if (z == startPoint || z == endPoint) currentRotation = -currentRotation;
}

void MultiplierWheel::Unlock() {
    if (isPlaying) return;
    isPlaying = true;
    OnSpinStartedEvent();
}

void MultiplierWheel::Lock() {
    isPlaying = false;
}

void MultiplierWheel::Collect() {
    Lock();
    const int index = GetMultiplierIndex();
    OnSpinStoppedEvent(index);
    if (!rewardConfig.rewards.empty()) OnRewardSelectedEvent(FeatureName(), rewardConfig.rewards.at(index));
}

int MultiplierWheel::GetMultiplierIndex() const {
    float z = pointer ? pointer->LocalEuler().z : rotation.z;
    if (z > kHalfCircle) z -= 2 * kHalfCircle;
    const float measure =
        static_cast<float>(static_cast<int>(fillOrigin) * 90 - 180) + z * static_cast<float>(fillDirection);
    const int entries = static_cast<int>(rewardConfig.rewards.size());
    const int searched = std::min(entries, static_cast<int>(slots.size()));
    for (int i = 0; i < searched; ++i) {
        if (measure <= slots[i]) return i;
    }
    return std::max(0, entries - 1);
}

int MultiplierWheel::GetHighestReward() const {
    int highest = 0;
    for (const RewardData& reward : rewardConfig.rewards) highest = std::max(highest, reward.count);
    return highest;
}

void MultiplierWheel::CurrentMultiplier(int value) {
    currentMultiplier = value;
    OnValueUpdatedEvent(value);
}

void MultiplierWheel::TurnPointer() {
    if (pointer) pointer->SetLocalEuler(rotation);
}

int MultiplierWheel::CountAt(int sector) const {
    const std::vector<RewardData>& list = rewardConfig.rewards;
    if (list.empty()) return 1;
    return list.at(static_cast<size_t>(std::clamp(sector, 0, static_cast<int>(list.size()) - 1))).count;
}

// The highlight of the stopped sector.

void MultiplierUIHandler::OnCreate() {
    MultiplierWheel* wheel = Self().Get<MultiplierWheel>();
    if (!wheel) return LogError("REWARDS--> the highlight of a wheel stands on no wheel");
    wheel->OnSpinStartedEvent.Add(*this, &MultiplierUIHandler::Reset);
    wheel->OnSpinStoppedEvent.Add(*this, &MultiplierUIHandler::Select);
}

void MultiplierUIHandler::Select(int index) {
    selectedIndex = index;
    if (bar) bar->grey = true;
    if (index < static_cast<int>(highlights.size()) && highlights[index]) highlights[index]->SetActive(true);
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        if (rewards[i]) rewards[i]->color = i == index ? kWhite : kDimmed;
    }
    // Divider i stands between sectors i and i + 1, so i - 1 and i bound sector i.
    for (int i = 0; i < static_cast<int>(dividers.size()); ++i) {
        if (dividers[i]) dividers[i]->color = i == index - 1 || i == index ? kWhite : kDimmed;
    }
}

void MultiplierUIHandler::Reset() {
    if (selectedIndex >= 0) {
        if (bar) bar->grey = false;
        if (selectedIndex < static_cast<int>(highlights.size()) && highlights[selectedIndex])
            highlights[selectedIndex]->SetActive(false);
        selectedIndex = -1;
    }
    for (const Ref<ui::Text>& label : rewards) {
        if (label) label->color = kWhite;
    }
    for (const Ref<ui::Image>& divider : dividers) {
        if (divider) divider->color = kWhite;
    }
}

void MultiplierUIHandler::ShowCounts(const MultiplierWheel& wheel) {
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        if (rewards[i]) rewards[i]->text = Format("x{0}", wheel.CountAt(i));
    }
}

// The picture fill.

void ImageFillerAnimation::Fill(float startDelay) {
    Start(Filling(startDelay));
}

Routine ImageFillerAnimation::Filling(float startDelay) {
    if (!_imgRef) co_return;
    LogInfo(Format("@ImageFillerAnimation  {0}, fill amnt,{1},timescale:{2}", startDelay, _imgRef->fillAmount,
                   clocks::TimeScale()));
    LogInfo(Format("@Fill  {0}", startDelay));
    // Whole from the moment the panel shows: a picture still filling reads as one still loading. The start delay is
    // not waited, and a full picture never steps.
    _imgRef->fillAmount = 1;
    while (_imgRef && _imgRef->fillAmount < 0.95f) {
        _imgRef->fillAmount += 0.05f;
        LogInfo(Format("@Filling??  {0}", _imgRef->fillAmount));
        co_await Seconds(0.1f);
    }
}
