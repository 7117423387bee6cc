#pragma once

#include "engine/platform/input.h"
#include "engine/ui/frame.h"

namespace ui {

/// A finger on a control. Positions are pixels from the bottom left.
struct Touch {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 start{0};
};

/// Pixels that a finger may wander before its tap becomes a drag.
inline float dragThreshold = 10;

/// A frame that takes touches, its own and those on its children, one finger at a time. Use it as it is for a pedal
/// or an area to drag in.
class Control : public Element {
public:
    bool interactable = true;
    std::vector<Key> keys;  ///< Each presses the control as a finger would, while a finger could.

    Signal<const Touch&> pressed, dragged;
    /// Follows every `pressed`, also when the control is hidden under the finger.
    Signal<const Touch&> released;
    /// Pressed and released on the control, without scrolling.
    Signal<> clicked;

    bool IsHeld() const { return held; }

    // For the touch router.
    virtual void Press(const Touch& touch);
    virtual void Drag(const Touch& touch);
    virtual void Release(const Touch& touch);
    virtual void Click();
    /// Whether it keeps a dragging finger that a scroll view around it would like to have.
    virtual bool KeepsDrags() const { return dragged.HasListeners(); }
    static const std::vector<Control*>& All();

    bool Catches(Vec2, const Placement&) const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool held = false;
};

/// A control that dips when pressed and greys when it is not interactable.
class Button : public Control {
public:
    float pressedScale = 0.95f;
    bool greysWhenDisabled = true;
    bool silent = false;

    /// Raised for every click on a button that is not silent: the place to hook the tap sound.
    static inline Signal<Button&> anyClicked;

    void Click() override;
    void Animate(Placement& placement) const override;
};

class Toggle;

/// Keeps one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowsNone = false;
    std::vector<Ref<Toggle>> toggles;

    void Include(Toggle& toggle);
    /// The toggle that is on, or null.
    Toggle* Current() const;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    Ref<Object> onLook, offLook;  ///< Shown in that state.
    Ref<ToggleGroup> group;
    Signal<bool> valueChanged;

    bool IsOn() const { return on; }
    /// Notifies at once, and only on a real change.
    void SetOn(bool value) { Change(value, true); }
    void SetOnSilently(bool value) { Change(value, false); }

    void Click() override;

private:
    void Change(bool value, bool notify);

    bool on = false;
};

/// A value picked along the frame's width.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<Frame> fill, handle;  ///< Their anchors follow the value.
    Signal<float> valueChanged;

    float Value() const { return value; }
    /// Notifies at once, and only on a real change.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);

    void Press(const Touch& touch) override;
    void Drag(const Touch& touch) override;
    bool KeepsDrags() const override { return true; }

private:
    void Follow(const Touch& touch);

    float value = 0;
};

class Text;

/// A button that opens a list to choose from.
class Dropdown : public Button {
public:
    Ref<Text> caption;
    /// Builds the open list as a child of the dropdown; its rows call `Choose`.
    std::function<Object&(Dropdown&)> buildList;
    Signal<int> valueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    /// Notifies at once, and only on a real change.
    void SetValue(int index);
    void SetValueSilently(int index);
    void Choose(int index);
    void Close();

    void Click() override;

private:
    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};

}  // namespace ui
