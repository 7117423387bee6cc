/*
 * Builds and styles UI objects through calls that can be chained. The methods set fields on the
 * object's components and return a node for the next call; nothing is measured here, as the layout
 * reads those fields when it runs. The free functions at the end create children that carry a
 * Frame and shape them with the same methods. Later calls win over earlier ones on the same field,
 * so the order in a chain can matter.
 */
#include "engine/ui/node.h"

#include <stdexcept>

#include "engine/render/camera.h"

namespace ui {
namespace {

constexpr int kX = 0, kY = 1;

Frame& FrameOf(const Node& node) {
    return node->GetOrAdd<Frame>();
}

// On a stretched axis the size is added to the span, so the anchors must first meet, here at the
// pivot: after a plain Fill, Width(200) leaves a centred frame 200 wide. Fitting goes off too, or
// the length would only be a minimum.
void SetLength(Frame& frame, int axis, float length) {
    if (frame.Stretches(axis)) frame.anchorMin[axis] = frame.anchorMax[axis] = frame.pivot[axis];
    frame.size[axis] = length;
    (axis == kX ? frame.fitsWidth : frame.fitsHeight) = false;
}

// Insets of 10 and 30 in a parent of 400 give size -40 and offset -10: a frame 360 wide, from 10
// to 370. The other axis keeps its offset.
void StretchAlong(Frame& frame, int axis, float lowInset, float highInset) {
    frame.anchorMin[axis] = 0;
    frame.anchorMax[axis] = 1;
    frame.pivot[axis] = 0.5f;
    frame.size[axis] = -lowInset - highInset;
    Vec2 position = frame.Position();
    position[axis] = (lowInset - highInset) / 2;
    frame.SetPosition(position);
}

Node Arrange(const Node& node, Arrangement::Kind kind, float gap, Insets padding) {
    Arrangement& arrangement = node->GetOrAdd<Arrangement>();
    arrangement.kind = kind;
    arrangement.gap = gap;
    arrangement.padding = padding;
    return node;
}

// An Entrance already there is reused, so PopIn and SlideIn combine on one node, and the last
// delay given holds for both.
Entrance& EntranceOf(const Node& node, float delay) {
    Entrance& entrance = node->GetOrAdd<Entrance>();
    entrance.delay = delay;
    return entrance;
}

// Any control already on the node is used, and a Button is added only when there is none. Another
// kind of control must therefore be in place before OnClick, OnHold or Keys is called.
Control& ControlOf(const Node& node) {
    Control* control = node->Get<Control>();
    return control ? *control : node->Add<Button>();
}

}  // namespace

Node Node::Find(std::string_view name) const {
    Object* found = object->FindDescendant(name);
    if (!found) throw std::out_of_range(Format("{0} has no part called {1}", object->name, name));
    return *found;
}

// Ties a point of the frame to the same point of its parent: anchor (1, 1) with offset (-20, -10)
// sets its top right corner 20 in and 10 down. A stretched axis is left alone. At overwrites the
// pivot, so a different Pivot has to come after it.
Node Node::At(Vec2 anchor, Vec2 offset) const {
    Frame& frame = FrameOf(*this);
    Vec2 position = frame.Position();
    for (int axis : {kX, kY}) {
        if (frame.Stretches(axis)) continue;
        frame.anchorMin[axis] = frame.anchorMax[axis] = frame.pivot[axis] = anchor[axis];
        position[axis] = offset[axis];
    }
    frame.SetPosition(position);
    return *this;
}

Node Node::Pivot(Vec2 pivot) const {
    FrameOf(*this).pivot = pivot;
    return *this;
}

Node Node::Width(float width) const {
    SetLength(FrameOf(*this), kX, width);
    return *this;
}

Node Node::Height(float height) const {
    SetLength(FrameOf(*this), kY, height);
    return *this;
}

// With fitting on, the size acts as a lower bound. A height of 0 or less leaves the height
// settings as they were.
Node Node::MinSize(float width, float height) const {
    Frame& frame = FrameOf(*this);
    frame.size.x = width;
    frame.fitsWidth = true;
    if (height > 0) {
        frame.size.y = height;
        frame.fitsHeight = true;
    }
    return *this;
}

// 0 means no limit. Unless the frame is stretched, a limit above 0 also frees it from its parent's
// width when it hangs on its anchors.
Node Node::MaxWidth(float width) const {
    FrameOf(*this).maxWidth = width;
    return *this;
}

Node Node::Fill(Insets insets) const {
    StretchAlong(FrameOf(*this), kX, insets.left, insets.right);
    StretchAlong(FrameOf(*this), kY, insets.bottom, insets.top);
    return *this;
}

Node Node::FillWidth(float inset) const {
    StretchAlong(FrameOf(*this), kX, inset, inset);
    return *this;
}

Node Node::FillHeight(float inset) const {
    StretchAlong(FrameOf(*this), kY, inset, inset);
    return *this;
}

// Size 0 makes a stretched axis exactly as long as its span, while an axis whose anchors meet
// keeps its size: (0, 0) to (0.5, 0) is the parent's left half at the frame's own height.
Node Node::Span(Vec2 anchorMin, Vec2 anchorMax) const {
    Frame& frame = FrameOf(*this);
    frame.anchorMin = anchorMin;
    frame.anchorMax = anchorMax;
    for (int axis : {kX, kY}) {
        if (frame.Stretches(axis)) frame.size[axis] = 0;
    }
    return *this;
}

Node Node::Grow(float share) const {
    FrameOf(*this).grow = share;
    return *this;
}

Node Node::Float() const {
    FrameOf(*this).floats = true;
    return *this;
}

Node Node::Row(float gap, Insets padding) const {
    return Arrange(*this, Arrangement::Kind::Row, gap, padding);
}

Node Node::Column(float gap, Insets padding) const {
    return Arrange(*this, Arrangement::Kind::Column, gap, padding);
}

Node Node::Grid(int columns, float gap, Insets padding) const {
    // The layout divides by the number of columns, so 0 or less becomes 1.
    object->GetOrAdd<Arrangement>().columns = std::max(columns, 1);
    return Arrange(*this, Arrangement::Kind::Grid, gap, padding);
}

Node Node::Align(Vec2 alignment) const {
    // Words come first: on a node with both a Text and an arrangement, the arrangement's alignment
    // stays as it was.
    if (Text* words = object->Get<Text>()) {
        words->alignment = alignment;
    } else {
        object->GetOrAdd<Arrangement>().alignment = alignment;
    }
    return *this;
}

Node Node::Clip() const {
    object->GetOrAdd<Mask>();
    return *this;
}

Node Node::Tint(Color color) const {
    As<Graphic>().color = color;
    // Without this the lower colour of an earlier Gradient would outlast the tint.
    if (Image* image = object->Get<Image>()) image->bottomColor.reset();
    return *this;
}

Node Node::Gradient(Color top, Color bottom) const {
    Image& image = object->GetOrAdd<Image>();
    image.color = top;
    image.bottomColor = bottom;
    return *this;
}

Node Node::Round(float radius) const {
    As<Image>().radius = radius;
    return *this;
}

Node Node::Rim(Color color, float width) const {
    As<Image>().rimColor = color;
    As<Image>().rimWidth = width;
    return *this;
}

Node Node::Shadow(float size) const {
    As<Image>().shadowSize = size;
    return *this;
}

Node Node::Cover() const {
    As<Image>().fit = Image::Fit::Cover;
    return *this;
}

Node Node::Stretch() const {
    As<Image>().fit = Image::Fit::Stretch;
    return *this;
}

Node Node::FontSize(float size) const {
    As<Text>().fontSize = size;
    return *this;
}

Node Node::Font(text::Font font) const {
    As<Text>().font = font;
    return *this;
}

Node Node::UpperCase() const {
    As<Text>().upperCase = true;
    return *this;
}

Node Node::OneLine() const {
    As<Text>().wraps = false;
    return *this;
}

Node Node::Outline(float width) const {
    As<Text>().outlineWidth = width;
    return *this;
}

Node Node::FadeIn(float delay) const {
    EntranceOf(*this, delay);
    return *this;
}

Node Node::PopIn(float delay) const {
    EntranceOf(*this, delay).fromScale = 0.85f;
    return *this;
}

Node Node::SlideIn(Vec2 from, float delay) const {
    EntranceOf(*this, delay).fromOffset = from;
    return *this;
}

Node Node::Pulsing(float scale) const {
    object->GetOrAdd<Pulse>().scale = scale;
    return *this;
}

Node Node::Named(std::string_view name) const {
    object->name = name;
    return *this;
}

// The layout tree leaves out inactive objects, so in a row or column the siblings close up.
Node Node::Hidden() const {
    return object->SetActive(false);
}

Node Node::BlockTouches(bool blocks) const {
    // The flag sits on a Graphic, so a node without one gets an Image in kClear to carry it.
    if (!object->Get<Graphic>()) object->Add<Image>().color = kClear;
    object->Require<Graphic>().blocksTouches = blocks;
    return *this;
}

Node Node::OnClick(Action action) const {
    ControlOf(*this).clicked.Bind(std::move(action));
    return *this;
}

Node Node::OnHold(Action press, Action release) const {
    Control& control = ControlOf(*this);
    control.pressed.Bind(control, [press] { press(); });
    control.released.Bind(control, [release] { release(); });
    if (Button* button = object->Get<Button>()) button->silent = true;
    return *this;
}

Node Node::Keys(std::vector<Key> keys) const {
    ControlOf(*this).keys = std::move(keys);
    return *this;
}

// Fill matters where the parent has a frame, since the canvas is then laid out as its child. An
// outermost canvas gets the whole screen whatever its anchors.
Node AddCanvas(Node parent, std::string_view name, int order) {
    const Node canvas = Box(parent, name).Fill();
    canvas->Add<Canvas>().order = order;
    return canvas;
}

// The frame ties the object to the layout, which passes over an object without one and all that is
// below it.
Node Box(Node parent, std::string_view name) {
    Object& object = parent->AddChild(name);
    object.Add<Frame>();
    return object;
}

Node Row(Node parent, float gap, Insets padding) {
    return Box(parent, "row").Row(gap, padding);
}

Node Column(Node parent, float gap, Insets padding) {
    return Box(parent, "column").Column(gap, padding);
}

Node Spacer(Node parent) {
    return Box(parent, "spacer").Grow();
}

Node Shape(Node parent, std::string_view name, Color color) {
    const Node shape = Box(parent, name);
    shape->Add<Image>().color = color;
    return shape;
}

Node Picture(Node parent, std::string_view name, std::string_view sprite) {
    const Node picture = Box(parent, name);
    picture->Add<Image>().sprite = sprite;
    return picture;
}

Node Words(Node parent, std::string_view words, text::Font font, float size, Color color) {
    const Node label = Box(parent, "text");
    label->Add<Text>().text = words;
    return label.Font(font).FontSize(size).Tint(color);
}

Node View(Node parent, std::string_view name, Camera& camera) {
    const Node view = Box(parent, name);
    Build([&] { view->Add<CameraView>().camera = camera; });
    return view.Stretch();
}

Scroller Scroll(Node parent, std::string_view name, ScrollView::Axis axis, float gap, Insets padding) {
    const Node view = Box(parent, name);
    const Node content = Box(view, "content");
    if (axis == ScrollView::Axis::Horizontal) {
        // FillHeight stretches y, so At pins only x. The infinite maxWidth lets the row keep its
        // natural width rather than be cut to the view's, which is what leaves something to
        // scroll.
        content.Row(gap, padding).FillHeight().At(kLeft).MaxWidth(INFINITY);
    } else {
        content.Column(gap, padding).FillWidth().At(kTop);
    }
    ScrollView& scrollView = view->Add<ScrollView>();
    scrollView.axis = axis;
    scrollView.content = content;
    return {view, content};
}

}  // namespace ui
