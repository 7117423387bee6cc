#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"

namespace ui {

/// A UI object under construction. A new one is centred in its parent and as large as its content; the methods chain:
///
///     ui::Node bar = theme::Panel(canvas, "bar").At(ui::kTop, {0, -16}).Row(8, 16);
///     screen.coins = theme::Label(bar, "0").Tint(theme::kAmber);
///
/// It converts to `Object&`, `Ref<Object>` and a `Ref` of any component on it or below it. Keep a `Ref`, not a node.
class Node {
public:
    Node(Object& object) : object(&object) {}

    operator Object&() const { return *object; }
    Object* operator->() const { return object; }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return As<T>();
        }
    }
    /// The component on this object, else the first below it.
    template <class T>
    T& As() const {
        return *Ref<T>(object->GetInChildren<T>(true));
    }
    /// The descendant of that name; throws if there is none.
    Node Find(std::string_view name) const;

    // Place and size. Offsets have y up.

    /// Puts that point of the node on the same point of its parent. An axis that fills the parent is left alone.
    Node At(Vec2 anchor, Vec2 offset = {}) const;
    Node Pivot(Vec2 pivot) const;
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;
    /// As large as its content, but no smaller than this.
    Node MinSize(float width, float height = 0) const;
    Node MaxWidth(float width) const;
    Node Fill(Insets insets = {}) const;
    Node FillWidth(float inset = 0) const;
    Node FillHeight(float inset = 0) const;
    /// Stretches between two fractions of the parent.
    Node Span(Vec2 anchorMin, Vec2 anchorMax) const;
    /// Takes a share of the room left in its row or column.
    Node Grow(float share = 1) const;
    /// Keeps to its own anchors although its parent is a row, column or grid.
    Node Float() const;

    // Arranging children.

    Node Row(float gap = 0, Insets padding = {}) const;
    /// From the top down.
    Node Column(float gap = 0, Insets padding = {}) const;
    Node Grid(int columns, float gap = 0, Insets padding = {}) const;
    /// Where a row, column or grid puts its children, or a text its words.
    Node Align(Vec2 alignment) const;
    Node Clip() const;

    // Looks. These change the node's image or text.

    Node Tint(Color color) const;
    Node Gradient(Color top, Color bottom) const;
    Node Round(float radius = 9999) const;
    Node Rim(Color color, float width = 2) const;
    Node Shadow(float size = 16) const;
    Node Cover() const;
    Node Stretch() const;
    Node FontSize(float size) const;
    Node Font(text::Font font) const;
    Node UpperCase() const;
    Node OneLine() const;
    Node Outline(float width = 2) const;

    // Motion.

    Node FadeIn(float delay = 0) const;
    Node PopIn(float delay = 0) const;
    Node SlideIn(Vec2 from, float delay = 0) const;
    Node Pulsing(float scale = 1.06f) const;

    // Behaviour.

    Node Named(std::string_view name) const;
    Node Hidden() const;
    Node BlockTouches(bool blocks = true) const;
    /// Makes the node a button, unless it is a control already.
    Node OnClick(Action action) const;
    Node OnHold(Action press, Action release) const;
    Node Keys(std::vector<Key> keys) const;

private:
    Object* object;
};

// The bare building blocks. Screens mostly use the theme's, which are made of these.

Node AddCanvas(Node parent, std::string_view name, int order);
/// A frame that draws nothing.
Node Box(Node parent, std::string_view name);
Node Row(Node parent, float gap = 0, Insets padding = {});
Node Column(Node parent, float gap = 0, Insets padding = {});
/// Takes up the spare room of a row or column.
Node Spacer(Node parent);
/// A rectangle of one colour.
Node Shape(Node parent, std::string_view name, Color color);
/// A picture that keeps its proportions. Give it a size.
Node Picture(Node parent, std::string_view name, std::string_view sprite);
Node Words(Node parent, std::string_view words, text::Font font, float size, Color color);
Node View(Node parent, std::string_view name, Camera& camera);

/// A scroll view and the row or column inside it that takes the items. Give `view` a size.
struct Scroller {
    Node view, content;
};
Scroller Scroll(Node parent, std::string_view name, ScrollView::Axis axis, float gap = 0, Insets padding = {});

}  // namespace ui
