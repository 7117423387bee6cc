/*
 * Builds the theme's buttons as UI nodes, with colours chosen by tone. The filled buttons share
 * one path: a rounded, shaded box that carries the click action, then an icon, a text or both in
 * the ink that suits the tone. The text link skips that path and is a bare box with a muted label.
 */
#include "game/theme/theme.h"

namespace theme {
namespace {

// The tone's numeric value indexes the table, so the colours must stay in the order of the
// enumerators, and a new tone needs an entry here.
Color FaceOf(Tone tone) {
    constexpr Color kFaces[] = {kAmber, kSlate, kGreen, kRed, kBlue};
    return kFaces[static_cast<int>(tone)];
}

Color InkOf(Tone tone) {
    return tone == Tone::Primary ? kOnAmber : kText;
}

Node Face(Node parent, Tone tone, std::string_view name, Action action) {
    const Color face = FaceOf(tone);
    return ui::Box(parent, name)
        .Gradient(Lerp(face, kWhite, tone == Tone::Primary ? 0.28f : 0.12f), face * Color{0.97f, 0.87f, 0.92f, 1})
        .Round(kRadius)
        .Rim(kWhite.WithAlpha(0.22f), 1.5f)
        .Shadow(10)
        .OnClick(std::move(action));
}

void AddIcon(Node button, std::string_view icon, Tone tone, float size) {
    // Listed icons get a white tint instead of the ink: "coin" is counted once and turns white,
    // "video" is not found and takes the ink.
    constexpr std::string_view kColoured[] = {"coin", "coins", "key", "blueprint", "star", "star_empty"};
    Icon(button, icon, size).Tint(std::ranges::count(kColoured, icon) ? kWhite : InkOf(tone));
}

}  // namespace

Node Button(Node parent, Tone tone, std::string_view name, std::string_view words, Action action,
            std::string_view icon) {
    const Node button =
        Face(parent, tone, name, std::move(action)).MinSize(kButtonWidth).Height(kButtonHeight).Row(12, {kMargin, 4});
    if (!icon.empty()) AddIcon(button, icon, tone, 30);
    ui::Words(button, words, text::Font::Bold, kLabelSize, InkOf(tone));
    return button;
}

Node Primary(Node parent, std::string_view name, std::string_view words, Action action, std::string_view icon) {
    return Button(parent, Tone::Primary, name, words, std::move(action), icon);
}

Node Secondary(Node parent, std::string_view name, std::string_view words, Action action, std::string_view icon) {
    return Button(parent, Tone::Secondary, name, words, std::move(action), icon);
}

Node VideoButton(Node parent, std::string_view name, std::string_view words, Action action) {
    return Button(parent, Tone::Video, name, words, std::move(action), "video");
}

Node Link(Node parent, std::string_view name, std::string_view words, Action action) {
    const Node link = ui::Box(parent, name).Height(48).Row(0, {kGap, 0}).OnClick(std::move(action));
    Label(link, words).FontSize(kBodySize).Tint(kMuted);
    return link;
}

Node IconButton(Node parent, std::string_view name, std::string_view icon, Action action, Tone tone) {
    const Node button = Face(parent, tone, name, std::move(action)).Size(kButtonHeight);
    AddIcon(button, icon, tone, 0);
    // The fractions give the icon the middle 54% of each side, whatever the button's size. This
    // relies on the icon being the first child.
    Node(button->Child(0)).Span(Vec2(0.23f), Vec2(0.77f));
    return button;
}

Node CloseButton(Node panel, Action action) {
    // The later size replaces the one set by the icon button, and the icon scales with it.
    return IconButton(panel, "close", "close", std::move(action)).Size(52).Round().Float().At(ui::kTopRight, {14, 14});
}

}  // namespace theme
