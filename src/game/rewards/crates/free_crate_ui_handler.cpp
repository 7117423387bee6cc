// The free crate's panel: its countdown and its videos.

#include "game/rewards/crates/free_crate_ui_handler.h"
#include <fmt/format.h>
#include <algorithm>
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/texts.h"
#include "game/level/rewards_link.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/crates/crate_system_ui_handler.h"

using namespace VNL::CrateSystem;

namespace {

void SetWords(const Ref<ui::Text>& label, const std::string& words) {
    if (label) label->text = words;
}

}  // namespace

void FreeCrateUIHandler::Init(CrateSystemUIHandler* popup) {
    CrateUIHandlerBase::Init(popup);
    if (CrateSystemManager::Instance().IsFreeCrateReady()) {
        onRewardReadyEvent();
        ShowLocked(false, FreeCrateUnlockByVideo);
        SetShown(FreeCrateTimer, false);
    } else {
        ShowLocked(true, FreeCrateUnlockByVideo);
        // The videos the model counts as owed: where none were recorded yet, the whole count of the wait, not one.
        SetWords(FreeCrateUnlockByVideoText, VNLGameConstants::GetTheLocaliseTextOfRemainingVideoAds(
                                                 static_cast<float>(CrateSystemManager::FreeVideosOwed()), true));
        SetShown(FreeCrateTimer, true);
    }
    EndClaim();
}

void FreeCrateUIHandler::InitTimer() {
    Stop(&FreeCrateUIHandler::Countdown);
    SetRemainingTime();
    Start(&FreeCrateUIHandler::Countdown);
}

Routine FreeCrateUIHandler::Countdown() {
    // Real time: a store that stops the game's clock still counts down. One countdown a panel: a new one replaces it.
    for (;;) {
        co_await RealSeconds(1);
        SetRemainingTime();
    }
}

void FreeCrateUIHandler::SetRemainingTime() {
    const int64_t left = CrateSystemManager::Instance().GetRemainingTime().count();
    if (!FreeCrateTimerText) return;
    if (left <= 0) {
        FreeCrateTimerText->text = fmt::format("{:02}:{:02}:{:02}", 0, 0, 0);
        // Ready by time: the panel turns ready, and says so on every tick while the crate waits.
        Init(nullptr);
        return;
    }
    // The hours, minutes and seconds of what is left; whole days are not shown.
    const int64_t seconds = left / 1000;
    FreeCrateTimerText->text =
        fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

void FreeCrateUIHandler::OnFreeCrate() {
    if (crateSystemUIHandlerRef && !isOpened) {
        isOpened = true;
        crateSystemUIHandlerRef->OpenCrate(CrateType::FREE);
    }
    // The level-won screen's crate tutorial ends with this tap.
    if (CrateFTUEHandler* tutorial = FindComponent<CrateFTUEHandler>()) tutorial->CrateClaimed();
}

void FreeCrateUIHandler::UnlockFreeCrate() {
    if (crateSystemUIHandlerRef) crateSystemUIHandlerRef->UnlockFreeCrate();
}
