#pragma once

#include "engine/scene/component.h"

class WaToDConfigTray;

/// A street of the town under the weather tray, so that every preset can be looked at and switched without a free
/// drive. Developer keys open it from anywhere with Y.
class WeatherStage : public Component {
public:
    static constexpr char kScene[] = "WeatherStage";

    Ref<WaToDConfigTray> tray;
    Ref<Object> viewpoint;  ///< Rain and snow fall around it, as they would around a car.
    Ref<Object> wiper;      ///< Shown while it rains, as in a car.

    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    /// Back to the hub, by the back button or the back key: the stage is the only scene left once it opens.
    void Leave();

private:
    Routine ShowTray();
};

/// The developer keys of the weather: Y opens the weather stage from anywhere, and U moves a driving scene on to the
/// next preset at once, so that a lesson can be looked at in any weather.
class WeatherStageKey : public Component {
public:
    void OnCreate() override;
    void Update() override;
};

/// The stage's street, camera and controls.
void BuildWeatherStage(Object& root);
void RegisterWeatherStage();
