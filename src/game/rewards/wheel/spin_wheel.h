#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/analytics/firebase_event_source.h"
#include "game/core/lib/answer.h"
#include "game/core/lib/item_data.h"
#include "game/core/lib/ui/popup.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/rewards/multiplier/reward_collection.h"

class AudioSource;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace VNL::Reward::Brain {

/// The weighted chooser: the weights are walked from the smallest, with a draw in 0..1 (both ends included); a draw
/// that no weight reaches takes the smallest. Returns the index in `rewards`.
int ChooseReward(const std::vector<Data::RewardData>& rewards, float draw);

/// Picks one reward of a list; returns its index in the list.
class IRewardBrain {
public:
    virtual ~IRewardBrain() = default;
    virtual int ChooseReward(const std::vector<Data::RewardData>& rewards) = 0;
};

/// The weighted chooser, with a fresh draw each time.
class RewardBrainWeighted : public IRewardBrain {
public:
    int ChooseReward(const std::vector<Data::RewardData>& rewards) override;
};

}  // namespace VNL::Reward::Brain

namespace VNL::Reward {
using Brain::ChooseReward;
using Brain::IRewardBrain;
using Brain::RewardBrainWeighted;

/// Joins a reward feature with its unlock table: on the feature's own object, it finds the feature when it is created
/// and names the stored value under which the feature's unlock timer keeps its last unlock.
class RewardUnlocker : public Component {
public:
    std::shared_ptr<Data::RewardUnlockConfigSO> rewardUnlockConfig;

    void OnCreate() override;
    const Data::RewardUnlockConfigSO& RewardUnlockConfig() const;
    /// The feature on the same object; none when there is none, or once it is gone.
    IRewardFeature* RewardFeature() const;
    /// The feature's name followed by "_last_unlock": "SpinWheel_last_unlock" for the wheel.
    std::string LastUnlockKey() const;

private:
    Ref<Component> rewardFeature;
};

}  // namespace VNL::Reward

namespace VNL::SpinWheel {

/// One sector of the wheel: its own image is a radial fill whose amount sets the arc; `container` holds the prize's
/// icon and count, centred on the arc.
class Sector : public Component {
public:
    Color normalColor{0.474f, 0.905f, 0.494f, 1};
    Color selectedColor{0.474f, 0.803f, 0.905f, 1};
    Ref<Object> container;
    Ref<ui::Image> icon;
    Ref<ui::Text> count;

    void Reset();
    void Select();
    /// The arc in degrees. Fills run clockwise from the top, so the sector turns back by half the arc and its
    /// container forward by as much, which leaves the prize in the middle of the arc.
    void SetSize(float degrees);
    void SetIcon(const std::string& sprite);
    void SetCount(int amount);

private:
    void Paint(Color colour);
};

/// The wheel: equal sectors from a reward list, a chooser that picks the prize, and a turn that slows on its speed
/// curve and stops on the sector it pays.
class SpinWheelController : public Component, public Reward::IRewardFeature {
public:
    using RewardData = VNL::Reward::RewardData;

    static constexpr char featureName[] = "SpinWheel";
    /// A turn ended.
    static inline Signal<bool> WheelRewardEvent;

    /// The item pictures the sectors and the prize show.
    std::shared_ptr<const VNL::Item::Data::ItemConfigSO> itemConfig;
    /// The wheel's rewards, one sector each in this order.
    Reward::RewardCollectionSO rewardCollection;
    int spinCount = 3;
    int speed = 216;              ///< Degrees a second at speed factor 1.
    float minSpeedScale = 0.05f;  ///< The slowest the wheel turns whatever the curve says, so that every turn ends.
    /// The speed factor after a share of the turn (0..1).
    std::function<float(float)> speedCurve = &SpinWheelController::SpeedCurve;
    bool isClockwise = true;

    Ref<Object> wheelContainer;  ///< Shown once the wheel is built.
    Ref<Object> spinWheel;       ///< The part that turns.
    /// What each sector and each divider is built from.
    Builder sectorPrefab, dividerPrefab;
    /// The sectors, one a reward in reward order; the one that pays is selected until the wheel is reset.
    Ref<Object> sectorParent;
    /// No dividers without it.
    Ref<Object> dividerParent;
    Ref<Object> winVFXParent;
    /// The sounds at the start and at the end of a turn; none when empty.
    std::string spinSFX = "WheelSpin", winSFX = "Win";
    /// The wheel's own, which plays them under the effects slider; added when the object has none.
    Ref<AudioSource> audioSource;
    /// Runs `Spin` while the wheel is unlocked, and nothing while it is locked.
    Ref<ui::Button> spinButton;
    std::unique_ptr<Reward::IRewardBrain> rewardBrain = std::make_unique<Reward::RewardBrainWeighted>();

    Signal<> OnSpinStartedEvent;
    Signal<const std::string&, const RewardData&> OnRewardSelectedEvent;

    int sectorAngle = 0;
    float currentRotation = 0, targetRotation = 0;
    bool canReset = false;
    bool spinEnabled = false;
    int rewardIndex = 0;
    RewardData giftedReward;

