#include "game/events/hud/events_hud_manager.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/run_state.h"
#include "game/events/library/event_screens.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/events/speed/sprint_ui_manager.h"
#include "game/level/events_link.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"
#include "game/theme/theme.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/respawn/safe_point_respawn.h"

namespace {

const char* StateName(BaseEvent::EventState state) {
    constexpr const char* kNames[] = {"INIT", "ACCEPT", "REJECT", "COMPLETED", "FAILED", "RETRY", "ABORT"};
    return kNames[static_cast<int>(state)];
}

bool InFreeDrive() {
    return VNLGameConstants::curMode == ChapterMode::FREE;
}

}  // namespace

void EventsHUDManager::OnCreate() {
    Instance = this;
    if (InFreeDrive()) ShowOWForceSpawnButton();
}

void EventsHUDManager::OnEnable() {
    EventHandler::OnChangeInEvent.Add(*this, &EventsHUDManager::EventOperated);
    EventScreens::showStuntsRespawnPanel.Add(*this, &EventsHUDManager::ShowStuntsRespawnPanel);
}

void EventsHUDManager::OnDisable() {
    EventHandler::OnChangeInEvent.Remove(*this, &EventsHUDManager::EventOperated);
    EventScreens::showStuntsRespawnPanel.Remove(*this, &EventsHUDManager::ShowStuntsRespawnPanel);
}

void EventsHUDManager::ShowStuntsRespawnPanel(bool on) {
    SetShown(stuntsRespawnPanel, on);
}

void EventsHUDManager::RespawnStuntCar() {
    if (OWSafePointRespawn::instance) OWSafePointRespawn::instance->RespawnCar();
}

void EventsHUDManager::ShowOWForceSpawnButton() {
    SetShown(forceSpawnBtn, true);
}

void EventsHUDManager::HideOWForceSpawnButton() {
    SetShown(forceSpawnBtn, false);
}

void EventsHUDManager::EventOperated(BaseEvent* event) {
    if (!event) {
        ShowOWForceSpawnButton();
        return;
    }
    LogError(Format("Change in Event:{0}", StateName(event->_eventState)));
    if (event->_eventState == BaseEvent::EventState::ABORT) {
        ShowOWForceSpawnButton();
    } else {
        HideOWForceSpawnButton();
    }
}

std::string EventsHUDManager::SpeedText(float speed) {
    const int shown = RoundToInt(speed);
    const auto run = SprintUIManager::instance;
    const bool under = run && SprintVariables::SprintDriveStarted && run->targetSpeedLimit > static_cast<float>(shown);
    // The run's targets are in miles an hour in every language, so the read-out is too: in the HUD's words for them,
    // which every table gives in miles.
    return Tr("HUD.Speed", Format("{0}{1}</color>", under ? "<color=red>" : "<color=white>", shown));
}

void EventsHUDManager::UpdateSpeed(float speed) {
    if (eventsSpeedText) eventsSpeedText->text = SpeedText(speed);
}

void EventsHUDManager::FindHud() {
    const auto hud = UIManager::ui();
    if (!hud) return;
    if (!GarageButton) GarageButton = hud->GarageButton;
    if (!EventsButton) EventsButton = hud->eventsButton;
    bool found = false;
    if (!forceSpawnBtn && hud->respawnButton) {
        forceSpawnBtn = hud->respawnButton;
        found = true;
    }
    if (!pauseButton && hud->pauseButton) pauseButton = hud->pauseButton->Get<ui::Frame>();
    if (!OriginalDamagePanel && !hud->objectsToHideOnInstructorPopUp.empty() &&
        hud->objectsToHideOnInstructorPopUp[0]) {
        OriginalDamagePanel = hud->objectsToHideOnInstructorPopUp[0]->Get<ui::Frame>();
        // Free drive keeps the damage panel where the HUD puts it.
        if (OriginalDamagePanel) valetParkingdamagePanelPosition = OriginalDamagePanel->Position();
    }
    if (pauseButton && !pauseButtonPlaceHolder) {
        // The free-drive place of the pause button is where the HUD lays it out.
        Object& holder = pauseButton->Self().Parent()->AddChild("pauseButtonPlaceHolder");
        ui::Frame& frame = holder.Add<ui::Frame>();
        frame.anchorMin = pauseButton->anchorMin;
        frame.anchorMax = pauseButton->anchorMax;
        frame.pivot = pauseButton->pivot;
        frame.floats = true;
        frame.SetPosition(pauseButton->Position());
        pauseButtonPlaceHolder = frame;
    }
    // A respawn button found late follows the event that runs.
    if (found) {
        const BaseEvent* event = EventHandler::Registered();
        SetShown(forceSpawnBtn,
                 !event || event->_eventState == BaseEvent::EventState::ABORT || !EventHandler::IsEventActive());
    }
}

void EventsHUDManager::ShowHudSpeed(bool on) {
    // The speed-control panel reads the speed out itself, against the target; a second read-out beside it only
    // competes with it.
    const auto hud = UIManager::ui();
    if (!hud || !hud->speedText) return;
    if (Object* readout = hud->speedText->Self().Parent()) readout->SetActive(on);
}

void EventsHUDManager::MovePauseButton() {
    if (!pauseButton || !pauseButtonPlaceHolder) return;
    pauseButton->anchorMin = pauseButtonPlaceHolder->anchorMin;
    pauseButton->anchorMax = pauseButtonPlaceHolder->anchorMax;
    pauseButton->SetPosition(pauseButtonPlaceHolder->Position());
}

