#include "game/cars/garage/garage_camera_switcher.h"

#include "game/vehicle/cameras/car_camera_system.h"

VirtualCamera* GarageCameraSwitcher::ClassicCam() const {
    return ClassicCamera ? ClassicCamera->Get<VirtualCamera>() : nullptr;
}

void GarageCameraSwitcher::SwitchCameras(const CarRecord& car) {
    isClassicCam = car->_CustomiseOption <= static_cast<int>(CustomiseOptions::COLORS);
    SetProperDefaultCamera();
}

void GarageCameraSwitcher::SetProperDefaultCamera() {
    const Ref<CarCameraSystem> cameras = CarCameraSystem::instance;
    if (cameras) isClassicCam ? cameras->EnableClassicCam() : cameras->EnableDefaultCamera();
}
