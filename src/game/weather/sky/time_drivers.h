#pragma once

#include "game/weather/sky/input.h"

// These two write the time themselves, so they belong only in scenes without a manager.

/// Settles its object's input on noon.
class WaToD_TimeFix : public Component {
public:
    Ref<WaToD_Input> waToDInput;  ///< The holder on the same object.

    void OnCreate() override { waToDInput = Self().Require<WaToD_Input>(); }
    void OnStart() override { Start(ApplyTimeFix()); }

private:
    Routine ApplyTimeFix();
    void ChangeTime(float timeValue);
};

/// Lets rainy days run by.
class WaToD_Update : public Component {
public:
    Ref<WaToD_Input> _waToD_Input;
    float _speedOfTime = 0;           ///< Days a second.
    float _speedOfWeatherChange = 0;  ///< Kept for the scenes that set it; the weather stays put.

    void OnStart() override;
    void Update() override;
};
