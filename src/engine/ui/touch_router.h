#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace ui {

/// The interactable control that a finger at that pixel presses, or null.
Control* ControlAt(const std::vector<Placed>& placed, Vec2 pixel);

/// A pixel at which a finger reaches the control, if there is one.
std::optional<Vec2> PointReaching(const std::vector<Placed>& placed, const Control& control);

/// Hands this frame's fingers, keys and wheel notches to the controls.
void RouteInput();

}  // namespace ui
