#pragma once

#include <string>
#include "engine/scene/component.h"
#include "game/rewards/crates/car_stage_animation_event_handler.h"

class CrateSystemUIHandler;

/// The car stage of the crate popup: stands a won car's model on its turntable.
class CarSpawn : public Component {
public:
    Ref<Object> spwanPoint;  ///< Every child is a shown car.
    Ref<Object> CarToDisplay;
    Ref<CarStageAnimationEventHandler> carStageAnimationEventHandler;
    int modelLayer = 0;  ///< Only the stage's own camera draws this layer.

    void SpawnCar(const std::string& carName, CrateSystemUIHandler* popup);
    void TurnOff();
    void DestoryOldCar();

private:
    void ShowTemplate(const std::string& carName, const std::string& templatePath);
};
