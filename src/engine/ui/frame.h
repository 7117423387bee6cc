#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

class Painter;

/// The retained user interface. Its fields are plain data that may be written at any time: layout is worked out only
/// when a frame is drawn, a finger lands or someone asks for a rectangle, so a screen at rest costs nothing.
namespace ui {

/// Where and how a frame ended up, after everything above it has had its say.
struct Placement {
    Rect rect;  ///< In the frame's own units.
    Transform transform;
    Rect clip;  ///< Pixels.
    Color tint = kWhite;
    bool grey = false;
    bool interactable = true;
    bool takesTouches = true;
    bool scrolls = false;  ///< Inside a scroll view.
    int order = 0;

    Rect ScreenRect() const { return transform.Bounds(rect); }
    /// Moves, turns and scales about the middle of the rectangle.
    void Nudge(Vec2 offset, float degrees, float scale);
};

/// The rectangle of a UI object. Its pivot stands at the anchor plus the object's local position, and the object's
/// turn about Z and its X and Y scale apply about the pivot. In a row, column or grid the position is an offset from
/// the place it is given.
class Frame : public Component {
public:
    Vec2 anchorMin = kCentre, anchorMax = kCentre;  ///< Apart on an axis, they stretch the frame with its parent.
    Vec2 pivot = kCentre;
    Vec2 size{0};                              ///< Added to the span of the anchors; the least size when fitting.
    bool fitsWidth = true, fitsHeight = true;  ///< Takes the size of its text or of the children it arranges.
    float maxWidth = 0;                        ///< The widest that fitting makes it; 0 is as wide as the parent.
    float grow = 0;                            ///< Its share of the room left over in a row or column.
    bool floats = false;                       ///< Keeps to its anchors inside a row, column or grid.
    Placement placement;                       ///< As of the last layout.

    Vec2 Position() const { return Vec2(Self().LocalPosition()); }
    void SetPosition(Vec2 position) { Self().SetLocalPosition({position, 0}); }
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    // These lay the canvas out first. For a hidden frame they answer as of the last time it showed.
    Vec2 LaidOutSize();
    /// Pixels from the bottom left.
    Rect ScreenRect();
    /// A screen point in the frame's own units.
    Vec2 ToLocal(Vec2 pixel);
};

/// The base of whatever gives a frame a look or a behaviour.
class Element : public Component {
public:
    virtual float NaturalWidth() const { return 0; }
    virtual float HeightAt(float /*width*/) const { return 0; }

    /// Changes the placement that the frame and its children get.
    virtual void Adjust(Placement&) {}
    /// The same, for looks alone: touches and checks ignore it.
    virtual void Animate(Placement&) const {}
    virtual void Paint(Painter&, const Placement&) {}
    /// Whether a touch at that point of the frame stops here.
    virtual bool Catches(Vec2 /*point*/, const Placement&) const { return false; }
};

/// The root of a screen. It is scaled so that the reference size just fits, and the longer side gets the spare room.
/// A canvas inside another only changes the sorting order of its part.
class Canvas : public Element {
public:
    int order = 0;  ///< Higher is drawn later and touched first; among equals, the one enabled last.
    Vec2 referenceSize{1280, 720};
    /// 0 fits the reference width, 1 the height, between them a blend; negative fits both.
    float match = -1;

    /// Pixels to a unit.
    float Scale() const;
    static const std::vector<Canvas*>& All();

    void Adjust(Placement& placement) override { placement.order = order; }
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or locks a whole branch.
class Group : public Element {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;  ///< While false, touches pass through the branch.

    void Adjust(Placement& placement) override;
};

/// Cuts the children off at the frame's edges.
class Mask : public Element {
public:
    void Adjust(Placement& placement) override;
};

/// Keeps a frame that fills the screen clear of notches.
class SafeArea : public Element {
public:
    void Adjust(Placement& placement) override;
};

/// Arranges the active children of a frame. A child that stretches fills the width of a column or the height of a row.
class Arrangement : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    float gap = 0;
    Insets padding;
    Vec2 alignment = kCentre;  ///< Where the children go when there is room to spare.
    int columns = 1;           ///< Of a grid, whose cells all have the size of its largest child.
};

}  // namespace ui
