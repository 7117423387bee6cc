#pragma once

#include "engine/ui/graphics.h"

namespace VNL::UI {

/// An image that is drawn everywhere except over its parent's rectangle.
///
/// No screen of ours carries one: none dims the screen round a hole to point at what lies in it.
class CutoutMaskImage : public ui::Image {
public:
    void Paint(Painter& painter, const ui::Placement& placement) override;
};

}  // namespace VNL::UI
