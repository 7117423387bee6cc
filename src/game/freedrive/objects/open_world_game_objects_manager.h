#pragma once

#include "engine/scene/component.h"

/// Shows the free-drive objects of the city being driven and hides the other city's; outside free drive, both.
class OpenWorldGameObjectsManager : public Component {
public:
    Ref<Object> la_Object;
    Ref<Object> washington_Object;

    void OnCreate() override;
};
