/*
 * Measures a tree of frames and works out the rectangle of each child. The constructor gathers
 * elements, arrangement and child trees; PlaceChildren then runs the children through the
 * arrangement or hangs them on their anchors. Measuring recurses into the children and keeps
 * results in the tree, so a tree holds good only while its frames and components stay as they were
 * when it was built.
 */
#include "engine/ui/layout_tree.h"

#include <cstdint>
#include <numeric>
#include <typeinfo>

namespace ui {
namespace {

constexpr int kX = 0, kY = 1;

float Largest(const std::vector<float>& lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

/// The length to which the longest of `lengths` must be cut to save `excess` in all.
float CapToSave(std::vector<float> lengths, float excess) {
    // Cuts the longest to the next, then both together, until enough is saved. With 100, 60 and 40
    // and 50 to save, one alone would drop to 50, below 60; two give (160 - 50) / 2 = 55, which
    // clears 40, so the cap is 55.
    std::ranges::sort(lengths, std::greater());
    float sum = 0, cap = 0;
    for (size_t count = 1; count <= lengths.size(); ++count) {
        sum += lengths[count - 1];
        cap = (sum - excess) / count;
        if (count == lengths.size() || cap >= lengths[count]) break;
    }
    return std::max(cap, 0.f);
}

/// What a component is to the layout, which its type alone settles.
struct Kinds {
    Frame* frame = nullptr;
    Element* element = nullptr;
    Arrangement* arrangement = nullptr;
};

/// The layout walks every component of every frame each time it runs: each type is asked about once, and after that
/// only a pointer is compared. The offsets of the bases found are kept, and apply to every object of that type.
Kinds KindsOf(Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t frame = -1, element = -1, arrangement = -1;
    };
    // Open addressing on the type's address, kept at most half full: there are only so many types.
    static std::vector<Known> known(64);
    static size_t count = 0;
    const auto slotOf = [](const std::vector<Known>& table, const std::type_info* type) {
        const size_t mask = table.size() - 1;
        // The table's size is a power of two, 64 and then doubled, so the mask keeps the slot in
        // range. Empty slots remain, which ends the probing for a new type.
        size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;
        while (table[slot].type && table[slot].type != type) slot = (slot + 1) & mask;
        return slot;
    };

    const std::type_info* type = &typeid(component);
    size_t slot = slotOf(known, type);
    if (!known[slot].type) {
        const auto offsetOf = [&](auto* base) {
            return base ? reinterpret_cast<const char*>(base) - reinterpret_cast<const char*>(&component) : -1;
        };
        known[slot] = {type, offsetOf(dynamic_cast<Frame*>(&component)), offsetOf(dynamic_cast<Element*>(&component)),
                       offsetOf(dynamic_cast<Arrangement*>(&component))};
        // The 33rd type in 64 slots doubles the table. Slots depend on the table's size, so each
        // entry is placed anew and the slot found before must be looked up again.
        if (++count * 2 > known.size()) {
            std::vector<Known> larger(known.size() * 2);
            for (const Known& one : known) {
                if (one.type) larger[slotOf(larger, one.type)] = one;
            }
            known = std::move(larger);
            slot = slotOf(known, type);
        }
    }
    const auto base = [&]<class T>(std::ptrdiff_t offset, T*) {
        return offset < 0 ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    };
    const Known& found = known[slot];
    return {base(found.frame, static_cast<Frame*>(nullptr)), base(found.element, static_cast<Element*>(nullptr)),
            base(found.arrangement, static_cast<Arrangement*>(nullptr))};
}

/// The first live frame of an object, as `Object::Get<Frame>` finds it.
Frame* FrameOf(const Object& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsAlive()) continue;
        if (Frame* frame = KindsOf(*component).frame) return frame;
    }
    return nullptr;
}

}  // namespace

LayoutTree::LayoutTree(Frame& frame) : frame(&frame) {
    for (const auto& component : frame.Self().Components()) {
        if (component.get() == &frame || !component->IsEnabled() || !component->IsAlive()) continue;
        const Kinds kinds = KindsOf(*component);
        // A component that is both counts as an element only; of several arrangements the last one
        // wins.
        if (kinds.element) {
            elements.push_back(kinds.element);
        } else if (kinds.arrangement) {
            arrangement = kinds.arrangement;
        }
    }
    const std::vector<Object*>& objects = frame.Self().Children();
    children.reserve(objects.size());
    for (const Object* child : objects) {
        // A child that is inactive or has no frame is left out with all that hangs below it.
        if (Frame* childFrame = child->IsActiveSelf() ? FrameOf(*child) : nullptr) children.emplace_back(*childFrame);
    }
    // The children are all in place, so pointers to them hold from here on, also when this tree is moved.
    for (const LayoutTree& child : children) {
        if (!child.frame->floats) arranged.push_back(&child);
    }
}

