#pragma once

#include "game/openworld/ride_registry.h"
#include "game/vehicle/characters/boarding.h"

class VehicleCharacterSettings;

/// The switch on a passenger's figure.
class PassengerToggleMesh : public CharacterToggleMesh {
public:
    /// Nothing until the renderers are collected.
    void ToggleCharacter(bool value) {
        if (!collected) return;
        Toggle(value);
        for (Object* child : Self().Children()) child->SetActive(value);
    }
    void Show() { Present(true); }
    void Hide() { Present(false); }
    void ReSetPosition() { Self().SetLocalPosition(Vec3(0)); }
    void ReSetRotation(float angle) { Self().Rotate(kUp * angle); }

private:
    void Present(bool shown) {
        ToggleCharacter(shown);
        Self().SetActive(shown);
    }
};

/// A free-drive passenger, who waits at a spot, gets into the player's car and later out again.
class MainCharacter : public Component {
public:
    CharcterData characterData;
    Ref<PassengerToggleMesh> CharacterToggleMesh;
    std::vector<Ref<Animator>> CharacterAnimators;
    bool isWaitingAtPark = false;
    Vec3 GetInRotation{0};  ///< Degrees: how the passenger stood when the way in began.

    /// The player's car's, looked up once there is one.
    VehicleCharacterSettings* characterSettings();
    /// Names the object for the ride pool and takes the figure's animator.
    void ChangeObjectNameAndAddAnimator();

    /// Waits at that point of the world.
    void Init(Vec3 initPos);
    /// Goes back to waiting where `Init` placed it: the same point of the world, wherever its parent has gone since.
    void Refresh() { Init(InitalPos); }
    void Show() { CharacterToggleMesh->Show(); }
    void Hide() { CharacterToggleMesh->Hide(); }
    void ResetParent(Object* parent) { Self().SetParent(parent); }

    /// `isMirror` picks the side from which the top camera watches.
    void StartGetIn(bool isMirror);
    void StartGetOut(float rotationAngle, bool isMirror);
    void GetInAnimationComplete();
    void GetOutAnimationComplete();
    /// In the car's space.
    Vec3 ExitPositonFromParking();

    void Update() override;

private:
    void ResetAnimators();
    Routine GetIn();
    Routine GetOut();

    Ref<VehicleCharacterSettings> vehicleCharacterSettings;
    Vec3 InitalPos{0};
};
