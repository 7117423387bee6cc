// The dots on the buttons that lead to the crates and the spin wheel.

#include "game/rewards/crates/crate_button_blip_show.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/core/lib/event_broker.h"
#include "game/rewards/crate_system_manager.h"
#include "game/rewards/wheel/spin_wheel.h"

using namespace VNL::CrateSystem;

// Every subscription leads to Refresh, which ignores the event's arguments and works the dot out
// anew, so repeated events or events in another order give the same result. The component itself
// is the key under which each listener is later removed.
void CrateButtonBlipShow::OnEnable() {
    CrateSystemManager::OnUpdateCrateSystemUIEvent.Add(*this, [this](CrateSystemUIHandler*) { Refresh(); });
    CrateSystemManager::OnClaimRewardEvent.Add(*this, [this](int, CrateSystemUIHandler*) { Refresh(); });
    CrateSystemManager::OnCrateOpened.Add(*this, [this](CrateType, const CRewardData&, int) { Refresh(); });
    VNL::Events::EventBroker::AddListener("SpinWheel_Unlocked", *this, &CrateButtonBlipShow::Refresh);
    // Time alone can make a crate ready, or free the wheel.
    Every(1, 1, &CrateButtonBlipShow::Refresh);
    // Events raised while the button was disabled went unheard, so the dot is brought up to date
    // here.
    Refresh();
}

// Mirrors OnEnable: a listener or timer added there needs its removal here, or it would outlast
// the disabling.
void CrateButtonBlipShow::OnDisable() {
    CrateSystemManager::OnUpdateCrateSystemUIEvent.Remove(*this);
    CrateSystemManager::OnClaimRewardEvent.Remove(*this);
    CrateSystemManager::OnCrateOpened.Remove(*this);
    VNL::Events::EventBroker::RemoveListener("SpinWheel_Unlocked", *this, &CrateButtonBlipShow::Refresh);
    Cancel(&CrateButtonBlipShow::Refresh);
}

void CrateButtonBlipShow::Refresh() {
    // Available is virtual, so the listeners and the timer set up by the base class also serve the
    // derived dot, with its wider condition.
    SetShown(blipImage, Available());
}

bool CrateButtonBlipShow::Available() const {
    return CrateSystemManager::Instance().IsCrateAvailable();
}

void CrateAndSpinWheelButtonBlipShow::OnEnable() {
    if (!rewardUnlockConfig) rewardUnlockConfig = SpinWheelStatus::Table();
    const std::string delivered = prefs::GetString("spin_wheel_unlock");
    // Empty delivered text leaves the table with the contents it already has.
    if (!delivered.empty()) rewardUnlockConfig->Init(delivered);
    // The base call comes after the table is loaded because it ends in a Refresh, which may ask
    // about the wheel through Available.
    CrateButtonBlipShow::OnEnable();
    scenes::unloaded.Add(*this, &CrateAndSpinWheelButtonBlipShow::SceneUnloaded);
    VNL::SpinWheel::SpinWheelController::WheelRewardEvent.Add(*this, &CrateAndSpinWheelButtonBlipShow::WheelRewarded);
}

void CrateAndSpinWheelButtonBlipShow::OnDisable() {
    CrateButtonBlipShow::OnDisable();
    scenes::unloaded.Remove(*this);
    VNL::SpinWheel::SpinWheelController::WheelRewardEvent.Remove(*this);
}

bool CrateAndSpinWheelButtonBlipShow::IsUnlockedWithTimerReset() {
    return SpinWheelStatus::CanUnlockSpinWheel();
}

bool CrateAndSpinWheelButtonBlipShow::Available() const {
    // The wheel is asked only when no crate is available.
    return CrateButtonBlipShow::Available() || IsUnlockedWithTimerReset();
}

void CrateAndSpinWheelButtonBlipShow::WheelRewarded(bool) {
    // Crates are not consulted here; the next Refresh, from an event or the one-second timer,
    // counts them again.
    SetShown(blipImage, IsUnlockedWithTimerReset());
}
