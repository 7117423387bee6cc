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
/// Whether the wheel is free; the first time it is found so after a spin, marks it and raises "SpinWheel_Unlocked".
bool UpdateFreed();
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
/// One paid-out video cuts the wait by the skip time; returns the ads counted for it (rewarded videos, others).
std::pair<int, int> ApplyVideoCut();
/// The wait lengths come back from the table.
void Reset();
/// What the table asks for an unlock paid with the item of `key`.
int PriceOf(std::string_view key);
int KeyPrice();
int SkipSeconds();
bool KeysShort(std::string_view key = "key");  ///< Fewer of the item than the unlock costs.

}  // namespace SpinWheelStatus

class Timer;

/// The wheel's wait on a screen or in its popup: the countdown, the label of what one video cuts, and the key and video
/// buttons that free the wheel at once or cut the wait. The wait itself is shared by every handler.
class SpinWheelStatusHandler : public Component {
public:
    static constexpr char spinWheelUnlockedEvent[] = "SpinWheel_Unlocked";
    static constexpr char spinWheelRewardedEvent[] = "SpinWheel_Rewarded";
    static constexpr char unlockKey[] = "SpinWheel_last_unlock";
    static constexpr char unlockKey_ftue[] = "SpinWheel_last_unlock_ftue";
    static constexpr char timeKey[] = "time";
    static constexpr char ftue_timeKey[] = "ftue_time";
    static constexpr char skip_time[] = "skip_time";
    static constexpr char priceItemKey[] = "key";

    /// The wait panel: the countdown with the key and video buttons. The handler's own object unless laid out apart.
    Ref<Object> statusPanel;
    /// What one video cuts: in hours, and in minutes and seconds once less than that is left.
    Ref<ui::Text> timerText, timerTextMins;
    Ref<Object> timerPanel;
    Ref<::Timer> timer;
    /// The countdown was set up by the last `UpdateUI`.
    bool timerUpdated = false;
    FirebaseEventSource source = FirebaseEventSource::store;
    /// The last unlock was paid with keys.
    bool IsPurchaseUnlock = false;
    /// "on_screen" on a screen's entry, "in_popup" in the popup.
    std::string spinAgainButtonName = "on_screen";
    std::string watchVideoTextKeyTimerHour = "Timer.skiphour.Text";
    std::string watchVideoTextKeyMinutes = "Timer.SkipMinutes.text";
    /// What a video cuts when that is not a whole number of hours.
    std::string watchVideoTextKeyCutMinutes = "Timer.skipminutes.Text";
    /// The popup's own face of the wait, which goes with the popup: its going leaves the popups queued behind it.
    bool partOfPopup = false;

    /// The wait between spins, and before the first spin of an install, in seconds.
    static constexpr Stored<int> interval{"spin_interval", 14400};
    static constexpr Stored<int> interval_ftue{"spin_interval_ftue", 14400};
    /// The wheel was found free and has not been spun since.
    static constexpr Stored<bool> isSpinWheelUnlocked{"is_spinwheel_unlocked", false};

