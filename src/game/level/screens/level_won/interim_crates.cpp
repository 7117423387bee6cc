// The crates that may stand on the right of the level-won screen, and their tutorial.

#include "engine/animation/animator.h"
#include "game/analytics/analytics.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/level/rewards_link.h"
#include "game/level/screens/level_won/interim_highlighter.h"
#include "game/level/screens/level_won/interim_screen.h"

using VNLFirebaseEventsManager::DisplayInterimRightPanelFirebaseEvent;
using enum InterimScreen::RightSidePanelType;

namespace {

constexpr char kFirstFreeCrate[] = "FTUE_free_crate";

}  // namespace

bool InterimScreen::HoldsFreeCrate() const {
    return rightSidePanelType == FreeCrateDirectlyAvailable || rightSidePanelType == FreeCrateDirectlyNotAvailable;
}

bool InterimScreen::HoldsVipCrate() const {
    return rightSidePanelType == VIPCrateDirectlyAvailable;
}

void InterimScreen::OpenVipCratePanel() {
    if (!crateSystemUIHandler || !vipCratePanel) return;
    crateSystemUIHandler->InitVIPCrate();
    vipCratePanel->SetActive(true);
    rightSidePanelType = VIPCrateDirectlyAvailable;
    DisplayInterimRightPanelFirebaseEvent("show", "crate_vip", "claim", 0, "");
}

void InterimScreen::OpenFreeCratePanel() {
    if (!crateSystemUIHandler || !freeCratePanel) return;
    crateSystemUIHandler->InitFreeCrate();
    freeCratePanel->SetActive(true);
    // The first free crate on this screen is shown off: the rest dims once the crate has come in, until it is opened.
    if (crateFTUEHandler && VNLGameConstants::MarkFirstTime(kFirstFreeCrate))
        crateFTUEHandler->OnCrateDisplayedEvent().Add(*this, &InterimScreen::HighlightRightPanel);
    const bool isReady = crateSystemUIHandler->IsFreeCrateReady();
    rightSidePanelType = isReady ? FreeCrateDirectlyAvailable : FreeCrateDirectlyNotAvailable;
    DisplayInterimRightPanelFirebaseEvent("show", "crate_free", isReady ? "claim" : "video", 0,
                                          isReady ? "unlocked" : "locked");
}

void InterimScreen::WaitForCrateClaim() {
    Signal<>& claimed =
        HoldsVipCrate() ? crateSystemUIHandler->vipRewardClaimed : crateSystemUIHandler->freeRewardClaimed;
    claimed.Add(*this, [this] {
        nextReplayPanelLeftPanelAnimator->SetTrigger(triggerTurnOffNextButtonConst);
        coinCollectedGO->SetActive(true);
    });
}

// The crate's answer brings the player back to this screen with its buttons, not on to the next level: going on is
// theirs to choose, after a video as after a plain collect.
void InterimScreen::CrateAnswered(CratePanel& panel) {
    if (crateSystemUIHandler == &panel) nextReplayPanelLeftPanelAnimator->SetTrigger(triggerStartConst);
}

void InterimScreen::HighlightRightPanel() {
    crateFTUEHandler->OnCrateDisplayedEvent().Remove(*this);
    crateFTUEHandler->OnCrateClaimedEvent().Add(*this, &InterimScreen::OnCrateClaimed);
    highlighter->HighlightRightPanel();
    CrateFTUEEvent("shown");
}

void InterimScreen::OnCrateClaimed() {
    if (crateFTUEHandler) crateFTUEHandler->OnCrateClaimedEvent().Remove(*this);
    highlighter->ResetHighlights();
    CrateFTUEEvent("tap");
}

void InterimScreen::CrateFTUEEvent(const std::string& action) {
    AnalyticsEvent event("display_ftue_level");
    event.Add("content_name", ToLower(EnumName(VNLGameConstants::curMode))).Level();
    event.Add("action", action).Add("ftue_flow", "free_crate").Send();
}
