#pragma once

#include "engine/ui/frame.h"

namespace ui {

/// Alpha below which nothing is drawn or counted as seen.
inline constexpr float kInvisible = 0.004f;

/// An enabled element and where it stands.
struct Placed {
    Element* element;
    Placement placement;
};

/// Lays out every canvas and lists its elements from back to front. Branches that are scaled away are left out.
std::vector<Placed> LayOut(bool withEffects = false);

/// Lays out only the canvas that holds this object.
void LayOutAround(const Object& object);

/// The index of the front-most element that catches a touch at that pixel.
std::optional<size_t> HitTest(const std::vector<Placed>& placed, Vec2 pixel);

}  // namespace ui
