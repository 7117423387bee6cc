#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}

/// Keeps its object only at one graphics quality level.
class QualityModder : public Component {
public:
    int EnableForQuality = 2;

    void OnEnable() override;
};

/// Shows the device report and how the quality level came about.
class DisplayQualityInfo : public Component {
public:
    Ref<ui::Text> displayQualityInfoText;

    void OnCreate() override;
};

/// Has the shaders compiled behind the loading screen of the first level, unless the device is a weak one.
class WarmUpShaders : public Component {
public:
    static inline Ref<WarmUpShaders> instance;

    static WarmUpShaders* Instance() { return instance.Get(); }
    void WarmUp();

    void OnCreate() override;

private:
    bool warmedUp = false;
};
