#pragma once

#include "engine/ui/controls.h"

namespace ui {

/// A window on a longer `content`, moved by dragging, flinging and the mouse wheel. Its items are the active children
/// of the content.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Vertical;
    Ref<Frame> content;
    bool snaps = false;  ///< Comes to rest with an item in the middle.
    Signal<> scrolled;
    Signal<int> snapped;  ///< The item that a drag or the wheel has picked.

    /// Units from the left or top end.
    float Offset() const { return offset; }
    void SetOffset(float units);
    /// 0 at the left or top end, 1 at the other.
    float Progress();
    void SetProgress(float fraction);
    /// Brings something inside the content as near the middle as it can go.
    void ScrollTo(const Object& item, bool animated = true);
    void ScrollToItem(int index, bool animated = true);
    /// The item nearest the middle.
    int CurrentItem();
    void Wheel(float notches);

    void Press(const Touch& touch) override;
    void Drag(const Touch& touch) override;
    void Release(const Touch& touch) override;
    bool KeepsDrags() const override { return true; }
    void Adjust(Placement& placement) override;
    void Update() override;

private:
    /// The part of a screen-space move that scrolls onward, in units.
    float Along(Vec2 pixels) const;
    /// The largest offset, as of the last layout.
    float Range() const;
    float OffsetCentring(const Object& item) const;
    std::vector<Object*> Items() const;
    int ItemNearest(float wantedOffset) const;
    void SnapTo(int index);
    void MoveTo(float units);

    float offset = 0;
    float speed = 0;  ///< Units a second.
    std::optional<float> destination;
};

}  // namespace ui
