#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Animator;
namespace ui {
class Image;
}

enum class RainTypes { Hard, Med, Off };

/// The rain on the windscreen, and the wipers that clear it.
class CleanUpController : public Component {
public:
    static inline Signal<bool> toggleRainEvent;
    /// Raised by the wiper button.
    static inline Signal<> toggleWiperEvent;

    std::vector<Ref<Animator>> Animators;  ///< The two blades, then the swept area.
    MaterialPtr WetMeterial;
    float ScrollSpeedX = 0, ScrollSpeedY = 0;  ///< Texture widths a second.
    RainTypes CurrentRainType = RainTypes::Off;
    Ref<Object> HardRainGo, MedRainGo;
    Ref<ui::Image> wetArea;
    bool wiperOn = false;

    static void StartRain() { toggleRainEvent(true); }
    static void StopRain() { toggleRainEvent(false); }

    void ToggleRain(bool isOn);
    void ToggleWiper();
    void StartWiper();
    void StopWiper();
    void MedRainPreset();
    void Reset();

    void OnEnable() override;
    void OnStart() override { ScrollSpeedY = 0.2f; }
    void Update() override;
    void OnDisable() override;

private:
    struct Look;

    void Show(const Look& look);
    void ActivateCleaningAnimation();
    Routine Repeater(float repeatFrequency);
};
