/*
 * Paints the image in up to four clipped passes, one for each strip of it that lies outside the
 * parent's rectangle.
 */
#include "game/core/lib/ui/cutout_mask_image.h"

#include "engine/render/painter.h"

namespace VNL::UI {

void CutoutMaskImage::Paint(Painter& painter, const ui::Placement& placement) {
    const ui::Rect all = placement.ScreenRect();
    const ui::Rect hole = Self().Parent()->Require<ui::Frame>().placement.ScreenRect();
    // The lower and upper strips take the full width, the side ones just the hole's height: no
    // overlap paints a translucent image twice.
    const ui::Rect below{all.min, {all.max.x, hole.min.y}};
    const ui::Rect above{{all.min.x, hole.max.y}, all.max};
    const ui::Rect left{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}};
    const ui::Rect right{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}};
    for (const ui::Rect& side : {below, above, left, right}) {
        if (side.IsEmpty()) continue;
        painter.PushClip(side.min, side.max);
        Image::Paint(painter, placement);
        painter.PopClip();
    }
}

}  // namespace VNL::UI