// Gives one rectangle per child, in the order of the children. Arranged rectangles skip the
// floating ones, hence the separate iterator: with A, a floating B and C, the arrangement's two go
// to A and C. B is anchored in the whole rectangle, padding included.
std::vector<Rect> LayoutTree::PlaceChildren(const Rect& rect) const {
    const std::vector<Rect> arranged = arrangement ? Arrange(arrangement->padding.Inside(rect)) : std::vector<Rect>();
    auto next = arranged.begin();
    std::vector<Rect> rects;
    for (const LayoutTree& child : children) {
        rects.push_back(arrangement && !child.frame->floats ? *next++ : child.AnchoredIn(rect));
    }
    return rects;
}

// The width wanted regardless of the room outside. A frame that neither fits nor stretches has its
// fixed size. Otherwise the widest content counts, cut to a maxWidth above 0 but not below size.x:
// content 260, maxWidth 200 and size 240 give 240.
float LayoutTree::NaturalWidth() const {
    if (!frame->fitsWidth && !frame->Stretches(kX)) return frame->size.x;
    if (naturalWidth) return *naturalWidth;

    float width = 0;
    for (const Element* element : elements) width = std::max(width, element->NaturalWidth());
    if (arrangement) {
        std::vector<float> widths;
        for (const LayoutTree* child : Arranged()) widths.push_back(child->NaturalWidth());
        width = std::max(width, Extent(widths, kX) + arrangement->padding.Total().x);
    }
    if (frame->maxWidth > 0) width = std::min(width, frame->maxWidth);
    naturalWidth = std::max(width, frame->size.x);
    return *naturalWidth;
}

// The tallest of size.y, the elements and the arranged children with padding. Only the last width
// is remembered; a different one is measured anew.
float LayoutTree::HeightAt(float width) const {
    if (!frame->fitsHeight && !frame->Stretches(kY)) return frame->size.y;
    if (measured && measured->x == width) return measured->y;

    // On a stretched axis the size can be negative, as it holds the insets, and must not count as
    // a height.
    float height = std::max(frame->size.y, 0.f);
    for (const Element* element : elements) height = std::max(height, element->HeightAt(width));
    if (arrangement) {
        const Vec2 padding = arrangement->padding.Total();
        height = std::max(height, Extent(ChildHeights(ChildWidths(width - padding.x)), kY) + padding.y);
    }
    measured = {width, height};
    return height;
}

float LayoutTree::WidthIn(float room) const {
    // Between anchors 0.25 and 0.75 with size -20, a room of 400 gives 180.
    if (frame->Stretches(kX)) return room * (frame->anchorMax.x - frame->anchorMin.x) + frame->size.x;
    // A parent without a width of its own is only a point to hang things on.
    if (!frame->fitsWidth || std::isinf(frame->maxWidth) || room <= 0) return NaturalWidth();
    return std::max(std::min(NaturalWidth(), room), frame->size.x);
}

Rect LayoutTree::AnchoredIn(const Rect& parent) const {
    const Vec2 span = parent.Size() * (frame->anchorMax - frame->anchorMin);
    // Such a frame is held by its own maxWidth and may come out wider than its parent.
    const bool hangsFree = frame->maxWidth > 0 && !frame->Stretches(kX);
    const float width = hangsFree ? NaturalWidth() : WidthIn(parent.Size().x);
    const Vec2 size(width, frame->Stretches(kY) ? span.y + frame->size.y : HeightAt(width));
    const Vec2 min = parent.min + parent.Size() * frame->anchorMin + (span - size) * frame->pivot;
    return {min, min + size};
}

// False on both axes for a grid. Needs an arrangement, as do the methods below that call it.
bool LayoutTree::RunsAlong(int axis) const {
    return arrangement->kind == (axis == kX ? Arrangement::Kind::Row : Arrangement::Kind::Column);
}

// In a column each child is offered the whole room. In a row or grid it starts from its natural
// width, which the row then fits to the room.
std::vector<float> LayoutTree::ChildWidths(float room) const {
    std::vector<float> widths;
    for (const LayoutTree* child : Arranged())
        widths.push_back(RunsAlong(kY) ? child->WidthIn(room) : child->NaturalWidth());
    if (RunsAlong(kX)) Distribute(widths, kX, room);
    if (arrangement->kind == Arrangement::Kind::Grid) {
        // Cells that stretch share the grid's whole width.
        const float share = (room + arrangement->gap) / arrangement->columns - arrangement->gap;
        // The first cell decides for all. A room of 320 with 3 columns and a gap of 10 gives 330 /
        // 3 - 10 = 100 each.
        const bool stretch = !widths.empty() && Arranged().front()->frame->Stretches(kX);
        std::ranges::fill(widths, stretch ? share : Largest(widths));
    }
    return widths;
}

