/*
 * Decides from a car's record whether the garage's own camera frames it, and announces that
 * through CarModels::framed.
 */
#include "game/cars/garage/garage_camera_switcher.h"

#include "engine/animation/camera/virtual_camera.h"
#include "game/cars/links/vehicle_link.h"

VirtualCamera* GarageCameraSwitcher::ClassicCam() const {
    return ClassicCamera ? ClassicCamera->Get<VirtualCamera>() : nullptr;
}

void GarageCameraSwitcher::SwitchCameras(const CarRecord& car) {
    // Compared by number, so the order of CustomiseOptions matters.
    isClassicCam = car->_CustomiseOption <= static_cast<int>(CustomiseOptions::COLORS);
    SetProperDefaultCamera();
}

void GarageCameraSwitcher::SetProperDefaultCamera() {
    CarModels::framed.Raise(isClassicCam);
}
