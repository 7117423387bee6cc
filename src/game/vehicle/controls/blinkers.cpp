#include "game/vehicle/controls/blinkers.h"

#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

namespace {
constexpr float kBlinkTime = 8;  ///< Seconds.
}

void Blinkers::StartBlinker() {
    if (myChild->IsActiveSelf()) return StopBlinker();
    if (otherBlinker) otherBlinker->StopBlinker();
    After(kBlinkTime, &Blinkers::StopBlinker);
    Switch(true);
}

void Blinkers::StopBlinker() {
    Cancel(&Blinkers::StopBlinker);
    Switch(false);
}

void Blinkers::Switch(bool on) {
    myChild->SetActive(on);
    Cars* model = Cars::Player();
    if (!model || !model->myCar) return;
    if (myType == BlinkerType::Left) {
        model->myCar->StartLeftBlinker(on);
    } else {
        model->myCar->StartRightBlinker(on);
    }
    if (on) {
        model->StartBlinker();
    } else {
        model->StopBlinker();
    }
}