    static bool CanUnlockSpinWheel() { return SpinWheelStatus::CanUnlockSpinWheel(); }
    static int64_t Timer() { return SpinWheelStatus::Timer(); }
    static int64_t GetLastUnlockedTime() { return SpinWheelStatus::GetLastUnlockedTime(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Pays the keys of `key` to free the wheel at once; too few offer the missing ones and change nothing else.
    void Unlock(const std::string& key);
    void UnlockWithKeys() { Unlock(priceItemKey); }
    void WatchVideoToDeductTimer();
    /// A spin ended on a reward: the next wait starts now.
    void RewardSelected();
    /// The wheel free: the panel goes and "SpinWheel_Unlocked" is told; else the countdown runs to the end of the wait.
    void UpdateUI();
    void UpdateTimer();
    std::string CutWords(int skip) const;
    void OnTimerFired();
    /// The wait lengths come back from the table.
    void Reset();
    bool IsUnlockedWithTimerReset();
    void SetVisibility(bool on);
    void SetTimerVisibility(bool on);
    void SetUnlockTimeWithOffset(int64_t seconds) { SpinWheelStatus::SetUnlockTimeWithOffset(seconds); }

private:
    bool listening = false;
};

class SpinWheelPopup;
class ItemCollector;

/// The prize panel of the wheel's popup: the prize, and the offer to double it with a video.
class SpinWheelRewardHandler : public Component {
public:
    Ref<ItemCollector> itemController;  ///< The fly-in of the prize's icons.
    Ref<VNL::SpinWheel::SpinWheelController> wheelController;
    Ref<Object> rewardPanel;
    Ref<ui::Image> rewardIcon;
    Ref<ui::Text> rewardCount;
    int multiplier = 2;
    Ref<Object> multiplierButton;
    /// The prize's icon and doubled count on the double-it button.
    Ref<ui::Image> multiplierRewardIcon;
    Ref<ui::Text> multiplierRewardCount;
    /// Shown once the prize is the player's.
    Ref<Object> rewardClaimedPanel;
    Ref<Object> ClaimedButton;
    /// The icons that fly to the coin, key and blueprint counters.
    std::string coinItemPrefab = "coin", keyItemPrefab = "key", bpItemPrefab = "blueprint";
    /// The coin, key and blueprint counters the icons fly to, and where they leave from.
    Ref<Object> coinItemTransform, keyItemTransform, bpItemTransform, claimTransform;
    /// Where the doubled prize stands on the double-it offer. A doubled prize's icons leave from `claimTransform` all
    /// the same, as a claimed one's do.
    Ref<Object> claimMultiplierTransform;
    /// The counter of a wallet item and the icon that flies to it; none for an item the wallet does not count.
    struct Counter {
        Ref<Object> transform;
        std::string icon;
    };
    std::optional<Counter> CounterOf(int itemId) const {
        switch (itemId) {
            case 1000: return Counter{coinItemTransform, coinItemPrefab};
            case 1001: return Counter{bpItemTransform, bpItemPrefab};
            case 1002: return Counter{keyItemTransform, keyItemPrefab};
            default: return std::nullopt;
        }
    }
    /// 1 until a video has doubled the prize on show; back to 1 whenever the panel goes.
    int currentMultiplier = 1;
    /// A video multiplied the prize: by how much.
    Signal<int> onRewardMultipliedEvent;
    /// The screen the wheel is offered on, set by the popup.
    static inline FirebaseEventSource Source = FirebaseEventSource::store;

    /// The placement named when no video can double the prize.
    static std::string GetAdPlacementForDoubleReward() {
        return Source == FirebaseEventSource::endscreen ? "rv_double_minigame_levelend" : "rv_double_minigame";
    }

    void OnEnable() override { UpdateUI(); }
    void OnDisable() override { currentMultiplier = 1; }
    /// Offers a new prize: claim and double-it answer again, and the panel shows.
    void Show();

    /// Shows the wheel's prize, times `currentMultiplier`, with the offer to double it while it stands at 1.
    void UpdateUI();
    void MultiplyReward();
    void ApplyMultiplier();
    /// The prize is the player's: claim and double-it no longer answer.
    void DisableButtonsAndEnablerewardClaimed();
    void DisableMultiplierButton();
    /// Whether claim and double-it still answer.
    bool IsInteractable() const { return interactable; }

private:
    bool interactable = true;
};

/// The popup that holds the wheel, its wait with the key and video buttons, and the prize panel; it pays the prize
/// with the fly-in and hides the banner while it is open. The popup manager makes it from `ResourcePath`.
class SpinWheelPopup : public Popup {
public:
    static constexpr char ResourcePath[] = "Popups/SpinWheelPopup";
    /// What the entry copies onto the template before it opens it.
    struct Data : IPopupData {
        FirebaseEventSource source = FirebaseEventSource::store;
        explicit Data(FirebaseEventSource source) : source(source) {}
    };

    Ref<VNL::SpinWheel::SpinWheelController> wheelController;
    Ref<SpinWheelRewardHandler> rewardHandler;
    Ref<Object> tapPointer, closeButton, spinButton;
    /// The wait: the popup's own until the entry that opens it hands over its own.
    Ref<SpinWheelStatusHandler> statusHandler;
    /// The popup's face of that wait, with its key and video buttons, standing above the screen's. It follows
    /// `statusHandler` and acts through it.
    Ref<SpinWheelStatusHandler> statusView;
    Ref<Object> flyLayer;
    /// The wheel with its wait, which steps aside while the prize stands beside it, so that the lit sector shows.
    Ref<Object> wheelColumn;
    VNL::Reward::RewardData reward;
    /// The screen the wheel is offered on, for the reports and the double-it placement.
    FirebaseEventSource source = FirebaseEventSource::store;
    bool isBannerActive = false;

    void OnDestroy() override;

    using Popup::Init;
    /// Its own set-up once it is open: the wheel is freed when its wait has passed, the banner goes.
    void Init();
    /// Takes the entry's wait as its own and sets itself up: the spin's end, a paid unlock and the popup's key and
    /// video buttons go through the entry's handler from then on.
    void SetStatuHandler(SpinWheelStatusHandler& handler);
    /// Closes once, never while the wheel turns; a prize not yet paid is credited as the popup goes.
    void Close() override;
    bool IsOpen() const { return CurrentState() == State::Opened && !closing; }
    /// Whether the prize on show was paid.
    bool IsPaid() const { return paid; }

    void ClaimReward();
    void OnRewardMultiplied(int times);
    /// The wheel came free while the popup is open.
    void OnFeatureUnlocked();
    /// Closes the popup 3 seconds on.
    void CloseDelay();
    /// Flies `icon` from `from` to `to`; the popup closes as they land or 3 seconds on, whichever comes first.
    void CollectAnimation(Object& from, Object& to, const std::string& icon);
    /// The key button: too few keys make way for the offer of the missing ones.
    void UnlockWithKeys();
    /// The video button: a video cuts the wait.
    void WatchVideoToDeductTimer();

private:
    void OnSpinStarted();
    void OnRewardSelected(const std::string& feature, const VNL::Reward::RewardData& reward);
    /// Credits the prize once, `times` over; false when it was credited already.
    bool Credit(int times);
    /// The prize's icons fly to their counter, and the popup closes.
    void FlyIn();
    Routine ShowCloseLater();
    /// Runs `step` on the wait and on the popup's face of it.
    template <class Step>
    void OnWait(Step step) {
        if (statusHandler) step(*statusHandler);
        if (statusView && statusView != statusHandler) step(*statusView);
    }
    /// The counters show the wallet.
    void ShowBalances();
    Routine ClosePopupWithDelay();
    /// Slides the wheel aside for the prize, or back to the middle once the prize has gone.
    void StagePrize(bool shown);

    bool paid = true;
    bool initialised = false;
    bool closing = false;
};

/// Builds the popup's content onto the popup's root.
void BuildSpinWheelPopup(Object& root);

/// The wheel's entry on a screen: the wait with its key and video buttons, and the button that opens the popup once
/// the wheel is free.
class SpinWheelUIHandler : public Component {
public:
    /// The wait of this entry.
    Ref<SpinWheelStatusHandler> statusHandler;
    /// The popup to open.
    std::shared_ptr<PopupTemplate> spinWheelPopupPrefab;
    /// The popup opened from this entry, while it is open.
    Ref<SpinWheelPopup> popup;
    /// The button that opens the popup, shown while the wheel is free.
    Ref<Object> spinEntryButton;
    /// Hint shown while the wheel is free; optional.
    Ref<Object> tapPointer;
    /// The screen the wheel is offered on, for the reports and the double-it placement.
    FirebaseEventSource source = FirebaseEventSource::store;
    /// The popup has already been opened for the current key unlock.
    bool isPopupTriggeredForPurchase = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Opens the popup through the popup manager; it is set up a frame later.
    void Spin();
    void OnUnlocked();
    void OnSpinWheelRewarded();

private:
    Routine SetUpPopup();
};

/// A gift picture on a screen that offers the wheel: each time the screen starts it shows one of `giftImages`, picked
/// uniformly.
class RandomImageChangeOfGift : public Component {
public:
    std::vector<std::string> giftImages;

    void OnStart() override;
};

/// Builds the wheel's entry card into `host`.
SpinWheelUIHandler& BuildSpinWheel(Object& host);
/// A small entry for a row of buttons: a button that opens the popup, the countdown on it and a blip while it is free.
SpinWheelUIHandler& BuildSpinWheelButton(Object& host, FirebaseEventSource source);
