/*
 * Keeps the list of enabled controls and turns touches into state changes and signals. Press,
 * Drag, Release and Click are the entry points; derived controls add their own work around the
 * base versions, which raise the signals. Values pass through one silent setter that brings them
 * into range and updates the visuals, and the notifying setter compares before and after.
 */
#include "engine/ui/controls.h"

#include "engine/scene/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/touch_router.h"

namespace ui {
namespace {

const frame::System kRouting{frame::Phase::Input, RouteInput, 10};

constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Color kDisabledTint{0.56f, 0.62f, 0.78f, 1};

// Holds no ownership. All() hands out this very list, so enabling or disabling a control while
// walking it invalidates the iterators.
std::vector<Control*> controls;

}  // namespace

void Control::Press(const Touch& touch) {
    // Set before the signal, so that listeners already see IsHeld as true.
    held = true;
    pressed(touch);
}

void Control::Drag(const Touch& touch) {
    dragged(touch);
}

void Control::Release(const Touch& touch) {
    held = false;
    released(touch);
}

void Control::Click() {
    clicked();
}

const std::vector<Control*>& Control::All() {
    return controls;
}

void Control::OnEnable() {
    controls.push_back(this);
}

void Control::OnDisable() {
    std::erase(controls, this);
}

void Button::Click() {
    if (!silent) anyClicked(*this);
    Control::Click();
}

void Button::Animate(Placement& placement) const {
    if (IsHeld()) {
        placement.Nudge({}, 0, pressedScale);
        if (pressedScale != 1) placement.tint = placement.tint * kPressedTint;
    } else if (!interactable && greysWhenDisabled) {
        placement.grey = true;
        placement.tint = placement.tint * kDisabledTint;
    }
}

void ToggleGroup::Include(Toggle& toggle) {
    toggle.group = this;
    toggles.emplace_back(toggle);
}

Toggle* ToggleGroup::Current() const {
    const auto found =
        std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles.end() ? nullptr : found->Get();
}

void Toggle::Click() {
    // A toggle that is on stays on if its group needs one, yet the click is still raised below.
    if (!on || !group || group->allowsNone) SetOn(!on);
    Button::Click();
}

void Toggle::Change(bool value, bool notify) {
    // The looks are set even when the value stays the same, so a first silent set brings them in
    // line.
    if (onLook) onLook->SetActive(value);
    if (offLook) offLook->SetActive(!value);
    if (std::exchange(on, value) == value) return;
    if (on && group) {
        // Walks a copy, since listeners may alter the group. The others go off and report before
        // this one reports that it is on.
        for (const Ref<Toggle>& other : std::vector(group->toggles)) {
            if (other && other.Get() != this) other->Change(false, notify);
        }
    }
    if (notify) valueChanged(value);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    if (value != before) valueChanged(value);
}

void Slider::SetValueSilently(float wanted) {
    // Rounds before clamping, so bounds that are not whole still hold. From 0 to 10 in whole
    // numbers, 7.6 becomes 8.
    value = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(wanted)) : wanted, minValue, maxValue);
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::Press(const Touch& touch) {
    Control::Press(touch);
    Follow(touch);
}

void Slider::Drag(const Touch& touch) {
    // Moves the value first, so that `dragged` listeners read the new one; in Press, `pressed`
    // comes before the move.
    Follow(touch);
    Control::Drag(touch);
}

void Slider::Follow(const Touch& touch) {
    Object& track = handle ? *handle->Self().Parent() : Self();
    const Rect rect = track.Require<Frame>().placement.ScreenRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, touch.position.x)));
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Fits the old index to the new list without notifying: 4 becomes 2 when three options are
    // left.
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) valueChanged(value);
}

void Dropdown::SetValueSilently(int index) {
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order.
    value = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    if (caption) caption->text = options.empty() ? "" : options[value];
}

void Dropdown::Choose(int index) {
    // Closed first, so that `valueChanged` listeners find no open list.
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    if (list) Destroy(std::exchange(list, nullptr)->SetActive(false));
}

void Dropdown::Click() {
    if (!list && buildList) Build([this] { list = buildList(*this); });
    Button::Click();
}

}  // namespace ui
