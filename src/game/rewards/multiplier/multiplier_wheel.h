#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/rewards/multiplier/reward_collection.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A pointer that swings over a half circle of sectors, each worth a multiplier; the higher the multiplier under it,
/// the faster it moves. Stopping it picks the sector under it.
///
/// Angles are the pointer's turn about Z in degrees, positive anticlockwise, 0 pointing up. With the defaults the
/// swing runs from 91 (just past the left end) to -89, and the sectors lie from left to right.
class MultiplierWheel : public Component, public VNL::Reward::IRewardFeature {
public:
    enum class FillOrigin { Bottom, Right, Top, Left };
    enum class ClockDirection { Clockwise = -1, AntiClockwise = 1 };

    /// Shares of the half circle, in sector order; they add up to 1.
    std::vector<float> sectorSize{0.25f, 0.2f, 0.1f, 0.2f, 0.25f};
    /// One entry a sector, in sector order; `count` is its multiplier.
    VNL::Reward::RewardCollectionSO rewardConfig;
    int speed = 200;  ///< Degrees a second for each step of multiplier above 1.
    FillOrigin fillOrigin = FillOrigin::Left;
    ClockDirection fillDirection = ClockDirection::Clockwise;
    Ref<Object> pointer;

    // Worked out when the wheel is made.
    std::vector<float> slots;  ///< Where each sector ends, in degrees from the start of the arc.
    float startPoint = 0, endPoint = 0;
    float currentRotation = 0;  ///< Degrees a second, signed.
    bool isPlaying = false;
    Vec3 rotation{0};  ///< The pointer's angles; only Z moves.

    Signal<> OnSpinStartedEvent;
    Signal<int> OnValueUpdatedEvent;  ///< The multiplier now under the pointer.
    Signal<int> OnSpinStoppedEvent;   ///< The sector where the pointer stopped.
    Signal<const std::string&, const RewardData&> OnRewardSelectedEvent;

    std::string FeatureName() const override { return "MultiplierWheel"; }
    /// Takes the reward list from a document; an empty or unusable one keeps the authored list.
    void InitRewardData(const std::string& json);
    void Unlock() override;
    void Lock() override;
    void Collect() override;
    int GetMultiplierIndex() const;
    int GetHighestReward() const;
    int CurrentMultiplier() const { return currentMultiplier; }
    /// Raises `OnValueUpdatedEvent` with the new multiplier.
    void CurrentMultiplier(int value);
    /// The multiplier that a sector pays: its entry, or the last one for a sector beyond the list; 1 with no list.
    int CountAt(int sector) const;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void TurnPointer();

    int currentMultiplier = 0;
};

/// Greys the wheel but for the sector where it stopped, and lights that sector; all comes back as it swings again.
class MultiplierUIHandler : public Component {
public:
    Ref<ui::Image> bar;
    std::vector<Ref<ui::Image>> dividers;  ///< Divider i stands between sectors i and i + 1.
    std::vector<Ref<Object>> highlights;   ///< One a sector.
    std::vector<Ref<ui::Text>> rewards;    ///< One label a sector.
    int selectedIndex = -1;

    void OnCreate() override;
    void Select(int index);
    void Reset();
    /// Writes on each sector's label the multiplier that it pays.
    void ShowCounts(const MultiplierWheel& wheel);
};

/// Fills a picture, from empty to whole, after a delay.
class ImageFillerAnimation : public Component {
public:
    Ref<ui::Image> _imgRef;
    float speed = 3;  ///< Fills a second.

    void Fill(float startDelay);

private:
    Routine Filling(float startDelay);
};
