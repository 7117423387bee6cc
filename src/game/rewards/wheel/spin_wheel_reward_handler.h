#pragma once

#include <optional>
#include <string>
#include "game/rewards/wheel/spin_wheel.h"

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
