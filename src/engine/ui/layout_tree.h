#pragma once

#include "engine/ui/frame.h"

namespace ui {

/// The active frames of a canvas, gathered for one layout. Widths are settled first and heights from them, since
/// words grow taller as they get narrower.
class LayoutTree {
public:
    explicit LayoutTree(Frame& frame);
    // A copy's arranged children would still be the original's.
    LayoutTree(const LayoutTree&) = delete;
    LayoutTree& operator=(const LayoutTree&) = delete;
    LayoutTree(LayoutTree&&) noexcept = default;
    LayoutTree& operator=(LayoutTree&&) noexcept = default;

    Frame* frame;
    std::vector<Element*> elements;
    std::vector<LayoutTree> children;

    /// The rectangle of each child inside `rect`, before the child's own offset.
    std::vector<Rect> PlaceChildren(const Rect& rect) const;

private:
    float NaturalWidth() const;
    float HeightAt(float width) const;
    /// Its width when `room` is there to be had.
    float WidthIn(float room) const;
    Rect AnchoredIn(const Rect& parent) const;

    /// The children that keep to the arrangement, rather than float on their anchors.
    const std::vector<const LayoutTree*>& Arranged() const { return arranged; }
    std::vector<float> ChildWidths(float room) const;
    std::vector<float> ChildHeights(const std::vector<float>& widths) const;
    /// Fits the lengths along a row or column into `room`.
    void Distribute(std::vector<float>& lengths, int axis, float room) const;
    /// The length that children of these lengths take up together.
    float Extent(const std::vector<float>& lengths, int axis) const;
    std::vector<Rect> Arrange(const Rect& inside) const;
    bool RunsAlong(int axis) const;

    const Arrangement* arrangement = nullptr;
    std::vector<const LayoutTree*> arranged;
    mutable std::optional<float> naturalWidth;
    mutable std::optional<Vec2> measured;  ///< The last width asked about, and the height at it.
};

}  // namespace ui
