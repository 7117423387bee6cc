#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ads/ad_type.h"
#include "game/rewards/multiplier/multiplier_wheel.h"

class ItemCollector;

/// The wheel's offer: the pointer swings until the player stops it, a video pays the base times the stopped
/// multiplier, less the base already paid, and the wheel swings again for another try.
class MultiplierUpsell : public Component {
public:
    enum class UpsellState { Collect, Reward, Retry };

    Ref<MultiplierWheel> wheel;
    Ref<Object> collectPanel;  ///< With the stop button.
    Ref<Object> rewardPanel;   ///< While the video is asked for.
    Ref<Object> retryPanel;
    Ref<ui::Text> currentReward, earnedReward;
    Ref<Object> title, titleEnglish;
    Ref<Object> character, onboardCharacter;
    std::vector<std::string> charsSprites;
    Ref<ItemCollector> itemCollector;
    Ref<Object> rewardIcon, rewardIconHUD;  ///< Where the coins of a claim leave and land.

    UpsellState state = UpsellState::Collect;
    int baseAmount = 100;      ///< Coins.
    int multiplier = 0;        ///< Of the stopped sector.
    bool isRetry = false;      ///< A claim has been paid.
    std::vector<int> rewards;  ///< Claims paid: entry m - 1 for the multiplier m, up to the wheel's highest.
    std::string placementName;

    static constexpr float kAdDelay = 1.5f;   ///< Seconds from the stop to the video.
    static constexpr float kCreditDelay = 3;  ///< Seconds from the paid video to the coins, while they fly.

    void AssignReward(int amount);
    /// The stop button.
    void Collect();
    /// The first-time hook, for a screen that binds it.
    void Onboard();
    void SetState(UpsellState value);
    /// The outcomes of the claim's video: paid, once it has closed; or not paid, and the wheel swings again.
    void VideoPaid(AdType type);
    void VideoUnpaid();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateReward(int shownMultiplier);
    void RewardSelected(const std::string& feature, const RewardData& reward);
    std::string GetPlacementID() const;
    void UpdateLocalisation();
    void TriggerOnboardEvent(const std::string& action, const std::string& button);
    Routine ShowAd();
    Routine ClaimReward();
    /// Credits a paid claim that is still owed; once only.
    void CreditOwed();
    void ReportClaim(const std::string& placement, int extra);

    int owedCoins = 0;
    bool owesClaim = false;
    std::string owedPlacement;
};
