#include "game/device/register.h"

#include "engine/scene/object.h"
#include "game/device/audio_manager.h"
#include "game/device/quality/quality_components.h"
#include "game/device/screen/device_size.h"
#include "world/sounds/sounds.h"

void RegisterDevice() {
    sounds::Register();
}

void AddDeviceServices(Object& root) {
    root.AddChild("DeviceSize").Add<DeviceSize>();
    root.AddChild("WarmUpShaders").Add<WarmUpShaders>();
    BuildAudioManager(root);
}
