#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/weather/config_presets.h"

class Animator;
class MeshRenderer;

enum class RainTypes { Hard, Med, Off };

/// An event with one flag.
using MyBoolEvent = Signal<bool>;

/// The rain on the windscreen, and the wipers that clear it.
class CleanUpController : public Component {
public:
    static inline MyBoolEvent toggleRainEvent;
    /// Raised by the wiper button.
    static inline Signal<> toggleWiperEvent;

    std::vector<Ref<Animator>> Animators;  ///< The two blades, then the swept area.
    MaterialPtr WetMeterial;
    float ScrollSpeedX = 0, ScrollSpeedY = 0;  ///< Texture widths a second.
    RainTypes CurrentRainType = RainTypes::Off;
    Ref<Object> HardRainGo, MedRainGo;
    Ref<MeshRenderer> wetArea;  ///< The drops on the part of the glass that the blades reach.
    bool wiperOn = false;

    static void StartRain() { toggleRainEvent(raining = true); }
    static void StopRain() { toggleRainEvent(raining = false); }
    /// Whether the rain last started and has not stopped, for screens that come up during it.
    static bool IsRaining() { return raining; }

    void ToggleRain(bool isOn);
    void ToggleWiper();
    void StartWiper();
    void StopWiper();
    /// The big drops of a downpour, cleared five times a second.
    void HardRainPreset();
    /// The fine drops of a drizzle, cleared every five seconds.
    void MedRainPreset();
    void Reset();
    /// Stops the cleaning repeater, if one runs, and forgets it.
    void ClearPreviousCoroutine();
    /// How much the drops show where the blades reach, 0..1.
    void SetWetness(float opacity);

    void OnEnable() override;
    void OnStart() override { ScrollSpeedY = 0.2f; }
    void Update() override;
    void OnDisable() override;

private:
    struct Look;

    /// For a windscreen that was hidden when the rain began.
    static inline bool raining = false;

    void Show(const Look& look);

    void ActivateCleaningAnimation();
    Routine Repeater(float repeatFrequency);

    RoutineHandle _repeaterCoroutine;
};

/// Gives the windscreen the look of the rain in force: fine drops under a drizzle, big ones otherwise. It sits beside
/// the controller, after it, so that it speaks last when the rain or the wiper changes.
class WindscreenRainLook : public Component {
public:
    Ref<CleanUpController> controller;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowPreset(VNL::WaToD::ConfigPresets preset);
    void FollowRain(bool isOn);
    void ShowLook();

    bool drizzle = false;
};

/// The name of the template that hangs a windscreen before the driver's eyes; it goes under a car's interior.
inline constexpr std::string_view kRainEffect = "rain effect";
void BuildRainEffect(Object& root);