    /// The speed factor after the share `t` of the turn: fast at first, slowing to a crawl; always above 0.
    static float SpeedCurve(float t);

    std::string FeatureName() const override { return featureName; }
    /// Replaces the chooser.
    void Init(std::unique_ptr<Reward::IRewardBrain> brain) { rewardBrain = std::move(brain); }
    void OnCreate() override;
    /// Sets the list and builds the wheel from it.
    void CreateWheelWithData(std::vector<RewardData> list);
    /// One sector a reward from `sectorPrefab`, turned to its place and showing the reward's icon and count, with a
    /// divider between each two; then the wheel shows. A wheel with no rewards is not built.
    void CreateWheel();
    void Spin();
    /// Takes `Spin` off the spin button; a locked wheel stays as it is.
    void Lock() override;
    /// Puts `Spin` on the spin button and resets the wheel; an unlocked wheel stays as it is.
    void Unlock() override;
    void Collect() override {
        if (spinEnabled) Spin();
    }
    void Reset();
    float GetDegreesToSpin(int index) const;
    /// The picture of a reward, and of the chosen one; empty for an item or icon the item data does not hold.
    std::string IconOf(const RewardData& reward) const;
    std::string GetRewardIcon() const { return IconOf(giftedReward); }
    int GetRewardCount() const { return giftedReward.count; }
    int GetReardItemId() const { return giftedReward.itemId; }
    /// The sector under the pointer at the wheel's present turn.
    int SectorUnderPointer() const;
    bool IsTurning() const { return targetRotation > 0; }

    void Update() override;

private:
    Sector* SectorAt(int index) const;
    void PlayOnce(const std::string& sound);
};

}  // namespace VNL::SpinWheel

/// When the wheel may spin: a wait on the world clock since its last unlock, cut by videos or skipped for keys.
namespace SpinWheelStatus {

inline constexpr char spinWheelUnlockedEvent[] = "SpinWheel_Unlocked";
inline constexpr char spinWheelRewardedEvent[] = "SpinWheel_Rewarded";

/// Raised as "SpinWheel_Unlocked" and "SpinWheel_Rewarded" would be.
inline Signal<> unlocked, rewarded;
/// A video cut the wait: every countdown on show counts to the new end.
inline Signal<> waitCut;
/// Offers the keys that fall short of a price, for the screen the wheel is on; the store answers.
inline const Answer<void, int, FirebaseEventSource> showNotEnoughKeys{[](int, FirebaseEventSource) {}};

/// What the wheel reads of its table: a wait and a key price of none would free it for nothing, again and again.
inline constexpr UnlockNeed kTableNeeds[] = {{"time", 1}, {"ftue_time", 0}, {"skip_time", 0}, {"key", 1}};
/// The unlock table: "time", "ftue_time", "skip_time", "key"; the stored remote copy is laid over the authored one
/// when it holds them all.
std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> Table();
/// What keeps a remote document from being a table the wheel can use, or an empty text.
std::string TableFault(const Json& document);
/// Copies the wait lengths from the table the first time, and again where they ran out before the wheel was free.
void Init();
int64_t Now();  ///< World-clock seconds.
/// The stamp of a local time: whole seconds since 1970, rounded half to even.
int64_t StampSeconds(DateTime local);
int64_t GetLastUnlockedTime();
/// The first start of an install: the first wait runs from now. Returns the stamp as the local time it stands for.
DateTime StampFirstStart();
int64_t Timer();  ///< The current wait in seconds.
bool CanUnlockSpinWheel();
/// The wheel was found free and has not been spun since ("is_spinwheel_unlocked").
bool IsSpinWheelUnlocked();
/// Whether the wheel is free; when it is, marks it and raises "SpinWheel_Unlocked".
bool UpdateFreed();
/// Raises "SpinWheel_Unlocked", as a countdown that runs out does.
void TellUnlocked();
/// Seconds until the wheel is free; 0 once it is.
int64_t Remaining();
void SetUnlockTimeWithOffset(int64_t seconds);
/// A spin ended: the next wait starts now.
void RewardSelected();
/// Pays the table's keys to free the wheel at once; false when the keys fall short, which changes nothing but offers
/// the keys that are missing.
bool UnlockWithKeys(FirebaseEventSource source = FirebaseEventSource::store,
                    const std::string& buttonName = "spin_again_with_timer_on_screen", std::string_view key = "key");
/// Counts an ad that paid for the running video cut: a rewarded video, or another kind standing in for one.
void CountVideoCutAd(bool rewardedVideo);
/// One paid-out video cuts the wait by the skip time; returns the ads counted for it (rewarded videos, others). The
/// waits on show look again through `waitCut`.
std::pair<int, int> ApplyVideoCut();
/// The wait lengths come back from the table.
void Reset();
/// What the table asks for an unlock paid with the item of `key`.
int PriceOf(std::string_view key);
int KeyPrice();
int SkipSeconds();
bool KeysShort(std::string_view key = "key");  ///< Fewer of the item than the unlock costs.

}  // namespace SpinWheelStatus
