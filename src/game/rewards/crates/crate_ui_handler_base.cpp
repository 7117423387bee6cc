// The shared part of the two crate panels.

#include "game/rewards/crates/crate_ui_handler_base.h"
#include "game/rewards/crates/crate_system_ui_handler.h"

void CrateUIHandlerBase::Init(CrateSystemUIHandler* popup) {
    // Null keeps the popup set earlier, so a panel can refresh itself with Init(nullptr).
    if (popup) crateSystemUIHandlerRef = popup;
}

void CrateUIHandlerBase::ShowLocked(bool locked, const Ref<Object>& videoButton) {
    SetShown(videoButton, locked);
    SetShown(openButton, !locked);
    SetShown(readyGlow, !locked);
    SetShown(unlockPanel, locked);
}

void CrateUIHandlerBase::EndClaim() {
    // An ordinary refresh, with no crate opened since the last one, announces no claim.
    if (isOpened) {
        onRewardClaimedEvent();
        SetShown(unlockPanel, false);
    }
    isOpened = false;
}
