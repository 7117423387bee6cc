#pragma once

#include <vector>

#include "engine/scene/component.h"

class Light;

/// The lit stage of a lose screen's car, high above the town: while it stands, its own light takes over from the
/// sun, so that the car looks as it does in the showroom, and the target arrow, which follows whichever camera
/// draws, stays out of the picture.
class EventCarStage : public Component {
public:
    Ref<Light> stageLight;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void HideArrow();
    std::vector<Ref<Light>> dimmedSuns;
    Ref<Object> hiddenArrow;  ///< The arrow this stage hid, to be shown again when it goes.
};
