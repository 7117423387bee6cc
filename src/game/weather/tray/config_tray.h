#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/node.h"
#include "game/weather/config_presets.h"

namespace ui {
class Button;
class Group;
}  // namespace ui

/// The free-drive tray of weather and time-of-day buttons. It closes itself when left alone, and is invisible and
/// untouchable in every other mode.
class WaToDConfigTray : public Component {
public:
    /// 0 until the tray has been seen once.
    static constexpr std::string_view ftueKey = "WaToD_Ftue";

    Ref<Object> openTrayButton, closeTrayButton;
    Tween trayAnimation;     ///< Forward opens.
    float trayIdleTime = 3;  ///< Seconds.
    // The first-visit hint, which shows nothing for now: its pace, should it show.
    float initialDelay = 2;       ///< Seconds.
    float animationDuration = 3;  ///< Seconds.
    int noOfBlinks = 3;
    Ease animationCurve = Ease::InOutSine;

    /// Keeps the tray open for another while.
    static void TrayInteractionEvent();

    void ToggleTrayState(bool isOpen);
    void OpenTray();
    void CloseTray();
    void ToggleTrayIconVisibility(bool status);
    /// Notes the first visit; there is no animation to it.
    void AttemptToPlayFTUEAnimation() { CheckIfFTUEAndSetFlag(); }
    /// The hint has nothing to show.
    void PlayFTUEAnimation() {}
    /// Ends the tray's own tweens at their ends.
    void StopFTUEAnimation();
    /// True once per install.
    bool CheckIfFTUEAndSetFlag();

    void OnCreate() override;
    void OnStart() override;

private:
    static inline float timeOfLastInteraction = 0;  ///< Game seconds.

    void OnLoadingDoneCallback();
    Routine CloseWhenIdle();

    Ref<ui::Group> canvasGroup;
};

/// A tray button that changes to its preset, and is greyed while that is in force.
class WaToD_ConfigChangeButton : public Component {
public:
    VNL::WaToD::ConfigPresets ConfigToChange = VNL::WaToD::ConfigPresets::DAY;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStart() override;

private:
    void OnButtonPressed();
    void OnConfigChanged(VNL::WaToD::ConfigPresets changedConfig);
    /// Reports the tap, naming the preset being left and how long it was shown.
    void TapModeEvent() const;
    void ChangeConfig(VNL::WaToD::ConfigPresets configToChange) const;

    Ref<ui::Button> button;
};

/// A labelled button of the tray for one preset, added to `row`.
ui::Node AddPresetCard(ui::Node row, VNL::WaToD::ConfigPresets preset, std::string_view icon);

/// Puts the tray on a canvas: its icon is anchored to the top right corner, `offset` from it, and it opens leftwards.
WaToDConfigTray& BuildWeatherTray(Object& canvas, Vec2 offset);
