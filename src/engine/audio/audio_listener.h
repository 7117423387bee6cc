#pragma once

#include "engine/scene/component.h"

/// The ears: put one on the camera. The one enabled last is used; with none, 3D sources are heard as 2D ones.
class AudioListener : public Component {
public:
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};
