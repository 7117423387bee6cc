#include "game/device/register.h"

#include "game/device/audio_manager.h"
#include "world/sounds/sounds.h"

void RegisterDevice() {
    sounds::Register();
}

void AddDeviceServices(Object& root) {
    BuildAudioManager(root);
}
