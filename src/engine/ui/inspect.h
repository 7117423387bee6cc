#pragma once

#include "engine/ui/controls.h"

/// What is on the screen now, for tests and tools. Nothing here needs a GL context.
namespace ui {

struct VisibleItem {
    std::string name;
    std::string text;  ///< For a control, the words on it.
    Rect rect;         ///< Pixels from the bottom left.
    bool tappable = false;
    Control* control = nullptr;  ///< Null for a plain text.
};

/// Texts and controls that can be seen, from back to front.
std::vector<VisibleItem> VisibleItems();
/// A picture drawn from a sprite that can be seen.
struct VisiblePicture {
    std::string name;
    std::string sprite;  ///< Its asset path, such as "ui/icons/hand".
    Rect rect;           ///< Pixels from the bottom left.
};
/// Those pictures, from back to front.
std::vector<VisiblePicture> VisiblePictures();
/// Whether some visible text contains `part`, in any case.
bool ShowsText(std::string_view part);

/// A control and a pixel at which a finger would reach it.
struct TapTarget {
    Control* control = nullptr;
    Vec2 point{0};
};
/// Looks by name, else by the words on it, in any case. None if it is hidden, covered or not interactable.
std::optional<TapTarget> FindTappable(std::string_view nameOrText);
/// Scrolls the view that holds the control of that name until it is in sight; false if there is none.
bool ScrollIntoSight(std::string_view name);

/// The control that a finger at that pixel would press, or null.
Control* ControlAt(Vec2 pixel);
/// Whether any UI takes a touch at that pixel.
bool IsOverUi(Vec2 pixel);

/// Texts that are cut off, lack a glyph, show their key or are English in another language, missing pictures, and
/// controls off the screen or over one another. Empty for a tidy screen.
///
/// A text's drawn lines must also keep inside the nearest control or frame with a background around it, and off the
/// pictures that its control holds beside it (a picture that holds the lines whole is their background). A text with
/// a floating frame between it and that holder keeps to its anchors, not to the holder: such words hang out on
/// purpose, as a tag over a corner does.
std::vector<std::string> FindUntidiness();

}  // namespace ui
