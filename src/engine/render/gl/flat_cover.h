#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/picture_atlas.h"
#include "engine/render/painter.h"

namespace gl {

/// Finds what the 2D layer paints over again. A software renderer pays for every pixel of a backdrop, also where a
/// panel drawn later hides it, so a wide quad can leave out what opaque rectangles after it cover whole.
namespace flat_cover {

/// A rectangle that a batch replaces every pixel of: left, bottom, right and top, in pixels.
struct Cover {
    std::size_t batch = 0;
    Vec4 rect{0};
};

/// The opaque axis-aligned rectangles that the batches draw, each a hair smaller than drawn, in order.
std::vector<Cover> Find(const Painter& painter);

/// The parts of `whole` outside all of `covers`, as rectangles: one for each run of columns that the same covers
/// cross.
std::vector<Vec4> Uncovered(Vec4 whole, std::span<const Vec4> covers);

}  // namespace flat_cover
}  // namespace gl
