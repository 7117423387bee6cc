/*
 * Answers a car's questions about its scene from the current level, garage and audio manager,
 * looked up afresh on each call; where one is absent the answer is false or null, or nothing
 * happens.
 */
#include "game/vehicle/surroundings.h"

#include "engine/audio/audio_source.h"
#include "game/cars/garage/base_garage.h"
#include "game/device/audio_manager.h"
#include "game/vehicle/level_link.h"
#include "game/vehicle/my_car_control.h"

namespace vehicle {

bool InLevel() {
    return CarLevel::current() != nullptr;
}

bool InGarage() {
    return static_cast<bool>(BaseGarage::_inst);
}

MyCarControl* PlayerCar() {
    const CarLevel::Level* level = CarLevel::current();
    return level ? level->PlayerCar() : nullptr;
}

void RouteToEffects(AudioSource& source) {
    if (AudioManager::aud) source.group = AudioManager::aud->SFXInGameAudioMixerGroup;
}

}  // namespace vehicle
