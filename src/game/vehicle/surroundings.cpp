#include "game/vehicle/surroundings.h"

#include "engine/audio/audio_source.h"
#include "game/cars/garage/base_garage.h"
#include "game/device/audio_manager.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/my_car_control.h"

namespace vehicle {

bool InLevel() {
    return static_cast<bool>(GameManager::gameManager);
}

bool InGarage() {
    return static_cast<bool>(BaseGarage::_inst);
}

MyCarControl* PlayerCar() {
    return InLevel() ? GameManager::gameManager->myCar.Get() : nullptr;
}

void RouteToEffects(AudioSource& source) {
    if (AudioManager::aud) source.group = AudioManager::aud->SFXInGameAudioMixerGroup;
}

}  // namespace vehicle
