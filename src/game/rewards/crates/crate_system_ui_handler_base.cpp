// The bases of the crate popups.

#include "game/rewards/crates/crate_system_ui_handler_base.h"
#include "engine/base/log.h"

void VNL::CrateSystem::Popup::Show() {
    LogInfo("Show");
    Enable(false);
}

// The popup itself is the key of both subscriptions, which is how OnDisable finds them again. The
// lambdas call virtual methods, so an event reaches the override of the derived popup; a derived
// OnEnable has to call this one to hear them.
void VNL::CrateSystem::CrateSystemUIHandlerBase::OnEnable() {
    CrateSystemManager::OnUpdateCrateSystemUIEvent.Add(
        *this, [this](CrateSystemUIHandler* popup) { UpdateCrateSystemUI(popup); });
    CrateSystemManager::OnClaimRewardEvent.Add(
        *this, [this](int multipler, CrateSystemUIHandler* popup) { ClaimRewardEvent(multipler, popup); });
}

void VNL::CrateSystem::CrateSystemUIHandlerBase::OnDisable() {
    CrateSystemManager::OnUpdateCrateSystemUIEvent.Remove(*this);
    CrateSystemManager::OnClaimRewardEvent.Remove(*this);
}

// Only logs, so a popup without its own override ignores the refresh.
void VNL::CrateSystem::CrateSystemUIHandlerBase::UpdateCrateSystemUI(CrateSystemUIHandler*) {
    LogInfo("UpdateCrateSystemUI base");
}

void VNL::CrateSystem::CrateSystemUIHandlerBase::ClaimRewardEvent(int, CrateSystemUIHandler*) {
    LogInfo("ClaimRewardEvent base");
}