void EventsHUDManager::Update() {
    GameManager* level = GameManager::Current();
    if (!level) return;
    FindHud();
    Object* damagePanel = OriginalDamagePanel ? &OriginalDamagePanel->Self() : nullptr;
    if (!InFreeDrive()) {
        SetShown(speedControlEventPanel, false);
        if (damagePanel) damagePanel->SetActive(true);
        return;
    }
    MovePauseButton();
    const auto placeDamagePanel = [&] {
        if (OriginalDamagePanel) OriginalDamagePanel->SetPosition(valetParkingdamagePanelPosition);
    };
    if (!EventHandler::IsEventActive()) {
        ShowHudSpeed(true);
        const bool riding = MissionManager::IsMissionActive();
        SetShown(EventsButton, !riding);
        SetShown(GarageButton, !riding);
        if (damagePanel) damagePanel->SetActive(true);
        placeDamagePanel();
        SetShown(speedControlEventPanel, false);
        return;
    }
    SetShown(EventsButton, false);
    SetShown(GarageButton, false);
    BaseEvent* event = EventHandler::Registered();
    auto* speed = dynamic_cast<SpeedControlEvent*>(event);
    ShowHudSpeed(!speed);
    if (speed) {
        if (damagePanel) damagePanel->SetActive(false);
        // The end screens and the level end stand alone: the run's read-out goes with the run. Left on, the panel
        // stands under the end screens' top buttons.
        const auto screens = OpenWorldEventsUIManager::instance;
        SetShown(speedControlEventPanel,
                 !screens || !(screens->IsLoseScreenShowing() || screens->AnyResultsScreensActive()));
        UpdateSpeed(level->myCar ? level->myCar->speed : 0);
        const int damages = speed->result.GetDamageCount(level->currentDamage, level->maxDamage);
        if (eventsDamageText) eventsDamageText->text = Tr(damageString, damages);
    } else if (dynamic_cast<ValetParkingEvent*>(event)) {
        if (damagePanel) damagePanel->SetActive(true);
        placeDamagePanel();
        SetShown(speedControlEventPanel, false);
        // The lose screen stands alone: no notice of the HUD over it.
        const auto hud = UIManager::ui();
        const auto screens = OpenWorldEventsUIManager::instance;
        if (screens && screens->IsLoseScreenShowing() && hud && hud->notificationPanel)
            hud->notificationPanel->SetActive(false);
    } else if (dynamic_cast<StuntEvent*>(event)) {
        if (damagePanel) damagePanel->SetActive(true);
        SetShown(speedControlEventPanel, false);
    }
}

void EventsCameraStatic::OnCreate() {
    eventsCamera = Self().Get<Camera>();
    if (eventsCamera) eventsCamera->Self().SetActive(false);
}

void EventsCameraStatic::ToggleEventsCamera(bool flag) {
    if (!eventsCamera) return;
    // Wherever the event ran, the screens over it look at the player's car: behind it and above, looking down on it.
    const GameManager* level = GameManager::Current();
    if (flag && level && level->myCar) {
        constexpr float kBehind = 14, kAbove = 7;
        const Object& car = level->myCar->Self();
        Vec3 back = car.Rotation() * -kForward;
        back.y = 0;
        back = glm::length(back) > 0.01f ? glm::normalize(back) : -kForward;
        Object& eye = eventsCamera->Self();
        eye.SetPosition(car.Position() + back * kBehind + kUp * kAbove);
        eye.LookAt(car.Position() + kUp);
    }
    eventsCamera->Self().SetActive(flag);
}

EventsHUDManager& BuildEventsHud(Object& root) {
    Object& holder = root.AddChild("EventsHUD");
    EventsHUDManager& manager = holder.Add<EventsHUDManager>();
    const ui::Node canvas = theme::Screen(holder, "EventsHUDCanvas", theme::kHudOrder);
    const ui::Node panel =
        theme::Glass(canvas, "speedControlEventPanel").Round().At(ui::kTop, {0, -14}).Row(18, {18, 8});
    theme::Icon(panel, "speed", 28).Tint(theme::kAmber);
    manager.eventsSpeedText = &theme::Label(panel, EventsHUDManager::SpeedText(0))
                                   .Font(text::Font::Heavy)
                                   .FontSize(26)
                                   .OneLine()
                                   .As<ui::Text>();
    manager.eventsDamageText = &theme::Label(panel, Tr("Ingame.Damages.Text", 0)).FontSize(20).OneLine().As<ui::Text>();
    manager.speedControlEventPanel = panel;
    panel->SetActive(false);

    // A stunt course puts the car back at its last safe point on request, as a fall from a ramp may need.
    const ui::Node respawn = theme::Glass(canvas, "stuntsRespawnPanel").Round().At(ui::kTop, {0, -14}).Row(10, {8, 8});
    theme::IconButton(respawn, "stunt_respawn", "restart", {manager, &EventsHUDManager::RespawnStuntCar});
    theme::Label(respawn, Tr("Events.Stunts.Respawn")).FontSize(20).OneLine();
    manager.stuntsRespawnPanel = respawn;
    respawn->SetActive(false);

    // The camera the event screens look through while the car's cameras are off: over the city, looking down on it.
    Object& eye = root.AddChild("EventsCamera", {0, 120, -160}, {35, 0, 0});
    eye.Add<Camera>().order = 1;
    eye.Add<EventsCameraStatic>();
    return manager;
}
