/*
 * Moves a long content frame behind a smaller window by changing one number, the offset. Two
 * things can drive it: a speed left over from a drag, which dies down, or a destination, which the
 * offset glides to. Update advances whichever is set, and the destination wins. MoveTo places the
 * content and signals the change. Measurements read the last layout, so the entry points that need
 * fresh ones lay out first.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace ui {
namespace {

constexpr float kFriction = 3.5f;   ///< Per second: how fast a fling dies down.
constexpr float kGlideRate = 12;    ///< Per second: how fast it closes on a destination.
constexpr float kRestSpeed = 8;     ///< Units a second.
constexpr float kWheelStep = 110;   ///< Units a notch.
constexpr float kOverPull = 0.35f;  ///< How much of a drag past the end is followed.

}  // namespace

void ScrollView::SetOffset(float units) {
    LayOutAround(Self());
    speed = 0;
    // With a destination left standing, the next Update would glide away from the offset set here.
    destination.reset();
    // A view that has never been shown does not know its range yet.
    MoveTo(Self().IsActive() ? Clamp(units, 0, Range()) : units);
}

float ScrollView::Progress() {
    LayOutAround(Self());
    return InverseLerp(0, Range(), offset);
}

void ScrollView::SetProgress(float fraction) {
    LayOutAround(Self());
    SetOffset(fraction * Range());
}

void ScrollView::ScrollTo(const Object& item, bool animated) {
    LayOutAround(Self());
    if (!animated) return SetOffset(OffsetCentring(item));
    speed = 0;
    destination = Clamp(OffsetCentring(item), 0, Range());
}

void ScrollView::ScrollToItem(int index, bool animated) {
    const std::vector<Object*> items = Items();
    if (!items.empty()) ScrollTo(*items[std::clamp<int>(index, 0, items.size() - 1)], animated);
}

int ScrollView::CurrentItem() {
    LayOutAround(Self());
    return ItemNearest(destination.value_or(offset));
}

void ScrollView::Wheel(float notches) {
    // Counting from the destination lets quick notches add up: two notches down from rest at item
    // 3 lead to item 5, even before the first glide ends.
    if (snaps) return SnapTo(CurrentItem() + (notches > 0 ? -1 : 1));
    destination = Clamp(destination.value_or(offset) - notches * kWheelStep, 0, Range());
}

void ScrollView::Press(const Touch& touch) {
    speed = 0;
    destination.reset();
    Control::Press(touch);
}

void ScrollView::Drag(const Touch& touch) {
    const float step = Along(touch.delta);
    speed = Lerp(speed, step / std::max(clocks::UnscaledDeltaTime(), 1e-3f), 0.6f);
    // Past either end a drag of 100 units moves the content 35.
    MoveTo(offset + (offset < 0 || offset > Range() ? step * kOverPull : step));
    Control::Drag(touch);
}

void ScrollView::Release(const Touch& touch) {
    Control::Release(touch);
    if (!snaps) return;
    LayOutAround(Self());
    // A speed that decays at this rate covers speed / kFriction in all, so a fling at 700 units a
    // second is judged by where it would stop, 200 units on.
    SnapTo(ItemNearest(offset + speed / kFriction));
}

void ScrollView::Adjust(Placement& placement) {
    placement.clip = placement.clip.Overlap(placement.ScreenRect());
    placement.scrolls = true;
}

void ScrollView::Update() {
    if (!content) return;
    const float elapsed = clocks::UnscaledDeltaTime();
    // Friction is tripled under a finger, so that one which stops before lifting leaves little
    // fling behind.
    speed *= std::exp(-kFriction * (IsHeld() ? 3 : 1) * elapsed);
    if (IsHeld()) return;

    if (const float inside = Clamp(offset, 0, Range()); inside != offset && !destination) destination = inside;
    if (destination) {
        speed = 0;
        // The exponential makes the glide independent of the frame rate. At 60 frames a second
        // about 82% of the gap is left after each frame.
        const float next = Lerp(*destination, offset, std::exp(-kGlideRate * elapsed));
        MoveTo(std::abs(next - *destination) < 0.5f ? *std::exchange(destination, std::nullopt) : next);
    } else if (std::abs(speed) > kRestSpeed) {
        MoveTo(offset + speed * elapsed);
    }
}

float ScrollView::Along(Vec2 pixels) const {
    const float scale = std::max(Self().Require<Frame>().placement.transform.Scale(), 1e-3f);
    return (axis == Axis::Horizontal ? -pixels.x : pixels.y) / scale;
}

float ScrollView::Range() const {
    const Vec2 excess = content->placement.rect.Size() - Self().Require<Frame>().placement.rect.Size();
    return std::max(axis == Axis::Horizontal ? excess.x : excess.y, 0.f);
}

// Not clamped: items near an end may give offsets outside the range. The current offset is added
// because the item's place on screen already includes it.
float ScrollView::OffsetCentring(const Object& item) const {
    const Vec2 middle = Self().Require<Frame>().placement.ScreenRect().Centre();
    return offset + Along(middle - item.Require<Frame>().placement.ScreenRect().Centre());
}

std::vector<Object*> ScrollView::Items() const {
    std::vector<Object*> items = content->Self().Children();
    std::erase_if(items, [](const Object* item) { return !item->IsActiveSelf() || !item->Get<Frame>(); });
    return items;
}

int ScrollView::ItemNearest(float wantedOffset) const {
    const std::vector<Object*> items = Items();
    const auto distance = [&](const Object* item) { return std::abs(OffsetCentring(*item) - wantedOffset); };
    // Gives 0 when there are no items, which SnapTo then turns down.
    return static_cast<int>(std::ranges::min_element(items, {}, distance) - items.begin());
}

void ScrollView::SnapTo(int index) {
    if (index < 0 || index >= static_cast<int>(Items().size())) return;
    ScrollToItem(index);
    snapped(index);
}

void ScrollView::MoveTo(float units) {
    if (std::exchange(offset, units) == units) return;
    // Offsets have y up, so scrolling down a column pushes its content up, and scrolling right
    // along a row pushes it left.
    content->SetPosition(axis == Axis::Horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
    scrolled();
}

}  // namespace ui
