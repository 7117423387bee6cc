#pragma once

#include <string>

#include "engine/scene/component.h"

namespace VNL::OpenWorldEvents {
class BaseEvent;
}
using VNL::OpenWorldEvents::BaseEvent;
class Camera;
namespace ui {
class Frame;
class Text;
}  // namespace ui

/// Fits the driving HUD to free drive and to the challenge being played: the speed-control panel with the live speed
/// and the damages, the damage panel for valet parking and stunts, the events and garage buttons only when nothing
/// runs, and the force-respawn button only while no event has taken over.
class EventsHUDManager : public Component {
public:
    static inline Ref<EventsHUDManager> Instance;

    Ref<Object> GarageButton, EventsButton, weatherButton;
    Ref<ui::Frame> pauseButton, pauseButtonPlaceHolder;
    Ref<Object> speedControlEventPanel;
    Ref<Object> stuntsRespawnPanel;
    Ref<ui::Frame> OriginalDamagePanel;
    Vec2 valetParkingdamagePanelPosition{0};
    Ref<ui::Text> eventsDamageText, eventsSpeedText;
    std::string damageString = "Ingame.Damages.Text";
    Ref<Object> forceSpawnBtn;

    void ShowOWForceSpawnButton();
    void HideOWForceSpawnButton();
    void EventOperated(BaseEvent* event);
    void UpdateSpeed(float speed);
    /// The stunt events show and hide their respawn panel through the events' screen notices.
    void ShowStuntsRespawnPanel(bool on);
    /// The panel's button: back to the last safe point of the course.
    void RespawnStuntCar();
    /// The speed text for a speed: red while a started run is under its target, else white.
    static std::string SpeedText(float speed);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The HUD's own controls, taken from it once it has loaded.
    void FindHud();
    void MovePauseButton();
    /// The driving HUD's own speed read-out, which a speed-control run replaces with its panel.
    void ShowHudSpeed(bool on);
};

/// The camera that the event screens show while the car's cameras are off.
class EventsCameraStatic : public Component {
public:
    static inline Ref<Camera> eventsCamera;

    static void ToggleEventsCamera(bool flag);
    void OnCreate() override;
};

/// Builds the events HUD over the driving HUD of free drive, and the events camera, off.
EventsHUDManager& BuildEventsHud(Object& root);
