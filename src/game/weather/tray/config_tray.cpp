/*
 * Shows, opens and closes the weather tray and runs its preset buttons. Opening the tray starts a
 * routine that closes it after trayIdleTime; a press on a preset button renews
 * timeOfLastInteraction, which that routine reads, and so keeps the tray open. The buttons ask the
 * manager for a new preset and grey themselves when its OnConfigChanged signal names their own.
 */
#include "game/weather/tray/config_tray.h"

#include "engine/ui/controls.h"
#include "game/analytics/catalogue/free_drive_events.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/loading/loading_visualiser.h"
#include "game/weather/config_manager.h"

namespace {

using Manager = VNL::WaToD::VNL_WaToD_ConfigManager;

constexpr Stored<int> kSeen{WaToDConfigTray::ftueKey, 0};

bool InFreeDrive() {
    return VNLGameConstants::curMode == ChapterMode::FREE;
}

}  // namespace

void WaToDConfigTray::OnCreate() {
    canvasGroup = Self().Get<ui::Group>();
    timeOfLastInteraction = 0;
}

void WaToDConfigTray::OnStart() {
    ToggleTrayIconVisibility(InFreeDrive());
    // Set apart from the visibility, so whoever shows the tray later must allow touches too, as
    // WeatherStage::ShowTray does.
    canvasGroup->blocksTouches = InFreeDrive();
}

void WaToDConfigTray::ToggleTrayIconVisibility(bool status) {
    canvasGroup->alpha = status ? 1 : 0;
    canvasGroup->interactable = status;
    // The hint waits for the end of loading, and only in a session whose count equals that of the
    // last open world session.
    if (status && VNLGameConstants::SessionCounter.Get() == VNLGameConstants::OpenWorldLastSessionCounter.Get()) {
        LoadingVisualiser::OnLoadingDone.Add(*this, &WaToDConfigTray::OnLoadingDoneCallback);
    }
}

void WaToDConfigTray::OnLoadingDoneCallback() {
    // Unsubscribing first makes this a single call: later loadings do not bring the hint back
    // unless the tray is shown anew.
    LoadingVisualiser::OnLoadingDone.Remove(*this);
    AttemptToPlayFTUEAnimation();
}

bool WaToDConfigTray::CheckIfFTUEAndSetFlag() {
    // Asking also sets the flag, so only the first caller gets true and the answer must not be
    // thrown away.
    if (kSeen != 0) return false;
    kSeen = 1;
    return true;
}

void WaToDConfigTray::TrayInteractionEvent() {
    timeOfLastInteraction = static_cast<float>(clocks::Time());
}

void WaToDConfigTray::ToggleTrayState(bool isOpen) {
    isOpen ? OpenTray() : CloseTray();
    // Only this path is logged. The idle routine calls CloseTray directly, so a tray that closes
    // by itself sends no events.
    EventPairs parameters{{"action", isOpen ? "tap" : "close"}};
    if (InFreeDrive()) VNLFirebaseEventsManager::AddOpenWorldEventDetailsToList(parameters);
    VNLFirebaseHelper::LogFTUEEvent("ftue_tap_light_toggle_icon", "", parameters);
    VNLFirebaseHelper::LogFireBaseEvent("tap_light_toggle_icon", parameters);
}

void WaToDConfigTray::OpenTray() {
    openTrayButton->SetActive(false);
    closeTrayButton->SetActive(true);
    trayAnimation.PlayForward();
    StopFTUEAnimation();
    // Must come before the routine starts: with an old time still in place the idle wait would be
    // over at once and the tray would shut as it opened.
    TrayInteractionEvent();
    Start(&WaToDConfigTray::CloseWhenIdle);
}

void WaToDConfigTray::CloseTray() {
    openTrayButton->SetActive(true);
    closeTrayButton->SetActive(false);
    trayAnimation.PlayBackward();
    // Ends the wait when the tray is closed by hand, so that it cannot close a tray opened again
    // later. The routine also comes through here itself, as its last step.
    Stop(&WaToDConfigTray::CloseWhenIdle);
}

void WaToDConfigTray::StopFTUEAnimation() {
    Tween::KillAll(*canvasGroup, true);
}

Routine WaToDConfigTray::CloseWhenIdle() {
    while (clocks::Time() - timeOfLastInteraction < trayIdleTime) co_await NextFrame();
    CloseTray();
}

void WaToD_ConfigChangeButton::OnCreate() {
    // OnConfigChanged uses the button, so it has to be found before OnEnable or OnStart asks for
    // the current preset.
    button = Self().Get<ui::Button>();
}

void WaToD_ConfigChangeButton::OnStart() {
    button->clicked.Add(*this, &WaToD_ConfigChangeButton::OnButtonPressed);
    // Asked again for a manager that did not exist yet when the button was enabled.
    if (Manager::instance) OnConfigChanged(Manager::instance->CurrentConfigPreset());
}

void WaToD_ConfigChangeButton::OnEnable() {
    Manager::OnConfigChanged.Add(*this, &WaToD_ConfigChangeButton::OnConfigChanged);
    // A button shown again after a change in its absence greys the right preset at once.
    if (Manager::instance) OnConfigChanged(Manager::instance->CurrentConfigPreset());
}

void WaToD_ConfigChangeButton::OnDisable() {
    Manager::OnConfigChanged.Remove(*this);
}

void WaToD_ConfigChangeButton::OnConfigChanged(VNL::WaToD::ConfigPresets changedConfig) {
    // The preset in force cannot be picked again; a change to another one frees its button.
    button->interactable = changedConfig != ConfigToChange;
}

void WaToD_ConfigChangeButton::OnButtonPressed() {
    // Logged before the change, because the event names the preset being left, which the manager
    // still reports as current only until ChangeConfig runs.
    TapModeEvent();
    WaToDConfigTray::TrayInteractionEvent();
    ChangeConfig(ConfigToChange);
}

void WaToD_ConfigChangeButton::TapModeEvent() const {
    if (const Ref<Manager> manager = Manager::instance) {
        VNLFirebaseEventsManager::TapModesTray(EnumName(manager->CurrentConfigPreset()), EnumName(ConfigToChange),
                                               manager->LastModePlayTime());
    }
}

void WaToD_ConfigChangeButton::ChangeConfig(VNL::WaToD::ConfigPresets configToChange) const {
    if (const Ref<Manager> manager = Manager::instance) manager->ChangeConfig(configToChange, true);
}
