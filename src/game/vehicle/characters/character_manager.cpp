/*
 * Chooses how the instructor enters a level, once, when the camera reports ready. The flags decide
 * between walking up, sitting inside already, and staying hidden until called for at a parking
 * spot.
 */
#include "game/vehicle/characters/character_manager.h"

#include "engine/base/random.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/level_link.h"

void CharacterManager::OnEnable() {
    CarLevel::camReady.Add(*this, &CharacterManager::Open);
}

void CharacterManager::OnDisable() {
    CarLevel::camReady.Remove(*this);
}

void CharacterManager::Open(Object&) {
    // The flag is set before the opening runs, so further camera signals do nothing.
    if (!std::exchange(opened, true)) CheckForCharacterAnimation();
}

void CharacterManager::OnStart() {
    // Walking up wins when both flags are set.
    if (isCharacterVisibleatStart) isCharacterAlreadyInside = false;
}

void CharacterManager::CheckForCharacterAnimation() {
    VehicleCharacterSettings* car = VehicleCharacterSettings::OfPlayer();
    if (!car) return;
    if (!car->_characterManager) car->InstantiateCharacterInGame();
    // The instructor walks up with the controls in hand and gives them back once seated.
    if (isCharacterVisibleatStart) return car->StartCharacterEntryAnim(true, 1);

    car->_characterManager->StartCarCamera(2);
    if (isCharacterAlreadyInside) return car->StartCharacterEntryAnim(false, 0.3f);
    car->_characterManager->ToggleMesh(false);
    CarLevel::Current().CheckParkingSpotType(0);
}

const std::string& CharacterManager::GetCharacterSprite(int f) const {
    // A negative or too large index falls back to the first entry; an empty list makes at() throw.
    return CharacterSprites.at(f >= 0 && f < std::ssize(CharacterSprites) ? f : 0);
}

const std::string& CharacterManager::GetRandomCharacterSprite() const {
    return GetCharacterSprite(Rng().Range(0, static_cast<int>(CharacterSprites.size())));
}
