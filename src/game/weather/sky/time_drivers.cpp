/*
 * Writes the time of day into a WaToD_Input and announces it through ChangeParametersEvent, in two
 * steps at the start or anew in each update.
 */
#include "game/weather/sky/time_drivers.h"

#include "engine/scene/object.h"

Routine WaToD_TimeFix::ApplyTimeFix() {
    ChangeTime(0.45f);
    co_await RealSeconds(0.1f);
    ChangeTime(0.5f);
}

void WaToD_TimeFix::ChangeTime(float timeValue) {
    waToDInput->U_Coordinate = timeValue;
    waToDInput->ChangeParametersEvent();
}

void WaToD_Update::OnStart() {
    _waToD_Input->OnChangeCloudTexture();
    _waToD_Input->RainValue = 1;
}

void WaToD_Update::Update() {
    // The fraction drops the days already gone: 2.25 days give 0.25.
    _waToD_Input->U_Coordinate = static_cast<float>(glm::fract(clocks::Time() * _speedOfTime));
    _waToD_Input->V_Coordinate = 0.69f;
    _waToD_Input->ChangeParametersEvent();
}
