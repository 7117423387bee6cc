#pragma once

#include "engine/scene/component.h"

namespace ui {
class Image;
}

/// The blip on the lucky wheel's gift: its picture is kept clear whenever it is made or shown, so it never shows, and
/// while shown it runs a refresh that has nothing to do.
class FreeGiftBlip : public Component {
public:
    Ref<ui::Image> blip;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBlip() {}

private:
    /// Takes its own picture and makes it fully transparent.
    void Clear();
};