std::vector<float> LayoutTree::ChildHeights(const std::vector<float>& widths) const {
    std::vector<float> heights;
    for (const LayoutTree* child : Arranged()) heights.push_back(child->HeightAt(widths[heights.size()]));
    if (arrangement->kind == Arrangement::Kind::Grid) std::ranges::fill(heights, Largest(heights));
    return heights;
}

// Children that do not yield keep their length, so the total can still exceed the room. With room
// to spare, the growers' lengths are pooled with it and split by share, unless that would shorten
// one; then only the spare is split. Without gaps, room 300 and lengths 100 fixed, 20 and 60
// growing alike give 100 each. With 150 in place of 60, the spare 30 is split into 35 and 165.
void LayoutTree::Distribute(std::vector<float>& lengths, int axis, float room) const {
    const std::vector<const LayoutTree*>& arranged = Arranged();
    const auto shareOf = [&](size_t i) {
        const Frame& child = *arranged[i]->frame;
        return child.grow > 0 ? child.grow : child.Stretches(axis) ? 1.f : 0.f;
    };
    const auto yields = [&](size_t i) {
        const LayoutTree& child = *arranged[i];
        // Along a column, a child that fits its height around an arrangement of its own is not
        // squeezed unless it has a share.
        return shareOf(i) > 0 || (axis == kX ? child.frame->fitsWidth : child.frame->fitsHeight && !child.arrangement);
    };

    const float spare = room - Extent(lengths, axis);
    std::vector<float> yielding;
    float shares = 0, shared = spare;
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (yields(i)) yielding.push_back(lengths[i]);
        if (shareOf(i) > 0) shared += lengths[i];
        shares += shareOf(i);
    }

    // With too little room the longest give way first; with room to spare it goes to those that grow.
    const float cap = spare < 0 ? CapToSave(yielding, -spare) : INFINITY;
    bool sharesSuffice = true;
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (shareOf(i) > 0 && shared * shareOf(i) / shares < lengths[i]) sharesSuffice = false;
    }
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (spare < 0 && yields(i)) {
            lengths[i] = std::min(lengths[i], cap);
        } else if (spare >= 0 && shareOf(i) > 0) {
            lengths[i] = (sharesSuffice ? 0 : lengths[i]) + (sharesSuffice ? shared : spare) * shareOf(i) / shares;
        }
    }
}

// Gaps lie only between children: 40, 60 and 50 with gap 10 take 170 along the run and 60 across
// it. Without the early return an empty run would count a negative gap.
float LayoutTree::Extent(const std::vector<float>& lengths, int axis) const {
    if (lengths.empty()) return 0;
    const float gap = arrangement->gap;
    const int count = static_cast<int>(lengths.size());
    if (RunsAlong(axis)) return std::accumulate(lengths.begin(), lengths.end(), gap * (count - 1));
    if (arrangement->kind != Arrangement::Kind::Grid) return Largest(lengths);

    const int columns = arrangement->columns;
    // Seven children in 3 columns make 3 cells across and 3 down, the last line part-filled.
    const int cells = axis == kX ? std::min(count, columns) : (count + columns - 1) / columns;
    return cells * (Largest(lengths) + gap) - gap;
}

std::vector<Rect> LayoutTree::Arrange(const Rect& inside) const {
    const std::vector<const LayoutTree*>& arranged = Arranged();
    const Vec2 room = inside.Size(), alignment = arrangement->alignment;
    const std::vector<float> widths = ChildWidths(room.x);
    std::vector<float> heights = ChildHeights(widths);
    if (RunsAlong(kY)) Distribute(heights, kY, room.y);

    const Vec2 extent(Extent(widths, kX), Extent(heights, kY));
    // The y axis points up, so the pen starts at the block's top and moves down. Room 100, extent
    // 60 and alignment 1 give 40 + 60 = 100, the upper edge.
    const Vec2 topLeft = inside.min + (room - extent) * alignment + Vec2(0, extent.y);
    Vec2 pen = topLeft;
    std::vector<Rect> rects;
    for (size_t i = 0; i < arranged.size(); ++i) {
        const Frame& child = *arranged[i]->frame;
        const Vec2 size(widths[i], RunsAlong(kX) && child.Stretches(kY) ? room.y + child.size.y : heights[i]);
        Vec2 min = pen - Vec2(0, size.y);
        for (int axis : {kX, kY}) {
            const float across = child.Stretches(axis) ? 0.5f : alignment[axis];
            // Across a row or column each child is aligned by its own size, a stretched one
            // centred. Grid cells stay where the pen puts them.
            if (RunsAlong(1 - axis)) min[axis] = inside.min[axis] + (room[axis] - size[axis]) * across;
        }
        rects.push_back({min, min + size});

        const bool endsRow = RunsAlong(kY) || (!RunsAlong(kX) && (i + 1) % arrangement->columns == 0);
        pen = endsRow ? Vec2(topLeft.x, pen.y - size.y - arrangement->gap) : pen + Vec2(size.x + arrangement->gap, 0);
    }
    return rects;
}

}  // namespace ui
