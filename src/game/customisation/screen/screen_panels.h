#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "game/core/constants/customise_options.h"
#include "game/core/constants/prompts.h"

class Animator;
namespace ui {
class Frame;
class Group;
class Toggle;
}  // namespace ui

/// Slides the garage's and the customisation's panels away while the player turns the car to look at it, and brings
/// them back; the camera follows: free look while they are away, the open kind's camera once they are back.
class UIPanelDisplayHandler : public Component {
public:
    Ref<Animator> FadePanel, TopbarPanel, CategoryScrollerPanel, CarCustomisePanel, CarCustomiseOptionPanel;
    Ref<Object> fadeDetectGO;

    void OnEnable() override;
    void OnDisable() override;
    void showAddCarPanel(bool isShow);
    void Show(bool toShow) { Start(Slide(toShow)); }
    void CloseVisiblePanels();

private:
    Routine Slide(bool toShow);
};

/// The strip of the four paint finishes, shown with the paint kind.
class CarPaintFinishOptionPanel : public Component {
public:
    static inline Ref<CarPaintFinishOptionPanel> _instance;
    static CarPaintFinishOptionPanel* Instance() { return _instance ? &*_instance : nullptr; }

    Ref<ui::Frame> optionsPanel;
    Ref<ui::Toggle> glossyOption, metalOption, chromeOption, matteOption;
    Signal<CarPaintFinish::Type> onFinishSelected;

    void OnCreate() override;
    void Initialise();
    void Show();
    void Hide();
    /// Shown or on its way in.
    bool IsShown() const;
    void SetToggleOn(CarPaintFinish::Type finish);

private:
    void Slide(float x, float alpha, float seconds);

    Ref<ui::Group> _thisCanvasGroup;
    Tween strip, fade;
};

/// A "new" marker on a customisation button, until the player has opened that kind a few times.
class GarageBlipCustomisation : public Component {
public:
    GarageBlipType garageBlipType = GarageBlipType::ColorFinish;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { ShowGOIfPossible(garageBlipType); }
    void ShowGOIfPossible(GarageBlipType type);
};

/// The same marker for the paint finishes, counted on its own.
class GarageBlipColorFinishCustomisation : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { ShowGOIfPossible(); }
    void ShowGOIfPossible();
};
