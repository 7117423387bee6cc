#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/openworld/base_event.h"

namespace ui {
class Text;
}  // namespace ui
class OpenWorldRewarMultiplierManager;
class StarDisplay;
struct _DynamicCarProperties;

/// The win screen of a challenge event: the stars, the reward, the penalty for hits or broken rules and the total,
/// which it pays once a showing; then the VIP crate's progress and the reward multiplier.
class OpenWorldEventsRewardScreen : public Component {
public:
    /// The coins paid by the last win: the multiplier's base.
    static inline int totalEarnings = 0;

    Ref<ui::Text> coinbalanceText;
    Ref<Object> thisPanel;
    Color penaltyColor = Color::Hex(0xff3b30);
    Ref<ui::Text> titleText;
    std::array<std::string, 3> titleTextForStars;  ///< Text keys for one, two and three stars.
    Ref<StarDisplay> starDisplay;
    Ref<ui::Text> totalFaretext, damagesNoText, damagePenaltyText, rulesBrokenText, rulesPenaltyText, totalEarningstext;
    // The figures of the last showing of each kind; a kind writes only its own.
    int damageCaused = 0, rulesBroken = 0, damagePenalty = 0, rulesBrokenPenalty = 0, starsWon = 0;
    Ref<BaseEvent> curretEvent;
    Ref<Object> rulesPanel, damagesPanel;
    Ref<OpenWorldRewarMultiplierManager> owRewardMultiplier;
    Ref<Object> vipProgresspanel;
    std::shared_ptr<_DynamicCarProperties> car;  ///< The car the event was driven in, for analytics.

    void Update() override;
    void Show(BaseEvent& event);
    void CalculateStats();
    void GiveTotalEarnings();
    void UpdateStatsDisplay();
    void UpdateTitleText();
    void HideRewardsPanel();
    void BackToOpenWorld();
    void NextChallenge();
    void SetLevelFromSource();
    /// Reports a tap on a button of this screen or of the level end after it.
    void MultiplierButtonForEvents(const std::string& button);
    bool IsShowing() const { return thisPanel && thisPanel->IsActive(); }
    /// While the level end stands over the city, the screen stays up beneath it unseen and untouched, for the level
    /// end hands back to it.
    void Veil(bool veiled);

private:
    int rewardValue = 0;  ///< Of the event shown.
    void ReportWin();
};
