#pragma once

#include "engine/scene/scenes.h"
#include "game/vehicle/characters/vehicle_side.h"

class PSCharacterAnimationSettings;

/// How the instructor takes part in a level.
class CharacterManager : public Component {
public:
    static inline Ref<CharacterManager> instance;

    Builder InGameCharacter;  ///< Builds the instructor.
    Ref<PSCharacterAnimationSettings> currentSettingsFromParking;
    bool isCharacterVisibleatStart = true;
    bool isCharacterAlreadyInside = false;
    // Authored for the level's opening; nothing reads them.
    Ref<Object> IntroCharacter;
    VehicleSide StartVehicleSide = VehicleSide::LEFT;
    int IntroAnimationNumber = 0;
    std::vector<std::string> CharacterSprites;

    /// The opening of a level: the instructor walks to the car, is inside already, or waits at the first target.
    void CheckForCharacterAnimation();
    /// The first picture for an index out of range.
    const std::string& GetCharacterSprite(int f) const;
    // The player chooses the instructor, so no screen of ours draws one at random.
    const std::string& GetRandomCharacterSprite() const;

    void OnCreate() override { instance = this; }
    /// The level opens once its camera has arrived behind the car.
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void Open(Object& car);

    bool opened = false;
};
