/*
 * Turns each outermost canvas into one list of placed elements, sorted from back to front, which
 * HitTest reads from its end. A LayoutTree is built per canvas and walked from the root down, each
 * child inheriting its parent's placement with a rectangle and transform of its own. A run without
 * effects also stores the placements in the frames, and LayOutAround runs for that alone.
 */
#include "engine/ui/layout.h"

#include "engine/platform/platform.h"
#include "engine/ui/layout_tree.h"

namespace ui {
namespace {

constexpr float kLeastScale = 1e-3f;

float TurnOf(const Object& object) {
    const Quat rotation = object.LocalRotation();
    return rotation.z == 0 ? 0 : Degrees(2 * std::atan2(rotation.z, rotation.w));
}

void Place(const LayoutTree& tree, Placement placement, bool withEffects, std::vector<Placed>& placed) {
    for (Element* element : tree.elements) element->Adjust(placement);
    if (withEffects) {
        for (const Element* element : tree.elements) element->Animate(placement);
    } else {
        tree.frame->placement = placement;
    }
    // The frame may have its new placement by now, but neither its elements nor anything below it
    // is listed.
    if (placement.transform.Scale() < kLeastScale || (withEffects && placement.tint.a < kInvisible)) return;
    for (Element* element : tree.elements) placed.push_back({element, placement});

    const std::vector<Rect> rects = tree.PlaceChildren(placement.rect);
    for (size_t i = 0; i < rects.size(); ++i) {
        const Frame& frame = *tree.children[i].frame;
        const Object& object = frame.Self();
        // The child's rectangle is rewritten around its pivot, so that scale and turn act about
        // that point: 10 to 110 with pivot 0.5 becomes -50 to 50, moved to 60.
        const Vec2 pivot = rects[i].min + rects[i].Size() * frame.pivot;
        Placement child = placement;
        child.rect = {rects[i].min - pivot, rects[i].max - pivot};
        child.transform = placement.transform.Then(pivot + frame.Position(), TurnOf(object), Vec2(object.LocalScale()));
        Place(tree.children[i], child, withEffects, placed);
    }
}

void PlaceCanvas(const Canvas& canvas, bool withEffects, std::vector<Placed>& placed) {
    const Vec2 screen = platform::ScreenSize();
    const float scale = canvas.Scale();
    // The canvas is laid out in its own units about the middle of the screen: 1920 pixels at scale
    // 2 give 960 units. The clip stays in pixels.
    const Placement whole{Rect::Around({}, screen / scale), {glm::mat2(scale), screen / 2.f}, {{}, screen}};
    Place(LayoutTree(canvas.Self().GetOrAdd<Frame>()), whole, withEffects, placed);
}

/// The canvas whose layout reaches this object: the highest along an unbroken chain of frames.
const Canvas* OutermostCanvas(const Object& object) {
    const Canvas* outermost = nullptr;
    for (const Object* at = &object; at && at->Get<Frame>(); at = at->Parent()) {
        if (const Canvas* canvas = at->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

}  // namespace

std::vector<Placed> LayOut(bool withEffects) {
    std::vector<Placed> placed;
    for (const Canvas* canvas : Canvas::All()) {
        // A nested canvas is reached through the outer one's frames; placing it here too would
        // list its elements twice.
        if (OutermostCanvas(canvas->Self()) == canvas) PlaceCanvas(*canvas, withEffects, placed);
    }
    std::ranges::stable_sort(placed, {}, [](const Placed& one) { return one.placement.order; });
    return placed;
}

void LayOutAround(const Object& object) {
    std::vector<Placed> placed;
    if (const Canvas* canvas = OutermostCanvas(object)) PlaceCanvas(*canvas, false, placed);
}

std::optional<size_t> HitTest(const std::vector<Placed>& placed, Vec2 pixel) {
    for (size_t i = placed.size(); i-- > 0;) {
        const auto& [element, placement] = placed[i];
        // The clip is tested in pixels, the rectangle in the element's own units, hence Undo
        // between the two.
        if (!placement.takesTouches || !placement.clip.Contains(pixel)) continue;
        const Vec2 point = placement.transform.Undo(pixel);
        if (placement.rect.Contains(point) && element->Catches(point, placement)) return i;
    }
    return std::nullopt;
}

}  // namespace ui
