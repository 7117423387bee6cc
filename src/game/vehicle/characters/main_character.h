#pragma once

#include "game/vehicle/characters/boarding.h"

class VehicleCharacterSettings;

struct CharcterData {
    std::string Name;
    std::string uiImage;  ///< A sprite.
};

/// The switch on a passenger's figure.
class PassengerToggleMesh : public CharacterToggleMesh {
public:
    void ToggleCharacter(bool value) { Toggle(value); }
    void Show() { Present(true); }
    void Hide() { Present(false); }
    void ReSetPosition() { Self().SetLocalPosition(Vec3(0)); }
    void ReSetRotation(float angle) { Self().Rotate(kUp * angle); }

private:
    void Present(bool shown) {
        Toggle(shown);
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

    /// Waits at that point of the world.
    void Init(Vec3 initPos);
    /// Goes back to waiting there.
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
    Vec3 ExitPositonFromParking() const;

    void Update() override;

private:
    void ResetAnimators();
    Routine GetIn();
    Routine GetOut();

    Vec3 InitalPos{0};
};
