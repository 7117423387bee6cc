#pragma once

#include "engine/scene/component.h"

class Animator;
class VehicleCharacterSettings;

/// The instructor beside the car. Its object holds the figures, and is itself the child of a root under the car.
class InGameCharacterSettings : public Component {
public:
    Ref<VehicleCharacterSettings> car;
    std::vector<Ref<Animator>> Characters;
    bool isRandomNoCharacters = false;  ///< Thins out all figures but the first two.
    bool isWaitingAtPark = false;       ///< The figures turn to face the door.
    bool isGettingIn = false;           ///< From the call to get in until the figures sit.
    bool isGettingOut = false;          ///< From the call to get out until the figures stand beside the car.

    /// From the end of the way in until the way out starts, or the instructor is reset or sent to wait.
    bool IsSeated() const { return seated; }

    // No one reads the waiting point back: the bay that set it keeps it too (`PSCharacterAnimationSettings`).
    Vec3 EntryPositionFromParking() const { return _entryPositionFromParking; }
    /// Leaves the car and waits at that point of the world.
    void SetEntryPositionFromParking(Vec3 position);
    Vec3 ExitPositonFromParking() const;
    // Our cameras frame the car, never the figure, so nothing in the levels asks where it stands.
    Vec3 GetCharacterPosition() const;
    Object& Root() const { return *Self().Parent(); }

    void ToggleMesh(bool show);
    void ResetAnimators();
    void EnableAnimators(bool on);
    void SetStartEntryPositons();
    void SetParkingEndPositions();
    void ResetCharacter();
    // The end of the way out (`VehicleCharacterSettings::CheckAfterAnim`) resets or ends the level itself; no clip
    // of ours has a later moment to bind this or `LevelEnd` to.
    void ResetCharacterDelayed(float seconds) { After(seconds, &InGameCharacterSettings::ResetCharacter); }

    Routine VehicleEnter(float delay);
    Routine VehicleExit();

    /// Takes the controls from the player; `StartCarCamera` gives them back.
    void StartCharacterCamera();
    /// From `StartCharacterCamera` until `ShowHUD` has given the controls back.
    bool HoldsControls() const { return holdsControls; }
    void StartCarCamera(float delay);
    void ShowArrow();
    void ShowHUD();

    /// Called at the end of a figure's way in, and as a figure starts to climb out.
    void GettingIn();
    void GettingOut();

    void LevelEnd(float delay) { After(delay, &InGameCharacterSettings::CallGameOver); }
    void CallGameOver();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    Routine WakeAnimators();
    void SetOnActive(const std::string& parameter);

    Vec3 _entryPositionFromParking{0};
    bool holdsControls = false;
    bool seated = false;
};
