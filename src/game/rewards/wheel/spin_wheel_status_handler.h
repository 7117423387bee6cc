#pragma once

#include <string>
#include "game/rewards/wheel/spin_wheel.h"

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

    /// Seconds one video cuts from the wait, shared by every wait: as authored, but the table's value in the run that
    /// first copies the waits.
    static inline int skip_timer = 3600;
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
