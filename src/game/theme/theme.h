#pragma once

#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "engine/ui/node.h"
#include "game/theme/palette.h"

/// The themed widgets. Each adds itself to `parent` and returns a node to place, size and keep:
///
///     ui::Node canvas = theme::Screen(root, "Garage");
///     theme::Backdrop(canvas);
///     ui::Node bar = theme::TopBar(canvas, Tr("Garage.Title"), {garage, &Garage::Back});
///     garage.coinsText = theme::Chip(bar, "coins", "coin", "0");
///     theme::Primary(canvas, "select", Tr("Garage.Select"), {garage, &Garage::Select}).At(ui::kBottomRight, {-24,
///     24});
///
/// An `icon` is the name of a picture in assets/ui/icons. All are white, to be tinted, but for coin, coins, key,
/// blueprint, star and star_empty.
namespace theme {

using ui::Node;

// Surfaces.

/// A canvas; the node is its safe area.
Node Screen(Node root, std::string_view name, int order = kScreenOrder);
/// Art that covers the whole display and blocks touches. `dim` darkens it, 0..1.
Node Backdrop(Node screen, std::string_view sprite = "ui/backdrop", float dim = 0.2f);
/// A backdrop of key art, whose subject stands near its foot: a screen wider than the art loses sky, not ground, so
/// that the subject keeps clear of what stands along the bottom.
Node KeyArt(Node screen, std::string_view sprite);
/// Darkens and blocks everything beneath.
Node Scrim(Node screen, std::string_view name);
/// A raised navy panel that blocks touches.
Node Panel(Node parent, std::string_view name);
/// A lighter tile, for a panel or a list. With `OnClick` it is a button.
Node Card(Node parent, std::string_view name);
/// A dark recess in a panel.
Node Well(Node parent, std::string_view name);
/// A see-through panel for use over the 3D view.
Node Glass(Node parent, std::string_view name);
Node Divider(Node column);
/// A row along the top with the button "back" (unless there is no action) and the text "title". What is added to it
/// goes to its right end.
Node TopBar(Node screen, std::string_view title, Action back);

// Words and pictures, from large to small.

Node Heading(Node parent, std::string_view words);
Node Title(Node parent, std::string_view words);
Node Label(Node parent, std::string_view words);
Node Body(Node parent, std::string_view words);
Node Caption(Node parent, std::string_view words);
std::string IconSprite(std::string_view icon);
Node Icon(Node parent, std::string_view icon, float size = 32);
/// A small coloured pill: "NEW", "OWNED".
Node Badge(Node parent, std::string_view words, Color color = kRed);
/// An icon and an amount in a pill; converts to the `ui::Text` of the amount.
Node Chip(Node parent, std::string_view name, std::string_view icon, std::string_view amount);
/// A row of three stars, the first `earned` of them gold.
Node Stars(Node parent, int earned, float size = 32);
void SetStars(Object& stars, int earned);
Node Spinner(Node parent, float size = 56);
/// The name of a keyboard key, as a key cap.
Node KeyCap(Node parent, std::string_view key);
/// The node is the track; `fill` is the image whose `fillAmount` to set.
struct Bar {
    Node track;
    ui::Image& fill;
};
Bar ProgressBar(Node parent, std::string_view name, Color color = kAmber);

// Buttons. They grow with their words, and convert to their `ui::Button` or to the `ui::Text` of their caption.

enum class Tone { Primary, Secondary, Positive, Danger, Video };

Node Button(Node parent, Tone tone, std::string_view name, std::string_view words, Action action,
            std::string_view icon = {});
/// Amber: the one main action of a screen.
Node Primary(Node parent, std::string_view name, std::string_view words, Action action, std::string_view icon = {});
Node Secondary(Node parent, std::string_view name, std::string_view words, Action action, std::string_view icon = {});
/// Blue, with the video icon.
Node VideoButton(Node parent, std::string_view name, std::string_view words, Action action);
/// Bare words, for a minor way out or a link.
Node Link(Node parent, std::string_view name, std::string_view words, Action action);
/// A square with an icon.
Node IconButton(Node parent, std::string_view name, std::string_view icon, Action action, Tone tone = Tone::Secondary);
/// The round button "close", on the top right corner of a panel.
Node CloseButton(Node panel, Action action);

// Inputs. Building one does not call `changed`.

/// An on-off switch; a `ui::Toggle`.
Node Switch(Node parent, std::string_view name, bool on, Callback<bool> changed);
/// A `ui::Toggle` that lights up while on. Tabs with one parent form a group. It is a row, so more may be added.
Node Tab(Node parent, std::string_view name, std::string_view words, Callback<bool> changed,
         std::string_view icon = {});
/// A recessed row to hold tabs.
Node Tabs(Node parent, std::string_view name);
struct SliderRange {
    float min = 0, max = 1;
    bool wholeNumbers = false;
};
Node Slider(Node parent, std::string_view name, SliderRange range, Callback<float> changed);
Node Dropdown(Node parent, std::string_view name, std::vector<std::string> options, Callback<int> changed);
/// A line of a column with an icon and a label; the input added to it goes to its right end.
Node Setting(Node column, std::string_view icon, std::string_view label);

// Dialogs.

/// A button of a dialog.
struct Choice {
    Tone tone;
    std::string name, words;
    Action action;
    std::string icon;
};
Choice Primary(std::string name, std::string words, Action action);
Choice Secondary(std::string name, std::string words, Action action);

/// A scrim with a panel in its middle, hidden until the node's object is activated. Its parts are found by name:
/// "panel", "title", "message", "content" (a column for more), "buttons" and each choice.
Node Dialog(Node screen, std::string_view name, std::string_view title, std::string_view message,
            std::vector<Choice> choices);
Node Dialog(Node screen, std::string_view name, std::string_view title, std::vector<Choice> choices);
/// Builds the body of a template for `PopupManager::OpenDialog`: a canvas with such a dialog and the standard buttons.
ui::Dialog& DialogTemplate(Object& root, std::string_view title = {}, std::string_view message = {},
                           int order = kPopupOrder);

}  // namespace theme
