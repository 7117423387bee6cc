#pragma once

#include "engine/scene/component.h"

class VehicleControl;
namespace CarHud {
class Hud;
}
namespace CarLevel {
class Level;
}

/// Turns the player car's contacts into lost lives, and answers the triggers that act on the car itself. Any other
/// car that carries it, such as the police-stop copy, stays out of the level's affairs.
class CustomPlayerController : public Component {
public:
    bool readyToCollide = true;    ///< False for a second after a counted hit.
    bool canTakeDamage = true;     ///< False for a moment after any contact that might have counted.
    bool noDamage = true;          ///< The next hit is absorbed, where every second one is.
    bool alreadydamaged = false;   ///< A walker in an event has cost a life in this contact's window.
    bool blinked = false;          ///< A trigger was met on the first drive.
    float SpeedReduction = 0.33f;  ///< Of the top speed, in the first lessons.
    bool onStuntPlatform = false;  ///< Nothing reads it.
    Ref<VehicleControl> myVehicle;
    std::string msg1, msg2;  ///< Text keys of the crash warnings.

    void UpdateTextAfterLocalization();

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void CanTakeDamage() { canTakeDamage = true; }
    void Collide() { readyToCollide = true; }
    bool IsPlayer() const;
    /// The car turns with a turning stunt platform, and the camera follows it without lag.
    void RideThePlatform(Collider& platform);
    bool OpensHit(CarLevel::Level& level, const Object& other);
    void HitPedestrian(CarLevel::Level& level, Object& pedestrian);
    void LoseLife(CarLevel::Level& level, CarHud::Hud& hud);
    void Halt();
    void ReportRunOver() const;
};
