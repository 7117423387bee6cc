/*
 * Lights one side's indicator together with the car's blinker, and puts it out after a time, on a
 * second press, or when the other side is lit.
 */
#include "game/vehicle/controls/blinkers.h"

#include "engine/base/log.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"

namespace {
constexpr float kBlinkTime = 8;  ///< Seconds.
}

void Blinkers::StartBlinker() {
    if (const Cars* model = Cars::Player(); model && model->myCar) LogInfo(model->myCar->Self().name);
    if (myChild->IsActiveSelf()) {
        LogInfo("Blinker On else");
        StopBlinker();
        blinkerOn = true;
        return;
    }
    myChild->SetActive(true);
    // Has to come before Switch(true), because stopping the other side also stops the blinker on
    // the shared car model.
    if (otherBlinker) otherBlinker->StopBlinker();
    blinkerOn = false;
    if (otherBlinker) otherBlinker->blinkerOn = false;
    After(kBlinkTime, &Blinkers::StopBlinker);
    Switch(true);
    LogInfo("Blinker On if");
}

void Blinkers::StopBlinker() {
    // Without this, a blinker lit at 0 s, put out at 3 s and relit at 5 s would go out at 8 s
    // instead of 13 s.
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
